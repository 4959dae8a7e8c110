/*
 * Builds the capacity panel, which starts hidden, and draws the work-centre load over the 23 days
 * ahead. toggle runs ForecastLoad before the panel opens. layOutHeader writes the day numbers,
 * moves the weekend band and places the next month's title. Rows come from clearWorkCentres and
 * addWorkCentre. ForecastLoad places each load block at the x of its day label and the y of its
 * work centre's row. For that reason the header and the rows must be laid out before a forecast.
 */
#include "mainwindow/capacity_panel.h"

#include "dbaccess/startup.h"
#include "engine/date_text.h"
#include "engine/load_forecast.h"
#include "mainwindow/layout.h"
#include "mainwindow/levelling_view.h"
#include "mainwindow/month_names.h"
#include "mainwindow/qt_colour.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"

namespace {

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Layout values in fine units become pixels by integer division by f.
constexpr int f = Control::fineUnitsPerPixel;

} // namespace

CapacityPanel::CapacityPanel(Global &global, QWidget *parent)
    : Control(parent, QStringLiteral("pnlGantt")), g(global)
{
    const auto &pictures = PictureStore::instance();
    setGeometry(layout::capacityPanel);
    setPicture(pictures.panel(PictureStore::Panel::Capacity));
    hide();
    // Any press on the panel's own surface closes it.
    onPress = [this](Qt::MouseButton, QPointF) { hide(); };

    const QPixmap band = pictures.weekendBand();
    imgAlert0 = makeLabel(indexed("imgAlert", 0),
                          QRect(QPoint(layout::weekendBandDesignLeftFine / f,
                                       layout::weekendBandTopFine / f),
                                pictures.windowPixels(band)));
    imgAlert0->setPicture(band);
    // Lowered so the band lies behind the date labels and blocks made later.
    imgAlert0->lower();
    imgAlert0->setAccessibleName(QStringLiteral("weekend bands"));
    lblTitle3 = makeLabel(indexed("lblTitle", 3), QRect(1215 / f, 30 / f, 150, 20));
    lblTitle3->setFont(uiFont(11, Face::Semibold));
    lblTitle3->setCaption(QStringLiteral("February"));
    // Both month titles start at the same place. layOutHeader always rewrites this month's
    // caption, but it rewrites the next month's only when the 23 days include a 1st.
    lblTitle14 = makeLabel(indexed("lblTitle", 14), QRect(1215 / f, 30 / f, 150, 20));
    lblTitle14->setFont(uiFont(11, Face::Semibold));
    lblTitle14->setForeground(QColor(192, 192, 192));
    lblTitle14->setCaption(QStringLiteral("March"));
    for (int d = 0; d < engine::calendarSlotCount; ++d) {
        // The fine offset is summed before the division, so the rounding does not build up from
        // one column to the next.
        lblGanttDate[d] =
            makeLabel(indexed("lblGanttDate", d),
                      QRect((layout::ganttDateLeftFine + layout::ganttDateStepFine * d) / f,
                            layout::ganttDateTopFine / f, 24, 14));
        lblGanttDate[d]->setFont(uiFont(8.25));
    }
    m_levelling = new LevellingView(g, this, parent);
}

Control *CapacityPanel::makeLabel(const QString &name, const QRect &place)
{
    auto *label = new Control(this, name);
    label->setGeometry(place);
    return label;
}

void CapacityPanel::toggle()
{
    // The forecast is read only when the panel is about to open; the next line flips visibility.
    if (isHidden())
        ForecastLoad();
    setVisible(isHidden());
}

