/*
 * Reads the table and user records over the mode's road and writes the hold, the checkout lock and
 * the state of bound tables through one of two writers. The local writer updates vxtable in a
 * transaction and shows database errors itself; the server writer sends the same changes as single
 * statements. For the hold, its release and the lock, the expected old value is part of the
 * update, so the change does not rely on an earlier read. The lookups keep a failed read apart
 * from a missing record.
 */
#include "touch/buttons/tables/table_records.h"

#include "core/messages.h"
#include "platform/db/query.h"
#include "touch/posdata/pos_schema.h"

#include <stdexcept>

namespace deruriro::touch::buttons::tables {
namespace {

using posdata::KeyTerm;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Each write has its own transaction, and a failure is shown before the caller gets false or an
// empty optional. The database and the message service are kept by reference, so both must outlive
// the writer.
class LocalWrites final : public TableWrites {
public:
    LocalWrites(db::Database& db, QString container, core::MessageService& messages)
        : db_(db), container_(std::move(container)), messages_(messages)
    {
    }

    std::optional<bool> hold(const QString& area, const QString& table, const QString& terminal) override
    {
        // Test and change are one update. When two terminals touch a free table, the first changes
        // 1 row and gets true; the second finds opmark 1, changes 0 rows and gets false.
        auto changed = run([&](db::Update& u) {
            u.set(u"opmark"_qs, N(1)).set(u"opuser"_qs, C(terminal)).where(u"opmark"_qs, db::Compare::NotEqual, N(1));
        }, area, table);
        if (!changed)
            return std::nullopt;
        return *changed > 0;
    }

    bool release(const QString& area, const QString& table, const QString& terminal) override
    {
        // Matching opuser leaves a hold of another terminal alone. Success means that the update
        // ran, even if it changed no row.
        return run([&](db::Update& u) {
                   u.set(u"opmark"_qs, N(0)).set(u"opuser"_qs, C(QString())).equals(u"opuser"_qs, C(terminal));
               }, area, table)
            .has_value();
    }

    bool setPayLock(const QString& area, const QString& table, int from, int to) override
    {
        // The old value is part of the condition, so a lock switched since the caller's read is
        // left as it is.
        return run([&](db::Update& u) { u.set(u"paylock"_qs, N(to)).equals(u"paylock"_qs, N(from)); }, area, table)
            .has_value();
    }

    bool copyToBound(const QString& area, const QString& mainTable, const BoundState& state) override
    {
        // Not done with run, which would add a condition on tableno; here btableno picks the rows,
        // so one update reaches all the tables bound to the main one.
        auto tx = db_.begin();
        if (!tx)
            return failed(tx.error());
        db::Update u(db_, container_, u"vxtable"_qs);
        u.set(u"nowcond"_qs, C(state.nowcond))
            .set(u"Tamount"_qs, N(state.amount))
            .set(u"prncond"_qs, N(state.prncond))
            .set(u"intime"_qs, C(state.intime))
            .set(u"inpeople"_qs, N(state.inpeople))
            .equals(u"areano"_qs, C(area))
            .equals(u"btableno"_qs, C(mainTable));
        if (auto r = u.run(*tx); !r)
            return failed(r.error());
        if (db::Status s = tx->commit(); !s)
            return failed(s.error());
        return true;
    }

private:
    template <class Shape>
    std::optional<int> run(const Shape& shape, const QString& area, const QString& table)
    {
        auto tx = db_.begin();
        if (!tx) {
            // failed gives false, and returning that here would become a count of 0: hold would
            // then report a table taken elsewhere instead of an error.
            failed(tx.error());
            return std::nullopt;
        }
        db::Update u(db_, container_, u"vxtable"_qs);
        shape(u);
        u.equals(u"areano"_qs, C(area)).equals(u"tableno"_qs, C(table));
        auto changed = u.run(*tx);
        if (!changed) {
            failed(changed.error());
            return std::nullopt;
        }
        // The count is handed out only after the commit, so a hold that was not stored is never
        // reported as taken.
        if (db::Status s = tx->commit(); !s) {
            failed(s.error());
            return std::nullopt;
        }
        return *changed;
    }

    bool failed(const db::Error& e)
    {
        core::msgbox(messages_, core::MessageKind::Stop, e.message);
        return false;
    }

    db::Database& db_;
    QString container_;
    core::MessageService& messages_;
};

// The server compares plain text: every value goes as its field stores it.
class ServerWrites final : public TableWrites {
public:
    ServerWrites(core::SqlPassThrough& sql, int connection) : sql_(sql), connection_(connection)
    {
        // The other methods use table_ without a test, so a writer is never built without its
        // description.
        table_ = posdata::serverSchema().table(posdata::serverTableName(u"vxtable"_qs));
        if (!table_)
            throw std::logic_error("the server's table records are not described");
    }

    std::optional<bool> hold(const QString& area, const QString& table, const QString& terminal) override
    {
        const QString cursor = u"_tablehold"_qs;
        // RETURNING answers with one row for each record changed, which stands in for the row
        // count of the local writer; no row means the table was not free or has no record.
        if (!run(u"UPDATE %1 SET opmark = 1, opuser = ? WHERE areano = ? AND tableno = ? AND opmark <> 1 RETURNING pkno"_qs,
                 {stored(u"opuser", C(terminal)), stored(u"areano", C(area)), stored(u"tableno", C(table))}, cursor))
            return std::nullopt;
        const core::SqlAnswer* answer = sql_.cursor(cursor);
        const bool took = answer && !answer->rows.empty();
        sql_.closeCursor(cursor);
        return took;
    }

