// The attendance and personnel databases built empty from the program's definitions on the
// engine of the test (a folder's SQLite files, or a database of the test server), with small
// helpers to put rows in and read them back by plain statements.
#pragma once
#include "platform/db/database.h"
#include "schema/schema_parser.h"
#include "support/test_engines.h"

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
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

// VK and RZ with every table of their definitions, in one transaction.
inline std::unique_ptr<db::Database> buildContainers(const deruriro::testing::TestData& data)
{
    std::unique_ptr<db::Database> db = data.connect(300);
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        require(db->attach(*def, db->storageLocation(data.folder(), def->name)));
    auto tx = db->begin();
    require(tx ? db::Status() : db::Status(tx.error()));
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        for (const db::TableDef& t : def->tables)
            require(db->createTable(def->name, t));
    require(tx->commit());
    return db;
}

class StoreTest : public ::testing::TestWithParam<deruriro::testing::TestEngine> {
protected:
    deruriro::testing::TestData data{GetParam()};
    deruriro::testing::TempFolder folder; // the clock files
    std::unique_ptr<db::Database> db = buildContainers(data);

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

    // Makes every insert into a table ("VK.DAYITEM") for which `when` holds fail, as a refusing
    // database would; refuseUpdates the same for updates (`when` may read NEW and OLD).
    void refuseInserts(const QString& table, const QString& when) { refuseWrites(table, when, "INSERT"); }
    void refuseUpdates(const QString& table, const QString& when) { refuseWrites(table, when, "UPDATE"); }
    void allowInserts(const QString& table) { allowWrites(table, "INSERT"); }
    void allowUpdates(const QString& table) { allowWrites(table, "UPDATE"); }

    // Every row of a query    // Every row of a query, each column as text (numbers in SQLite's own text form).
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
        return rows(u"SELECT count(*) FROM %1"_qs.arg(QLatin1String(qualifiedTable))).at(0).at(0).toLongLong();
    }

private:
    static QString triggerName(const QString& name, const char* event)
    {
        return QLatin1String(event) == u"INSERT" ? u"refuse_"_qs + name : u"refuse_update_"_qs + name;
    }
    void refuseWrites(const QString& table, const QString& when, const char* event)
    {
        const QString container = table.section(u'.', 0, 0);
        const QString name = table.section(u'.', 1);
        const QString trigger = triggerName(name, event);
        if (!data.postgres()) {
            exec(u"CREATE TRIGGER %1.%2 BEFORE %3 ON %4 WHEN %5 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs
                     .arg(container, trigger, QLatin1String(event), name, when));
            return;
        }
        exec(u"CREATE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN IF %3 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END$$"_qs
                 .arg(container, trigger, when));
        exec(u"CREATE TRIGGER %2 BEFORE %3 ON %1.%4 FOR EACH ROW EXECUTE FUNCTION %1.%2()"_qs
                 .arg(container, trigger, QLatin1String(event), name));
    }
    void allowWrites(const QString& table, const char* event)
    {
        const QString container = table.section(u'.', 0, 0);
        const QString name = table.section(u'.', 1);
        const QString trigger = triggerName(name, event);
        if (!data.postgres()) {
            exec(u"DROP TRIGGER %1.%2"_qs.arg(container, trigger));
            return;
        }
        exec(u"DROP TRIGGER %2 ON %1.%3"_qs.arg(container, trigger, name));
        exec(u"DROP FUNCTION %1.%2()"_qs.arg(container, trigger));
    }
};

} // namespace deruriro::punches::testing
