// A small document schema for the data-layer tests: container VK with a header HDR and the line
// table LN1, container RZ with a second line table LN2 and one table of its own, so that one
// document spans both containers; as many connections on them as a test needs. Every test runs on
// each engine (SQLite files, a PostgreSQL database); the few statements a test writes that the
// engines spell differently are the fixture's.
#pragma once
#include "platform/db/data_session.h"
#include "platform/db/database.h"
#include "platform/db/document.h"
#include "support/test_engines.h"

#include <gtest/gtest.h>

#include <ostream>

namespace deruriro::db {

inline void PrintTo(const Value& v, std::ostream* os)
{
    switch (v.type()) {
    case FieldType::Character:
    case FieldType::Memo: *os << '\'' << v.toText().toStdString() << '\''; break;
    case FieldType::Numeric:
    case FieldType::Integer: *os << v.toNumber(); break;
    case FieldType::Logical: *os << (v.toBool() ? ".T." : ".F."); break;
    case FieldType::Date: *os << v.toDate().toString(u"yyyyMMdd").toStdString() << "(D)"; break;
    case FieldType::DateTime: *os << v.toDateTime().toString(u"yyyyMMddhhmmss").toStdString() << "(T)"; break;
    case FieldType::General: *os << "G[" << v.toBytes().size() << ']'; break;
    }
}

} // namespace deruriro::db

namespace deruriro::db::testing {

inline Value C(const char* s) { return Value::character(QString::fromUtf8(s)); }
inline Value N(double v) { return Value::numeric(v); }

inline FieldDef chr(const char* name, int width) { return {name, FieldType::Character, width, 0}; }
inline FieldDef num(const char* name, int width, int decimals) { return {name, FieldType::Numeric, width, decimals}; }

inline ViewDef lineView(const char* name, const char* table, const TableDef& def)
{
    ViewDef v;
    v.name = name;
    v.baseTable = table;
    for (const FieldDef& f : def.fields)
        v.columns.push_back({f.name, f.name, f.name == "tradeno" || f.name == "line_no", true, std::nullopt});
    v.filter = "tradeno = ?HDR_V.tradeno";
    v.order = {{"tradeno"}, {"line_no"}};
    v.sendsChanges = true;
    return v;
}

inline ContainerDef vkDef()
{
    ContainerDef c;
    c.name = "VK";
    TableDef hdr{"HDR", {chr("tradeno", 10), {"datadate", FieldType::Date, 0, 0}, chr("note", 20), num("amt", 8, 2)},
                 {{"hdrn", {{"tradeno"}}}}};
    TableDef ln1{"LN1", {chr("tradeno", 10), num("line_no", 5, 1), chr("salesno", 10), chr("name", 8), num("hours", 5, 1)},
                 {{"ln1n", {{"tradeno"}, {"line_no", KeyConversion::NumberText, 5, 1}}}}};
    c.tables = {hdr, ln1};

    ViewDef hdrV;
    hdrV.name = "HDR_V";
    hdrV.baseTable = "HDR";
    for (const FieldDef& f : hdr.fields)
        hdrV.columns.push_back({f.name, f.name, f.name == "tradeno", true, std::nullopt});
    hdrV.order = {{"tradeno"}};
    hdrV.sendsChanges = true;

    ViewDef hdrSv;
    hdrSv.name = "HDR_SV";
    hdrSv.baseTable = "HDR";
    hdrSv.columns = {{"tradeno", "tradeno", false, false, std::nullopt}, {"note", "note", false, false, std::nullopt}};
    hdrSv.filter = "tradeno >= ?pKeyvalue";
    hdrSv.order = {{"tradeno"}};

    c.views = {hdrV, hdrSv, lineView("LN1_V", "LN1", ln1)};
    return c;
}

inline ContainerDef rzDef()
{
    ContainerDef c;
    c.name = "RZ";
    TableDef ln2{"LN2", {chr("tradeno", 10), num("line_no", 5, 1), {"memo", FieldType::Memo, 0, 0}},
                 {{"ln2n", {{"tradeno"}, {"line_no", KeyConversion::NumberText, 5, 1}}}}};
    c.tables = {TableDef{"PERS", {chr("salesno", 10), chr("salesname", 12)}, {}}, ln2};
    // Its filter reads the header view of the other container.
    c.views = {lineView("LN2_V", "LN2", ln2)};
    return c;
}

using deruriro::testing::TestData;
using deruriro::testing::TestEngine;

// One connection on the data of a folder (its SQLite files, or the database its server setting
// names); the first one creates the tables.
inline std::unique_ptr<Database> connect(const QString& folder, bool create, int busyTimeoutMs = 300)
{
    auto db = Database::openData(folder, busyTimeoutMs);
    if (!db)
        throw std::runtime_error(db.error().message.toStdString());
    for (const ContainerDef& def : {vkDef(), rzDef()}) {
        if (Status s = (*db)->attach(def, (*db)->storageLocation(folder, def.name)); !s)
            throw std::runtime_error(s.error().message.toStdString());
        if (create)
            for (const TableDef& t : def.tables)
                if (Status s = (*db)->createTable(def.name, t); !s)
                    throw std::runtime_error(s.error().message.toStdString());
    }
    return std::move(db).value();
}

inline std::unique_ptr<Database> connect(const deruriro::testing::TempFolder& folder, bool create)
{
    return connect(folder.path(), create);
}

// The first column of a query's rows, as text.
inline QStringList texts(Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    QStringList out;
    while (stmt->next().value())
        out << stmt->text(0);
    return out;
}

inline RowSet& openView(DataSession& s, const char* view, Buffering b)
{
    auto r = s.open(view, b);
    if (!r)
        throw std::runtime_error(r.error().message.toStdString());
    return **r;
}

// The fixture's data and helpers on one engine.
class DbFixture {
protected:
    explicit DbFixture(TestEngine engine) : data(engine) {}