    bool release(const QString& area, const QString& table, const QString& terminal) override
    {
        // Values go by the order of the question marks: opuser comes twice, first the empty new
        // value, last the holder to match.
        return run(u"UPDATE %1 SET opmark = 0, opuser = ? WHERE areano = ? AND tableno = ? AND opuser = ?"_qs,
                   {stored(u"opuser", C(QString())), stored(u"areano", C(area)), stored(u"tableno", C(table)),
                    stored(u"opuser", C(terminal))});
    }

    bool setPayLock(const QString& area, const QString& table, int from, int to) override
    {
        return run(u"UPDATE %1 SET paylock = ? WHERE areano = ? AND tableno = ? AND paylock = ?"_qs,
                   {stored(u"paylock", N(to)), stored(u"areano", C(area)), stored(u"tableno", C(table)),
                    stored(u"paylock", N(from))});
    }

    bool copyToBound(const QString& area, const QString& mainTable, const BoundState& state) override
    {
        return run(u"UPDATE %1 SET nowcond = ?, Tamount = ?, prncond = ?, intime = ?, inpeople = ? "
                   u"WHERE areano = ? AND btableno = ?"_qs,
                   {stored(u"nowcond", C(state.nowcond)), stored(u"Tamount", N(state.amount)),
                    stored(u"prncond", N(state.prncond)), stored(u"intime", C(state.intime)),
                    stored(u"inpeople", N(state.inpeople)), stored(u"areano", C(area)),
                    stored(u"btableno", C(mainTable))});
    }

private:
    db::Value stored(QStringView field, const db::Value& v) const { return storedValue(*table_, field, v); }

    bool run(const QString& statement, const std::vector<db::Value>& values, const QString& cursor = {})
    {
        return sql_.sqlrun(statement.arg(table_->name), cursor, values, connection_);
    }

    core::SqlPassThrough& sql_;
    int connection_;
    const db::TableDef* table_ = nullptr;
};

} // namespace

// Field names match without regard to case. A value that normalize refuses goes on unchanged,
// while a field missing from the description throws, as it is a mistake in the calling code.
db::Value storedValue(const db::TableDef& table, QStringView field, const db::Value& value)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            auto n = db::normalize(f, value);
            // A value of the field's own kind is cut and rounded, never refused.
            return n ? *n : value;
        }
    throw std::logic_error("an undescribed field of " + table.name.toStdString());
}

std::unique_ptr<TableWrites> localTableWrites(db::Database& db, const QString& container, core::MessageService& messages)
{
    return std::make_unique<LocalWrites>(db, container, messages);
}

std::unique_ptr<TableWrites> serverTableWrites(core::SqlPassThrough& sql, int connection)
{
    return std::make_unique<ServerWrites>(sql, connection);
}

db::Result<std::optional<posdata::FieldValues>> tableRecord(posdata::TableRoad& road, const QString& area,
                                                           const QString& table)
{
    return road.first(u"vxtable"_qs, {KeyTerm{u"tableno"_qs, C(table)}, KeyTerm{u"areano"_qs, C(area)}});
}

// Goes by btableno alone, whatever tablebind says; mergeGroup also asks for tablebind 1.
db::Result<std::vector<posdata::FieldValues>> boundTables(posdata::TableRoad& road, const QString& area,
                                                         const QString& mainTable)
{
    return road.all(u"vxtable"_qs, {KeyTerm{u"areano"_qs, C(area)}, KeyTerm{u"btableno"_qs, C(mainTable)}});
}

db::Result<std::vector<posdata::FieldValues>> mergeGroup(posdata::TableRoad& road, const QString& area,
                                                        const QString& table)
{
    auto merged = road.all(u"vxtable"_qs, {KeyTerm{u"areano"_qs, C(area)}, KeyTerm{u"tablebind"_qs, N(1)}});
    if (!merged)
        return merged.error();
    std::vector<posdata::FieldValues> group;
    const QString wanted = table.trimmed();
    // Keeps a row that is the table itself or points to it. With merged rows A1, A2 and A3, the
    // last two bound to A1, asking for A1 gives all three; asking for A2 leaves out A3, so the
    // whole group needs the main table's number.
    for (posdata::FieldValues& row : *merged)
        if (row.text(u"btableno").trimmed() == wanted || row.text(u"tableno").trimmed() == wanted)
            group.push_back(std::move(row));
    return group;
}

db::Result<QString> staffNumberOf(posdata::TableRoad& road, const QString& login)
{
    auto user = road.first(u"jhusermark"_qs, {KeyTerm{u"logno"_qs, C(login)}});
    if (!user)
        return user.error();
    // A login without a record gives an empty number, not an error, and orderingTouch then does
    // not order.
    return *user ? (*user)->text(u"salesno").trimmed() : QString();
}

} // namespace deruriro::touch::buttons::tables
