/*
 * Wraps a PosData opened on the server road behind the ServerTables interface. Filling and
 * querying go straight to it, failFrom() and statementsRun() share its fault record, and drop()
 * works over a connection of its own.
 */
#include "server_tables.h"

#include "../pos_fixture.h"

#include <stdexcept>

namespace deruriro::touch::testing {
namespace {

class PosServerTables final : public ServerTables {
public:
    PosServerTables() : pos_(Road::Server) {}

    void put(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows) override
    {
        pos_.put(table, fields, rows);
    }
    core::SqlPassThrough& passThrough() override { return *pos_.sql; }
    void drop(const QString& table) override
    {
        auto admin = db::ServerConnection::open(pos_.data().server(), {}, u"admin"_qs);
        if (!admin)
            throw std::runtime_error(admin.error().detail.toStdString());
        // The table name goes into the text, since PostgreSQL takes no bound parameter for an
        // identifier.
        require((*admin)->execute(u"DROP TABLE poshost.%1"_qs.arg(posdata::serverTableName(table)), {}).ok()
                    ? db::Status()
                    : db::Status(db::Error{db::ErrorKind::Engine, u"drop"_qs, table}));
    }

    // Replacing the whole record also sets the run count back to 0.
    void failFrom(int n) override { *pos_.faults = QueryFaults{n, 0}; }
    int statementsRun() const override { return pos_.faults->run; }

private:
    PosData pos_;
};

} // namespace

std::unique_ptr<ServerTables> serverTables()
{
    if (!deruriro::testing::postgresAvailable())
        return nullptr;
    return std::make_unique<PosServerTables>();
}

} // namespace deruriro::touch::testing
