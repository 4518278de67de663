/*
 * Runs the chain's database work: the candidate query for the load, the header re-read and the
 * updates for the sign-off, and small lookups of employee and user rows. Table and column names
 * come from the kind's descriptor, so the same statements serve all three kinds. The writing
 * methods take the caller's transaction and leave ending it to the caller, which lets several
 * updates stand or fall together. A row that does not exist comes back as an empty optional,
 * distinct from an error.
 */
#include "approvals/approval_store.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

#include <QStringList>

namespace deruriro::approvals {
namespace {

// Also used for a missing field, which is then named as table, dot, field.
db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("approvals::approval_store", "找不到資料表(%1)").arg(what), what};
}

const db::FieldDef* findField(const db::TableDef& table, const QString& name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString rid(db::Database& db) { return db.quoteName(QLatin1String(db::kRowIdColumn)); }

} // namespace

const db::TableDef* ApprovalStore::headerTable(const KindDescriptor& kind) const
{
    return db_.table(kAttendanceContainer, kind.header);
}

QString ApprovalStore::table(const QString& container, const QString& name) const
{
    return db_.qualifiedTable(container, name);
}

// Shapes a value by the definition of the field it will be compared with, since the hand-written
// query binds it directly. An undefined table or field is an error.
db::Result<db::Value> ApprovalStore::fieldValue(const QString& container, const QString& table, const QString& field,
                                                const db::Value& value) const
{
    const db::TableDef* def = db_.table(container, table);
    if (!def)
        return missing(table);
    const db::FieldDef* f = findField(*def, field);
    if (!f)
        return missing(table + u'.' + field);
    return db::normalize(*f, value);
}

// Returns more than the documents waiting for the approver: his number in any of the five slots is
// enough, whether or not his turn has come. The caller has to apply the route rules to the result.
db::Result<std::vector<Candidate>> ApprovalStore::candidates(const KindDescriptor& kind, const QString& approver)
{
    const db::TableDef* header = headerTable(kind);
    if (!header)
        return missing(kind.header);
    // Checked up front because the address subqueries read this table; the error can then name it.
    if (!db_.table(kPersonnelContainer, u"SALES"_qs))
        return missing(u"SALES"_qs);
    // Numbers compare without surrounding blanks; a stored number never ends in one.
    auto wanted = fieldValue(kAttendanceContainer, kind.header, kind.slot(1),
                             db::Value::character(text::trimBlanks(approver)));
    if (!wanted)
        return wanted.error();

    QStringList columns, conditions;
    // The column order is a contract with the reading loop below: header fields first, then the
    // row id, then five addresses.
    for (const db::FieldDef& f : header->fields)
        columns << u"h."_qs + db_.quoteName(f.name);
    columns << u"h."_qs + rid(db_);
    // The first employee stored under a slot's number gives its address, as a lookup would.
    for (int k = 1; k <= kSlots; ++k) {
        const QString slot = u"h."_qs + db_.quoteName(kind.slot(k));
        // COALESCE turns both an unknown employee and a null address into an empty text, which the
        // notices treat as no address.
        columns << u"COALESCE((SELECT s.email FROM %1 s WHERE s.salesno = %2 ORDER BY s.%3 LIMIT 1), '')"_qs.arg(
            table(kPersonnelContainer, u"SALES"_qs), slot, rid(db_));
        conditions << u"LTRIM(%1) = ?"_qs.arg(slot);
    }
    // The `chkmk = 0` test drops documents whose route has ended, since `sign` sets that field to
    // 1 with the final signature.
    const QString sql = u"SELECT %1 FROM %2 h WHERE h.chkmk = 0 AND (%3) ORDER BY %4"_qs.arg(
        columns.join(u", "), table(kAttendanceContainer, header->name), conditions.join(u" OR "),
        db::orderTerms(db_, *header, u"h"_qs, {u"datadate"_qs, kind.key}));
    auto stmt = db_.prepare(sql);
    if (!stmt)
        return stmt.error();
    // Each slot's condition has its own placeholder, and all five take the same number.
    for (int k = 1; k <= kSlots; ++k)
        stmt->bind(k, *wanted);

    std::vector<Candidate> found;
    const int fields = int(header->fields.size());
    db::Rows rows = stmt->rows();
    for (const db::Row& row : rows) {
        Candidate c;
        c.values.reserve(size_t(fields));
        for (int i = 0; i < fields; ++i)
            c.values.push_back(row.value(i, header->fields[size_t(i)].type));
        // The extra 1 steps over the row id: with 30 header fields the id is column 30 and the
        // addresses are columns 31 to 35.
        for (int k = 0; k < kSlots; ++k)
            c.emails[size_t(k)] = row.text(fields + 1 + k);
        found.push_back(std::move(c));
    }
    // The loop ends in the same way after the last row and after a read error, so only this check
    // tells a complete result from a cut-off one.
    if (!rows.ok())
        return rows.error();
    return found;
}