void CapacityPanel::layOutHeader()
{
    const auto &names = localMonthNames();
    lblTitle3->setCaption(QString::fromStdString(engine::monthText(g.currentDate, names)));
    int secondMonthLeftFine = layout::secondMonthHiddenLeftFine;
    int bandLeftFine = layout::weekendBandDesignLeftFine;
    for (int d = 0; d < engine::calendarSlotCount; ++d) {
        const dbaccess::Date date = g.currentDate.addDays(d);
        const int leftFine = layout::ganttDateLeftFine + layout::ganttDateStepFine * d;
        lblGanttDate[d]->setCaption(QString::number(date.day()));
        // Day 0 stays black even at a weekend; later weekend days are grey.
        lblGanttDate[d]->setForeground(d > 0 && date.isWeekend() ? QColor(144, 144, 144)
                                                                 : QColor(0, 0, 0));
        // The band moves to 160 fine units left of a Saturday after today. This happens only while
        // its left edge is still above 11000 fine units.
        if (d > 0 && date.isSaturday() && bandLeftFine > 11000)
            bandLeftFine = leftFine - 160;
        if (date.day() == 1) {
            lblTitle14->setCaption(QString::fromStdString(engine::monthText(date, names)));
            // A 1st that falls at day 0, 1 or 2 renames the title but leaves it at the hidden
            // position.
            if (d > 2)
                secondMonthLeftFine = leftFine;
        }
    }
    imgAlert0->move(bandLeftFine / f, layout::weekendBandTopFine / f);
    lblTitle14->move(secondMonthLeftFine / f, lblTitle14->y());
}

void CapacityPanel::clearWorkCentres()
{
    // Only the name labels are deleted; the load blocks are kept for reuse.
    for (Control *label : lblGanttWc)
        delete label;
    lblGanttWc.clear();
}

// One row below the one before.
void CapacityPanel::addWorkCentre(int i, const QString &name)
{
    // The row top is ganttNameTopFine plus one step per index, divided by f.
    const int topFine = layout::ganttNameTopFine + layout::ganttNameStepFine * i;
    auto *ganttName = makeLabel(indexed("lblGanttWc", i),
                                QRect(layout::ganttNameLeft, topFine / f, 70, 14));
    ganttName->setFont(uiFont(9));
    ganttName->setForeground(QColor(128, 128, 128));
    ganttName->showOnOneLine();
    ganttName->setCaption(name);
    ganttName->show();
    lblGanttWc.push_back(ganttName);
}

void CapacityPanel::showWorkCentreName(int i, const QString &name)
{
    // i must name a row that addWorkCentre made.
    lblGanttWc[std::size_t(i)]->setCaption(name);
}

void CapacityPanel::unmarkWorkCentres()
{
    for (Control *name : lblGanttWc) {
        name->setForeground(toQColor(engine::colours::grey));
        name->setBold(false);
    }
}

void CapacityPanel::markWorkCentre(int i)
{
    lblGanttWc[std::size_t(i)]->setForeground(toQColor(engine::colours::selectedWorkCentre));
    lblGanttWc[std::size_t(i)]->setBold(true);
}

void CapacityPanel::ForecastLoad()
{
    std::vector<engine::WorkCentreCapacity> capacities;
    // Work-centre slots are numbered from 1, and capacities[0] belongs to slot 1.
    for (int slot = 1; slot <= g.loadedWorkCentres(); ++slot)
        capacities.push_back(g.capacityOf(slot));
    // While a levelling is previewed the blocks show the load as it would be.
    const auto jobs = m_levelling->previewed(
        engine::readForecastJobs(g.database->rsMain, g.currentDate, int(capacities.size())));
    const auto forecast = engine::computeLoadForecast(jobs, capacities, g.currentDate);
    m_levelling->placeButtons(lblTitle3, lblTitle14);

    // Hiding all blocks first keeps those not reused this time from showing an older forecast.
    for (Control *block : imgGanttBlock)
        block->hide();
    const auto &pictures = PictureStore::instance();
    const int shift = layout::ganttBlockLeftShiftFine / f;
    std::size_t n = 0;
    for (const auto &cell : forecast.cells) {
        // Cells for a slot without a row are skipped, because slot - 1 indexes lblGanttWc below.
        if (cell.slot > int(lblGanttWc.size()))
            continue;
        // The list grows by one control only when every existing block is already in use.
        if (n == imgGanttBlock.size())
            imgGanttBlock.push_back(makeLabel(indexed("imgGanttBlock", int(n)), QRect()));
        Control *block = imgGanttBlock[n++];
        const QPixmap picture = pictures.loadBlock(cell.picture);
        block->setPicture(picture, cell.picture);
        block->setGeometry(lblGanttDate[std::size_t(cell.day)]->x() - shift,
                           lblGanttWc[std::size_t(cell.slot - 1)]->y(),
                           pictures.windowPixels(picture).width(),
                           pictures.windowPixels(picture).height());
        block->show();
    }
}
