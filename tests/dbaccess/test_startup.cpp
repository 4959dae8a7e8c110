// The start before any window: the settings file beside the program and the connection.
#include "dbaccess/startup.h"
#include "tests/support/no_tls_relay.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

using dbaccess::StartupOutcome;

namespace {

// Each test gets a folder of its own and a fixture Database for connectAtStartup to fill.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current folder is saved because connectAtStartup makes the folder it is given
        // current.
        previous = std::filesystem::current_path();
        // A folder of this run's own: two runs side by side never share one.
        std::string name = std::filesystem::temp_directory_path() / "brontalo_start_XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, so the string's buffer ends up holding
        // the created folder's name.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    // The previous folder is made current again before the test folder is removed.
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
    dbaccess::Database database;
};

TEST_F(StartupTest, WithoutASettingsFileNothingIsConnected)
{
    const auto outcome = dbaccess::connectAtStartup(folder, database);
    EXPECT_EQ(outcome.status, StartupOutcome::Status::NoSettingsFile);
    EXPECT_NE(outcome.message.find("brontalo.ini"), std::string::npos) << outcome.message;
    EXPECT_FALSE(database.connection.isOpen());
    EXPECT_EQ(std::filesystem::current_path(), folder) << "the program's folder is made current";
}

// The company id is worked out from the file even when the connection fails: "7.5" rounds to 8.
TEST_F(StartupTest, AnUnreachableServerIsNamedWithItsPort)
{
    auto settings = testsupport::serverSettings("postgres");
    settings.port = "1"; // nothing listens there
    settings.company = "7.5";
    // writeSettingsFile throws on values it refuses, so a refusal fails the test here rather than
    // later.
    ASSERT_NO_THROW(dbaccess::writeSettingsFile(folder / "brontalo.ini", settings));
    const auto outcome = dbaccess::connectAtStartup(folder, database);
    EXPECT_EQ(outcome.status, StartupOutcome::Status::ConnectionFailed);
    EXPECT_NE(outcome.message.find("\"" + settings.hostname + "\", port 1"), std::string::npos)
        << outcome.message;
    EXPECT_NE(outcome.message.find("BrontaloSetup"), std::string::npos);
    EXPECT_EQ(outcome.companyId, 8);
}

TEST_F(StartupTest, GoodSettingsConnect)
{
    testsupport::FreshDatabase fresh;
    ASSERT_NO_THROW(dbaccess::writeSettingsFile(folder / "brontalo.ini", fresh.settings()));
    const auto outcome = dbaccess::connectAtStartup(folder, database);
    EXPECT_EQ(outcome.status, StartupOutcome::Status::Connected) << outcome.message;
    EXPECT_TRUE(database.connection.isOpen());
    EXPECT_EQ(outcome.companyId, 1);
    database.connection.close();
}

// The driver writes no log file of its own when a connection closes, whatever the
// machine's driver registration asks for (Debian's asks for its communication log). Its
// files are named after the process id, in /tmp or the home folder.
TEST_F(StartupTest, ConnectionsOpenAndCloseWithoutADriverLog)
{
    // The result maps each driver log file of this process (a psqlodbc_ or mylog_ prefix, ending
    // in the process id and ".log") to its size. A new file or one that grew between the two calls
    // shows up as a difference.
    const auto driverLogs = [] {
        std::map<std::string, std::uintmax_t> sizes;
        const std::string ending = std::to_string(::getpid()) + ".log";
        std::vector<std::filesystem::path> folders{"/tmp"};
        if (const char *home = std::getenv("HOME"))
            folders.emplace_back(home);
        for (const auto &folder : folders)
            for (const auto &entry : std::filesystem::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                if ((name.starts_with("psqlodbc_") || name.starts_with("mylog_")) &&
                    name.ends_with(ending))
                    sizes[entry.path().string()] = entry.file_size();
            }
        return sizes;
    };
    const auto before = driverLogs();
    {
        testsupport::FreshDatabase fresh;
        dbaccess::Connection connection;
        connection.open(dbaccess::connectionString(fresh.settings()));
        connection.send("select 1");
    } // every connection of the process closed, the last one last
    EXPECT_EQ(driverLogs(), before);
}