    TestData data;
    const QString& folder = data.folder();
    std::unique_ptr<Database> db = connect(folder, true);

    bool postgres() const { return data.postgres(); }

    // Runs a statement of the test's own (fixtures, another user's change).
    static void exec(Database& on, const QString& sql)
    {
        auto stmt = on.prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        Status s = stmt->run();
        ASSERT_TRUE(s.ok()) << s.error().detail.toStdString();
    }
    void exec(const QString& sql) { exec(*db, sql); }

    static qint64 count(Database& on, const QString& table)
    {
        auto stmt = on.prepare("SELECT count(*) FROM " + table);
        EXPECT_TRUE(stmt.ok());
        EXPECT_TRUE(stmt->next().value());
        return stmt->integer(0);
    }
    qint64 count(const QString& table) { return count(*db, table); }

    QStringList texts(const QString& sql) { return testing::texts(*db, sql); }
    // One column of a table, in row-id order.
    QStringList column(const QString& table, const QString& field)
    {
        return texts(u"SELECT %1 FROM %2 ORDER BY _rid"_qs.arg(field, table));
    }
    // An ORDER BY term for a text column: the data layer's text order.
    QString textOrder(const QString& field) const { return db->dialect().orderSql(field, FieldType::Character); }

    // Makes every write of one kind ("INSERT", "UPDATE", "DELETE") to a table ("VK.LN1") for which
    // `when` holds fail, as a refusing database would. With `endsTransaction` the database ends the
    // whole transaction itself, as a full disk does (on the server: the connection is lost).
    void failWrites(const QString& table, const char* event, bool endsTransaction = false, const QString& when = {})
    {
        const QString container = table.section('.', 0, 0);
        const QString name = table.section('.', 1);
        const QString trigger = u"fail_%1_%2"_qs.arg(name, event);
        if (!postgres()) {
            exec(u"CREATE TRIGGER %1.%2 BEFORE %3 ON %4 %5 BEGIN SELECT RAISE(%6, 'refused'); END"_qs
                     .arg(container, trigger, event, name, when.isEmpty() ? QString() : "WHEN " + when,
                          endsTransaction ? "ROLLBACK" : "ABORT"));
            return;
        }
        exec(u"CREATE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF %3 THEN %4; END IF; "
                     "RETURN coalesce(NEW, OLD); END$$"_qs
                 .arg(container, trigger, when.isEmpty() ? "true" : when,
                      endsTransaction ? "PERFORM pg_terminate_backend(pg_backend_pid())" : "RAISE EXCEPTION 'refused'"));
        exec(u"CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %4.%1()"_qs
                 .arg(trigger, event, table, container));
    }
    void allowWrites(const QString& table, const char* event)
    {
        const QString container = table.section('.', 0, 0);
        const QString trigger = u"fail_%1_%2"_qs.arg(table.section('.', 1), event);
        if (!postgres()) {
            exec(u"DROP TRIGGER %1.%2"_qs.arg(container, trigger));
            return;
        }
        exec(u"DROP TRIGGER %1 ON %2"_qs.arg(trigger, table));
        exec(u"DROP FUNCTION %1.%2()"_qs.arg(container, trigger));
    }

    // The indexes of a table's tags as stored, in lower case and sorted.
    QStringList tagIndexes(const QString& container, const QString& table)
    {
        QStringList names = postgres()
                                ? texts(u"SELECT indexname FROM pg_indexes WHERE schemaname = '%1' AND tablename = "
                                                "'%2' AND indexname NOT LIKE '%!_pkey' ESCAPE '!'"_qs
                                            .arg(container.toLower(), table.toLower()))
                                : texts(u"SELECT name FROM %1.sqlite_schema WHERE type = 'index' AND tbl_name = "
                                                "'%2' AND sql IS NOT NULL"_qs
                                            .arg(container, table));
        for (QString& n : names)
            n = n.toLower();
        names.sort();
        return names;
    }

    static RowSet& open(DataSession& s, const char* view, Buffering b) { return openView(s, view, b); }

    // Appends a stored header with its LN1 lines, through the inserter as a bulk writer would.
    void storeDocument(const char* tradeno, const char* note, std::initializer_list<const char*> salesnos)
    {
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        auto hdr = db->prepareInsert("VK", "HDR", {"tradeno", "note"});
        ASSERT_TRUE(hdr.ok());
        ASSERT_TRUE(hdr->insert(*tx, std::vector{C(tradeno), C(note)}).ok());
        auto ln = db->prepareInsert("VK", "LN1", {"tradeno", "line_no", "salesno"});
        ASSERT_TRUE(ln.ok());
        int line = 0;
        for (const char* s : salesnos)
            ASSERT_TRUE(ln->insert(*tx, std::vector{C(tradeno), N(++line), C(s)}).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
};

// On SQLite alone, for the suites of the layers above.
class DbTest : public ::testing::Test, public DbFixture {
protected:
    DbTest() : DbFixture(TestEngine::Sqlite) {}
};

// On the engine of the test's parameter: every suite of this folder runs on each engine
// (DERURIRO_ON_EVERY_ENGINE).
class DbEngineTest : public ::testing::TestWithParam<TestEngine>, public DbFixture {
protected:
    DbEngineTest() : DbFixture(GetParam()) {}
};

} // namespace deruriro::db::testing
