#pragma once

#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <QPoint>
#include <QString>

#include <array>
#include <string>

class QLineEdit;
namespace engine {
struct TypedNumber;
}

// The work-centre editor, the panel pnlMenu(1): the grid of the 20 icon styles, the
// name, hours per day, Saturday and Sunday working and the standard rate of the
// selected work centre, Apply (btnMenu(7)) and Add+ (btnMenu(10)). While it is open the
// floor plan is in editing mode: a press on an icon loads that work centre and the
// selected icon can be dragged. Values are checked before anything is written, and the
// window shows them only once the database holds them. A press on its title bar or
// beside Apply closes it.
class WorkCentreEditor final : public Control
{
    Q_OBJECT

public:
    // Makes the panel, hidden, with its number fields pnlMenu(4) on `window`.
    WorkCentreEditor(Global &g, QWidget *window);

    // Apply and Add+, made with the window's other commands on this panel.
    void useButtons(Control *apply, Control *add);

    bool isOpen() const { return !isHidden(); }
    // Opens the panel for the selected work centre (a slot).
    void OpenWorkCentreEditor();
    // Loads the selected work centre into the fields.
    void FillWorkCentreEditor();
    // The name box shows the name of the work centre the window shows.
    void showViewedName(const QString &name);
    // Marks icon style k as the chosen one.
    void ChooseIcon(int k);
    void toggleWeekend(int k); // 0 Saturday, 1 Sunday
    // btnMenu(7): stores the fields for the selected work centre.
    void Save();
    // btnMenu(10): a new work centre in the next slot, drawn at (930, 24) until dragged.
    void NewWorkCentre();

    int pickedIconStyle() const { return m_pickedIconStyle; }
    bool weekendTicked(int k) const;

signals:
    // A work centre's values were stored; `name` is its new name.
    void workCentreSaved(int slotIndex, const QString &name);
    // A new work-centre slot is wanted, its icon at `iconAt`: the window adds it, with
    // its labels, as the last slot.
    void workCentreAdded(QPoint iconAt, int iconStyle);
    // Nothing was stored: the work centre no longer held what the editor was opened on.
    void saveRefused();
    // The editor was closed (hidden), by its own press or by another command.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void createFields(Control *fields);
    void setWeekend(int k, bool ticked);
    int workCentreCount() const { return int(g.wcTable.size()); }
    // Says why a typed number was refused: `allowed` names the range it must lie in.
    void refuse(const QString &field, const QString &typed, const QString &allowed,
                const engine::TypedNumber &read, const std::string &separator);

    Global &g;
    std::array<Control *, 20> imgRobot{};
    std::array<Control *, 2> chkWeekend{}, lblWeekend{};
    QLineEdit *txtWcname = nullptr;
    QLineEdit *txtWorkhours = nullptr;
    QLineEdit *txtRunspeed = nullptr;
    Control *btnApply = nullptr; // btnMenu(7)
    Control *btnAdd = nullptr;   // btnMenu(10)
    int m_pickedIconStyle = 0;
};
