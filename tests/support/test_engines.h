// The engines the data-layer, builder, numbering and import suites run on: SQLite always, and
// PostgreSQL wherever its server binaries are installed. The PostgreSQL runs share the throwaway
// server of their test executable: the one the test command started (its state file named by
// DERURIRO_PG_TEST_STATE), or else one this process starts on first use and stops at its end (see
// pg_test_server.sh). Each test gets a database of its own on it, dropped when the test ends.
#pragma once
#include "platform/db/database.h"
#include "platform/db/server_setting.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace deruriro::testing {

enum class TestEngine { Sqlite, PostgreSql };

// SQLite, and PostgreSQL when its server binaries are there (each suite has one test that says
// so when they are not).
std::vector<TestEngine> testEngines();
std::string engineName(const ::testing::TestParamInfo<TestEngine>& info);
void PrintTo(TestEngine engine, std::ostream* os);

// The data of one test on one engine: a folder (the data folder: SQLite's containers and work files,
// or server.json naming the test's own database on the server). Several may stand side by side (a
// sample company's data, another installation's).
class TestData {
public:
    explicit TestData(TestEngine engine);
    ~TestData();
    TestData(const TestData&) = delete;
    TestData& operator=(const TestData&) = delete;

    TestEngine engine() const { return engine_; }
    bool postgres() const { return engine_ == TestEngine::PostgreSql; }
    const QString& folder() const { return folder_; }
    // A new connection on the data; throws when it cannot be opened.
    std::unique_ptr<db::Database> connect(int busyTimeoutMs = 10000) const;
    // The server and database of a PostgreSQL run.
    const db::ServerSetting& server() const { return server_; }

private:
    TestEngine engine_;
    TempFolder temp_;
    QString folder_;
    db::ServerSetting server_;
};

// Whether the server binaries are installed; whether the test server is there (starting it when
// this process has to), and if not, why.
bool postgresInstalled();
bool postgresAvailable();
QString postgresMissing();

} // namespace deruriro::testing

// A suite of fixture tests taking the engine as their parameter, on every engine there is.
#define DERURIRO_ON_EVERY_ENGINE(fixture)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::ValuesIn(deruriro::testing::testEngines()),        \
                             deruriro::testing::engineName)

// One test per executable that says so when the PostgreSQL runs are not made.
#define DERURIRO_POSTGRESQL_RUNS_NOTE()                                                                    \
    TEST(PostgreSqlRuns, AreMadeWhereTheServerIsInstalled)                                                 \
    {                                                                                                      \
        if (!deruriro::testing::postgresInstalled())                                                       \
            GTEST_SKIP() << "the PostgreSQL runs are skipped: the PostgreSQL server binaries (initdb, "     \
                            "pg_ctl) are not installed";                                                   \
    }
