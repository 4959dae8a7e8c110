// Randomised texts (fixed seeds) typed or pasted into every box of the main window and
// the route path editor: the program never fails on them, and what it stores is what
// the rules say — the leading number for hours and rates, the text as typed for names
// and comments — or it refuses with a message and stores nothing.
#include "dbaccess/leading_number.h"
#include "mainwindow/route_types_panel.h"
#include "routepath/frm_route_path.h"
#include "tests/mainwindow/window_events.h"
#include "tests/mainwindow/window_fixture.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <random>

using dbaccess::Decimal;
using testsupport::clickAtWindow;
using testsupport::middleOf;

namespace {

// Characters a number reader may take in or stop at: digits, point, signs, exponent letters,
// blanks, comma and tab.
const QString numberish = QStringLiteral("0123456789.-+eE ,\t");
// Letters outside ASCII, quotes, backslash, SQL wildcards, markup signs, a zero-width space, a
// control character, tab and newline. These are the things that break quoting or display.
const QString wordish = QStringLiteral("abcXYZ äöüßŻłø€'\";\\%_{}<>&\u200b\u0001\t\n");

// The length is uniform over 0 to longest inclusive, so empty texts occur. The alphabet must not
// be empty.
QString randomText(std::mt19937 &random, const QString &alphabet, int longest)
{
    std::uniform_int_distribution<int> length(0, longest);
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += alphabet[pick(random)];
    return text;
}

// Half the texts look like numbers, the rest like anything.
QString randomEntry(std::mt19937 &random)
{
    // One draw from the engine picks the kind before the text's own draws, so each seed gives a
    // fixed sequence.
    return random() % 2 ? randomText(random, numberish, 10) : randomText(random, wordish, 14);
}

// The whole content is replaced in one edit, as a paste does, rather than key by key.
void paste(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->insert(text);
}

// What the leading-number rule makes of a typed text, to `places`, or nothing when it
// holds no number ("abc"), one that a comma and more digits follow ("1,5": the tests run
// where the decimal separator is ".") or one outside [lowest, highest].
std::optional<Decimal> byTheRule(const QString &text, double lowest, double highest, int places)
{
    const auto read = dbaccess::leadingNumber(text.toStdString());
    // A text with no number is refused unless it is blank. A blank text goes on with the value the
    // reader gave.
    if (!read.found && !text.trimmed().isEmpty())
        return std::nullopt;
    // This is a number followed directly by a comma and a digit. For example, "1,5" and "-.2e3,7"
    // match, while "1," and "abc,5" do not. It is compiled once.
    static const QRegularExpression commaAfterNumber(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?,\\d"));
    // Spaces, tabs and newlines are removed first, so " 1 ,5" is refused just like "1,5".
    if (commaAfterNumber.match(QString(text).remove(QRegularExpression(QStringLiteral("[ \t\n]")))).hasMatch())
        return std::nullopt;
    // This is written as a negation so that NaN and infinity, for which the comparison is false,
    // are refused too.
    if (!(std::fabs(read.value) < 1e15))
        return std::nullopt;
    // Rounding comes before the range check. For example, "24.004" at two places becomes 24.00 and
    // passes the 0 to 24 range.
    const Decimal value = Decimal::fromDouble(read.value).rounded(places);
    if (value < Decimal::fromDouble(lowest) || value > Decimal::fromDouble(highest))
        return std::nullopt;
    return value;
}

// The user's locale for the life of a test step, the one before it put back after.
class DefaultLocale
{
public:
    // m_before is built before this body runs, so it holds the default from before the change.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

private:
    // The locale that was the default when this object was made.
    QLocale m_before;
};

} // namespace

// Each slot drives the real window through clicks, pastes and keys, then checks the database
// columns and the messages the program gave.
class TestTypedInput : public testsupport::WindowTest
{
    Q_OBJECT

private:
    // Clicks the control's middle in window coordinates.
    void click(const QWidget *control) { clickAtWindow(&w(), middleOf(control)); }

private slots:

