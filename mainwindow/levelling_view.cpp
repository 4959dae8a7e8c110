/*
 * Proposes, previews, applies and undoes a levelling of the work centres' load, driven by buttons
 * in the capacity panel's header and a box of late lines on the window. propose asks the engine
 * for a plan and holds it in m_plan; while it is held, the two previewed overloads let jobs and
 * the calendar strip be shown as moved. apply writes the plan's moves and keeps those actually
 * written in m_lastMoved for undo; cancel only drops the plan. apply, cancel and undo all end in
 * showAfresh, which hides the box, restores the header buttons and emits planShownAfresh. Each
 * button press runs through runGuarded with a phrase naming its action.
 */
#include "mainwindow/levelling_view.h"

#include "dbaccess/startup.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/month_names.h"
#include "widgets/control.h"
#include "widgets/guard.h"
#include "widgets/messages.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_map>

namespace {

// The jobs named one by one in a message; the rest are counted.
constexpr int namedJobsAtMost = 10;

QString text(const std::string &s) { return QString::fromStdString(s); }

// Counts jobs with the noun agreeing: 1 gives "1 job", 3 gives "3 jobs".
QString jobsText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 job") : QStringLiteral("%1 jobs").arg(count);
}

} // namespace

LevellingView::LevellingView(Global &global, CapacityPanel *capacityPanel, QWidget *window)
    : QObject(window), g(global), m_panel(capacityPanel), m_window(window)
{
    // The level-load button is loud (white on blue); the undo button beside it is quiet and stays
    // hidden until a levelling has written moves.
    btnLevelLoad = makeButton(capacityPanel, QStringLiteral("btnLevelLoad"),
                              QStringLiteral("level the load"), layout::levelLoadButton, false);
    btnLevelLoad->setToolTip(QStringLiteral("Propose start dates that keep every work centre "
                                            "within its hours, shown before anything is "
                                            "written"));
    btnLevelLoad->onPress = [this](Qt::MouseButton, QPointF) {
        runGuarded(m_window, [&] { propose(); }, QStringLiteral("levelling the load"));
    };
    btnUndoLevelling = makeButton(capacityPanel, QStringLiteral("btnUndoLevelling"),
                                  QStringLiteral("undo levelling"), layout::undoLevellingButton,
                                  true);
    btnUndoLevelling->setToolTip(QStringLiteral("Put the jobs the last levelling moved back "
                                                "where they stood"));
    btnUndoLevelling->hide();
    btnUndoLevelling->onPress = [this](Qt::MouseButton, QPointF) {
        runGuarded(m_window, [&] { undo(); }, QStringLiteral("undoing the levelling"));
    };

    // The box is a child of the window, not of the capacity panel, so it can stand over the
    // panel's right end; the event filters installed here make it follow the panel's showing and
    // hiding and take the wheel over it.
    pnlLevelling = new Control(window, QStringLiteral("pnlLevelling"));
    pnlLevelling->setGeometry(layout::levellingBox);
    pnlLevelling->setBackground(Qt::white);
    pnlLevelling->setFrameShape(QFrame::Box);
    QPalette frame = pnlLevelling->palette();
    frame.setColor(QPalette::WindowText, layout::levellingBoxBorder);
    pnlLevelling->setPalette(frame);
    pnlLevelling->hide();
    pnlLevelling->installEventFilter(this);
    capacityPanel->installEventFilter(this);
    // A press on the box itself does nothing; only its buttons act.
    pnlLevelling->onPress = [](Qt::MouseButton, QPointF) {};

    lblLevellingTitle = new Control(pnlLevelling, QStringLiteral("lblLevellingTitle"));
    lblLevellingTitle->setGeometry(layout::levellingTitle);
    lblLevellingTitle->setFont(uiFont(11, Face::Semibold));
    lblLateHeading = new Control(pnlLevelling, QStringLiteral("lblLateHeading"));
    lblLateHeading->setGeometry(layout::lateHeading);
    lblLateHeading->setFont(uiFont(8.25));
    lblLateHeading->setForeground(QColor(141, 154, 173));
    // Each late row stands lateRowStep pixels below the one before; row 2's cells, for example,
    // sit at y 52 + 38 = 90.
    for (int i = 0; i < layout::lateRowCount; ++i) {
        const int down = layout::lateRowStep * i;
        const auto row = [&](const char *name, const QRect &place) {
            auto *cell = new Control(pnlLevelling, QStringLiteral("%1_%2").arg(name).arg(i));
            cell->setGeometry(place.translated(0, down));
            cell->setFont(uiFont(9));
            cell->showOnOneLine();
            return cell;
        };
        lblLateOrder[std::size_t(i)] = row("lblLateOrder", layout::lateOrder);
        lblLateDue[std::size_t(i)] = row("lblLateDue", layout::lateDue);
        lblLateDays[std::size_t(i)] = row("lblLateDays", layout::lateDays);
        lblLateDays[std::size_t(i)]->setForeground(QColor(192, 0, 0));
    }
    btnApplyLevelling = makeButton(pnlLevelling, QStringLiteral("btnApplyLevelling"),
                                   QStringLiteral("apply"), layout::applyLevellingButton, false);
    btnApplyLevelling->onPress = [this](Qt::MouseButton, QPointF) {
        runGuarded(m_window, [&] { apply(); }, QStringLiteral("applying the levelling"));
    };
    btnCancelLevelling = makeButton(pnlLevelling, QStringLiteral("btnCancelLevelling"),
                                    QStringLiteral("cancel"), layout::cancelLevellingButton, true);
    btnCancelLevelling->onPress = [this](Qt::MouseButton, QPointF) {
        runGuarded(m_window, [&] { cancel(); },
                   QStringLiteral("showing the plan without the levelling"));
    };
}

