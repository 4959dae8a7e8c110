// The commands of the btnMenu images: one table of what each button is, where it stands
// and what a press runs. Every press first leaves the production list.
#include "mainwindow/commands.h"

#include "mainwindow/floor_canvas.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/job_list_view.h"
#include "mainwindow/layout.h"
#include "mainwindow/route_types_panel.h"
#include "mainwindow/work_centre_editor.h"
#include "pictures/picture_store.h"
#include "widgets/control.h"

Control *makeCommandButton(const Command &command, QWidget *parent)
{
    const QPixmap face = PictureStore::instance().button(command.index);
    auto *button = new Control(parent, QStringLiteral("btnMenu_%1").arg(command.index));
    button->setGeometry(QRect(command.at, PictureStore::instance().windowPixels(face)));
    button->setPicture(face);
    button->setAccessibleName(command.accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    // Buttons stand in front of what their container held before, one over the other
    // in the order they are made.
    button->raise();
    button->setVisible(command.shownAtStart);
    return button;
}

std::vector<Command> FrmMain::commandTable()
{
    using enum CommandOwner;
    const auto none = [](QPointF) {};
    // In the order the buttons are made: where two overlap, the later stands in front
    // (Assign covers Edit wholly while both are shown).
    // clang-format off
    return {
        {0, "sales order intake", {}, FloorPlan, {58, 2}, true, none},
        {3, "work centre editor", "opening the work-centre editor", FloorPlan, {9, 79}, true,
            // As a right press on the plan: the editor of the selected work centre.
            [this](QPointF) { canvasPress(Qt::RightButton, QPointF(1, 1)); }},
        {16, "route types", "opening the route types", FloorPlan, {9, 124}, true,
            [this](QPointF) {
                m_workCentreEditor->hide();
                m_routeTypes->openFromFloorPlan();
            }},
        {8, "materials purchase requirements", "listing the materials to buy", FloorPlan,
            {3, 774}, true,
            [this](QPointF) {
                ListMaterialRequirements();
                // The purchases fill the rows without lines.
                m_routeTypes->followRebuiltRows(*m_jobList);
            }},
        {6, "production list", "showing the production list", FloorPlan, {7, 840}, true,
            [this](QPointF) { showProductionList(); }},
        {5, "dispatch", "showing the dispatch list", FloorPlan, {990, 890}, true,
            [this](QPointF) { showDispatch(); }},
        {4, "move or remove ticked jobs", "moving or removing the ticked jobs", Window,
            {1835, 70}, false, [this](QPointF at) { removeOrMoveTickedJobs(at); }},
        {9, "column titles", {}, Window, {1317, 105}, false, none},
        {14, "load forecast", "showing the load forecast", Window, {1000, 28}, true,
            [this](QPointF) { toggleLoadForecast(); }},
        {18, "save run hours and comment", "saving the run hours and comment", Window,
            layout::runHoursBox.topLeft() + QPoint(55, 0), false,
            [this](QPointF) { m_jobList->saveEdits(); }},
        {7, "apply work centre", "saving the work centre", WorkCentreEditor, {139, 486}, true,
            [this](QPointF) { workCentreEditor().Save(); }},
        {10, "add work centre", "adding a work centre", WorkCentreEditor, {272, 486}, true,
            [this](QPointF) { workCentreEditor().NewWorkCentre(); }},
        {11, "remove work centre", {}, WorkCentreEditor, {346, 486}, false, none},
        {17, "edit route type", "editing the route type", RouteTypes, layout::editRouteButton,
            true, [this](QPointF) { m_routeTypes->editRouteType(); }},
        {12, "assign route type", "assigning the route type", RouteTypes,
            layout::assignRouteButton, true, [this](QPointF) { m_routeTypes->assign(); }},
        {13, "add route type", "starting a new route type", RouteTypes, layout::newRouteButton,
            true, [this](QPointF) { m_routeTypes->newRouteType(); }},
    };
    // clang-format on
}

void FrmMain::createCommands()
{
    for (Command &command : commandTable()) {
        Control *button = makeCommandButton(command, commandParent(command.owner));
        btnMenu[command.index] = button;
        button->onPress = [this, index = command.index](Qt::MouseButton, QPointF at) {
            runCommand(index, at);
        };
        m_commands.emplace(command.index, std::move(command));
    }
    Control *logo = btnMenu.at(0);
    logo->setPicture(PictureStore::instance().menuLogo(0), 0);
    logo->onMove = [this](Qt::MouseButtons, QPointF) {
        guarded([&] { logoHover(); },
                QStringLiteral("the planning run and the list of pending sales orders"));
    };
    btnMenu.at(14)->setToolTip(QStringLiteral("project gantt"));
}

QWidget *FrmMain::commandParent(CommandOwner owner)
{
    switch (owner) {
    case CommandOwner::FloorPlan:
        return canvas();
    case CommandOwner::WorkCentreEditor:
        return m_workCentreEditor;
    case CommandOwner::RouteTypes:
        return m_routeTypes;
    case CommandOwner::Window:
        break;
    }
    return this;
}

void FrmMain::runCommand(int index, QPointF at)
{
    const Command &command = m_commands.at(index);
    guarded(
        [&] {
            leaveProductionList();
            command.handler(at);
        },
        command.action);
}
