#pragma once

#include "mainwindow/layout.h"
#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <QObject>

#include <array>

namespace engine {
struct OrderDetailView;
}

// The order detail panel imgJobPanel: what the product of a job-list row's line needs.
// It shows the line's description, the product's stock on hand and the first six lines
// of the bill the product is made by, with the quantity each needs for the line.
// Opened by a press on a row's description (the window routes it here); every rebuild
// of the job list and every selection of a row hide it again.
class OrderDetailPanel final : public QObject
{
    Q_OBJECT

public:
    // Makes the panel and its controls on `window`, hidden.
    OrderDetailPanel(QWidget &window, Global &g);

    // Reads what the line's product needs and opens the panel on it, under `title`.
    void showLine(std::int64_t lineId, const QString &title);
    // Shows `title` and the captions of `view`.
    void show(const QString &title, const engine::OrderDetailView &view);
    // Hidden, its title emptied: every rebuild of the list and every row selected.
    void close();
    // The title and the bill's lines emptied, as at the window's load.
    void clear();

private:
    Control *imgJobPanel = nullptr;
    Control *lblTitle1 = nullptr;  // the line's description
    Control *lblTitle2 = nullptr;  // stock on hand
    Control *lblTitle17 = nullptr; // the product's unit
    Control *lblBomCount = nullptr; // "6 of 8 components" when the bill has more lines
    std::array<Control *, layout::billLineCount> lblComponent{}, lblBomQty{}, lblBomUom{};
    Global &g;
};
