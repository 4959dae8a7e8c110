/*
 * Builds the main window, which has a fixed size and a white palette. It creates the canvas and
 * floor plan view, the calendar strip on that canvas, the job list with its titles and search box,
 * the pop-up panels, the capacity panel and the command buttons, then wires their signals to
 * FrmMain's handlers. The order is needed: the strip uses canvas(), SearchList uses txtSearch from
 * createJobList, and the button hookups read btnMenu entries that createCommands makes. A
 * connection watch and a desk watch call back to show the window afresh.
 */
#include "mainwindow/frm_main.h"

#include "mainwindow/calendar_strip_view.h"
#include "mainwindow/capacity_panel.h"
#include "mainwindow/desk_watch.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/floor_plan_view.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/levelling_view.h"
#include "mainwindow/move_to_panel.h"
#include "mainwindow/order_detail_panel.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/search_list.h"
#include "mainwindow/work_centre_editor.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QString indexed(const char *name, int index)
{
    // For example, indexed("lblTitle", 4) gives "lblTitle_4".
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

FrmMain::FrmMain(Global &global, QWidget *parent) : QWidget(parent), g(global)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Brontalo"));
    setFixedSize(layout::window);
    setFont(uiFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    createCanvas();
    createCalendarStrip();
    createJobList();
    createPanels();
    createCapacityPanel();
    createCommands();
    // btnMenu.at() throws if createCommands made no button for 12, 7, 10 or 18.
    m_routeTypes->useAssignButton(btnMenu.at(12));
    m_workCentreEditor->useButtons(btnMenu.at(7), btnMenu.at(10));
    m_jobList->useSaveButton(btnMenu.at(18));
    connectJobList();
    connectPanels();
    // The watch gets its database and callback before it is registered; the destructor passes
    // nullptr to watchConnection.
    m_connectionWatch.database = g.database;
    m_connectionWatch.showAfresh = [this] { showAfterReconnect(); };
    watchConnection(&m_connectionWatch);
    // The desk watch is told how to show other desks' changes through showOtherDesksChanges.
    m_deskWatch = new DeskWatch(*this, g.database, [this] { showOtherDesksChanges(); });
}

FrmMain::~FrmMain() { watchConnection(nullptr); }

Control *FrmMain::makeControl(QWidget *parent, const QString &name, const QRect &place)
{
    return new Control(parent, name, place);
}

Control *FrmMain::makePicture(QWidget *parent, const QString &name, QPoint at,
                              const QPixmap &picture)
{
    // The control takes the picture's size in window pixels, so it fits the picture.
    const QSize size = PictureStore::instance().windowPixels(picture);
    auto *control = makeControl(parent, name, QRect(at, size));
    control->setPicture(picture);
    return control;
}

void FrmMain::guarded(const std::function<void()> &work, const QString &action)
{
    // Every handler of the window runs through runGuarded with this window and the action's
    // wording.
    runGuarded(this, work, action);
}

void FrmMain::createCanvas()
{
    // The plan view comes first, since its canvas carries the strip's controls.
    m_floorPlan = new FloorPlanView(g, this);
    connect(m_floorPlan, &FloorPlanView::pressed, this, &FrmMain::canvasPress);
    connect(m_floorPlan, &FloorPlanView::moved, this, &FrmMain::canvasMove);
    connect(m_floorPlan, &FloorPlanView::released, this, &FrmMain::canvasRelease);
}

void FrmMain::createCalendarStrip()
{
    // The strip stands on the canvas, so createCanvas must already have run.
    m_strip = new CalendarStripView(g, canvas());
    connect(m_strip, &CalendarStripView::slotHovered, this, &FrmMain::chooseDaySlot);
    connect(m_strip, &CalendarStripView::blockPressed, this, &FrmMain::toggleDayLock);
    connect(m_strip, &CalendarStripView::modeChosen, this, &FrmMain::chooseCalendarMode);
}

void FrmMain::createJobList()
{
    m_jobList = new JobListView(g, this);
    // Only lblTitle 0, 4, 5 and 16 are made here; the other entries stay null.
    lblTitle[0] = makeControl(this, indexed("lblTitle", 0), layout::listTitle);
    lblTitle[0]->setFont(uiFont(11.25, Face::Semilight));
    lblTitle[0]->setCaption(QStringLiteral("sales order"));
    lblTitle[4] = makeControl(this, indexed("lblTitle", 4), layout::dayTitle);
    lblTitle[4]->setCaption(QStringLiteral("d-mmm"));
    lblTitle[4]->hide();
    lblTitle[5] = makeControl(this, indexed("lblTitle", 5), layout::listSubtitle);
    lblTitle[5]->setFont(uiFont(14, Face::Semilight));
    lblTitle[5]->setForeground(QColor(128, 128, 128));
    lblTitle[5]->setCaption(QStringLiteral("d-mmm"));
    lblTitle[16] = makeControl(this, indexed("lblTitle", 16), layout::companyTitle);
    lblTitle[16]->setFont(uiFont(11, Face::Semilight));
    lblTitle[16]->setForeground(QColor(64, 64, 64));
    lblTitle[16]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTitle[16]->setCaption(QStringLiteral("sitename"));
    // Only these three titles are set to one line; lblTitle[4] starts hidden.
    for (int index : {0, 5, 16})
        lblTitle[index]->showOnOneLine();

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setGeometry(layout::searchBox);
    txtSearch->setFrame(false);
    txtSearch->setFont(uiFont(9));
    txtSearch->setText(QStringLiteral("Search.."));
    txtSearch->setStyleSheet(QStringLiteral("color: rgb(192,192,192); background: transparent;"));
    txtSearch->setFocusPolicy(Qt::ClickFocus); // the prompt stays until the box is clicked
}

void FrmMain::createPanels()
{
    const auto &pictures = PictureStore::instance();
    using Panel = PictureStore::Panel;
    // Each panel is a picture control, hidden until its handler shows it.
    auto panel = [&](const QString &name, const QRect &place, Panel picture) {
        Control *p = makeControl(this, name, place);
        p->setPicture(pictures.panel(picture));
        p->hide();
        return p;
    };
    m_workCentreEditor = new WorkCentreEditor(g, this);
    m_routeTypes = new RouteTypesPanel(g, this);
    // The search list works on txtSearch, so it must come after createJobList.
    m_searchList = new SearchList(g, this, txtSearch);
    connect(m_searchList, &SearchList::lineChosen, this, &FrmMain::jumpToLine);
    m_moveTo = new MoveToPanel(*this);
    connect(m_moveTo, &MoveToPanel::entryChosen, this, &FrmMain::moveTickedJobs);
    pnlRawmat = panel(QStringLiteral("pnlRawmat"), layout::materialsHeader, Panel::Materials);
    m_orderDetail = new OrderDetailPanel(*this, g);
    pnlDispatchCover =
        panel(QStringLiteral("pnlDispatchCover"), layout::dispatchCover, Panel::DispatchCover);
}

void FrmMain::connectPanels()
{
    connect(m_routeTypes, &RouteTypesPanel::routeTypePreviewed, this,
            &FrmMain::showRouteTypeOnPlan);
    // clearShownRoute leaves the redraw to its caller, so the redraw follows it here.
    connect(m_routeTypes, &RouteTypesPanel::routeShownCleared, this, [this] {
        clearShownRoute();
        RedrawFloorPlan();
    });
    connect(m_routeTypes, &RouteTypesPanel::routeAssigned, this,
            [this](const engine::AutoScheduleResult &planned) {
                // The list is rebuilt with the labels reset before afterPlanning reports on the
                // run.
                RefreshJobList(true);
                afterPlanning(planned);
            });
    connect(m_workCentreEditor, &WorkCentreEditor::workCentreSaved, this,
            [this](int slotIndex, const QString &name) {
                // A saved name is shown, then the plan is redrawn and the list rebuilt.
                showWorkCentreName(slotIndex, name);
                RedrawFloorPlan();
                RefreshJobList(true);
            });
    connect(m_workCentreEditor, &WorkCentreEditor::workCentreAdded, this,
            &FrmMain::addWorkCentreSlot);
    connect(m_workCentreEditor, &WorkCentreEditor::saveRefused, this,
            [this] { writeRefused(QStringLiteral("work centre")); });
    // Work centres added or removed at another desk while the editor was open.
    connect(m_workCentreEditor, &WorkCentreEditor::closed, this, [this] {
        // Changes from other desks noted while the editor was open are shown only now, once it has
        // closed.
        if (m_plantOutOfDate)
            guarded([&] { showOtherDesksChanges(); },
                    QStringLiteral("showing the work centres changed at another desk"));
    });
}

void FrmMain::createCapacityPanel()
{
    pnlGantt = new CapacityPanel(g, this);
    // The levelling view lives in the capacity panel; its strip previews go straight to the
    // strip's show.
    LevellingView *levelling = &pnlGantt->levelling();
    connect(levelling, &LevellingView::stripPreviewed, m_strip, &CalendarStripView::show);
    connect(levelling, &LevellingView::planShownAfresh, this, &FrmMain::showPlanAfterLevelling);
}

void FrmMain::showPlanAfterLevelling()
{
    // Route dates on the plan may be those of jobs that moved.
    if (g.selectedLineId > 1) {
        clearShownRoute();
        RedrawFloorPlan();
    }
    RefreshJobList(false);
}

void FrmMain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole background picture is drawn on every paint.
    painter.drawPixmap(0, 0, PictureStore::instance().windowBackground());
}

void FrmMain::mousePressEvent(QMouseEvent *event)
{
    // The press is given to windowPress in window pixels, inside the guard.
    guarded([&] { windowPress(event->position()); },
            QStringLiteral("the press beside the job list"));
}

void FrmMain::leaveProductionList()
{
    // g leaves the production list first, then the list hides its status column.
    g.leaveProductionList();
    m_jobList->hideStatusColumn();
}


void FrmMain::OpenWorkCentreEditor()
{
    // The route types panel is closed before the editor opens, so both are not open together.
    m_routeTypes->closePanel();
    m_workCentreEditor->OpenWorkCentreEditor();
}
// Hands the fill straight to the editor.
void FrmMain::FillWorkCentreEditor() { m_workCentreEditor->FillWorkCentreEditor(); }