// Quiet buttons take dark text on the light face, the others white text on the panel's blue; raise
// puts the new button above the siblings made before it.
Control *LevellingView::makeButton(QWidget *parent, const QString &name, const QString &caption,
                                   const QRect &place, bool quiet)
{
    auto *button = new Control(parent, name);
    button->setGeometry(place);
    button->setFont(uiFont(8.25, Face::Semibold));
    button->setAlignment(Qt::AlignCenter);
    button->setCaption(caption);
    button->setAccessibleName(caption);
    button->setForeground(quiet ? QColor(36, 50, 74) : QColor(Qt::white));
    button->setBackground(quiet ? layout::quietButtonFace : layout::levellingButtonFace);
    button->setCursor(Qt::PointingHandCursor);
    button->raise();
    return button;
}

// The buttons normally stand at the header's right end. When the second month caption lies inside
// the panel and its text runs past the undo button's left edge, both move to 20 pixels after the
// end of the first caption's text. The level-load button keeps its design offset from the undo
// button, 748 − 646 = 102 pixels.
void LevellingView::placeButtons(const Control *firstMonth, const Control *secondMonth)
{
    const auto captionEnd = [](const Control *caption) {
        return caption->x() + caption->fontMetrics().horizontalAdvance(caption->caption());
    };
    int left = layout::undoLevellingButton.left();
    if (secondMonth->x() < btnLevelLoad->parentWidget()->width() && captionEnd(secondMonth) > left)
        left = captionEnd(firstMonth) + layout::levellingButtonsAfterCaption;
    btnUndoLevelling->move(left, layout::undoLevellingButton.top());
    btnLevelLoad->move(left + layout::levelLoadButton.left() - layout::undoLevellingButton.left(),
                       layout::levelLoadButton.top());
}

// Without a plan the jobs pass unchanged; with one, the plan's moves are laid over them.
std::vector<engine::ForecastJob>
LevellingView::previewed(std::vector<engine::ForecastJob> jobs) const
{
    if (!m_plan)
        return jobs;
    return engine::withMoves(std::move(jobs), m_plan->moves);
}

// Only a result that carries a strip is redrawn: the selected work centre's booked hours are
// recomputed with the moves, and the strip's look is built again from them.
engine::JobListResult LevellingView::previewed(engine::JobListResult result,
                                               const engine::JobListRequest &request) const
{
    if (!m_plan || !result.strip)
        return result;
    const engine::CalendarDays &days = g.calendarDays;
    result.booked = engine::bookedWithMoves(result.booked, days, request.selectedWc, m_plan->moves);
    result.strip = engine::stripLook(request, days, result.booked);
    return result;
}

