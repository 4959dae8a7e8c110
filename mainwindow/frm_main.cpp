#include "mainwindow/frm_main.h"

#include "mainwindow/capacity_panel.h"
#include "mainwindow/desk_watch.h"
#include "mainwindow/floor_canvas.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/levelling_view.h"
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
    m_routeTypes->useAssignButton(btnMenu.at(12));
    m_workCentreEditor->useButtons(btnMenu.at(7), btnMenu.at(10));
    m_jobList->useSaveButton(btnMenu.at(18));
    connectJobList();
    connectMoveEntries();
    connectPanels();
    m_connectionWatch.database = g.database;
    m_connectionWatch.showAfresh = [this] { showAfterReconnect(); };
    watchConnection(&m_connectionWatch);
    m_deskWatch = new DeskWatch(*this, g.database, [this] { showAfterReconnect(); });
}

FrmMain::~FrmMain() { watchConnection(nullptr); }

Control *FrmMain::makeControl(QWidget *parent, const QString &name, const QRect &place)
{
    auto *control = new Control(parent, name);
    control->setGeometry(place);
    return control;
}

Control *FrmMain::makePicture(QWidget *parent, const QString &name, QPoint at,
                              const QPixmap &picture)
{
    const QSize size = PictureStore::instance().windowPixels(picture);
    auto *control = makeControl(parent, name, QRect(at, size));
    control->setPicture(picture);
    return control;
}

void FrmMain::guarded(const std::function<void()> &work, const QString &action)
{
    runGuarded(this, work, action);
}

void FrmMain::createCanvas()
{
    picCanvas = new FloorCanvas(this);
    picCanvas->setGeometry(layout::canvas);
    picCanvas->layer() = PictureStore::instance().floorPlan();
    picCanvas->onPress = [this](Qt::MouseButton b, QPointF at) {
        guarded([&] { canvasPress(b, at); }, QStringLiteral("the press on the floor plan"));
    };
    picCanvas->toolTipAt = [this](QPointF at) { return canvasToolTip(at); };
    picCanvas->onMove = [this](Qt::MouseButtons b, QPointF at) {
        guarded([&] { canvasMove(b, at); },
                QStringLiteral("showing the work centre under the pointer"));
    };
    picCanvas->onRelease = [this](Qt::MouseButton b, QPointF at) {
        guarded([&] { canvasRelease(b, at); },
                QStringLiteral("storing the work centre's place"));
    };

    lblTitle[8] = makeControl(picCanvas, indexed("lblTitle", 8), layout::viewedWorkCentre);
    lblTitle[8]->setFont(uiFont(11, Face::Semibold));
    lblTitle[8]->setForeground(QColor(64, 64, 64));
    lblTitle[8]->setCaption(QStringLiteral("d-mmm"));
    lblTitle[8]->showOnOneLine();
}

