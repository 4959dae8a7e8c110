// What the calendar strip's events do: a slot chosen shows that day's part of the queue,
// a press on a block locks the chosen day, and the chooser switches days and weeks.
#include "mainwindow/frm_main.h"

#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/work_centre_editor.h"

void FrmMain::FillCalendarStrip() { m_strip->fill(); }

void FrmMain::chooseDaySlot(int index)
{
    if (index < 0 || index > 22 || m_workCentreEditor->isOpen() || g.selectedWc <= 0 ||
        index == g.selectedDay || g.dayLocked || g.view == View::Purchases)
        return;
    leaveProductionList();
    m_strip->markChosen(index);
    g.selectedDay = index;
    RefreshJobList(false);
}

void FrmMain::toggleDayLock()
{
    g.dayLocked = !g.dayLocked;
    g.hoverFrozen = true;
}

void FrmMain::chooseCalendarMode(engine::CalendarMode mode)
{
    leaveProductionList();
    g.calendarMode = mode;
    m_strip->fill();
    RefreshJobList(true);
}
