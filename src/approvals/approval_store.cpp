#include "approvals/approval_store.h"

#include "platform/text/big5_width.h"

#include <QStringList>

namespace deruriro::approvals {
namespace {

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, u"找不到資料表(%1)"_qs.arg(what), u"No table(%1)"_qs.arg(what), what};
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

db::Result<std::vector<Candidate>> ApprovalStore::candidates(const KindDescriptor& kind, const QString& approver)
{
    const db::TableDef* header = headerTable(kind);
    if (!header)
        return missing(kind.header);
    if (!db_.table(kPersonnelContainer, u"SALES"_qs))
        return missing(u"SALES"_qs);
    // Numbers compare without surrounding blanks; a stored number never ends in one.
    auto wanted = fieldValue(kAttendanceContainer, kind.header, kind.slot(1),
                             db::Value::character(text::trimBlanks(approver)));
    if (!wanted)
        return wanted.error();

    QStringList columns, conditions;
    for (const db::FieldDef& f : header->fields)
        columns << u"h."_qs + db_.quoteName(f.name);
    columns << u"h."_qs + rid(db_);
    // The first employee stored under a slot's number gives its address, as a lookup would.
    for (int k = 1; k <= kSlots; ++k) {
        const QString slot = u"h."_qs + db_.quoteName(kind.slot(k));
        columns << u"COALESCE((SELECT s.email FROM %1 s WHERE s.salesno = %2 ORDER BY s.%3 LIMIT 1), '')"_qs.arg(
            table(kPersonnelContainer, u"SALES"_qs), slot, rid(db_));
        conditions << u"LTRIM(%1) = ?"_qs.arg(slot);
    }
    const QString sql = u"SELECT %1 FROM %2 h WHERE h.chkmk = 0 AND (%3) ORDER BY h.datadate, %4, h.%5"_qs.arg(
        columns.join(u", "), table(kAttendanceContainer, header->name), conditions.join(u" OR "),
        db_.dialect().orderSql(u"h."_qs + db_.quoteName(kind.key), db::FieldType::Character), rid(db_));
    auto stmt = db_.prepare(sql);
    if (!stmt)
        return stmt.error();
    for (int k = 1; k <= kSlots; ++k)
        stmt->bind(k, *wanted);

    std::vector<Candidate> found;
    const int fields = int(header->fields.size());
    for (;;) {
        auto row = stmt->next();
        if (!row)
            return row.error();
        if (!*row)
            break;
        Candidate c;
        c.values.reserve(size_t(fields));
        for (int i = 0; i < fields; ++i)
            c.values.push_back(stmt->value(i, header->fields[size_t(i)].type));
        for (int k = 0; k < kSlots; ++k)
            c.emails[size_t(k)] = stmt->text(fields + 1 + k);
        found.push_back(std::move(c));
    }
    return found;
}

db::Result<std::optional<StoredHeader>> ApprovalStore::findHeader(const KindDescriptor& kind, const QString& number)
{
    auto key = fieldValue(kAttendanceContainer, kind.header, kind.key, db::Value::character(number));
    if (!key)
        return key.error();
    auto stmt = db_.prepare(u"SELECT %1, chkmk FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1%4"_qs.arg(
        rid(db_), table(kAttendanceContainer, kind.header), db_.quoteName(kind.key), db_.dialect().forUpdateSql()));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, *key);
    auto row = stmt->next();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<StoredHeader>();
    return std::optional(StoredHeader{stmt->integer(0), stmt->number(1) != 0});
}

