#pragma once

#include "engine/level_the_load.h"
#include "mainwindow/layout.h"
#include "mainwindow/window_state.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class CapacityPanel;
class Control;

// Levelling the load from the capacity panel. "level the load" makes a proposal and
// shows it: the panel's blocks and the selected work centre's strip as they would be,
// and a box above the panel listing the lines it would make late, with "apply" and
// "cancel". "apply" writes the moves (each only where the job is still as read) and
// names the jobs another desk changed meanwhile; "cancel" drops the proposal. After an
// apply, "undo levelling" takes that levelling back where nothing changed since.
class LevellingView final : public QObject
{
    Q_OBJECT

public:
    // Makes the buttons on `capacityPanel` and the box on `window`.
    LevellingView(Global &g, CapacityPanel *capacityPanel, QWidget *window);

    // What the capacity panel and the strip show while a proposal is previewed: the
    // hours as read, with the moves made. Unchanged while there is no proposal.
    std::vector<engine::ForecastJob> previewed(std::vector<engine::ForecastJob> jobs) const;
    engine::JobListResult previewed(engine::JobListResult result,
                                    const engine::JobListRequest &request) const;
    // Sets the buttons in the panel's header clear of its month captions.
    void placeButtons(const Control *firstMonth, const Control *secondMonth);
    bool previewing() const { return m_plan.has_value(); }

signals:
    // The selected work centre's strip as the proposal would make it.
    void stripPreviewed(const engine::JobListResult &result);
    // The plan was written or the proposal dropped: the list, the strip and the route on
    // the floor plan are to be shown as the database holds them now.
    void planShownAfresh();

protected:
    // The wheel over the box scrolls its late lines; the box is shown while the capacity
    // panel is.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void propose();
    void apply();
    void cancel();
    void undo();
    void showLateLines();
    // Makes the box as tall as `rows` late lines need, standing where it ends.
    void fitBox(int rows);
    // Shows the panel, the strip and the floor plan as the database holds them now.
    void showAfresh();
    // One message naming the jobs that were not written, if there are any.
    void tellChangedElsewhere(const engine::LevellingWritten &written,
                              const std::vector<data::levelling::Move> &tried,
                              const QString &when, const QString &done);
    Control *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place, bool quiet);

    Control *btnLevelLoad = nullptr;
    Control *btnUndoLevelling = nullptr;
    Control *pnlLevelling = nullptr;
    Control *lblLevellingTitle = nullptr;
    Control *lblLateHeading = nullptr;
    std::array<Control *, layout::lateRowCount> lblLateOrder{}, lblLateDue{}, lblLateDays{};
    Control *btnApplyLevelling = nullptr;
    Control *btnCancelLevelling = nullptr;

    Global &g;
    CapacityPanel *m_panel;
    QWidget *m_window;
    std::optional<engine::LevellingPlan> m_plan; // the proposal being previewed
    std::vector<data::levelling::Move> m_lastMoved; // what the last apply wrote
    int m_firstLateRow = 0;
    int m_wheelAngle = 0;
};
