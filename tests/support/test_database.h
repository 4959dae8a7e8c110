#pragma once

#include "dbaccess/settings_file.h"
#include "dbaccess/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace testsupport {

// The Odoo releases the program reads, oldest first.
inline constexpr std::array<int, 4> odooReleases{16, 17, 18, 19};

// Asks FreshDatabase for the demo shop's rows instead of empty ERP tables.
struct DemoShop
{
};
inline constexpr DemoShop demoShop{};

// Settings of the private test server, from the environment the test run sets
// (BRONTALO_TEST_PG_*), falling back to the defaults of scripts/pg-settings.sh.
dbaccess::SettingsFile serverSettings(const std::string &databaseName);

// A fresh database made from a test template, dropped again when the object goes
// away, with the program's connection and record sets. It holds the ERP tables in
// the shape of `odooRelease` (one of odooReleases), without rows, or with the rows
// of the demo shop (demo/demo_data.sql, converted like the demo; no brontalo tables).
class FreshDatabase final
{
public:
    explicit FreshDatabase(int odooRelease = 17);
    FreshDatabase(int odooRelease, DemoShop);
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase &) = delete;
    FreshDatabase &operator=(const FreshDatabase &) = delete;

    const std::string &name() const { return m_name; }
    int odooRelease() const { return m_odooRelease; }
    dbaccess::SettingsFile settings() const { return serverSettings(m_name); }
    dbaccess::Database &db() { return *m_database; }
    // Runs a statement that returns no rows (fixture set-up), failing the test on error.
    void exec(const std::string &sql);
    // The first field of the first row of a query, as text ("" when NULL or no row).
    std::string scalar(const std::string &sql);
    // Another connection of the program to this database, with its own record sets,
    // through a relay listening on `port` on this machine (see TcpProxy).
    std::unique_ptr<dbaccess::Database> connectThrough(int port) const;

private:
    FreshDatabase(int odooRelease, const std::string &templateName);

    std::string m_name;
    int m_odooRelease;
    std::unique_ptr<dbaccess::Database> m_database;
};

// A GoogleTest fixture that gives every test its own fresh database.
class DatabaseTest : public ::testing::Test
{
protected:
    FreshDatabase fresh;
    dbaccess::Database &db() { return fresh.db(); }
    void exec(const std::string &sql) { fresh.exec(sql); }
    std::string scalar(const std::string &sql) { return fresh.scalar(sql); }
};

// The same for a test that runs once per Odoo release: its database is of release
// GetParam(). A test file instantiates it over every release:
//
//     INSTANTIATE_TEST_SUITE_P(, MyTest, ::testing::ValuesIn(testsupport::odooReleases),
//                              testsupport::releaseName);
class ReleaseDatabaseTest : public ::testing::TestWithParam<int>
{
protected:
    FreshDatabase fresh{GetParam()};
    int odooRelease() const { return fresh.odooRelease(); }
    dbaccess::Database &db() { return fresh.db(); }
    void exec(const std::string &sql) { fresh.exec(sql); }
    std::string scalar(const std::string &sql) { return fresh.scalar(sql); }
};

// Names a test of one release "Odoo16" … "Odoo19".
std::string releaseName(const ::testing::TestParamInfo<int> &info);

} // namespace testsupport