    // Each of the five boxes is tried under both locales: under German "1,5" must be stored as
    // 1.5, and under English it must be refused and leave the column as it was.
    void aDecimalCommaIsReadWhereTheLocaleWritesOne_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored"); // empty: refused with a message, nothing stored
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QString boxes[] = {"run hours", "hours per day", "runspeed", "route runspeed",
                                 "route minimum hours"};
        for (const QString &box : boxes) {
            QTest::addRow("%s, German", qPrintable(box)) << box << german << "1.5";
            QTest::addRow("%s, English", qPrintable(box)) << box << english << QString();
        }
    }
    // One path per kind of box. Each path reads the column before and after the edit, and collects
    // whatever the program said, so that the checks at the end are the same for all rows.
    void aDecimalCommaIsReadWhereTheLocaleWritesOne()
    {
        QFETCH(QString, box);
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        const QString typed = QStringLiteral("1,5");
        // The column's value as text, as sql returns it.
        std::string before, after; // the box's column
        QStringList said;
        // Run hours are edited on a job of one open line that starts at 2 hours. Clicking the
        // row's hours label opens txtRunHrs, and Return commits the text.
        if (box == QLatin1String("run hours")) {
            const auto lines = f->openLines(1);
            f->ownTablesNow();
            const std::string job = std::to_string(f->addJob(lines[0], 2, "2"));
            const std::string query = "select runhours from brontalo_schedule where id=" + job;
            f->start();
            view(2);
            before = sql(query);
            // The locale is set only after the view is built and the old value is read, so only
            // the edit itself runs under it. It is put back when the branch ends.
            const DefaultLocale user(locale);
            click(control("lblRowHrs", 0));
            paste(lineEdit("txtRunHrs"), typed);
            QTest::keyClick(lineEdit("txtRunHrs"), Qt::Key_Return);
            after = sql(query);
            said = f->messages.problems;
        } else if (box == QLatin1String("hours per day") || box == QLatin1String("runspeed")) {
            const bool hours = box == QLatin1String("hours per day");
            const std::string query = std::string("select ") +
                                      (hours ? "dailyworkhours" : "runrate") +
                                      " from brontalo_workcenter where id=1";
            f->start();
            click(control("btnMenu", 3));
            before = sql(query);
            const DefaultLocale user(locale);
            paste(lineEdit(hours ? "txtWorkhours" : "txtRunspeed"), typed);
            click(control("btnMenu", 7));
            after = sql(query);
            said = f->messages.problems;
        } else {
            const bool rate = box == QLatin1String("route runspeed");
            f->start();
            click(control("btnMenu", 16));
            click(control("btnMenu", 13));
            FrmRoutePath *editor = w().routeTypesPanel().routePathEditor();
            // The first work centre's box is ticked and the route is named before the locale
            // changes.
            clickAtWindow(editor, middleOf(editor->chkWcSelect[0]));
            paste(editor->txtPathName, QStringLiteral("Comma route"));
            const DefaultLocale user(locale);
            paste(rate ? editor->txtRunspeed[0] : editor->txtMinHrs[0], typed);
            clickAtWindow(editor, middleOf(editor->btnCreate));
            after = sql(std::string("select ") + (rate ? "runrate1" : "minhours1") +
                        " from brontalo_route where name='Comma route'");
            // The route editor speaks through notices, not problems, so their texts are gathered
            // into the same list.
            for (const auto &notice : f->messages.notices)
                said << notice.text;
            if (!editor->isHidden())
                clickAtWindow(editor, QPoint(413, 15)); // closes it
        }
        // A non-empty expectation means the exact text is stored and nothing is said.
        if (!stored.isEmpty()) {
            QCOMPARE(QString::fromStdString(after), stored);
            QCOMPARE(said, QStringList());
        } else {
            QCOMPARE(after, before); // nothing stored, so not 1 either
            // Exactly one message, naming the typed text and the separator the locale uses.
            QCOMPARE(said.size(), 1);
            QVERIFY2(said[0].contains(QStringLiteral("\"1,5\"")) &&
                         said[0].contains(QStringLiteral("is not a number")) &&
                         said[0].contains(QStringLiteral("where the decimal separator is \".\"")),
                     qPrintable(said[0]));
        }
    }

