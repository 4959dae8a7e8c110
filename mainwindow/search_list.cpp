/*
 * Keeps the search drop-down in step with the box. Each text change turns the typed text into a
 * key, asks the engine for matching entry indices, fills the entry labels and records in m_lineOf
 * the line each one leads to, which the highlight and the press both read. g.searchKeys and
 * g.searchTable are parallel, index for index, and setEntries replaces both together. The first
 * mouse press on the box clears its prompt through the event filter.
 */
#include "mainwindow/search_list.h"

#include "data/search_rows.h"
#include "engine/search.h"
#include "mainwindow/layout.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "widgets/guard.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// clearPrompt empties the box only while it still holds exactly this text, so anything typed over
// the prompt stays.
const QString prompt = QStringLiteral("Search..");

} // namespace

std::string searchKey(const QString &text)
{
    // Both the entries and the typed text go through this, so composed and decomposed forms of a
    // letter, in any case, give the same key.
    return onOneLine(text).normalized(QString::NormalizationForm_C).toCaseFolded().toStdString();
}

SearchList::SearchList(Global &global, QWidget *window, QLineEdit *txtSearch)
    : QObject(window), g(global), m_window(window), m_box(txtSearch)
{
    pnlMenu3 = new Control(window, QStringLiteral("pnlMenu_3"));
    pnlMenu3->setGeometry(layout::searchList);
    pnlMenu3->setPicture(PictureStore::instance().panel(PictureStore::Panel::Search));
    pnlMenu3->hide();
    for (int i = 0; i < entryCount; ++i) {
        Control *entry = new Control(pnlMenu3, QStringLiteral("lblSearchList_%1").arg(i));
        entry->setGeometry(layout::searchEntry.translated(0, layout::searchEntryStep * i));
        entry->setFont(uiFont(9.75, Face::Semilight));
        entry->setForeground(QColor(64, 64, 64));
        entry->setBackground(Qt::white);
        entry->showOnOneLine();
        entry->onMove = [this, i](Qt::MouseButtons, QPointF) { highlight(i); };
        entry->onPress = [this, i](Qt::MouseButton, QPointF) {
            runGuarded(m_window, [&] { jump(i); }, QStringLiteral("going to the order"));
        };
        lblSearchList[std::size_t(i)] = entry;
    }
    m_box->installEventFilter(this);
    // Clearing the box, as jump and clearPrompt do, also comes through here and hides the list.
    connect(m_box, &QLineEdit::textChanged, this, [this] { FilterSearchList(); });
}

void SearchList::setEntries(std::vector<data::SearchEntry> entries)
{
    g.searchKeys.clear();
    g.searchKeys.reserve(entries.size());
    for (const auto &entry : entries)
        g.searchKeys.push_back(searchKey(QString::fromStdString(entry.text)));
    g.searchTable = std::move(entries);
    // An open list shows what the new entries hold.
    if (!pnlMenu3->isHidden())
        FilterSearchList();
}

void SearchList::FilterSearchList()
{
    const QString typed = m_box->text().trimmed();
    pnlMenu3->setVisible(!typed.isEmpty());
    if (typed.isEmpty())
        return;
    const auto found = engine::FilterSearchList(g.searchKeys, searchKey(typed), entryCount);
    QToolTip::hideText(); // it may still show what an entry held
    for (std::size_t n = 0; n < lblSearchList.size(); ++n) {
        Control *entry = lblSearchList[n];
        if (n < found.size()) {
            const auto &shown = g.searchTable[found[n]];
            entry->setCaption(QString::fromStdString(shown.text));
            entry->tag = QString::number(shown.lineId);
            m_lineOf[n] = shown.lineId;
            entry->setCursor(Qt::PointingHandCursor);
        } else {
            // An emptied entry leads nowhere and does not look as if it did.
            entry->clear();
            entry->tag.clear();
            m_lineOf[n] = 0;
            entry->unsetCursor();
        }
    }
    // Refilling can empty or fill the entry under the pointer, so its mark is worked out again.
    showHighlight();
}

void SearchList::highlight(int entry)
{
    m_highlighted = entry;
    showHighlight();
}

void SearchList::showHighlight()
{
    for (int e = 0; e < entryCount; ++e) {
        Control *entry = lblSearchList[std::size_t(e)];
        // An empty entry is never marked, and -1 marks none.
        const bool marked = e == m_highlighted && m_lineOf[std::size_t(e)] != 0;
        entry->setBackground(marked ? layout::searchEntryHover : QColor(Qt::white));
    }
}

void SearchList::jump(int entry)
{
    const std::int64_t lineId = m_lineOf[std::size_t(entry)];
    // An empty entry holds 0, so a press on it does nothing.
    if (lineId <= 0)
        return;
    emit lineChosen(lineId);
    pnlMenu3->hide();
    m_box->clear();
}

void SearchList::clearEntries()
{
    for (Control *entry : lblSearchList)
        entry->clear();
    m_lineOf = {};
}

void SearchList::clearPrompt()
{
    m_prompt = false;
    if (m_box->text() != prompt)
        return;
    m_box->setStyleSheet(QStringLiteral("color: rgb(0,0,0); background: transparent;"));
    m_box->clear();
}

bool SearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::MouseButtonPress && m_prompt)
        clearPrompt();
    // The press is passed on, not consumed, so it still reaches the box.
    return QObject::eventFilter(watched, event);
}
