#pragma once

#include "mainwindow/layout.h"

#include <QObject>
#include <QStringList>

#include <array>

class Control;
class QWidget;

// The move-to panel pnlMenu(5): one entry per work centre, the first twenty, the entry
// under the pointer highlighted. A press on an entry asks for the ticked jobs to move to
// that work centre; a press on the panel's top right corner closes it.
class MoveToPanel final : public QObject
{
    Q_OBJECT

public:
    explicit MoveToPanel(QWidget &window);

    void open();
    void close();

    // The entries' names, from the first work centre on; entries beyond them are empty.
    void showWorkCentres(const QStringList &names);
    void showWorkCentreName(int slotIndex, const QString &name);
    // After a move the highlight counts as being on entry `entry`, so that the pointer
    // over that entry does not highlight it again.
    void takeHighlightAs(int entry) { m_highlighted = entry; }

signals:
    void entryChosen(int entry);

private:
    void highlight(int entry);

    Control *pnlMenu5 = nullptr;
    std::array<Control *, layout::moveEntryCount> lblMovePath{};
    int m_highlighted = 0; // entry last highlighted
};
