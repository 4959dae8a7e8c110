// The setup dialog driven with real clicks and keys offscreen: what it opens with, what
// Save writes, what Test tells against the private server, and that the saved file is the
// one the test approved; Enter and Esc do not lose or act on typed values.
#include "Setup/frm_setup.h"
#include "Setup/result_label.h"
#include "dbaccess/startup.h"
#include "pictures/picture_store.h"
#include "tests/support/erp_fixture.h"
#include "tests/support/no_tls_relay.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/temporary_role.h"
#include "tests/support/test_database.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <random>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

using dbaccess::SettingsFile;
using testsupport::ErpFixture;
using testsupport::FreshDatabase;
using testsupport::ScratchFolder;

namespace {

// The colours the result label is compared against: green for a passed Test or a done Save, red
// for every refusal or failure.
const QColor green(0, 128, 0);
const QColor red(192, 0, 0);
// A passed Test shows this prefix followed by the company's name; where the name is NULL only the
// prefix is shown.
const QString success = QStringLiteral("Success!  Company name = ");

// Reads the whole file in binary mode, so CR LF endings are compared byte for byte; a file that
// cannot be opened gives an empty string, because the stream's iterator then equals the end
// iterator.
std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Binary mode writes "\r\n" unchanged; the temporary stream is closed at the end of the statement,
// so the file is complete before the next line runs.
void writeText(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Replaces what a box holds by typing, as a user would.
void type(QLineEdit *box, const QString &text)
{
    // Select all, then Delete, empties the box through key events, and keyClicks then types each
    // character, so the box sees the same edits a person's typing makes.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Picks an entry of a drop-down list with the mouse: a click opens the list, a click on
// the entry chooses it.
void choose(QComboBox *list, const QString &entry)
{
    // The first click only opens the popup list; the entry is chosen by a second click inside the
    // popup's view.
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    // QTRY_VERIFY keeps processing events until the popup is shown, since it may appear only after
    // the click has been handled.
    QTRY_VERIFY(view->isVisible());
    const int row = list->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    // visualRect is in the view's viewport coordinates, which is why the click below goes to the
    // viewport and not to the view or the list.
    const QRect place = view->visualRect(list->model()->index(row, 0));
    // The list ignores a release that comes sooner, taking it for the end of the opening
    // click; a person's second click comes later too.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    // A closed popup and the matching currentText together show that the click chose the entry
    // rather than being ignored.
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), entry);
}

// Answers the question box that `action` opens, if it opens one, with `answer`; gives the
// question's text, or nothing when no question was asked.
std::optional<QString> answering(QMessageBox::StandardButton answer,
                                 const std::function<void()> &action)
{
    // A 20 ms timer polls for a modal message box while `action` runs; when the action opens one,
    // its own event loop keeps the timer firing, and the timer clicks `answer` there. If no box
    // appears, `asked` stays empty. The timer stops when `watcher` goes out of scope on return.
    std::optional<QString> asked;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Once a question has been answered, later timeouts do nothing, so only the first box is
        // answered and its text kept.
        if (!box || asked)
            return;
        asked = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    watcher.start(20);
    action();
    return asked;
}

// The settings as the main program finds them at its start: does it connect with them?
QString mainProgramConnectsWith(const std::filesystem::path &folder)
{
    // The working directory is restored after startup, so a change of directory by the startup
    // code does not carry into later tests.
    const auto previous = std::filesystem::current_path();
    dbaccess::Database database;
    const auto outcome = dbaccess::connectAtStartup(folder, database);
    std::filesystem::current_path(previous);
    // An empty string means connected; otherwise the startup message is returned, so a failed
    // QCOMPARE against QString() prints the reason.
    return outcome.status == dbaccess::StartupOutcome::Status::Connected
               ? QString()
               : QString::fromStdString(outcome.message);
}


} // namespace

// init and cleanup give each test function, and each data row, its own scratch folder and a newly
// opened dialog.
class TestFrmSetup : public QObject
{
    Q_OBJECT

private:
    // Held by unique_ptr so cleanup can destroy the dialog first and only then the folder it saves
    // into.
    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<FrmSetup> dialog;

    // The settings file the dialog writes, inside the scratch folder.
    std::filesystem::path settingsPath() const { return *folder / "brontalo.ini"; }
    QString result() const { return dialog->lblResult->text(); }
    QColor resultColour() const { return dialog->lblResult->colour(); }

