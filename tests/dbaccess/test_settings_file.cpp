// The settings file as the setup tool writes and the program reads it, the company id
// and the connection string built from it.
#include "dbaccess/error.h"
#include "dbaccess/settings_file.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

using dbaccess::SettingsFile;
using testsupport::ScratchFolder;

namespace {

// Reads the whole file in binary mode, so CR LF pairs and any other bytes come back exactly as
// written.
std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the text is flushed and the file closed before the next statement
// runs.
void writeText(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The names are sorted so that comparing two listings does not depend on the order in which the
// directory is iterated.
std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// CR LF, a lone CR and a lone LF each end one line, and anything past the sixth line is ignored.
// Missing lines read as empty strings and blanks are kept. Only a leading UTF-8 byte-order mark is
// dropped.
TEST(SettingsFile, ReadsSixLinesWhateverTheLineEnds)
{
    // One expected value is shared by every case whose six lines hold the same values.
    const SettingsFile expected{"db", "5432", "u", "p", "erp", "1"};
    struct Case { const char *name; std::string text; SettingsFile expected; };
    const Case cases[] = {
        {"written by the setup tool", "db\r\n5432\r\nu\r\np\r\nerp\r\n1\r\n\r\n", expected},
        {"six lines without the empty seventh", "db\r\n5432\r\nu\r\np\r\nerp\r\n1", expected},
        {"extra lines after the seventh", "db\r\n5432\r\nu\r\np\r\nerp\r\n1\r\n\r\nx\r\ny\r\n",
         expected},
        {"lone CR line ends", "db\r5432\ru\rp\rerp\r1\r", expected},
        {"lone LF line ends", "db\n5432\nu\np\nerp\n1\n", expected},
        {"mixed line ends", "db\r\n5432\nu\rp\r\nerp\n1", expected},
        {"fewer lines read as empty", "db\r\n5432\r\n", {"db", "5432", "", "", "", ""}},
        {"blanks are kept", " db \r\n5432\r\nu\r\np \r\nerp\r\n  7\r\n",
         {" db ", "5432", "u", "p ", "erp", "  7"}},
        {"empty lines stay in place", "\r\n\r\nu\r\n", {"", "", "u", "", "", ""}},
        {"byte-order mark ignored", "\xEF\xBB\xBF" "db\r\n5432\r\nu\r\np\r\nerp\r\n1\r\n",
         expected},
        {"empty file", "", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dbaccess::parseSettingsText(c.text), c.expected) << c.name;
}

TEST(SettingsFile, ReadsOptionalLinesAfterTheSixAndNamesEveryLineItCannotUse)
{
    const std::string six = "db\r\n5432\r\nu\r\np\r\nerp\r\n1\r\n";
    struct Case
    {
        const char *name;
        std::string text;
        const char *openLines;
        const char *sslMode;
        std::vector<std::string> problems; // the start of each sentence, in line order
    };
    // The SSL mode values in the order the error sentence lists them.
    const std::string sslValues = "disable, allow, prefer, require, verify-ca or verify-full";
    const Case cases[] = {
        {"both, as the setup tool writes them",
         six + "\r\nOpenLines=delivery\r\nSSLmode=require\r\n", "delivery", "require", {}},
        {"case and blanks around name and value do not matter",
         six + "\r\n  sslmode = VERIFY-FULL \t\r\nopenlines=Invoice", "invoice", "verify-full", {}},
        {"blank lines anywhere after the sixth", six + "\r\n \r\n\t\r\nSSLmode=prefer\r\n\r\n", "",
         "prefer", {}},
        {"an empty value leaves the setting unset", six + "\r\nSSLmode=\r\nOpenLines= \r\n", "", "",
         {}},
        {"a setting on the seventh line is read", six + "SSLmode=disable\r\n", "", "disable", {}},
        {"lone CR and LF line ends", "db\r5432\nu\rp\rerp\r1\r\rSSLmode=allow\nOpenLines=delivery",
         "delivery", "allow", {}},
        {"unknown name", six + "\r\nTimeout=5\r\n", "", "",
         {"Line 8 \"Timeout=5\": there is no setting \"Timeout\"; the settings after the sixth "
          "line are OpenLines and SSLmode."}},
        {"unknown value sets nothing", six + "\r\nSSLmode=on\r\nOpenLines=shipped\r\n", "", "",
         {"Line 8 \"SSLmode=on\": SSLmode takes " + sslValues + ".",
          "Line 9 \"OpenLines=shipped\": OpenLines takes invoice or delivery."}},
        {"a second equals sign belongs to the value", six + "\r\nSSLmode=require=1", "", "",
         {"Line 8 \"SSLmode=require=1\": SSLmode takes"}},
        {"a line that is no setting", six + "\r\nold comment\r\n", "", "",
         {"Line 8 \"old comment\": after the sixth line each line is empty or Name=value."}},
        {"a name given twice keeps the first",
         six + "\r\nSSLmode=require\r\nsslmode=disable\r\n", "", "require",
         {"Line 9 \"sslmode=disable\": SSLmode is already given on line 8."}},
        {"a long line is shown cut short",
         six + "\r\nSSLmode=" + std::string(70, 'x') + "\r\n", "", "",
         {"Line 8 \"SSLmode=" + std::string(52, 'x') + "\u2026\": SSLmode takes"}},
    };
    for (const Case &c : cases) {
        const auto parsed = dbaccess::parseSettings(c.text);
        // The expected settings are rebuilt for each case from its optional values, and the whole
        // struct is compared at once.
        const SettingsFile six{"db", "5432", "u", "p", "erp", "1", c.openLines, c.sslMode};
        EXPECT_EQ(parsed.settings, six) << c.name;
        // The count is asserted before the loop so that indexing problems[i] can never go past the
        // end.
        ASSERT_EQ(parsed.problems.size(), c.problems.size()) << c.name;
        // rfind(prefix, 0) == 0 is a starts-with test, so only the start of each sentence has to
        // match.
        for (std::size_t i = 0; i < c.problems.size(); ++i)
            EXPECT_EQ(parsed.problems[i].rfind(c.problems[i], 0), 0u)
                << c.name << ": " << parsed.problems[i];
    }
}

// Each optional line is written only when its value is set, OpenLines before SSLmode, each ending
// in CR LF. Values such as "pw;}" are written as they are.
TEST(SettingsFile, WritesSixValuesThenAnEmptyLineThenTheSettingsThatAreSet)
{
    const std::string six = "host\r\n5432\r\nuser\r\npw;}\r\nerp\r\n2\r\n\r\n";
    struct Case { const char *name; const char *openLines; const char *sslMode; std::string text; };
    const Case cases[] = {
        {"no optional setting: the seven lines alone", "", "", six},
        {"open lines only", "delivery", "", six + "OpenLines=delivery\r\n"},
        {"SSL mode only", "", "verify-ca", six + "SSLmode=verify-ca\r\n"},
        {"both", "invoice", "require", six + "OpenLines=invoice\r\nSSLmode=require\r\n"},
    };
    const ScratchFolder folder;
    const auto path = folder / "brontalo.ini";
    // Every case writes to the same path over the previous case's file. Each then checks three
    // things: the text in memory matches the file on disk, and reading it back gives the same
    // settings with no problems.
    for (const Case &c : cases) {
        const SettingsFile s{"host", "5432", "user", "pw;}", "erp", "2", c.openLines, c.sslMode};
        EXPECT_EQ(dbaccess::settingsFileText(s), c.text) << c.name;
        dbaccess::writeSettingsFile(path, s);
        EXPECT_EQ(contentsOf(path), c.text) << c.name;
        // readSettings returns an optional holding both the settings and the list of problems.
        const auto read = dbaccess::readSettings(path);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->settings, s) << c.name;
        EXPECT_TRUE(read->problems.empty()) << c.name;
    }
    // Once the file is removed, readSettingsFile has no value to give.
    std::filesystem::remove(path);
    EXPECT_FALSE(dbaccess::readSettingsFile(path).has_value());
}

// A value that would not read back unchanged makes writeSettingsFile throw a dbaccess::Error whose
// message starts "Nothing was saved: ". Such values are a line break in any field, an SSL mode
// outside the exact lowercase spellings, and open lines other than invoice or delivery.
TEST(SettingsFile, RefusesWhatItCouldNotReadBackAndKeepsTheOldFile)
{
    const std::string old = "old host\r\n5432\r\nuser\r\npw\r\nerp\r\n1\r\n\r\n";
    struct Case { const char *name; SettingsFile settings; const char *says; };
    const Case cases[] = {
        {"line break in the password", {"h", "5432", "u", "p\nw", "erp", "1"},
         "the password holds a line break"},
        {"lone CR in the company", {"h", "5432", "u", "p", "erp", "1\r"},
         "the company holds a line break"},
        {"SSL mode the driver does not take", {"h", "5432", "u", "p", "erp", "1", "", "on"},
         "the SSL mode \"on\" is not disable, allow, prefer, require, verify-ca or verify-full"},
        {"SSL mode not in the file's spelling", {"h", "5432", "u", "p", "erp", "1", "", "Require"},
         "the SSL mode \"Require\""},
        {"open lines of another kind", {"h", "5432", "u", "p", "erp", "1", "shipped", ""},
         "the open lines setting \"shipped\" is not invoice or delivery"},
        {"open lines with a line break", {"h", "5432", "u", "p", "erp", "1", "invoice\r\n", ""},
         "the open lines setting"},
    };
    for (const Case &c : cases) {
        const ScratchFolder folder;
        const auto path = folder / "brontalo.ini";
        // The old file is written first so the test can check that a refused write leaves it byte
        // for byte and creates no other file.
        writeText(path, old);
        std::string message;
        // If nothing is thrown, the message stays empty and the prefix check below fails.
        try {
            dbaccess::writeSettingsFile(path, c.settings);
        } catch (const dbaccess::Error &error) {
            message = error.what();
        }
        EXPECT_EQ(message.rfind(std::string("Nothing was saved: ") + c.says, 0), 0u)
            << c.name << ": " << message;
        EXPECT_EQ(contentsOf(path), old) << c.name;
        // The folder must hold only the old file, so no temporary file may survive the refusal.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"brontalo.ini"}) << c.name;
    }
}

// The old file is longer than the new text, so exact contents afterwards also show that no
// trailing bytes of it remain.
TEST(SettingsFile, ReplacesTheOldFileWithOneOnlyItsOwnerCanUse)
{
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    const auto path = folder / "brontalo.ini";
    writeText(path, "an older, longer file\r\nwith more lines\r\n\r\n\r\n\r\n\r\n\r\n");
    // The old file is made readable by others so the check below can show that the new file does
    // not carry these permissions over.
    fs::permissions(path, fs::perms(0644));

    const SettingsFile s{"host", "5432", "user", "secret", "erp", "2"};
    dbaccess::writeSettingsFile(path, s);
    EXPECT_EQ(contentsOf(path), dbaccess::settingsFileText(s));
    // The result must be exactly owner read and write, which is 0600.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"brontalo.ini"})
        << "no temporary file is left beside it";
}

// Each failure must raise a dbaccess::Error naming both the file and the reason, and the folder
// must look the same as before the attempt.
TEST(SettingsFile, AFailedWriteSaysWhyAndLeavesTheOldFileWhole)
{
    const std::string old = "old host\r\n5432\r\nuser\r\npw\r\nerp\r\n1\r\n\r\n";
    struct Case
    {
        const char *name;
        std::function<std::filesystem::path(const ScratchFolder &)> prepare; // gives the path
        bool diskFull; // writes beyond 8 bytes fail
        const char *reason;
    };
    const Case cases[] = {
        {"folder is a regular file",
         [](const ScratchFolder &f) {
             writeText(f / "not-a-folder", "x");
             return f / "not-a-folder" / "brontalo.ini";
         },
         false, "Not a directory"},
        {"disk takes no more bytes",
         [&](const ScratchFolder &f) {
             writeText(f / "brontalo.ini", old);
             return f / "brontalo.ini";
         },
         true, "File too large"},
        {"a folder stands where the file should",
         [](const ScratchFolder &f) {
             std::filesystem::create_directory(f / "brontalo.ini");
             writeText(f / "brontalo.ini" / "inside", "x");
             return f / "brontalo.ini";
         },
         false, "replacing the old file"},
    };
    for (const Case &c : cases) {
        const ScratchFolder folder;
        // prepare builds the situation for its case inside the scratch folder and returns the path
        // to write to.
        const auto path = c.prepare(folder);
        // The listing is taken after prepare, so the files it made count as expected and only
        // extra files fail the check.
        const auto before = namesIn(folder.path());
        std::string message;
        {
            std::optional<testsupport::FileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(8);
            try {
                // The text of these settings is longer than the 8-byte limit used by the disk-full
                // case.
                dbaccess::writeSettingsFile(path, {"a longer host", "5432", "u", "p", "e", "1"});
            } catch (const dbaccess::Error &error) {
                message = error.what();
            }
        }
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find("brontalo.ini"), std::string::npos) << c.name << ": " << message;
        // Only the disk-full case has a regular old file at the path whose contents can be
        // compared.
        if (c.diskFull) {
            EXPECT_EQ(contentsOf(path), old) << c.name;
        }
        EXPECT_EQ(namesIn(folder.path()), before) << c.name << ": no temporary file is left";
    }
}

TEST(SettingsFile, CompanyIdFollowsTheLeadingNumberRule)
{
    struct Case { const char *line; std::int16_t expected; };
    const Case cases[] = {{"  7", 7}, {"7.5", 8}, {"6.5", 6}, {"40000", 0}, {"-3", -3},
                          {"12abc", 12}, {"abc", 0}, {"", 0}, {"2", 2}};
    for (const auto &c : cases) {
        SettingsFile s;
        s.company = c.line;
        EXPECT_EQ(dbaccess::companyIdOf(s), c.expected) << '"' << c.line << '"';
    }
}

// The attributes come in a fixed order, then the driver's fixed settings, then SSLmode only when
// it is set. A value holding ';' or a brace is wrapped in braces with each '}' doubled, so "a;b}"
// becomes "{a;b}}}". Blanks alone leave a value bare.
TEST(ConnectionString, NamesDriverServerPortDatabaseUserPasswordThenTheDriverSettings)
{
    struct Case { const char *name; SettingsFile settings; std::string expected; };
    // The fixed driver attributes expected after Pwd in every case.
    const std::string driver =
        std::string(dbaccess::driverLogsOff) + std::string(dbaccess::driverSettings);
    const Case cases[] = {
        {"plain values",
         {"db.local", "5432", "planner", "secret", "erp", "1"},
         "Driver={PostgreSQL Unicode};Server=db.local;Port=5432;Database=erp;Uid=planner;"
         "Pwd=secret;" +
             driver},
        {"blanks are kept",
         {" db", "5432", "u", " p w ", "erp", "1"},
         "Driver={PostgreSQL Unicode};Server= db;Port=5432;Database=erp;Uid=u;Pwd= p w ;" + driver},
        {"a separator cannot add attributes",
         {"db", "5432", "u", "x;Database=other", "erp;sslmode=disable", "1"},
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database={erp;sslmode=disable};"
         "Uid=u;Pwd={x;Database=other};" +
             driver},
        {"a closing brace is doubled inside braces",
         {"db", "5432", "u", "a}b{c", "erp", "1"},
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=erp;Uid=u;Pwd={a}}b{c};" +
             driver},
        {"an SSL mode comes last",
         {"db", "5432", "u", "p", "erp", "1", "", "require"},
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=erp;Uid=u;Pwd=p;" + driver +
             "SSLmode=require;"},
        {"open lines are no attribute",
         {"db", "5432", "u", "p", "erp", "1", "delivery", ""},
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=erp;Uid=u;Pwd=p;" + driver},
        {"the SSL mode is quoted like any value",
         {"db", "5432", "u", "p", "erp", "1", "", "a;b}"},
         "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=erp;Uid=u;Pwd=p;" + driver +
             "SSLmode={a;b}}};"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dbaccess::connectionString(c.settings), c.expected) << c.name;
}

} // namespace