TEST_F(StartupTest, AnOptionalLineItCannotUseStopsTheStartNamingTheLine)
{
    // Settings that would connect, but for the lines after the empty seventh.
    const auto settings = testsupport::serverSettings("postgres");
    std::ofstream(folder / "brontalo.ini", std::ios::binary)
        << dbaccess::settingsFileText(settings) << "SSLmode=requir\r\n\r\nColour=blue\r\n";
    const auto outcome = dbaccess::connectAtStartup(folder, database);
    EXPECT_EQ(outcome.status, StartupOutcome::Status::BadSettings);
    for (const char *named : {"Line 8 \"SSLmode=requir\": SSLmode takes", "Line 10 \"Colour=blue\"",
                              "BrontaloSetup", "brontalo.ini"})
        EXPECT_NE(outcome.message.find(named), std::string::npos) << outcome.message;
    EXPECT_FALSE(database.connection.isOpen());
}

// Whether the session of the connection is encrypted, as the server sees it.
std::string sessionIs(dbaccess::Connection &connection)
{
    // pg_stat_ssl is read for this connection's own backend, so the answer is the server's view of
    // this session alone.
    dbaccess::RecordSet rs(connection);
    rs.open("select case when ssl then 'encrypted' else 'plain' end from pg_stat_ssl "
            "where pid=pg_backend_pid()");
    std::string text = rs.field(0).toText();
    rs.close();
    return text;
}

TEST_F(StartupTest, TheSslModeOfTheFileDecidesWhetherTheSessionIsEncrypted)
{
    // The private server offers TLS with a self-signed certificate; the relay stands for
    // a server that offers none.
    const testsupport::NoTlsRelay withoutTls(std::stoi(testsupport::serverSettings("").port));
    struct Case
    {
        const char *name;
        const char *sslMode;
        bool serverWithoutTls;
        const char *session; // empty: the connection fails
        const char *message;
    };
    const Case cases[] = {
        {"require on a server with TLS", "require", false, "encrypted", ""},
        {"prefer on a server with TLS", "prefer", false, "encrypted", ""},
        {"disable on a server with TLS", "disable", false, "plain", ""},
        {"require where the server offers no TLS", "require", true, "",
         "server does not support SSL, but SSL was required"},
        {"prefer where the server offers no TLS", "prefer", true, "plain", ""},
        {"driver default where the server offers no TLS", "", true, "plain", ""},
    };
    for (const Case &c : cases) {
        // Every failure inside the loop is labelled with its case name.
        SCOPED_TRACE(c.name);
        auto settings = testsupport::serverSettings("postgres");
        settings.sslMode = c.sslMode;
        // The connection is pointed at the relay instead of the server.
        if (c.serverWithoutTls)
            settings.port = std::to_string(withoutTls.port());
        dbaccess::writeSettingsFile(folder / "brontalo.ini", settings);
        // The count is read before each case so that only this case's TLS requests are measured.
        const int declinedBefore = withoutTls.declined();
        // A fresh Database for each case hides the fixture's member, so no open connection carries
        // over from one case to the next.
        dbaccess::Database database;
        const auto outcome = dbaccess::connectAtStartup(folder, database);
        // An empty session text marks the case whose connection must fail.
        if (*c.session == '\0') {
            EXPECT_EQ(outcome.status, StartupOutcome::Status::ConnectionFailed);
            EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
            EXPECT_NE(outcome.message.find("SSL mode " + std::string(c.sslMode)), std::string::npos)
                << outcome.message;
        } else {
            ASSERT_EQ(outcome.status, StartupOutcome::Status::Connected) << outcome.message;
            EXPECT_EQ(sessionIs(database.connection), c.session);
            // The Database keeps the SSL mode as the file gave it, including the empty driver
            // default.
            EXPECT_EQ(database.settings.sslMode, c.sslMode);
            database.connection.close();
        }
        // Only requiring TLS from the relay is checked for a request that the relay declined.
        if (c.serverWithoutTls && std::string(c.sslMode) == "require") {
            EXPECT_GT(withoutTls.declined(), declinedBefore) << "the driver asked for TLS";
        }
    }
}

} // namespace
