// The attendance and personnel databases built empty in a test's own folder from the program's
// definitions, with small helpers to put rows in and read them back by plain statements.
#pragma once
#include "platform/db/database.h"
#include "schema/schema_parser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace deruriro::punches::testing {

inline db::Value C(const QString& s) { return db::Value::character(s); }
inline db::Value N(double v) { return db::Value::numeric(v); }
inline db::Value I(int v) { return db::Value::integer(v); }
inline db::Value L(bool v) { return db::Value::logical(v); }
inline db::Value D(const QDate& d) { return db::Value::date(d); }

inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().english + u' ' + s.error().detail).toStdString());
}

// VK and RZ with every table of their definitions, in one transaction.
inline std::unique_ptr<db::Database> buildContainers(const deruriro::testing::TempFolder& folder)
{
    auto opened = db::Database::openSqlite({folder.path(), 300});
    if (!opened)
        throw std::runtime_error(opened.error().english.toStdString());
    std::unique_ptr<db::Database> db = std::move(opened).value();
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        require(db->attach(*def, folder.file(def->name + ".db")));
    auto tx = db->begin();
    require(tx ? db::Status() : db::Status(tx.error()));
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        for (const db::TableDef& t : def->tables)
            require(db->createTable(def->name, t));
    require(tx->commit());
    return db;
}

class StoreTest : public ::testing::Test {
protected:
    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = buildContainers(folder);

    // Appends rows to a table through the data layer's inserter, the listed fields in order.
    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows)
    {
        auto ins = db->prepareInsert(container, table, fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }

    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }

    // Every row of a query, each column as text (numbers in SQLite's own text form).
    std::vector<QStringList> rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        std::vector<QStringList> out;
        for (;;) {
            auto more = stmt->next();
            require(more ? db::Status() : db::Status(more.error()));
            if (!*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out.push_back(row);
        }
    }

    qint64 count(const char* qualifiedTable)
    {
        return rows(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(qualifiedTable))).at(0).at(0).toLongLong();
    }
};

} // namespace deruriro::punches::testing