    // For 60 rounds with seed 1, random hours and a comment go into the first row, and Return in
    // the comment box commits both. stored follows the last accepted hours, starting from the
    // job's 2.
    void runHoursAndComments()
    {
        const auto lines = f->openLines(1);
        f->ownTablesNow();
        const int job = f->addJob(lines[0], 2, "2");
        f->start();
        view(2);
        std::mt19937 random(1);
        std::string stored = "2";
        int accepted = 0;
        for (int round = 0; round < 60; ++round) {
            const QString hours = randomEntry(random);
            const QString comment = randomText(random, wordish, 120);
            click(control("lblRowHrs", 0));
            paste(lineEdit("txtRunHrs"), hours);
            click(control("lblRowNote", 0));
            paste(lineEdit("txtComment"), comment);
            // The count is taken before the commit, so each round's own message is told apart from
            // earlier ones.
            const int said = f->messages.problems.size();
            QTest::keyClick(lineEdit("txtComment"), Qt::Key_Return);
            // Run hours accept three places within plus or minus 999999.999. For example,
            // "12.3456abc" becomes 12.346.
            const auto rule = byTheRule(hours, -999999.999, 999999.999, 3);
            const std::string row =
                sql("select runhours||'|'||coalesce(comment,'') from brontalo_schedule where id=" +
                    std::to_string(job));
            // On refusal there is one new problem and the hours stay at the last accepted value.
            // The list is refreshed before the next round.
            if (!rule) {
                QVERIFY2(f->messages.problems.size() == said + 1, qPrintable(hours));
                QCOMPARE(sql("select runhours from brontalo_schedule where id=" + std::to_string(job)),
                         stored); // the hours as they were
                w().RefreshJobList(true);
                continue;
            }
            QVERIFY2(f->messages.problems.size() == said, qPrintable(hours));
            stored = rule->toString();
            ++accepted;
            // The stored value is compared at three places, so 1.5 must read "1.500". Comments run
            // up to 120 characters, so the cut at 100 is reached in some rounds.
            QCOMPARE(QString::fromStdString(row),
                     QString::fromStdString(Decimal::parse(stored)->toFixed(3)) + '|' +
                         comment.left(100));
        }
        // These bounds hold for seed 1. They show that both the refusing and the accepting path
        // ran.
        QVERIFY(accepted > 15 && accepted < 50); // both ways taken
    }

    // A hundred rounds with seed 2 fill name, hours and rate together. Hours allow 0 to 24 at two
    // places, and rate allows 0 to 999999.999 at three.
    void workCentreFields()
    {
        f->start();
        click(control("btnMenu", 3));
        std::mt19937 random(2);
        int accepted = 0;
        for (int round = 0; round < 100; ++round) {
            const QString name = randomText(random, wordish, 20);
            const QString hours = randomEntry(random);
            const QString rate = randomEntry(random);
            paste(lineEdit("txtWcname"), name);
            paste(lineEdit("txtWorkhours"), hours);
            paste(lineEdit("txtRunspeed"), rate);
            // The three columns are joined into one text, so a refused save can be seen to leave
            // the name unchanged as well, not just the numbers.
            const std::string before =
                sql("select concat_ws('|',name,dailyworkhours,runrate) from brontalo_workcenter where id=1");
            const int said = f->messages.problems.size();
            click(control("btnMenu", 7));
            const auto h = byTheRule(hours, 0, 24, 2);
            const auto r = byTheRule(rate, 0, 999999.999, 3);
            const std::string after =
                sql("select concat_ws('|',name,dailyworkhours,runrate) from brontalo_workcenter where id=1");
            if (!h || !r) {
                QCOMPARE(f->messages.problems.size(), said + 1);
                QCOMPARE(after, before);
                continue;
            }
            QCOMPARE(f->messages.problems.size(), said);
            QCOMPARE(QString::fromStdString(after),
                     name + '|' + QString::fromStdString(h->toFixed(2)) + '|' +
                         QString::fromStdString(r->toFixed(3)));
            // The label shows the name as typed, with no trimming.
            QCOMPARE(control("lblWcName", 0)->caption(), name);
            ++accepted;
        }
        QVERIFY(accepted > 5 && accepted < 95); // both ways taken
    }

