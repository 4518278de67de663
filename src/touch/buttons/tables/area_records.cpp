/*
 * Maps a table's key to its columns in an area's record, reads table states and open orders, and
 * carries out a change of table on the local database or on a server. The two writers follow the
 * same steps: point the order at its new table, read the source's state under a lock, empty the
 * source, fill the target, commit. Column names are resolved through the local schema before
 * either writer sees them, so the writers put them into statements as given. Both tell the user of
 * a failed statement themselves and answer with a plain false.
 */
#include "touch/buttons/tables/area_records.h"

#include "core/messages.h"
#include "platform/db/query.h"
#include "touch/buttons/tables/table_records.h"
#include "touch/posdata/pos_schema.h"

#include <stdexcept>

namespace deruriro::touch::buttons::tables {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// A definition that is not there is a programming mistake rather than a state of the data, hence
// the exception instead of an error result.
const db::TableDef& localDefinition()
{
    const db::TableDef* def = posdata::posSchema().table(kAreaRecords);
    if (!def)
        throw std::logic_error("the area records are not described");
    return *def;
}

// Compares without regard to case, so the built names need not match the definition's spelling;
// null when no field matches.
const db::FieldDef* described(const db::TableDef& def, const QString& name)
{
    for (const db::FieldDef& f : def.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The four names of table n as the definition spells them; nothing when one is missing.
std::optional<AreaColumns> namedColumns(qint64 table)
{
    const db::TableDef& def = localDefinition();
    const QString n = QString::number(table);
    // Table 3 gives ttime3, tmqty3, tamo3 and tabcolor3.
    AreaColumns c{table, u"ttime"_qs + n, u"tmqty"_qs + n, u"tamo"_qs + n, u"tabcolor"_qs + n};
    for (QString* name : {&c.seated, &c.diners, &c.amount, &c.colour}) {
        const db::FieldDef* f = described(def, *name);
        // The name will stand in SQL text, where it cannot be a parameter, so it must be both a
        // described field and a plain name. One bad column rejects the whole table.
        if (!f || !core::isPlainSqlName(f->name))
            return std::nullopt;
        *name = f->name;
    }
    return c;
}

// What travels from one table to the other. A default Taken is the empty state: it clears the
// source, and it is also what moves when the source record is missing.
struct Taken {
    QString seated;
    double diners = 0;
    double amount = 0;
};

// Runs the move in one local transaction; each early return comes before the commit. It keeps
// references to the database and the message service, which must outlive it, and its own copy of
// the container name.
class LocalAreaWrites final : public AreaWrites {
public:
    LocalAreaWrites(db::Database& db, QString container, core::MessageService& messages)
        : db_(db), container_(std::move(container)), messages_(messages)
    {
    }

    bool changeTable(const AreaMove& m) override
    {
        auto tx = db_.begin();
        if (!tx)
            return failed(tx.error());
        db::Update order(db_, container_, u"toutp"_qs);
        order.set(u"deskno"_qs, C(m.targetTable)).equals(u"tradeno"_qs, C(m.tradeNumber));
        if (auto r = order.run(*tx); !r)
            return failed(r.error());
        // Read inside the transaction and locked for update, so the state cannot change between
        // this read and the two writes below.
        auto source = db::Select(db_, container_, kAreaRecords)
                          .fields({m.source.seated, m.source.diners, m.source.amount})
                          .equals(u"areano"_qs, C(m.sourceArea))
                          .forUpdate()
                          .first();
        if (!source)
            return failed(source.error());
        Taken taken;
        if (*source)
            taken = {(**source)[0].toText(), (**source)[1].toNumber(), (**source)[2].toNumber()};
        // The source is emptied before the target is filled. If both were the same columns, the
        // taken state would be written last and survive. A failed first write skips the second,
        // and write has already shown the message.
        if (!write(*tx, m.sourceArea, m.source, Taken{}) || !write(*tx, m.targetArea, m.target, taken))
            return false;
        if (db::Status s = tx->commit(); !s)
            return failed(s.error());
        return true;
    }

private:
    bool write(db::Transaction& tx, const QString& area, const AreaColumns& columns, const Taken& state)
    {
        db::Update u(db_, container_, kAreaRecords);
        // The colour column is left out on purpose of the move: it belongs to the table's place,
        // not to its guests.
        u.set(columns.seated, C(state.seated))
            .set(columns.diners, N(state.diners))
            .set(columns.amount, N(state.amount))
            .equals(u"areano"_qs, C(area));
        if (auto r = u.run(tx); !r)
            return failed(r.error());
        return true;
    }

    // Always answers false, so a caller can show the error and leave in one statement.
    bool failed(const db::Error& e)
    {
        core::msgbox(messages_, core::MessageKind::Stop, e.message);
        return false;
    }

    db::Database& db_;
    QString container_;
    core::MessageService& messages_;
};

// The server compares plain text, so every value goes as its field stores it; each statement's
// failure is told by the pass-through's `sqlrun` message.
class ServerAreaWrites final : public AreaWrites {
public:
    ServerAreaWrites(core::SqlPassThrough& sql, int connection) : sql_(sql), connection_(connection)
    {
        // The server's definitions are looked up once and kept as pointers; they supply the table
        // names and the stored form of each value.
        const db::ContainerDef& server = posdata::serverSchema();
        areas_ = server.table(posdata::serverTableName(kAreaRecords));
        orders_ = server.table(posdata::serverTableName(u"toutp"_qs));
        if (!areas_ || !orders_)
            throw std::logic_error("the server's area records or open orders are not described");
    }

    bool changeTable(const AreaMove& m) override
    {
        // Mode 2 is manual commit: without it each statement would commit alone and a failure
        // halfway would leave the order and the areas disagreeing.
        if (sql_.sqlsettrans(connection_, 2) != 1)
            return false;
        // The commit is tried only after all statements succeeded. A failed statement and a failed
        // commit both lead to the rollback, and the connection goes back to automatic mode in
        // either case.
        bool done = moved(m) && sql_.sqlsetcomi(connection_) == 1;
        if (!done)
            sql_.sqlrollback(connection_);
        sql_.sqlsettrans(connection_, 1);
        return done;
    }

private:
    bool moved(const AreaMove& m)
    {
        if (!run(u"UPDATE %1 SET deskno = ? WHERE tradeno = ?"_qs.arg(orders_->name),
                 {stored(*orders_, u"deskno"_qs, C(m.targetTable)), stored(*orders_, u"tradeno"_qs, C(m.tradeNumber))}))
            return false;
        const QString cursor = u"_areamove"_qs;
        // Kept from every other terminal until the commit, so no second change reads it meanwhile.
        if (!run(u"SELECT %1, %2, %3 FROM %4 WHERE areano = ? ORDER BY %5 LIMIT 1 FOR UPDATE"_qs.arg(
                     m.source.seated.toLower(), m.source.diners.toLower(), m.source.amount.toLower(), areas_->name,
                     QLatin1String(db::kRowIdColumn)),
                 {stored(*areas_, u"areano"_qs, C(m.sourceArea))}, cursor))
            return false;
        Taken taken;
        const core::SqlAnswer* answer = sql_.cursor(cursor);
        // No row leaves taken empty, as on the local road.
        if (answer && !answer->rows.empty()) {
            const std::vector<core::SqlCell>& row = answer->rows.front();
            // A cell that is null or beyond the row's end becomes a default value instead of being
            // dereferenced.
            auto cell = [&](size_t i) { return i < row.size() && row[i] ? *row[i] : db::Value(); };
            taken = {cell(0).toText().trimmed(), cell(1).toNumber(), cell(2).toNumber()};
        }
        // Closed only after the cells are copied, since answer points at the cursor's rows.
        sql_.closeCursor(cursor);
        return write(m.sourceArea, m.source, Taken{}) && write(m.targetArea, m.target, taken);
    }

    bool write(const QString& area, const AreaColumns& c, const Taken& state)
    {
        // For table 3 the set list reads ttime3 = ?, tmqty3 = ?, tamo3 = ?. The values must follow
        // the order of the placeholders, with the area last.
        return run(u"UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE areano = ?"_qs.arg(
                       areas_->name, c.seated.toLower(), c.diners.toLower(), c.amount.toLower()),
                   {stored(*areas_, c.seated, C(state.seated)), stored(*areas_, c.diners, N(state.diners)),
                    stored(*areas_, c.amount, N(state.amount)), stored(*areas_, u"areano"_qs, C(area))});
    }

    db::Value stored(const db::TableDef& table, const QString& field, const db::Value& v) const
    {
        return storedValue(table, field, v);
    }

    bool run(const QString& statement, const std::vector<db::Value>& values, const QString& cursor = {})
    {
        return sql_.sqlrun(statement, cursor, values, connection_);
    }

    core::SqlPassThrough& sql_;
    int connection_;
    const db::TableDef* areas_ = nullptr;
    const db::TableDef* orders_ = nullptr;
};

} // namespace

qint64 areaColumnCount()
{
    // Counted once and kept, as the schema does not change while running. Counting stops at the
    // first incomplete table: if 1 to 40 are complete and 41 lacks a column, the answer is 40 even
    // if 42 is complete.
    static const qint64 count = [] {
        qint64 n = 0;
        while (namedColumns(n + 1))
            ++n;
        return n;
    }();
    return count;
}

std::optional<AreaColumns> areaColumns(qint64 table)
{
    if (table < 1 || table > areaColumnCount())
        return std::nullopt;
    return namedColumns(table);
}

AreaTableState areaTableState(const posdata::FieldValues& r, const AreaColumns& c)
{
    // The seating time is trimmed because a blank-padded field would otherwise look like a seated
    // table.
    return {r.text(c.seated).trimmed(), r.number(c.diners), r.number(c.amount), r.number(c.colour)};
}

db::Result<std::optional<posdata::FieldValues>> areaRecord(posdata::TableRoad& road, const QString& area)
{
    return road.first(kAreaRecords, {posdata::KeyTerm{u"areano"_qs, C(area)}});
}

db::Result<QString> openOrderOn(posdata::TableRoad& road, const QString& table)
{
    auto order = road.first(u"toutp"_qs, {posdata::KeyTerm{u"deskno"_qs, C(table)}});
    if (!order)
        return order.error();
    // An empty text means no order stands on the table; a failed read has already left as an
    // error, so the two cannot be confused.
    return *order ? (*order)->text(u"tradeno").trimmed() : QString();
}

std::unique_ptr<AreaWrites> localAreaWrites(db::Database& db, const QString& container, core::MessageService& messages)
{
    return std::make_unique<LocalAreaWrites>(db, container, messages);
}

std::unique_ptr<AreaWrites> serverAreaWrites(core::SqlPassThrough& sql, int connection)
{
    // The pass-through is held by reference and must outlive the returned object.
    return std::make_unique<ServerAreaWrites>(sql, connection);
}

} // namespace deruriro::touch::buttons::tables