void LevellingView::propose()
{
    std::vector<engine::WorkCentreCapacity> capacities;
    // Capacities are gathered for slots 1 to loadedWorkCentres, in slot order.
    for (int slot = 1; slot <= g.loadedWorkCentres(); ++slot)
        capacities.push_back(g.capacityOf(slot));
    m_plan = engine::ProposeLevelling(*g.database, g.erp, capacities, g.currentDate,
                                      localMonthNames());
    // A new proposal lists its late lines from the first; both header buttons go while the box is
    // up.
    m_firstLateRow = 0;
    btnLevelLoad->hide();
    btnUndoLevelling->hide();
    showLateLines();
    pnlLevelling->show();
    pnlLevelling->raise();
    // The forecast is reloaded now that m_plan is set.
    m_panel->ForecastLoad();
    // The strip shows the hours it was shown with, moved as proposed.
    if (g.selectedWc >= 1) {
        // A result is built from the calendar days' booked hours with an empty strip emplaced,
        // because previewed leaves a result without a strip untouched.
        engine::JobListResult shown;
        for (std::size_t i = 0; i < shown.booked.size(); ++i)
            shown.booked[i] = g.calendarDays[i].booked;
        shown.strip.emplace();
        emit stripPreviewed(previewed(shown, jobListRequest(g)));
    }
}

void LevellingView::showLateLines()
{
    const auto &late = m_plan->late;
    const std::size_t moves = m_plan->moves.size();
    // For 3 moves and 2 late lines the title reads "Levelled: 3 jobs move, 2 lines late".
    QString title = moves == 0 ? QStringLiteral("No job needs to move")
                               : QStringLiteral("Levelled: %1 move").arg(jobsText(moves));
    if (!late.empty())
        title += late.size() == 1 ? QStringLiteral(", 1 line late")
                                  : QStringLiteral(", %1 lines late").arg(late.size());
    lblLevellingTitle->setCaption(title);
    // At most lateRowCount lines show; with 12 late lines and the first at 0 the heading reads
    // "1–8 of 12".
    const int shownRows = std::min<int>(layout::lateRowCount, int(late.size()));
    lblLateHeading->setCaption(
        late.empty() ? QStringLiteral("Every line keeps its due date.")
        : int(late.size()) > shownRows
            ? QStringLiteral("order · due · late   (%1–%2 of %3; the wheel scrolls)")
                  .arg(m_firstLateRow + 1)
                  .arg(m_firstLateRow + shownRows)
                  .arg(late.size())
            : QStringLiteral("order · due · late"));
    // Rows past the end of the late list get empty due and late captions, so rows left over from a
    // longer list are blanked.
    for (int i = 0; i < layout::lateRowCount; ++i) {
        const std::size_t at = std::size_t(m_firstLateRow + i);
        const bool shown = at < late.size();
        const auto &line = shown ? late[at] : engine::LateLineView{};
        lblLateOrder[std::size_t(i)]->setCaption(text(line.order));
        lblLateDue[std::size_t(i)]->setCaption(shown ? QStringLiteral("due ") + text(line.due)
                                                     : QString());
        lblLateDays[std::size_t(i)]->setCaption(
            !shown ? QString()
            : line.workingDaysLate == 1
                ? QStringLiteral("1 working day late")
                : QStringLiteral("%1 working days late").arg(line.workingDaysLate));
    }
    fitBox(shownRows);
}

// The box keeps levellingBox's bottom edge and grows upward with its rows. With 8 rows the buttons
// stand at 52 + 19·8 + 8 = 212 and the box is 212 + 22 + 10 = 244 high, its top at 651 − 244 =
// 407; with no rows they stand at 47 + 1 + 8 = 56 under the heading and the box is 88 high.
void LevellingView::fitBox(int rows)
{
    const int buttonsTop = (rows > 0 ? layout::lateOrder.top() + layout::lateRowStep * rows
                                     : layout::lateHeading.bottom() + 1) +
                           layout::levellingButtonsBelowRows;
    btnApplyLevelling->move(layout::applyLevellingButton.left(), buttonsTop);
    btnCancelLevelling->move(layout::cancelLevellingButton.left(), buttonsTop);
    const int height =
        buttonsTop + layout::applyLevellingButton.height() + layout::levellingBoxBelowButtons;
    const QRect &full = layout::levellingBox;
    pnlLevelling->setGeometry(full.left(), full.bottom() + 1 - height, full.width(), height);
}

