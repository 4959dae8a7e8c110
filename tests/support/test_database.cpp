/*
 * Gives each test its own database, copied on the server from a prepared template under a unique
 * name and dropped with FORCE when the object goes away. Server settings come from
 * BRONTALO_TEST_PG_* environment variables, with defaults when unset or empty. CREATE and DROP run
 * through onServer on a short-lived connection to the maintenance database, because PostgreSQL
 * can't drop the database a connection is using. exec and scalar run on the connection the object
 * holds, and connectThrough opens further ones on another port.
 */
#include "tests/support/test_database.h"

#include "dbaccess/error.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

std::string environmentOr(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    // An empty variable counts as unset, so the fallback is used.
    return value && *value ? value : fallback;
}

// The templates scripts/prepare-test-template.sh makes for this build tree.
std::string templateOf(int odooRelease, bool demoShop)
{
    // A release outside odooReleases, such as 15, throws before any database is made.
    if (std::find(odooReleases.begin(), odooReleases.end(), odooRelease) == odooReleases.end())
        throw std::invalid_argument("no test template for Odoo release " +
                                    std::to_string(odooRelease));
    // The template name is BRONTALO_TEST_TEMPLATE followed by "_17", or by "_demo_17" for the demo
    // shop.
    return std::string(BRONTALO_TEST_TEMPLATE) + (demoShop ? "_demo_" : "_") +
           std::to_string(odooRelease);
}

// Runs a statement on the server's maintenance database.
void onServer(const std::string &sql)
{
    dbaccess::Connection connection;
    connection.open(dbaccess::connectionString(serverSettings("postgres")));
    dbaccess::RecordSet rs(connection);
    rs.execute(sql);
}

std::string uniqueName()
{
    static std::atomic<int> counter{0};
    // The process id, a salt picked once per process, and a counter keep names apart across
    // parallel test processes and across the databases of one process. The names go into SQL
    // unquoted, and they contain only lowercase letters, digits and underscores.
    static const unsigned salt = std::random_device{}() % 100000;
    return "brontalo_t" + std::to_string(getpid()) + "_" + std::to_string(salt) + "_" +
           std::to_string(counter++);
}

} // namespace

dbaccess::SettingsFile serverSettings(const std::string &databaseName)
{
    dbaccess::SettingsFile s;
    s.hostname = environmentOr("BRONTALO_TEST_PG_HOST", "127.0.0.1");
    s.port = environmentOr("BRONTALO_TEST_PG_PORT", "54329");
    s.dbuser = environmentOr("BRONTALO_TEST_PG_USER", "brontalo");
    s.pword = environmentOr("BRONTALO_TEST_PG_PASSWORD", "brontalo-dev");
    s.dbname = databaseName;
    s.company = "1";
    return s;
}

std::string releaseName(const ::testing::TestParamInfo<int> &info)
{
    return "Odoo" + std::to_string(info.param);
}

FreshDatabase::FreshDatabase(int odooRelease)
    : FreshDatabase(odooRelease, templateOf(odooRelease, false))
{
}

FreshDatabase::FreshDatabase(int odooRelease, DemoShop)
    : FreshDatabase(odooRelease, templateOf(odooRelease, true))
{
}

// If CREATE fails there is nothing to drop. If opening the connection fails, the new database is
// dropped before the error is rethrown.
FreshDatabase::FreshDatabase(int odooRelease, const std::string &templateName)
    : m_name(uniqueName()), m_odooRelease(odooRelease)
{
    onServer("CREATE DATABASE " + m_name + " TEMPLATE " + templateName);
    m_database = std::make_unique<dbaccess::Database>();
    m_database->settings = settings();
    try {
        m_database->connection.open(dbaccess::connectionString(settings()));
    } catch (...) {
        onServer("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        throw;
    }
}

FreshDatabase::~FreshDatabase()
{
    // The held connection is closed first, and FORCE ends any others still open, such as those
    // from connectThrough.
    m_database.reset();
    try {
        onServer("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (const dbaccess::Error &error) {
        // A failed drop is recorded as a test failure rather than thrown out of the destructor.
        ADD_FAILURE() << "could not drop test database " << m_name << ": " << error.what();
    }
}

void FreshDatabase::exec(const std::string &sql)
{
    dbaccess::RecordSet rs(m_database->connection);
    try {
        rs.execute(sql);
    } catch (const dbaccess::Error &error) {
        ADD_FAILURE() << "fixture statement failed: " << sql << "\n" << error.what();
        // The statement is logged as a test failure and the error is still rethrown, so the set-up
        // stops at the failing statement.
        throw;
    }
}

std::unique_ptr<dbaccess::Database> FreshDatabase::connectThrough(int port) const
{
    auto database = std::make_unique<dbaccess::Database>();
    database->settings = settings();
    // Only the port changes. The host stays as in the settings, so the relay must be reachable
    // there.
    database->settings.port = std::to_string(port);
    database->connection.open(dbaccess::connectionString(database->settings));
    return database;
}

std::string FreshDatabase::scalar(const std::string &sql)
{
    dbaccess::RecordSet rs(m_database->connection);
    rs.open(sql);
    std::string value;
    // No rows leaves the value as "".
    if (rs.recordCount() > 0)
        value = rs.field(0).toText();
    rs.close();
    return value;
}

} // namespace testsupport
