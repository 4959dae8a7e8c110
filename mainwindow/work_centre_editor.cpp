/*
 * Builds the work-centre editor panel and moves values between its fields and the shared state's
 * tables for the slot named by g.selectedWc. Filling reads g.wcTable and g.wcIconStyle into the
 * fields. Save checks both numbers first, then writes through saveWorkCentre and copies the values
 * back into g.wcTable only when an id comes back. NewWorkCentre emits workCentreAdded and then
 * selects the last slot, so the signal's handler is expected to have appended the slot by the time
 * it returns. useButtons must be called before the panel is opened or used, since opening, saving
 * and adding move or show btnApply and btnAdd.
 */
#include "mainwindow/work_centre_editor.h"

#include "data/plant.h"
#include "dbaccess/startup.h"
#include "engine/typed_number.h"
#include "mainwindow/layout.h"
#include "pictures/picture_store.h"
#include "platform/decimal_separator.h"
#include "platform/fonts.h"
#include "platform/wait_cursor.h"
#include "widgets/control.h"
#include "widgets/guard.h"

#include <QBitmap>
#include <QLineEdit>

namespace {

// Open and a successful Save put Apply here; NewWorkCentre moves it to saveAtNew until the new one
// is saved.
const QPoint saveAtExisting(139, 486); // btnMenu(7) for a stored work centre
const QPoint saveAtNew(62, 419);       // btnMenu(7) just below the name of a new one
const QPoint newIconAt(930, 24);
// A press on the panel above this line, or below and left of this corner, closes it.
constexpr int closeBelow = 28;
// In panel pixels, a press at (100, 480) closes the panel, since 480 > 477 and 100 < 135; a press
// at (200, 480) does not.
const QPoint closeBesideApply(135, 477);

// The lower bound of both numbers, and the rate shown for a work centre without one.
const dbaccess::Decimal zero;
const dbaccess::Decimal hoursPerDayAtMost = dbaccess::Decimal::fromInt(24);
// numeric(9,3) holds six integer digits and three places, so this is the largest rate the column
// takes.
const dbaccess::Decimal rateAtMost = *dbaccess::Decimal::parse("999999.999"); // numeric(9,3)

QString shortest(const dbaccess::Decimal &value, int places)
{
    return QString::fromStdString(value.rounded(places).toString());
}

Control *label(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    auto *control = new Control(parent, QLatin1String(name));
    control->setGeometry(place);
    control->setFont(uiFont(9));
    control->setCaption(caption);
    return control;
}

QLineEdit *box(QWidget *parent, const char *name, QRect place, const QColor &colour)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->setFrame(false);
    edit->setFont(uiFont(9.75));
    // An invalid colour, as the name box passes, keeps the default text colour.
    if (colour.isValid()) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, colour);
        edit->setPalette(p);
    }
    return edit;
}

} // namespace

WorkCentreEditor::WorkCentreEditor(Global &global, QWidget *window)
    : Control(window, QStringLiteral("pnlMenu_1")), g(global)
{
    const auto &pictures = PictureStore::instance();
    setGeometry(layout::workCentreEditor);
    setPicture(pictures.panel(PictureStore::Panel::WorkCentreEditor));
    hide();
    onPress = [this](Qt::MouseButton, QPointF fine) {
        // Presses arrive in fine units; dividing by fineUnitsPerPixel brings them into the panel
        // pixels the close rule is written in.
        const QPointF at = fine / fineUnitsPerPixel;
        const bool close = at.y() < closeBelow ||
                           (at.y() > closeBesideApply.y() && at.x() < closeBesideApply.x());
        // Hiding emits closed through hideEvent, so the hide runs inside runGuarded together with
        // whatever handles closed.
        runGuarded(this, [&] {
            if (close)
                hide();
        });
    };
    auto *fields = new Control(this, QStringLiteral("pnlMenu_4"));
    fields->setGeometry(layout::editorFields);
    fields->setPicture(pictures.panel(PictureStore::Panel::EditorFields));

    for (int k = 0; k < PictureStore::iconStyleCount; ++k) {
        auto *icon = new Control(this, QStringLiteral("imgRobot_%1").arg(k));
        // Five columns 85 pixels apart and rows 80 apart: style 7 sits in column 2, row 1, at
        // (178, 116).
        icon->setGeometry(8 + 85 * (k % 5), 36 + 80 * (k / 5), 75, 75);
        // The icons keep the plan's key colour where they are clear; the grid shows
        // them clear.
        QPixmap picture = pictures.robot(k);
        // Pixels of the key colour are masked out, so they are not drawn on the panel.
        picture.setMask(picture.createMaskFromColor(QColor(PictureStore::transparentColour),
                                                    Qt::MaskInColor));
        icon->setPicture(picture, k);
        icon->setAccessibleName(QStringLiteral("icon style %1").arg(k + 1));
        icon->setCursor(Qt::PointingHandCursor);
        icon->setFrameShape(QFrame::NoFrame);
        // A press only marks the style; Save is what writes it.
        icon->onPress = [this, k](Qt::MouseButton, QPointF) { ChooseIcon(k); };
        imgRobot[std::size_t(k)] = icon;
    }

    label(this, "lblTitle_11", QRect(20, 376, 120, 16), QStringLiteral("name"));
    txtWcname = box(this, "txtWcname", QRect(18, 392, 127, 21), QColor());
    txtWcname->setAccessibleName(QStringLiteral("work-centre name"));
    createFields(fields);
}