void FrmMain::createCalendarStrip()
{
    const auto &pictures = PictureStore::instance();
    for (int i = 0; i < engine::calendarSlotCount; ++i) {
        const QPoint at(layout::dayBlockLeft + layout::dayBlockStep * i, layout::dayBlockTops[i]);
        imgDayBlock[i] = makePicture(picCanvas, indexed("imgDayBlock", i), at, pictures.dayBlock(2));
        imgDayBlock[i]->setAccessibleName(QStringLiteral("calendar slot %1").arg(i));
        imgDayBlock[i]->setCursor(Qt::PointingHandCursor);
        imgDayBlock[i]->onMove = [this, i](Qt::MouseButtons, QPointF) {
            guarded([&] { chooseDaySlot(i); }, QStringLiteral("choosing the calendar day"));
        };
        imgDayBlock[i]->onPress = [this](Qt::MouseButton, QPointF) {
            guarded([&] { toggleDayLock(); });
        };

        const QPoint caption = i == 0 ? QPoint(430, 740) : at + QPoint(10, 35);
        lblCalBlock[i] = makeControl(picCanvas, indexed("lblCalBlock", i),
                                     QRect(caption, layout::slotCaptionSize));
        lblCalBlock[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblCalBlock[i]->onMove = [this, i](Qt::MouseButtons, QPointF) {
            guarded([&] { chooseDaySlot(i); }, QStringLiteral("choosing the calendar day"));
        };

        const QPoint capacity = i == 0 ? QPoint(428, 690) : at + QPoint(8, -15);
        const QPoint free = i == 0 ? QPoint(428, 670) : at + QPoint(8, -30);
        lblBlockCapacity[i] = makeControl(picCanvas, indexed("lblBlockCapacity", i),
                                          QRect(capacity, layout::slotNumberSize));
        lblBlockCapacity[i]->setFont(uiFont(8));
        lblBlockCapacity[i]->setForeground(QColor(96, 96, 96));
        lblBlockAvailHrs[i] = makeControl(picCanvas, indexed("lblBlockAvailHrs", i),
                                          QRect(free, layout::slotNumberSize));
        lblBlockAvailHrs[i]->setFont(uiFont(8));
        lblBlockAvailHrs[i]->setForeground(QColor(0, 192, 0));
    }
    // The last block stops at the canvas edge.
    imgDayBlock[22]->resize(22, layout::dayBlockSize.height());

    pnlMenu[0] = makeControl(picCanvas, indexed("pnlMenu", 0), layout::chooser);
    pnlMenu[0]->setPicture(pictures.panel(PictureStore::Panel::Chooser));
    pnlMenu[0]->setBackground(Qt::white);
    pnlMenu[0]->hide();
    for (int index : {6, 7}) {
        const QRect place(0, index == 6 ? 0 : 27, layout::chooser.width(), 27);
        lblTitle[index] = makeControl(pnlMenu[0], indexed("lblTitle", index), place);
        lblTitle[index]->setFont(uiFont(12));
        lblTitle[index]->setCaption(index == 6 ? QStringLiteral(" daily") : QStringLiteral(" weekly"));
        lblTitle[index]->setBackground(index == 6 ? QColor(235, 235, 235) : QColor(255, 255, 255));
        lblTitle[index]->setCursor(Qt::PointingHandCursor);
        lblTitle[index]->onPress = [this, index](Qt::MouseButton, QPointF) {
            guarded([&] { chooseCalendarMode(index); },
                    QStringLiteral("switching between days and weeks"));
        };
        lblTitle[index]->onMove = [this, index](Qt::MouseButtons, QPointF) {
            hoverCalendarMode(index);
        };
    }
}

void FrmMain::createJobList()
{
    m_jobList = new JobListView(g, this);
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
    auto panel = [&](const QString &name, const QRect &place, Panel picture) {
        Control *p = makeControl(this, name, place);
        p->setPicture(pictures.panel(picture));
        p->hide();
        return p;
    };
    m_workCentreEditor = new WorkCentreEditor(g, this);
    pnlMenu[1] = m_workCentreEditor;
    m_routeTypes = new RouteTypesPanel(g, this);
    pnlMenu[2] = m_routeTypes;
    m_searchList = new SearchList(g, this, txtSearch);
    connect(m_searchList, &SearchList::lineChosen, this, &FrmMain::jumpToLine);
    pnlMenu[3] = m_searchList->panel();
    pnlMenu[5] = panel(indexed("pnlMenu", 5), layout::moveTo, Panel::MoveTo);
    for (int index : {3, 5}) {
        pnlMenu[index]->onPress = [this, index](Qt::MouseButton, QPointF fine) {
            guarded([&] { panelPress(index, fine / Control::fineUnitsPerPixel); });
        };
    }
    pnlRawmat = panel(QStringLiteral("pnlRawmat"), layout::materialsHeader, Panel::Materials);
    m_orderDetail = new OrderDetailPanel(*this, g);
    imgJobPanel = m_orderDetail->imgJobPanel;
    lblTitle[1] = m_orderDetail->lblTitle1;
    lblTitle[2] = m_orderDetail->lblTitle2;
    lblTitle[17] = m_orderDetail->lblTitle17;
    lblComponent = m_orderDetail->lblComponent;
    lblBomQty = m_orderDetail->lblBomQty;
    lblBomUom = m_orderDetail->lblBomUom;
    pnlDispatchCover =
        panel(QStringLiteral("pnlDispatchCover"), layout::dispatchCover, Panel::DispatchCover);

    lblTitle[15] = makeControl(pnlMenu[5], indexed("lblTitle", 15), QRect(50, 4, 150, 24));
    lblTitle[15]->setFont(uiFont(12, Face::Semilight));
    lblTitle[15]->setCaption(QStringLiteral("Move to:"));
    for (int e = 0; e < layout::moveEntryCount; ++e) {
        lblMovePath[e] = makeControl(pnlMenu[5], indexed("lblMovePath", e),
                                     layout::moveEntry.translated(0, layout::panelEntryStep * e));
        lblMovePath[e]->setFont(uiFont(11.25, Face::Semilight));
        lblMovePath[e]->setBackground(layout::panelEntryBackground);
        lblMovePath[e]->setCursor(Qt::PointingHandCursor);
        lblMovePath[e]->showOnOneLine();
    }
}

void FrmMain::connectPanels()
{
    connect(m_routeTypes, &RouteTypesPanel::routeTypePreviewed, this,
            &FrmMain::showRouteTypeOnPlan);
    connect(m_routeTypes, &RouteTypesPanel::routeShownCleared, this, [this] {
        clearShownRoute();
        RedrawFloorPlan();
    });
    connect(m_routeTypes, &RouteTypesPanel::routeAssigned, this,
            [this](const engine::AutoScheduleResult &planned) {
                RefreshJobList(true);
                afterPlanning(planned);
            });
    connect(m_workCentreEditor, &WorkCentreEditor::workCentreSaved, this,
            [this](int slotIndex, const QString &name) {
                showWorkCentreName(slotIndex, name);
                RedrawFloorPlan();
                RefreshJobList(true);
            });
    connect(m_workCentreEditor, &WorkCentreEditor::workCentreAdded, this,
            &FrmMain::addWorkCentreSlot);
}

void FrmMain::createCapacityPanel()
{
    pnlGantt = new CapacityPanel(g, this);
    LevellingView *levelling = &pnlGantt->levelling();
    connect(levelling, &LevellingView::stripPreviewed, this, &FrmMain::showStrip);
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
    painter.drawPixmap(0, 0, PictureStore::instance().windowBackground());
}

void FrmMain::mousePressEvent(QMouseEvent *event)
{
    guarded([&] { windowPress(event->position()); },
            QStringLiteral("the press beside the job list"));
}

void FrmMain::leaveProductionList()
{
    g.leaveProductionList();
    m_jobList->hideStatusColumn();
}


void FrmMain::OpenWorkCentreEditor()
{
    m_routeTypes->closePanel();
    m_workCentreEditor->OpenWorkCentreEditor();
}
void FrmMain::FillWorkCentreEditor() { m_workCentreEditor->FillWorkCentreEditor(); }