db::Status ApprovalStore::sign(const KindDescriptor& kind, qint64 rowId, const Signature& signature)
{
    std::vector<std::pair<QString, db::Value>> writes{{kind.date(signature.slot), db::Value::date(signature.date)}};
    if (signature.finalApprover) {
        writes.emplace_back(kind.finalApprover, db::Value::character(*signature.finalApprover));
        writes.emplace_back(u"chkmk"_qs, db::Value::integer(1));
        writes.emplace_back(u"chkdate"_qs, db::Value::date(signature.date));
    }
    QStringList sets;
    std::vector<db::Value> values;
    for (const auto& [field, value] : writes) {
        auto v = fieldValue(kAttendanceContainer, kind.header, field, value);
        if (!v)
            return v.error();
        sets << db_.quoteName(field) + u" = ?"_qs;
        values.push_back(std::move(v).value());
    }
    auto stmt = db_.prepare(u"UPDATE %1 SET %2 WHERE %3 = ?"_qs.arg(table(kAttendanceContainer, kind.header),
                                                                   sets.join(u", "), rid(db_)));
    if (!stmt)
        return stmt.error();
    int index = 1;
    for (const db::Value& v : values)
        stmt->bind(index++, v);
    stmt->bindInteger(index, rowId);
    return stmt->run();
}

db::Status ApprovalStore::stampLines(const KindDescriptor& kind, const QString& number, const QString& signer,
                                     const QDate& date)
{
    const QString lines = kind.stampedLines;
    auto approved = fieldValue(kAttendanceContainer, lines, u"chkmk"_qs, db::Value::integer(1));
    auto stamped = fieldValue(kAttendanceContainer, lines, u"chkdate"_qs, db::Value::date(date));
    auto sender = fieldValue(kAttendanceContainer, lines, u"sender"_qs, db::Value::character(signer));
    auto key = fieldValue(kAttendanceContainer, lines, kind.key, db::Value::character(number));
    for (const auto* v : {&approved, &stamped, &sender, &key})
        if (!*v)
            return v->error();
    auto stmt = db_.prepare(u"UPDATE %1 SET chkmk = ?, chkdate = ?, sender = ? WHERE %2 = ?"_qs.arg(
        table(kAttendanceContainer, lines), db_.quoteName(kind.key)));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, *approved).bind(2, *stamped).bind(3, *sender).bind(4, *key);
    return stmt->run();
}

db::Result<std::optional<QString>> ApprovalStore::employeeName(const QString& salesno)
{
    auto key = fieldValue(kPersonnelContainer, u"SALES"_qs, u"salesno"_qs, db::Value::character(salesno));
    if (!key)
        return key.error();
    auto stmt = db_.prepare(u"SELECT salesname FROM %1 WHERE salesno = ? ORDER BY %2 LIMIT 1"_qs.arg(
        table(kPersonnelContainer, u"SALES"_qs), rid(db_)));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, *key);
    auto row = stmt->next();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<QString>();
    return std::optional(stmt->text(0));
}

db::Result<std::optional<UserRow>> ApprovalStore::userRow(const QString& logno)
{
    if (text::trimBlanks(logno).isEmpty())
        return std::optional<UserRow>();
    auto key = fieldValue(kAttendanceContainer, u"USERMARK"_qs, u"logno"_qs, db::Value::character(logno));
    if (!key)
        return key.error();
    QStringList fields{u"salesno"_qs};
    for (const char* route : {"rsalesno", "osalesno", "asalesno"})
        for (int k = 1; k <= kSlots; ++k)
            fields << QLatin1String(route) + QString::number(k);
    auto stmt = db_.prepare(u"SELECT %1 FROM %2 WHERE logno = ? ORDER BY %3 LIMIT 1"_qs.arg(
        fields.join(u", "), table(kAttendanceContainer, u"USERMARK"_qs), rid(db_)));
    if (!stmt)
        return stmt.error();
    stmt->bind(1, *key);
    auto row = stmt->next();
    if (!row)
        return row.error();
    if (!*row)
        return std::optional<UserRow>();
    UserRow user;
    user.salesno = stmt->text(0);
    for (int k = 0; k < kSlots; ++k) {
        user.leave[size_t(k)] = stmt->text(1 + k);
        user.outside[size_t(k)] = stmt->text(1 + kSlots + k);
        user.overtime[size_t(k)] = stmt->text(1 + 2 * kSlots + k);
    }
    return std::optional(std::move(user));
}

} // namespace deruriro::approvals