void WorkCentreEditor::createFields(Control *fields)
{
    label(fields, "lblTitle_9", QRect(8, 9, 62, 16), QStringLiteral("hours/day:"));
    txtWorkhours = box(fields, "txtWorkhours", QRect(70, 7, 33, 21), QColor(0, 128, 0));
    txtWorkhours->setAlignment(Qt::AlignCenter);
    // These defaults hold until a slot is loaded; NewWorkCentre clears only the name, so a new
    // work centre starts with the numbers the fields last showed.
    txtWorkhours->setText(QStringLiteral("8"));
    txtWorkhours->setAccessibleName(QStringLiteral("hours per day"));
    Control *rateTitle =
        label(fields, "lblTitle_12", QRect(8, 34, 62, 16), QStringLiteral("runspeed"));
    rateTitle->setToolTip(QStringLiteral("standard production rate per hour"));
    txtRunspeed = box(fields, "txtRunspeed", QRect(70, 32, 59, 21), QColor(128, 0, 128));
    txtRunspeed->setAlignment(Qt::AlignCenter);
    txtRunspeed->setText(QStringLiteral("100000"));
    txtRunspeed->setAccessibleName(QStringLiteral("standard production rate per hour"));
    label(fields, "lblTitle_13", QRect(135, 34, 80, 16), QStringLiteral("units per hour"));

    const char *days[2] = {"Sat", "Sun"};
    for (int k = 0; k < 2; ++k) {
        auto *tick = new Control(fields, QStringLiteral("chkWeekend_%1").arg(k));
        tick->setGeometry(122 + 45 * k, 10, 14, 14);
        tick->setAccessibleName(k == 0 ? QStringLiteral("works on Saturdays")
                                       : QStringLiteral("works on Sundays"));
        tick->setCursor(Qt::PointingHandCursor);
        tick->onPress = [this, k](Qt::MouseButton, QPointF) { toggleWeekend(k); };
        chkWeekend[std::size_t(k)] = tick;
        auto *caption = label(fields, k == 0 ? "lblWeekend_0" : "lblWeekend_1",
                              QRect(140 + 45 * k, 9, 26, 16), QLatin1String(days[k]));
        caption->setCursor(Qt::PointingHandCursor);
        caption->onPress = [this, k](Qt::MouseButton, QPointF) { toggleWeekend(k); };
        lblWeekend[std::size_t(k)] = caption;
        // Each tick starts unticked, with picture id 0, which weekendTicked reads as false.
        setWeekend(k, false);
    }
}

void WorkCentreEditor::useButtons(Control *apply, Control *add)
{
    btnApply = apply;
    btnAdd = add;
}

void WorkCentreEditor::OpenWorkCentreEditor()
{
    show();
    btnApply->move(saveAtExisting);
    // Add+ is offered only while fewer than 20 work centres are loaded.
    btnAdd->setVisible(workCentreCount() < limits::workCentres);
    FillWorkCentreEditor();
}

void WorkCentreEditor::FillWorkCentreEditor()
{
    // A selection that is no loaded slot (pending, dispatch, a code past the table) leaves the
    // fields as they were.
    if (!g.isSlot(g.selectedWc))
        return;
    const std::size_t s = std::size_t(g.selectedWc - 1);
    const data::WorkCentre &wc = g.wcTable[s];
    txtWcname->setText(QString::fromStdString(wc.name));
    txtWorkhours->setText(shortest(wc.dailyHours, 2));
    setWeekend(0, wc.saturdayWorked != 0);
    setWeekend(1, wc.sundayWorked != 0);
    txtRunspeed->setText(shortest(wc.runRate.value_or(zero), 3));
    // This also sets m_pickedIconStyle, so Save keeps the stored style unless another icon is
    // pressed.
    ChooseIcon(g.wcIconStyle[s]);
}

void WorkCentreEditor::showViewedName(const QString &name) { txtWcname->setText(name); }

void WorkCentreEditor::ChooseIcon(int k)
{
    for (Control *icon : imgRobot) {
        icon->setFrameShape(QFrame::NoFrame);
        icon->setLineWidth(1);
    }
    // Only the chosen icon is framed; every other icon was reset just above.
    imgRobot[std::size_t(k)]->setFrameShape(QFrame::Box);
    m_pickedIconStyle = k;
}

