// The point-of-sale tables on the road a test runs: the host's own container (SQLite files), or the
// server's tables built by the builder under their server names on the test server, found by the
// pass-through's connection through the database's search path.
#pragma once
#include "core/scripted_messages.h"
#include "core/settings.h"
#include "core/sql_passthrough.h"
#include "platform/db/pg_connection.h"
#include "schema/container_builder.h"
#include "support/test_engines.h"
#include "touch/posdata/pos_reads.h"
#include "touch/posdata/pos_schema.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace deruriro::touch::testing {

inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error(s.error().message.toStdString() + " " + s.error().detail.toStdString());
}

class Quiet final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

inline db::Value C(const QString& s) { return db::Value::character(s); }
inline db::Value N(double v) { return db::Value::numeric(v); }
inline db::Value D(const QDate& d) { return db::Value::date(d); }

enum class Road { Local, Server };

inline std::string roadName(const ::testing::TestParamInfo<Road>& info)
{
    return info.param == Road::Local ? "Local" : "Server";
}

// The roads there are: the server's only where the test server runs.
inline std::vector<Road> roads()
{
    std::vector<Road> out{Road::Local};
    if (deruriro::testing::postgresInstalled())
        out.push_back(Road::Server);
    return out;
}

// A server that stops answering: every statement from the n-th on (counting from 0) fails as a lost
// connection would, so a test can fail each read of a road in turn.
struct QueryFaults {
    int failFrom = -1; // -1: none fails
    int run = 0;       // statements handed to the server so far
};

class FaultyConnection final : public core::SqlConnection {
public:
    FaultyConnection(std::unique_ptr<core::SqlConnection> inner, std::shared_ptr<QueryFaults> faults)
        : inner_(std::move(inner)), faults_(std::move(faults))
    {
    }
    db::Result<core::SqlAnswer> execute(const QString& sql, const std::vector<db::Value>& parameters) override
    {
        const int n = faults_->run++;
        if (faults_->failFrom >= 0 && n >= faults_->failFrom)
            return db::Error{db::ErrorKind::Engine, u"connection lost"_qs, sql};
        return inner_->execute(sql, parameters);
    }
    db::Status setTransactionMode(int mode) override { return inner_->setTransactionMode(mode); }
    db::Status commit() override { return inner_->commit(); }
    db::Status rollback() override { return inner_->rollback(); }

private:
    std::unique_ptr<core::SqlConnection> inner_;
    std::shared_ptr<QueryFaults> faults_;
};

class FaultyDriver final : public core::SqlDriver {
public:
    FaultyDriver(std::unique_ptr<core::SqlDriver> inner, std::shared_ptr<QueryFaults> faults)
        : inner_(std::move(inner)), faults_(std::move(faults))
    {
    }
    db::Result<std::unique_ptr<core::SqlConnection>> connect(const QString& server, const QString& database,
                                                             const QString& user, const QString& password) override
    {
        auto c = inner_->connect(server, database, user, password);
        if (!c)
            return c.error();
        return std::unique_ptr<core::SqlConnection>(std::make_unique<FaultyConnection>(std::move(c).value(), faults_));
    }
    QStringList browseServers() override { return inner_->browseServers(); }

private:
    std::unique_ptr<core::SqlDriver> inner_;
    std::shared_ptr<QueryFaults> faults_;
};

// The tables of one road, filled through the data layer, and the reads over them.
class PosData {
    // First, so they outlive the reads and the pass-through made over them.
    Road road_;
    deruriro::testing::TestData data_;
    std::unique_ptr<db::Database> db_;
    std::unique_ptr<core::SqlDriver> driver_;

public:
    explicit PosData(Road road)
        : road_(road), data_(road == Road::Local ? deruriro::testing::TestEngine::Sqlite
                                                 : deruriro::testing::TestEngine::PostgreSql)
    {
        db_ = data_.connect(300);
        Quiet quiet;
        const db::ContainerDef& def = road == Road::Local ? posdata::posSchema() : posdata::serverSchema();
        require(schema::buildContainer(*db_, def, data_.folder(), quiet, core::DateFormat::YearMonthDay));
        settings.bringMarksToForm();
        if (road == Road::Local) {
            reads = posdata::PosReads::local(*db_, QString::fromLatin1(posdata::kPosContainer));
            return;
        }
        // The pass-through's connection searches the database's path only: the server tables' schema.
        auto admin = db::ServerConnection::open(data_.server(), {}, u"admin"_qs);
        if (!admin)
            throw std::runtime_error(admin.error().detail.toStdString());
        auto set = (*admin)->execute(u"DO $$BEGIN EXECUTE format('ALTER DATABASE %I SET search_path = poshost', "
                                     u"current_database()); END$$"_qs,
                                     {});
        if (!set)
            throw std::runtime_error(set.error().detail.toStdString());
        settings.set(u"_xnowuser", data_.server().user);
        driver_ = std::make_unique<FaultyDriver>(core::libpqDriver(data_.server()), faults);
        sql = std::make_unique<core::SqlPassThrough>(settings, messages, driver_.get());
        const int handle = sql->getcnt(data_.server().host, data_.server().database);
        if (handle <= 0)
            throw std::runtime_error("no connection to the test server");
        settings.set(u"_xconnectionid", handle);
        reads = posdata::PosReads::server(*sql);
    }

    Road road() const { return road_; }
    const deruriro::testing::TestData& data() const { return data_; }
    db::Database& database() { return *db_; }

    // Rows of a table named by its local name, the listed fields in order.
    void put(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows)
    {
        const QString container = QString::fromLatin1(road_ == Road::Local ? posdata::kPosContainer
                                                                           : posdata::kServerContainer);
        const QString name = road_ == Road::Local ? table : posdata::serverTableName(table);
        auto insert = db_->prepareInsert(container, name, fields);
        require(insert ? db::Status() : db::Status(insert.error()));
        auto tx = db_->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = insert->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }

    std::shared_ptr<QueryFaults> faults = std::make_shared<QueryFaults>();
    core::Settings settings;
    core::ScriptedMessages messages;
    std::unique_ptr<core::SqlPassThrough> sql;
    std::unique_ptr<posdata::PosReads> reads;

};

} // namespace deruriro::touch::testing