bool LevellingView::eventFilter(QObject *watched, QEvent *event)
{
    // The box of a proposal goes and comes back with the capacity panel.
    if (watched == btnLevelLoad->parentWidget() && m_plan &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        pnlLevelling->setVisible(event->type() == QEvent::Show);
    // Only the wheel over the box while a plan is held is taken here; every other event goes on as
    // usual.
    if (watched != pnlLevelling || event->type() != QEvent::Wheel || !m_plan)
        return QObject::eventFilter(watched, event);
    m_wheelAngle += static_cast<QWheelEvent *>(event)->angleDelta().y();
    const int steps = m_wheelAngle / 120;
    m_wheelAngle -= steps * 120;
    const int last = std::max(0, int(m_plan->late.size()) - layout::lateRowCount);
    m_firstLateRow = std::clamp(m_firstLateRow - steps * QApplication::wheelScrollLines(), 0, last);
    showLateLines();
    // Returning true consumes the wheel, so it goes no further.
    return true;
}

void LevellingView::apply()
{
    if (!m_plan)
        return;
    const auto written = engine::ApplyLevelling(*g.database, m_plan->moves);
    // The moves are taken out of the plan before it is dropped, so the message can still find the
    // move of each job that was changed elsewhere.
    const auto proposed = std::move(m_plan->moves);
    m_plan.reset();
    // An apply that wrote nothing leaves the last levelling that did as the one to undo.
    if (!written.moved.empty())
        m_lastMoved = written.moved;
    showAfresh();
    tellChangedElsewhere(written, proposed,
                         QStringLiteral("at another desk after the proposal was made"),
                         QStringLiteral("moved"));
}

void LevellingView::cancel()
{
    m_plan.reset();
    showAfresh();
}

void LevellingView::undo()
{
    if (m_lastMoved.empty())
        return;
    const auto written = engine::UndoLevelling(*g.database, m_lastMoved);
    // The reverse of each move, its to and from given in swapped places, is what the message looks
    // jobs up in.
    std::vector<data::levelling::Move> back;
    for (const auto &move : m_lastMoved)
        back.push_back({move.jobId, move.slot, move.runHours, move.to, move.from});
    // Undo is a single step: once used, its button stays hidden until another levelling writes
    // moves.
    m_lastMoved.clear();
    showAfresh();
    tellChangedElsewhere(written, back, QStringLiteral("since the levelling"),
                         QStringLiteral("put back"));
}

void LevellingView::showAfresh()
{
    pnlLevelling->hide();
    btnLevelLoad->show();
    // The undo button shows only while some moves remain to put back.
    btnUndoLevelling->setVisible(!m_lastMoved.empty());
    // The forecast is reloaded only while the capacity panel is shown.
    if (!m_panel->isHidden())
        m_panel->ForecastLoad();
    emit planShownAfresh();
}

void LevellingView::tellChangedElsewhere(const engine::LevellingWritten &written,
                                         const std::vector<data::levelling::Move> &tried,
                                         const QString &when, const QString &done)
{
    // With no job changed elsewhere no message is shown.
    if (written.changedElsewhere.empty())
        return;
    std::unordered_map<std::int64_t, const data::levelling::Move *> moveOf;
    for (const auto &move : tried)
        moveOf.emplace(move.jobId, &move);
    QStringList named;
    // At most namedJobsAtMost jobs are named, each by its work centre's name when g.isSlot accepts
    // its slot, else by the slot number, and by the from date of its move.
    for (std::int64_t jobId : written.changedElsewhere) {
        if (named.size() == namedJobsAtMost)
            break;
        const auto &move = *moveOf.at(jobId);
        const QString centre = g.isSlot(move.slot)
                                   ? onOneLine(text(g.wcTable[std::size_t(move.slot - 1)].name))
                                   : QString::number(move.slot);
        named << QStringLiteral("the %1 job of %2").arg(
                     centre, text(engine::dueDateText(move.from, localMonthNames())));
    }
    // With 12 jobs changed elsewhere and 3 written, the message reads "12 jobs were changed … and
    // stay where they are: ‹10 names› and 2 more. 3 other jobs were moved."
    const std::size_t left = written.changedElsewhere.size();
    QString message = QStringLiteral("%1 %2 changed %3 and %4 where %5: %6")
                          .arg(jobsText(left), left == 1 ? QStringLiteral("was")
                                                         : QStringLiteral("were"),
                               when, left == 1 ? QStringLiteral("stays") : QStringLiteral("stay"),
                               left == 1 ? QStringLiteral("it is") : QStringLiteral("they are"),
                               named.join(QStringLiteral(", ")));
    if (left > std::size_t(named.size()))
        message += QStringLiteral(" and %1 more").arg(left - std::size_t(named.size()));
    const std::size_t others = written.moved.size();
    message += QStringLiteral(". %1 %2.").arg(others == 0   ? QStringLiteral("No other job was")
                                              : others == 1 ? QStringLiteral("1 other job was")
                                                            : QStringLiteral("%1 other jobs were")
                                                                  .arg(others),
                                              done);
    Messages::current().notify(m_window, Messages::Icon::Exclamation, message);
}