bool WorkCentreEditor::weekendTicked(int k) const
{
    // The tick's state lives only in its picture id, 1 for ticked and 0 for not, as setWeekend
    // sets it.
    return chkWeekend[std::size_t(k)]->pictureId() == 1;
}

void WorkCentreEditor::setWeekend(int k, bool ticked)
{
    chkWeekend[std::size_t(k)]->setPicture(PictureStore::instance().tick(ticked), ticked ? 1 : 0);
}

void WorkCentreEditor::toggleWeekend(int k) { setWeekend(k, !weekendTicked(k)); }

void WorkCentreEditor::refuse(const QString &field, const QString &typed, const QString &allowed,
                              const engine::TypedNumber &read, const std::string &separator)
{
    // A comma problem names the expected separator instead of the allowed range.
    const QString what =
        read.problem == engine::TypedNumber::Problem::CommaInNumber
            ? QStringLiteral("a number ") + QString::fromStdString(engine::separatorNote(separator))
            : allowed;
    showProblem(this, QStringLiteral("%1: \"%2\" is not %3. Nothing was saved.")
                        .arg(field, typed, what));
}

void WorkCentreEditor::Save()
{
    if (!g.isSlot(g.selectedWc))
        return;
    const std::size_t s = std::size_t(g.selectedWc - 1);

    // Check first: a refused value changes nothing, in the database or on the window.
    const std::string separator = localeDecimalSeparator();
    const auto hours = engine::readTypedNumber(txtWorkhours->text().toStdString(), separator,
                                               zero, hoursPerDayAtMost, 2);
    if (!hours.accepted()) {
        refuse(QStringLiteral("Hours per day"), txtWorkhours->text(),
               QStringLiteral("a number of hours from 0 to 24"), hours, separator);
        return;
    }
    // The rate is read only once the hours pass, so a Save shows at most one refusal.
    const auto rate = engine::readTypedNumber(txtRunspeed->text().toStdString(), separator, zero,
                                              rateAtMost, 3);
    if (!rate.accepted()) {
        refuse(QStringLiteral("Runspeed"), txtRunspeed->text(),
               QStringLiteral("a rate from 0 to 999999.999 units per hour"), rate, separator);
        return;
    }

    data::WorkCentreEdit edit;
    // The id sent is the row's current one, and g.wcTable[s] goes along as what the editor was
    // opened on.
    edit.id = g.wcTable[s].id;
    edit.iconStyle = m_pickedIconStyle;
    edit.name = txtWcname->text().toStdString();
    edit.dailyHours = hours.stored;
    edit.saturdayWorked = weekendTicked(0) ? 1 : 0;
    edit.sundayWorked = weekendTicked(1) ? 1 : 0;
    edit.runRate = rate.stored;
    // The position comes from wcPosX and wcPosY, not from any field of this panel.
    edit.posX = g.wcPosX[s];
    edit.posY = g.wcPosY[s];

    // Then write; the window shows the values once the row holds them.
    const WaitCursor wait;
    const auto id = data::saveWorkCentre(*g.database, edit, g.wcTable[s]);
    // Without an id, nothing in g.wcTable or on the window changes; saveRefused lets the window
    // react.
    if (!id) {
        emit saveRefused();
        return;
    }

    data::WorkCentre &wc = g.wcTable[s];
    // The table takes the id the save returned, not the one sent.
    wc.id = *id;
    wc.iconStyle = edit.iconStyle;
    wc.name = edit.name;
    wc.dailyHours = hours.value; // as typed: 7.123 is held as 7.123, stored as 7.12
    wc.saturdayWorked = edit.saturdayWorked;
    wc.sundayWorked = edit.sundayWorked;
    wc.runRate = rate.value;
    wc.posX = edit.posX;
    wc.posY = edit.posY;
    g.wcIconStyle[s] = edit.iconStyle;
    // The slot index is 0-based: for selectedWc 3 the window gets 2.
    emit workCentreSaved(int(s), txtWcname->text());
    // A new work centre, once saved, has Apply back in the stored position.
    btnApply->move(saveAtExisting);
}

void WorkCentreEditor::NewWorkCentre()
{
    if (workCentreCount() >= limits::workCentres)
        return;
    txtWcname->clear();
    emit workCentreAdded(newIconAt, m_pickedIconStyle);
    // Slots are numbered from 1, so the count is the last slot: with five loaded, the handler
    // appends the sixth and selectedWc becomes 6.
    g.selectedWc = workCentreCount(); // the new one, in the last slot
    txtWcname->setFocus();
    btnApply->move(saveAtNew);
    // The count is taken again after the add, so Add+ disappears once the twentieth work centre
    // exists.
    btnAdd->setVisible(workCentreCount() < limits::workCentres);
}

void WorkCentreEditor::hideEvent(QHideEvent *event)
{
    Control::hideEvent(event);
    // The signal is emitted after the base class has handled the hide.
    emit closed();
}
