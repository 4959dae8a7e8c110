/*
 * Builds the calendar strip's controls on the floor plan's canvas and keeps them in step with the
 * window's shared state. The constructor makes each slot's block, caption, capacity and free-hours
 * labels, then the hidden daily/weekly chooser. fill replaces g.calendarDays and copies its
 * captions and colours to the labels. show then lays a job-list result over them slot by slot.
 * markChosen reads the caption colours that fill stored, so fill has to run first. Hovers and
 * presses only emit signals; the window decides what they choose.
 */
#include "mainwindow/calendar_strip_view.h"

#include "mainwindow/layout.h"
#include "mainwindow/month_names.h"
#include "mainwindow/qt_colour.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/guard.h"

namespace {

// Gives control names such as "imgDayBlock_4", from a base name and a slot or entry index.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QString text(const std::string &s) { return QString::fromStdString(s); }

} // namespace

CalendarStripView::CalendarStripView(Global &global, QWidget *canvas)
    : QObject(canvas), g(global)
{
    for (int i = 0; i < engine::calendarSlotCount; ++i)
        makeSlot(canvas, i);
    // The last block stops at the canvas edge.
    imgDayBlock[22]->resize(22, layout::dayBlockSize.height());
    makeChooser(canvas);
}

void CalendarStripView::makeSlot(QWidget *canvas, int i)
{
    const auto &pictures = PictureStore::instance();
    // Shared by the block and the caption, so the pointer over either one reports the same slot
    // index; runGuarded names the action that failed.
    const auto hovered = [this, i](Qt::MouseButtons, QPointF) {
        runGuarded(
            imgDayBlock[std::size_t(i)], [&] { emit slotHovered(i); },
            QStringLiteral("choosing the calendar day"));
    };
    const QPoint at(layout::dayBlockLeft + layout::dayBlockStep * i, layout::dayBlockTops[i]);
    // Every block starts with picture 2; show replaces it when a result carries a picture for that
    // slot.
    const QPixmap block = pictures.dayBlock(2);
    Control *day = new Control(canvas, indexed("imgDayBlock", i),
                             QRect(at, pictures.windowPixels(block)));
    day->setPicture(block);
    day->setAccessibleName(QStringLiteral("calendar slot %1").arg(i));
    day->setCursor(Qt::PointingHandCursor);
    day->onMove = hovered;
    // The press signal carries no slot index, unlike the hover signal.
    day->onPress = [this, day](Qt::MouseButton, QPointF) {
        runGuarded(day, [&] { emit blockPressed(); });
    };
    imgDayBlock[std::size_t(i)] = day;

    // Slot 0's caption has a fixed place; the others sit 10 right and 35 down from their block, so
    // a block at (100, 600) puts its caption at (110, 635).
    const QPoint caption = i == 0 ? QPoint(430, 740) : at + QPoint(10, 35);
    Control *title = new Control(canvas, indexed("lblCalBlock", i),
                               QRect(caption, layout::slotCaptionSize));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->onMove = hovered;
    lblCalBlock[std::size_t(i)] = title;

    // Slot 0 has fixed places here too. For the other slots the capacity figure sits 15 pixels
    // above the block top and the free hours 30 above it.
    const QPoint capacity = i == 0 ? QPoint(428, 690) : at + QPoint(8, -15);
    const QPoint free = i == 0 ? QPoint(428, 670) : at + QPoint(8, -30);
    for (auto [label, name, place] :
         {std::tuple{&lblBlockCapacity, "lblBlockCapacity", capacity},
          std::tuple{&lblBlockAvailHrs, "lblBlockAvailHrs", free}}) {
        auto *number = new Control(canvas, indexed(name, i), QRect(place, layout::slotNumberSize));
        number->setFont(uiFont(8));
        (*label)[std::size_t(i)] = number;
    }
    // Only the starting colours: markChosen later sets the free hours to colours::freeGreen, and
    // show sets them to the result's colour.
    lblBlockCapacity[std::size_t(i)]->setForeground(QColor(96, 96, 96));
    lblBlockAvailHrs[std::size_t(i)]->setForeground(QColor(0, 192, 0));
}