db::Result<std::optional<StoredHeader>> ApprovalStore::findHeader(const KindDescriptor& kind, const QString& number)
{
    std::optional<StoredHeader> found;
    db::Rows rows = db::Select(db_, kAttendanceContainer, kind.header)
                        .fields({u"chkmk"_qs})
                        .withRowId()
                        .equals(kind.key, db::Value::character(number))
                        .limit(1)
                        .forUpdate()
                        .rows();
    // Any `chkmk` other than 0 counts as approved.
    for (const db::Row& row : rows)
        found = StoredHeader{row.rowId(), row.value(0).toNumber() != 0};
    if (!rows.ok())
        return rows.error();
    return found;
}

// A signature in the middle of a route writes one date only. For overtime, slot 2 of 3 sets
// `asdate2`; slot 3 sets `asdate3` and also `chksales`, `chkmk` and `chkdate`, which closes the
// document.
db::Status ApprovalStore::sign(db::Transaction& tx, const KindDescriptor& kind, qint64 rowId, const Signature& signature)
{
    db::Update update(db_, kAttendanceContainer, kind.header);
    update.set(kind.date(signature.slot), db::Value::date(signature.date)).row(rowId);
    if (signature.finalApprover)
        update.set(kind.finalApprover, db::Value::character(*signature.finalApprover))
            .set(u"chkmk"_qs, db::Value::integer(1))
            .set(u"chkdate"_qs, db::Value::date(signature.date));
    auto written = update.run(tx);
    return written ? db::Status() : db::Status(written.error());
}

// Marks all lines under the document number, not a single one. The caller must first make sure
// that the kind names a line table. The signer goes into `sender` here, whereas the overtime
// header keeps its final approver in `chksales`.
db::Status ApprovalStore::stampLines(db::Transaction& tx, const KindDescriptor& kind, const QString& number,
                                     const QString& signer, const QDate& date)
{
    auto written = db::Update(db_, kAttendanceContainer, kind.stampedLines)
                       .set(u"chkmk"_qs, db::Value::integer(1))
                       .set(u"chkdate"_qs, db::Value::date(date))
                       .set(u"sender"_qs, db::Value::character(signer))
                       .equals(kind.key, db::Value::character(number))
                       .run(tx);
    return written ? db::Status() : db::Status(written.error());
}

db::Result<std::optional<QString>> ApprovalStore::employeeName(const QString& salesno)
{
    auto name = db::Select(db_, kPersonnelContainer, u"SALES"_qs)
                    .fields({u"salesname"_qs})
                    .equals(u"salesno"_qs, db::Value::character(salesno))
                    .first();
    if (!name)
        return name.error();
    // The outer optional is the row and index 0 its only selected field; no row gives an empty
    // result, not an empty name.
    return *name ? std::optional((**name)[0].toText()) : std::nullopt;
}

db::Result<std::optional<UserRow>> ApprovalStore::userRow(const QString& logno)
{
    // A blank login is answered as not found without a query.
    if (text::trimBlanks(logno).isEmpty())
        return std::optional<UserRow>();
    // The order of this list fixes the positions used below: `salesno` at 0, leave approvers at 1
    // to 5, outside work at 6 to 10, overtime at 11 to 15.
    QStringList fields{u"salesno"_qs};
    for (const char* route : {"rsalesno", "osalesno", "asalesno"})
        for (int k = 1; k <= kSlots; ++k)
            fields << QLatin1String(route) + QString::number(k);
    auto row = db::Select(db_, kAttendanceContainer, u"USERMARK"_qs)
                   .fields(fields)
                   .equals(u"logno"_qs, db::Value::character(logno))
                   .first();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<UserRow>();
    const std::vector<db::Value>& v = **row;
    UserRow user;
    user.salesno = v[0].toText();
    // For k = 0 this reads positions 1, 6 and 11, the first approver of each route. A new field
    // has to go at the end of the list, or these offsets shift.
    for (size_t k = 0; k < size_t(kSlots); ++k) {
        user.leave[k] = v[1 + k].toText();
        user.outside[k] = v[1 + kSlots + k].toText();
        user.overtime[k] = v[1 + 2 * kSlots + k].toText();
    }
    return std::optional(std::move(user));
}

} // namespace deruriro::approvals