    // Up to 40 attempts are made, stopping at 12 routes. round % 6 ticks a different one of the
    // first six work-centre boxes each time. Random names bring empty names and repeats.
    void routeTypeNames()
    {
        f->start();
        click(control("btnMenu", 16));
        std::mt19937 random(3);
        int created = 0;
        for (int round = 0; round < 40 && created < 12; ++round) {
            click(control("btnMenu", 13));
            FrmRoutePath *editor = w().routeTypesPanel().routePathEditor();
            clickAtWindow(editor, middleOf(editor->chkWcSelect[std::size_t(round % 6)]));
            const QString name = randomText(random, wordish, 16);
            paste(editor->txtPathName, name);
            const int said = int(f->messages.notices.size());
            clickAtWindow(editor, middleOf(editor->btnCreate));
            // The count is looked up by the trimmed name, because a created route is expected
            // under it.
            const QString trimmed = name.trimmed();
            const std::string stored = sql("select count(*) from brontalo_route where name=" +
                                           testsupport::ErpFixture::text(trimmed.toStdString()));
            // The editor hides only when a route was created. When it is refused it stays open and
            // must be closed by hand.
            if (editor->isHidden()) { // created, with the name as typed but for the blanks around
                ++created;
                QCOMPARE(stored, std::string("1"));
                QVERIFY(!trimmed.isEmpty());
            } else { // refused: empty or another route type's name
                QCOMPARE(int(f->messages.notices.size()), said + 1);
                clickAtWindow(editor, QPoint(413, 15)); // closes it
            }
        }
        // Refusals come only as notices, never as problems.
        QVERIFY(created >= 10);
        QCOMPARE(f->messages.problems, QStringList());
    }

    // There are 25 open lines, each with a job. The small alphabet of "S", "0", digits and words
    // makes partial matches likely, so the list is neither always empty nor always full.
    void searchTexts()
    {
        const auto lines = f->openLines(25);
        f->ownTablesNow();
        for (int line : lines)
            f->addJob(line, 1, "1");
        f->start();
        std::mt19937 random(4);
        for (int round = 0; round < 100; ++round) {
            const QString text = randomText(random, QStringLiteral("sS0123 oOfLine\tä"), 6);
            paste(lineEdit("txtSearch"), text);
            // Matching is by the trimmed, case-folded text. For example, " s00 " must be found
            // inside "S00012".
            const QString folded = text.trimmed().toCaseFolded();
            int shown = 0;
            // Entries with an empty caption are unused slots and are not counted.
            for (Control *entry : controls("lblSearchList")) {
                if (entry->caption().isEmpty())
                    continue;
                ++shown;
                QVERIFY2(entry->caption().toCaseFolded().contains(folded), qPrintable(text));
            }
            // The list shows no more than 20 entries, even though 25 lines could match.
            QVERIFY(shown <= 20);
            // The panel is hidden exactly when the search text is blank.
            QCOMPARE(control("pnlMenu", 3)->isHidden(), folded.isEmpty());
        }
        QCOMPARE(f->messages.problems, QStringList());
    }
};

// Runs every private slot. The moc include is needed because Q_OBJECT is declared in this source
// file.
QTEST_MAIN(TestTypedInput)
#include "tst_typed_input.moc"