void CalendarStripView::makeChooser(QWidget *canvas)
{
    pnlMenu0 = new Control(canvas, indexed("pnlMenu", 0), layout::chooser);
    pnlMenu0->setPicture(PictureStore::instance().panel(PictureStore::Panel::Chooser));
    pnlMenu0->setBackground(Qt::white);
    // Hidden until showChooser; fill hides it again.
    pnlMenu0->hide();
    for (const auto mode : {engine::Daily, engine::Weekly}) {
        const bool daily = mode == engine::Daily;
        // Entries are 27 pixels high and stacked: daily at 0, weekly at 27.
        const QRect place(0, daily ? 0 : 27, layout::chooser.width(), 27);
        Control *entry = new Control(pnlMenu0, indexed("lblTitle", daily ? 6 : 7), place);
        entry->setFont(uiFont(12));
        entry->setCaption(daily ? QStringLiteral(" daily") : QStringLiteral(" weekly"));
        // Daily starts grey, which matches the look hoverMode(Daily) gives.
        entry->setBackground(daily ? QColor(235, 235, 235) : QColor(255, 255, 255));
        entry->setCursor(Qt::PointingHandCursor);
        entry->onPress = [this, entry, mode](Qt::MouseButton, QPointF) {
            runGuarded(
                entry, [&] { emit modeChosen(mode); },
                QStringLiteral("switching between days and weeks"));
        };
        entry->onMove = [this, mode](Qt::MouseButtons, QPointF) { hoverMode(mode); };
        // lblModes is indexed by the mode's value, and hoverMode treats index 0 as daily and 1 as
        // weekly.
        lblModes[std::size_t(mode)] = entry;
    }
}

void CalendarStripView::hoverMode(engine::CalendarMode mode)
{
    const QColor grey(235, 235, 235);
    const QColor white(255, 255, 255);
    lblModes[0]->setBackground(mode == engine::Daily ? grey : white);
    lblModes[1]->setBackground(mode == engine::Daily ? white : grey);
}

void CalendarStripView::fill()
{
    // The whole strip is rebuilt from the current date and mode, so any booked values copied in by
    // an earlier show are replaced.
    g.calendarDays = engine::FillCalendarStrip(g.currentDate, g.calendarMode, localMonthNames());
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        const auto &slot = g.calendarDays[std::size_t(i)];
        lblCalBlock[std::size_t(i)]->setCaption(text(slot.caption));
        lblCalBlock[std::size_t(i)]->setForeground(toQColor(slot.captionColour));
    }
    // Runs after the loop, so slot 0's caption ends up black whatever colour the strip gave it.
    blackenFirstCaption();
    pnlMenu0->hide();
}

void CalendarStripView::markChosen(int index)
{
    // Every slot is reset first, so only one slot stays marked; index must lie in
    // 0..calendarSlotCount-1, since the array is not range-checked.
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        Control *free = lblBlockAvailHrs[std::size_t(i)];
        free->setForeground(toQColor(engine::colours::freeGreen));
        free->setBold(false);
        Control *caption = lblCalBlock[std::size_t(i)];
        caption->setForeground(toQColor(g.calendarDays[std::size_t(i)].captionColour));
        caption->setBold(false);
    }
    lblBlockAvailHrs[std::size_t(index)]->setForeground(toQColor(engine::colours::chosenGreen));
    lblBlockAvailHrs[std::size_t(index)]->setBold(true);
    lblCalBlock[std::size_t(index)]->setBold(true);
}

// result.strip is dereferenced without a check, and result.booked is read once per slot.
void CalendarStripView::show(const engine::JobListResult &result)
{
    const auto &pictures = PictureStore::instance();
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        const std::size_t s = std::size_t(i);
        const auto &slot = (*result.strip)[s];
        g.calendarDays[s].booked = result.booked[s];
        lblBlockCapacity[s]->setCaption(text(slot.capacityText), text(slot.capacityTip));
        // A slot without a picture or without free-hours text keeps what an earlier show or clear
        // left there.
        if (slot.picture)
            imgDayBlock[s]->setPicture(pictures.dayBlock(*slot.picture), *slot.picture);
        if (slot.freeText) {
            // A missing tip gives an empty tooltip.
            lblBlockAvailHrs[s]->setCaption(text(*slot.freeText), text(slot.freeTip.value_or("")));
            lblBlockAvailHrs[s]->setForeground(toQColor(slot.freeColour));
        }
        lblCalBlock[s]->setForeground(toQColor(slot.captionColour));
    }
}

void CalendarStripView::showBlocks(bool shown)
{
    for (Control *block : imgDayBlock)
        block->setVisible(shown);
}

void CalendarStripView::clearCapacity()
{
    for (Control *capacity : lblBlockCapacity)
        capacity->clear();
}

void CalendarStripView::clearFreeHours()
{
    for (Control *free : lblBlockAvailHrs)
        free->clear();
}

void CalendarStripView::blackenFirstCaption() { lblCalBlock[0]->setForeground(Qt::black); }
