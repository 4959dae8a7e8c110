#pragma once

#include "mainwindow/layout.h"
#include "mainwindow/window_state.h"
#include "widgets/control.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
namespace data {
struct SearchEntry;
}

// The order search: the box txtSearch above the job list with its "Search.." prompt,
// and the drop-down list pnlMenu(3) of the first 20 entries whose text holds what is
// typed, whatever the letter case. A press on an entry that holds a line reports it
// (`lineChosen`); the window then jumps to it, and the list closes.
class SearchList final : public QObject
{
    Q_OBJECT

public:
    static constexpr int entryCount = layout::searchEntryCount;

    // Makes pnlMenu(3) and its entries on `window` and takes over `txtSearch`.
    SearchList(Global &g, QWidget *window, QLineEdit *txtSearch);

    // The entries to search in, in the order they are listed; each gets its key.
    void setEntries(std::vector<data::SearchEntry> entries);
    // The change of the box: the entries holding its text, or the list hidden when
    // the box holds only blanks.
    void FilterSearchList();
    // Every entry empty, as before the first search.
    void clearEntries();
    void highlight(int entry);
    void jump(int entry);
    bool promptShown() const { return m_prompt; }

    Control *panel() const { return pnlMenu3; }

signals:
    // An entry's line was chosen: the window shows it.
    void lineChosen(std::int64_t lineId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearPrompt();
    void showHighlight();

    Control *pnlMenu3 = nullptr;
    std::array<Control *, entryCount> lblSearchList{};
    std::array<std::int64_t, entryCount> m_lineOf{}; // the line of each entry shown; 0: none
    Global &g;
    QWidget *m_window;
    QLineEdit *m_box = nullptr;
    bool m_prompt = true; // the box still shows "Search.."
    int m_highlighted = -1; // the entry under the pointer; marked while it holds a line
};

// What an entry's text is matched by: on one line, composed and case-folded, so that
// "müller" finds "Müller & Søn" and "żabka" finds "Żabka".
std::string searchKey(const QString &text);