    // Opens the dialog saving into `into`, as the program does for its own folder.
    void open(const std::filesystem::path &into)
    {
        // Assigning a new dialog destroys any earlier one; waiting for exposure makes sure later
        // clicks and keys reach a window that is on screen.
        dialog = std::make_unique<FrmSetup>(into);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Types all six values of `s`, each with `around` on both sides; a non-empty `around` checks
    // that blanks are trimmed.
    void enter(const SettingsFile &s, const QString &around = {})
    {
        const auto padded = [&](const std::string &v) {
            return around + QString::fromStdString(v) + around;
        };
        type(dialog->txtHostname, padded(s.hostname));
        type(dialog->txtPort, padded(s.port));
        type(dialog->txtUsername, padded(s.dbuser));
        type(dialog->txtPword, padded(s.pword));
        type(dialog->txtDbname, padded(s.dbname));
        type(dialog->txtCompany, padded(s.company));
    }
    // OKButton is the button labelled Test Connection; btnSave is Save.
    void clickTest() { QTest::mouseClick(dialog->OKButton, Qt::LeftButton); }
    void clickSave() { QTest::mouseClick(dialog->btnSave, Qt::LeftButton); }

private slots:
    void init()
    {
        folder = std::make_unique<ScratchFolder>();
        open(folder->path());
    }
    void cleanup()
    {
        dialog.reset();
        folder.reset();
    }

    // Each of 150 rounds pastes random text into all six boxes, presses Save, and checks the
    // outcome against what the dialog took from the boxes.
    void anyPastedTextIsSavedAsTheBoxesShowIt()
    {
        // Texts of every kind, pasted into the boxes (fixed seed): what the file holds is
        // what the boxes show, trimmed, and reads back the same.
        std::mt19937 random(6);
        // The alphabet mixes blanks, a tab, separators, quotes, a backslash, non-ASCII letters, a
        // currency sign and a zero-width character.
        const QString plain = QStringLiteral(" \t;={}'\"\\abcXYZ019.-_äøŻ€\u200b");
        // Only every fifth round, 30 of the 150, draws from the alphabet with CR and LF, so those
        // are the only rounds that can be refused.
        const QString withBreaks = plain + QStringLiteral("\r\n");
        // Lengths run from 0 to 12, so empty boxes are pasted too.
        std::uniform_int_distribution<int> length(0, 12);
        int saved = 0;
        int refused = 0;
        QLineEdit *boxes[] = {dialog->txtHostname, dialog->txtPort,   dialog->txtUsername,
                              dialog->txtPword,    dialog->txtDbname, dialog->txtCompany};
        for (int round = 0; round < 150; ++round) {
            const QString &alphabet = round % 5 == 0 ? withBreaks : plain;
            std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
            for (QLineEdit *box : boxes) {
                QString text;
                for (int n = length(random); n > 0; --n)
                    text += alphabet[pick(random)];
                // selectAll followed by insert replaces the text in one edit, as a paste does,
                // unlike `type`, which works key by key.
                box->selectAll();
                box->insert(text); // as a paste does
            }
            // The file before the save is kept, so a refused save can be shown to leave it exactly
            // as it was.
            const auto before = dbaccess::readSettingsFile(settingsPath());
            clickSave();
            // typedSettings gives the values as the dialog took them from the boxes; the
            // line-break check is made on these, not on the raw pasted text.
            const auto typed = dialog->typedSettings();
            const auto read = dbaccess::readSettingsFile(settingsPath());
            bool lineBreak = false;
            for (const std::string *v : {&typed.hostname, &typed.port, &typed.dbuser,
                                         &typed.pword, &typed.dbname, &typed.company})
                lineBreak = lineBreak || v->find_first_of("\r\n") != std::string::npos;
            // Any value with CR or LF makes Save refuse in red, naming the line break, and writes
            // nothing.
            if (lineBreak) { // refused, in red, and the file as it was
                QVERIFY2(result().contains(QStringLiteral("holds a line break")), qPrintable(result()));
                QCOMPARE(resultColour(), red);
                QCOMPARE(read, before);
                ++refused;
                continue;
            }
            QVERIFY(read.has_value());
            // Otherwise the file reads back equal to what the dialog took, and the password equals
            // the box text trimmed.
            QCOMPARE(*read, typed);
            ++saved;
            QCOMPARE(QString::fromStdString(read->pword), dialog->txtPword->text().trimmed());
        }
        // The seed is fixed, so the counts repeat from run to run; the 120 rounds without breaks
        // always save, which keeps `saved` above 100, and the bound on `refused` proves the
        // refusal path was reached.
        QVERIFY(saved > 100 && refused > 10);
    }

    // Each row names a control by objectName, with its geometry in pixels and its initial text;
    // lblResult starts empty.
    void controlsStandWithTheirInitialTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("host") << "txtHostname" << QRect(126, 79, 217, 17) << "localhost";
        QTest::newRow("port") << "txtPort" << QRect(126, 110, 217, 17) << "5432";
        QTest::newRow("user") << "txtUsername" << QRect(126, 140, 217, 17) << "openpg";
        QTest::newRow("password") << "txtPword" << QRect(126, 169, 217, 17) << "quelmarsh";
        QTest::newRow("database") << "txtDbname" << QRect(126, 200, 217, 17) << "odoo";
        QTest::newRow("company") << "txtCompany" << QRect(126, 230, 39, 17) << "1";
        QTest::newRow("open lines") << "cmbOpenLines" << QRect(122, 257, 130, 23) << "invoice";
        QTest::newRow("SSL mode") << "cmbSslMode" << QRect(122, 287, 130, 23)
                                  << "driver default";
        QTest::newRow("test button") << "OKButton" << QRect(122, 333, 111, 25)
                                     << "Test Connection";
        QTest::newRow("save button") << "btnSave" << QRect(263, 333, 81, 25) << "Save";
        QTest::newRow("result") << "lblResult" << QRect(22, 364, 400, 15) << "";
    }
    void controlsStandWithTheirInitialTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        // Controls are looked up by objectName, so the names are checked as well as the places.
        auto *control = dialog->findChild<QWidget *>(name);
        QVERIFY2(control, "no control of that name");
        QCOMPARE(control->geometry(), place);
        QVERIFY(!control->accessibleName().isEmpty());
        QVERIFY(control->isVisible());
        // The text is read according to the control's type; any control that is neither a line
        // edit, a drop-down list nor a button is read as a QLabel.
        if (auto *box = qobject_cast<QLineEdit *>(control))
            QCOMPARE(box->text(), text);
        else if (auto *list = qobject_cast<QComboBox *>(control))
            QCOMPARE(list->currentText(), text);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel *>(control)->text(), text);
    }

    void isAFixedDialogWithoutMinimizeOrMaximize()
    {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Brontalo setup"));
        // The dialog's size matches its background picture, and equal minimum and maximum sizes
        // keep the dialog from being resized.
        QCOMPARE(dialog->size(), QSize(430, 391));
        QCOMPARE(PictureStore::instance().setupBackground().size(), dialog->size());
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void passwordBoxMasksWhatIsTyped()
    {
        // text() holds what was typed while displayText() shows only mask characters.
        type(dialog->txtPword, QStringLiteral("s3cret"));
        QCOMPARE(dialog->txtPword->text(), QStringLiteral("s3cret"));
        QCOMPARE(dialog->txtPword->echoMode(), QLineEdit::Password);
        QVERIFY(!dialog->txtPword->displayText().contains(QStringLiteral("s3cret")));
    }

    // An older file with mode 0644 is replaced entirely by the seven default lines, each ended by
    // CR LF, the seventh empty, and is left readable and writable only by its owner.
    void saveWithUntouchedBoxesWritesTheSevenLinesForItsOwnerOnly()
    {
        namespace fs = std::filesystem;
        writeText(settingsPath(), "an older file\r\nthat is replaced whole\r\n\r\n\r\n\r\n\r\n\r\n");
        fs::permissions(settingsPath(), fs::perms(0644));
        clickSave();
        QCOMPARE(contentsOf(settingsPath()),
                 std::string("localhost\r\n5432\r\nopenpg\r\nquelmarsh\r\nodoo\r\n1\r\n\r\n"));
        QCOMPARE(fs::status(settingsPath()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
        // Exactly one entry remains in the folder, so Save leaves no second file beside the
        // settings file.
        QCOMPARE(std::distance(fs::directory_iterator(folder->path()), fs::directory_iterator()),
                 1);
        QCOMPARE(result(), "Saved in " + QString::fromStdString(settingsPath().string()));
        QCOMPARE(resultColour(), green);
    }

    // Blanks and a tab typed around every value are absent from the saved file, the main program
    // connects with that file, and Test connects with the same values.
    void blanksAroundValuesAreLeftOutOfFileAndTest()
    {
        FreshDatabase fresh;
        ErpFixture(fresh).company(1, "Frames Ltd");
        const SettingsFile server = fresh.settings();
        // The values are padded with " \t " on both sides, while the expected file text is built
        // from the unpadded values.
        enter(server, QStringLiteral(" \t "));
        clickSave();
        QCOMPARE(contentsOf(settingsPath()), dbaccess::settingsFileText(server));
        QCOMPARE(mainProgramConnectsWith(folder->path()), QString());
        clickTest();
        QCOMPARE(result(), success + "Frames Ltd");
        QCOMPARE(resultColour(), green);
    }

    void testReadsTheCompanyName_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("first company") << "1" << success + "Frames Ltd" << green;
        QTest::newRow("second company") << "2" << success + "Second Site" << green;
        // A company row whose name is NULL still counts as found: green, with nothing after the
        // prefix.
        QTest::newRow("name is NULL") << "3" << success << green;
        // An id with no company row is reported in red as an invalid company on a working
        // database.
        QTest::newRow("no such company")
            << "999" << QStringLiteral("Company ID not valid, database is ok") << red;
    }
    void testReadsTheCompanyName()
    {
        QFETCH(QString, company);
        QFETCH(QString, expected);
        QFETCH(QColor, colour);
        FreshDatabase fresh;
        ErpFixture erp(fresh);
        erp.company(1, "Frames Ltd");
        erp.company(2, "Second Site");
        erp.company(3, "Nameless");
        // The NOT NULL constraint is dropped first, so that company 3 can be given a NULL name.
        fresh.exec("alter table res_company alter column name drop not null");
        fresh.exec("update res_company set name=NULL where id=3");
        SettingsFile server = fresh.settings();
        server.company = company.toStdString();
        enter(server);
        clickTest();
        QCOMPARE(result(), expected);
        // A short message is shown unshortened, so the visible line equals the full text.
        QCOMPARE(dialog->lblResult->shownLine(), expected);
        QCOMPARE(resultColour(), colour);
        // Test only reads from the server; no settings file is written.
        QVERIFY2(!std::filesystem::exists(settingsPath()), "a test does not save");
    }

    // Every row holds a company that is not a whole number within range, including text that would
    // add SQL; 40000 lies above 32767, the largest signed 16-bit value.
    void companyThatIsNoWholeNumberSendsNothing_data()
    {
        QTest::addColumn<QString>("company");
        QTest::newRow("always true") << "1 or 1=1";
        QTest::newRow("second statement") << "1;drop table res_company";
        QTest::newRow("changing statement") << "1; update res_company set name='x'";
        QTest::newRow("word") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("fraction") << "7.5";
        QTest::newRow("beyond 16 bits") << "40000";
        QTest::newRow("hexadecimal") << "0x1";
    }
    void companyThatIsNoWholeNumberSendsNothing()
    {
        QFETCH(QString, company);
        FreshDatabase fresh;
        ErpFixture erp(fresh);
        erp.company(1, "Frames Ltd");
        erp.company(2, "Second Site");
        SettingsFile server = fresh.settings();
        server.company = company.toStdString();
        enter(server);
        clickTest();
        QCOMPARE(result(), QStringLiteral("Company ID must be a whole number"));
        QCOMPARE(resultColour(), red);
        // The companies table still holds exactly its two rows, unchanged, so no statement in the
        // typed text was run.
        QCOMPARE(fresh.scalar("select string_agg(id||' '||name, ', ' order by id) from "
                              "res_company"),
                 std::string("1 Frames Ltd, 2 Second Site"));
    }

    void failedTestShowsTheDatabaseMessageAndASecondTestWorks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Each row spoils one box of otherwise working settings and names a piece of the driver's
        // or server's error text.
        QTest::newRow("wrong password")
            << "txtPword" << "not-the-password" << "password authentication failed";
        QTest::newRow("nothing listens on the port") << "txtPort" << "1" << "port 1 failed";
        QTest::newRow("no such database")
            << "txtDbname" << "brontalo_no_such_db" << "\"brontalo_no_such_db\" does not exist";
        // This database exists but has no res_company table, so the connection succeeds and the
        // query fails.
        QTest::newRow("database without the ERP tables")
            << "txtDbname" << "postgres" << "relation \"res_company\" does not exist";
    }
    void failedTestShowsTheDatabaseMessageAndASecondTestWorks()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        FreshDatabase fresh;
        ErpFixture(fresh).company(1, "Frames Ltd");
        enter(fresh.settings());
        auto *wrong = dialog->findChild<QLineEdit *>(box);
        const QString right = wrong->text();
        type(wrong, value);
        clickTest();
        // The full message is the driver's, so only a part of it is checked.
        QVERIFY2(result().contains(message), qPrintable(result()));
        QCOMPARE(resultColour(), red);
        // The tooltip holds the full message, while the visible line must be a single line no
        // wider than the label.
        QCOMPARE(dialog->lblResult->toolTip(), result());
        const QString shown = dialog->lblResult->shownLine();
        QVERIFY2(!shown.contains(QLatin1Char('\n')), qPrintable(shown));
        QVERIFY2(dialog->lblResult->fontMetrics().horizontalAdvance(shown) <=
                     dialog->lblResult->width(),
                 qPrintable(shown));

        // With the spoiled value put back, a second Test passes, so a failed Test leaves nothing
        // behind that stops a later one.
        type(wrong, right);
        clickTest();
        QCOMPARE(result(), success + "Frames Ltd");
        QCOMPARE(resultColour(), green);
    }

    void passwordWithSemicolonAndBraceConnectsInBothPrograms()
    {
        FreshDatabase fresh;
        ErpFixture(fresh).company(1, "Frames Ltd");
        // The password holds semicolons, braces and a key=value pair, all characters with meaning
        // in a connection string.
        const std::string password = "pa;ss}w{rd;Uid=brontalo";
        // A login role with this password, allowed to read res_company, so the connection runs
        // under this role and password.
        const testsupport::TemporaryRole role(fresh, "login", password);
        fresh.exec("GRANT SELECT ON res_company TO " + role.name());
        SettingsFile s = fresh.settings();
        s.dbuser = role.name();
        s.pword = password;
        enter(s);
        clickTest();
        QCOMPARE(result(), success + "Frames Ltd");
        clickSave();
        // The saved file returns the password unchanged, and the main program connects with it at
        // startup.
        QCOMPARE(dbaccess::readSettingsFile(settingsPath())->pword, password);
        QCOMPARE(mainProgramConnectsWith(folder->path()), QString());
    }

    void failedSaveSaysWhyInRedAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("reason");
        // The folder path is a regular file, so creating the settings file inside it fails.
        QTest::newRow("folder is a regular file") << false << "Not a directory";
        // Writes are limited to 8 bytes, fewer than the settings text, so the write fails with the
        // file size error.
        QTest::newRow("disk takes no more bytes") << true << "File too large";
    }
    void failedSaveSaysWhyInRedAndKeepsTheOldFile()
    {
        QFETCH(bool, diskFull);
        QFETCH(QString, reason);
        // This older file must still be whole after the failed save.
        const std::string old = "old host\r\n5432\r\nuser\r\npw\r\nerp\r\n1\r\n\r\n";
        std::filesystem::path into = folder->path();
        if (diskFull) {
            writeText(settingsPath(), old);
        } else {
            into = *folder / "not-a-folder";
            writeText(into, "a file where the program folder should be");
            // The dialog is reopened to save into the path that is a regular file.
            open(into);
        }
        {
            std::optional<testsupport::FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(8);
            clickSave();
        }
        QVERIFY2(result().contains(reason), qPrintable(result()));
        QVERIFY2(result().contains(QStringLiteral("brontalo.ini")), qPrintable(result()));
        QCOMPARE(resultColour(), red);
        // When the write fails, the older file keeps its contents, so Save does not cut it short
        // before writing.
        if (diskFull)
            QCOMPARE(contentsOf(settingsPath()), old);

        // Once the folder takes the file again, a save works and the failure goes.
        if (!diskFull) {
            // The regular file is replaced by a folder, so the next save has somewhere to write.
            std::filesystem::remove(into);
            std::filesystem::create_directory(into);
        }
        clickSave();
        // The success message takes the place of the failure, and the saved file holds the default
        // hostname.
        QCOMPARE(result(), "Saved in " + QString::fromStdString((into / "brontalo.ini").string()));
        QCOMPARE(resultColour(), green);
        QCOMPARE(dbaccess::readSettingsFile(into / "brontalo.ini")->hostname,
                 std::string("localhost"));
    }

    void opensWithTheValuesOfAnExistingFile_data()
    {
        // Six values and an empty seventh line, each ended by CR LF.
        const std::string six = "db.example\r\n5433\r\nplanner\r\ns3cret\r\nerp\r\n2\r\n\r\n";
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("openLines");
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QByteArray>("savedAs"); // after Save with nothing changed
        // With no option lines the lists show their first entries, nothing is reported, and Save
        // writes the file back unchanged.
        QTest::newRow("seven lines, no choices")
            << QByteArray::fromStdString(six) << "invoice" << "driver default" << ""
            << QByteArray::fromStdString(six);
        const std::string both = six + "OpenLines=delivery\r\nSSLmode=verify-full\r\n";
        QTest::newRow("both choices") << QByteArray::fromStdString(both) << "delivery"
                                      << "verify-full" << "" << QByteArray::fromStdString(both);
        // Choosing invoice, the first open-line entry, writes no OpenLines line, so Save drops
        // that line while keeping SSLmode=require.
        QTest::newRow("the first open-line entry is no line")
            << QByteArray::fromStdString(six + "OpenLines=invoice\r\nSSLmode=require\r\n")
            << "invoice" << "require" << ""
            << QByteArray::fromStdString(six + "SSLmode=require\r\n");
        // An SSLmode value the program does not accept is reported with its line and text, the
        // list falls back to the driver's default, and Save leaves that line out while keeping
        // OpenLines.
        QTest::newRow("a line the program cannot use is named and left out")
            << QByteArray::fromStdString(six + "SSLmode=tls\r\nOpenLines=delivery\r\n")
            << "delivery" << "driver default" << "Line 8 \"SSLmode=tls\": SSLmode takes"
            << QByteArray::fromStdString(six + "OpenLines=delivery\r\n");
    }
    void opensWithTheValuesOfAnExistingFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, openLines);
        QFETCH(QString, sslMode);
        QFETCH(QString, says);
        QFETCH(QByteArray, savedAs);
        writeText(settingsPath(), file.toStdString());
        open(folder->path());
        const QString boxes[] = {dialog->txtHostname->text(), dialog->txtPort->text(),
                                 dialog->txtUsername->text(), dialog->txtPword->text(),
                                 dialog->txtDbname->text(), dialog->txtCompany->text()};
        // The six box texts are joined with spaces, so they are compared in one check.
        QCOMPARE(QStringList(std::begin(boxes), std::end(boxes)).join(QLatin1Char(' ')),
                 QStringLiteral("db.example 5433 planner s3cret erp 2"));
        QCOMPARE(dialog->cmbOpenLines->currentText(), openLines);
        QCOMPARE(dialog->cmbSslMode->currentText(), sslMode);
        // An empty `says` means the dialog opens with no message at all.
        if (says.isEmpty()) {
            QCOMPARE(result(), QString());
        } else {
            QVERIFY2(result().contains(says), qPrintable(result()));
            QCOMPARE(resultColour(), red);
            // Also where the long text is cut short on screen, the line is named.
            const QString line = says.section(QLatin1Char(':'), 0, 0);
            QVERIFY2(dialog->lblResult->shownLine().contains(line),
                     qPrintable(dialog->lblResult->shownLine()));
        }
        clickSave();
        // Save with nothing changed must write exactly `savedAs`.
        QCOMPARE(QByteArray::fromStdString(contentsOf(settingsPath())), savedAs);
    }

    // A failed Test leaves a red message; the following Save replaces it with the green saved
    // message and stores port 1 all the same.
    void saveSaysItSavedInPlaceOfAnOldMessage()
    {
        type(dialog->txtPort, QStringLiteral("1")); // nothing listens there
        clickTest();
        QCOMPARE(resultColour(), red);
        QVERIFY(!result().isEmpty());
        clickSave();
        QCOMPARE(result(), "Saved in " + QString::fromStdString(settingsPath().string()));
        QCOMPARE(resultColour(), green);
        QCOMPARE(dbaccess::readSettingsFile(settingsPath())->port, std::string("1"));
    }

    void closingAsksBeforeTypedValuesAreLost_data()
    {
        // The closing test is driven by what is changed first, how the window is closed, how the
        // question is answered, and whether a question and a close are expected.
        QTest::addColumn<QString>("change"); // "", "type", "blank", "choose", "type and save"
        QTest::addColumn<bool>("byEscape");  // or by the window's close button
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing typed: Esc closes") << "" << true << false << false << true;
        QTest::newRow("typed, Esc, No: stays") << "type" << true << false << true << false;
        QTest::newRow("typed, Esc, Yes: closes") << "type" << true << true << true << true;
        QTest::newRow("other choice, Esc, No: stays") << "choose" << true << false << true << false;
        QTest::newRow("typed, close button, No: stays")
            << "type" << false << false << true << false;
        QTest::newRow("typed and saved: Esc closes")
            << "type and save" << true << false << false << true;
        // A space typed after the value leaves the trimmed value as it was, so it counts as no
        // change and nothing is asked.
        QTest::newRow("blanks typed round a value: Esc closes")
            << "blank" << true << false << false << true;
    }
    void closingAsksBeforeTypedValuesAreLost()
    {
        QFETCH(QString, change);
        QFETCH(bool, byEscape);
        QFETCH(bool, answerYes);
        QFETCH(bool, asks);
        QFETCH(bool, closes);
        // Escape goes to the control that has focus: the database box, or the SSL list in the
        // "choose" row.
        QWidget *focus = dialog->txtDbname;
        if (change.startsWith(QLatin1String("type"))) {
            QTest::mouseClick(dialog->txtDbname, Qt::LeftButton);
            // End moves the cursor past the text, so "_test" is appended to the value.
            QTest::keyClick(dialog->txtDbname, Qt::Key_End);
            QTest::keyClicks(dialog->txtDbname, QStringLiteral("_test"));
        } else if (change == QLatin1String("blank")) {
            QTest::mouseClick(dialog->txtDbname, Qt::LeftButton);
            QTest::keyClick(dialog->txtDbname, Qt::Key_End);
            QTest::keyClick(dialog->txtDbname, Qt::Key_Space);
        } else if (change == QLatin1String("choose")) {
            focus = dialog->cmbSslMode;
            dialog->cmbSslMode->setFocus();
            // Down on the closed list chooses the entry after "driver default", which must be
            // "disable".
            QTest::keyClick(dialog->cmbSslMode, Qt::Key_Down);
            QCOMPARE(dialog->cmbSslMode->currentText(), QStringLiteral("disable"));
        }
        if (change.endsWith(QLatin1String("save")))
            clickSave();
        // The text is kept, to check that neither Escape nor a refused close changes what was
        // typed.
        const QString typed = dialog->txtDbname->text();

        const auto asked = answering(answerYes ? QMessageBox::Yes : QMessageBox::No, [&] {
            // Escape is sent as a key; otherwise close() acts like the window's close button.
            if (byEscape)
                QTest::keyClick(focus, Qt::Key_Escape);
            else
                dialog->close();
        });
        QCOMPARE(asked.has_value(), asks);
        if (asked)
            QVERIFY2(asked->contains(QStringLiteral("not saved")), qPrintable(*asked));
        // A close that went ahead hides the dialog, while a No answer keeps it open.
        QCOMPARE(dialog->isVisible(), !closes);
        QCOMPARE(dialog->txtDbname->text(), typed);
    }

    void enterInABoxRunsNoButton_data()
    {
        QTest::addColumn<QString>("box");
        for (const char *name : {"txtHostname", "txtPort", "txtUsername", "txtPword", "txtDbname",
                                 "txtCompany", "cmbOpenLines", "cmbSslMode"})
            QTest::newRow(name) << name;
    }
    // With the initial values, a Test would fail at once and put a message in lblResult.
    void enterInABoxRunsNoButton()
    {
        // With the initial values a test would fail at once and say so in lblResult.
        QFETCH(QString, box);
        auto *control = dialog->findChild<QWidget *>(box);
        QTest::mouseClick(control, Qt::LeftButton);
        // A click on a drop-down list opens its popup; hiding it lets the keys reach the list
        // itself.
        if (auto *list = qobject_cast<QComboBox *>(control))
            list->hidePopup();
        QTRY_VERIFY(control->hasFocus());
        // Both Return and the keypad's Enter are pressed.
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(control, key);
        // The short wait lets any queued handlers run; an empty result means Test did not run, and
        // a missing file means Save did not.
        QTest::qWait(50);
        QCOMPARE(result(), QString());
        QVERIFY2(!std::filesystem::exists(settingsPath()), "nothing was saved");
        QVERIFY(dialog->isVisible());
    }

    void theChosenSslModeIsTestedAndSaved()
    {
        FreshDatabase fresh;
        ErpFixture(fresh).company(1, "Frames Ltd");
        const SettingsFile server = fresh.settings();
        // The relay stands for a server without TLS in front of the real server's port; declined()
        // above zero shows a TLS request reached it and was turned down.
        const testsupport::NoTlsRelay withoutTls(std::stoi(server.port));
        enter(server);

        // The server offers TLS: a test that requires it passes.
        choose(dialog->cmbSslMode, QStringLiteral("require"));
        clickTest();
        QCOMPARE(result(), success + "Frames Ltd");

        // A server without TLS refuses it with the driver's message; the driver's default
        // connects to it.
        type(dialog->txtPort, QString::number(withoutTls.port()));
        clickTest();
        QVERIFY2(result().contains(QStringLiteral("SSL was required")), qPrintable(result()));
        QCOMPARE(resultColour(), red);
        QVERIFY(withoutTls.declined() > 0);
        choose(dialog->cmbSslMode, QStringLiteral("driver default"));
        clickTest();
        QCOMPARE(result(), success + "Frames Ltd");

        // Saved after the seven lines, and shown again when the dialog opens anew.
        type(dialog->txtPort, QString::fromStdString(server.port));
        choose(dialog->cmbSslMode, QStringLiteral("require"));
        choose(dialog->cmbOpenLines, QStringLiteral("delivery"));
        clickSave();
        // The expected settings are the server's values plus the two chosen options.
        SettingsFile expected = server;
        expected.openLines = "delivery";
        expected.sslMode = "require";
        // The two option lines follow the seven lines, in this order.
        QCOMPARE(contentsOf(settingsPath()),
                 dbaccess::settingsFileText(server) + "OpenLines=delivery\r\nSSLmode=require\r\n");
        QCOMPARE(mainProgramConnectsWith(folder->path()), QString());
        // A newly opened dialog reads the file back: the same values and the same two choices.
        open(folder->path());
        QCOMPARE(dialog->typedSettings(), expected);
        QCOMPARE(dialog->cmbSslMode->currentText(), QStringLiteral("require"));
        QCOMPARE(dialog->cmbOpenLines->currentText(), QStringLiteral("delivery"));
    }

    void startupMakesTheProgramFolderCurrent()
    {
        // canonical resolves the program path, so it can be compared with the resolved link in
        // /proc.
        const QString program = QStringLiteral(BRONTALO_SETUP_EXE);
        const QString programFolder = QString::fromStdString(
            std::filesystem::canonical(program.toStdString()).parent_path().string());
        QProcess setup;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program start with no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        setup.setProcessEnvironment(environment);
        // Started in the scratch folder, so a move to the program's folder shows as a change of
        // directory.
        setup.setWorkingDirectory(QString::fromStdString(folder->path().string()));
        setup.start(program, {});
        QVERIFY(setup.waitForStarted());
        // On Linux, /proc/<pid>/cwd is a link to the process's working directory.
        const std::string cwd = "/proc/" + std::to_string(setup.processId()) + "/cwd";
        std::error_code error;
        // Retried for up to 10000 ms, since the directory changes only after the program has
        // started; the error_code overload gives an empty path instead of throwing while the link
        // cannot be read.
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromStdString(std::filesystem::read_symlink(cwd, error).string()),
            programFolder, 10000);
        // The program would keep running its window, so it is killed once checked.
        setup.kill();
        setup.waitForFinished();
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmSetup)
#include "tst_frm_setup.moc"
