/*
 * Builds the move-to panel as a hidden Control on the window, with a title and a column of
 * entries, each a fixed step below the last. Pointer movement over an entry moves the highlight,
 * and a press emits entryChosen with that entry's index. The entries' captions arrive later
 * through showWorkCentres or showWorkCentreName.
 */
#include "mainwindow/move_to_panel.h"

#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/control.h"
#include "widgets/guard.h"

MoveToPanel::MoveToPanel(QWidget &window) : QObject(&window)
{
    pnlMenu5 = new Control(&window, QStringLiteral("pnlMenu_5"), layout::moveTo);
    pnlMenu5->setPicture(PictureStore::instance().panel(PictureStore::Panel::MoveTo));
    pnlMenu5->hide();
    pnlMenu5->onPress = [this](Qt::MouseButton, QPointF fine) {
        runGuarded(pnlMenu5, [&] {
            // The press arrives in fine units, so dividing by fineUnitsPerPixel gives pixels. A
            // press within 30 px of the top and past 230 px from the left closes the panel.
            const QPointF at = fine / Control::fineUnitsPerPixel;
            if (at.y() < 30 && at.x() > 230)
                close();
        });
    };

    Control *title = new Control(pnlMenu5, QStringLiteral("lblTitle_15"), QRect(50, 4, 150, 24));
    title->setFont(uiFont(12, Face::Semilight));
    title->setCaption(QStringLiteral("Move to:"));
    for (int e = 0; e < layout::moveEntryCount; ++e) {
        Control *entry = new Control(pnlMenu5, QStringLiteral("lblMovePath_%1").arg(e),
                                   layout::moveEntry.translated(0, layout::panelEntryStep * e));
        entry->setFont(uiFont(11.25, Face::Semilight));
        entry->setBackground(layout::panelEntryBackground);
        entry->setCursor(Qt::PointingHandCursor);
        entry->showOnOneLine();
        entry->onMove = [this, e](Qt::MouseButtons, QPointF) { highlight(e); };
        entry->onPress = [this, entry, e](Qt::MouseButton, QPointF) {
            runGuarded(
                entry, [&] { emit entryChosen(e); }, QStringLiteral("moving the ticked jobs"));
        };
        lblMovePath[std::size_t(e)] = entry;
    }
}

void MoveToPanel::open() { pnlMenu5->show(); }

void MoveToPanel::close() { pnlMenu5->hide(); }

void MoveToPanel::showWorkCentres(const QStringList &names)
{
    // Names past moveEntryCount are not shown, and entries past the list's end get an empty
    // caption.
    for (int e = 0; e < layout::moveEntryCount; ++e)
        lblMovePath[std::size_t(e)]->setCaption(e < names.size() ? names[e] : QString());
}

void MoveToPanel::showWorkCentreName(int slotIndex, const QString &name)
{
    if (slotIndex < layout::moveEntryCount)
        lblMovePath[std::size_t(slotIndex)]->setCaption(name);
}

void MoveToPanel::highlight(int entry)
{
    // Skipping a repeat stops every mouse move over the same entry from repainting all of them.
    // takeHighlightAs sets this index without repainting, so the next move over that entry is
    // skipped as well.
    if (m_highlighted == entry)
        return;
    for (Control *e : lblMovePath)
        e->setBackground(layout::panelEntryBackground);
    m_highlighted = entry;
    lblMovePath[std::size_t(entry)]->setBackground(Qt::white);
}
