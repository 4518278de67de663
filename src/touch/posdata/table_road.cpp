/*
 * Reads rows by key from either of two places behind one interface, so that callers name local
 * tables and fields and need not know where the rows come from. The local road uses the database
 * layer's own selects and keeps prepared reads for single-key lookups; the server road writes SQL
 * from the table definitions, sends it through the pass-through and checks each cell of the
 * answer. Both hand back `FieldValues`, whose values stand in the order of the definition's
 * fields. Bad table or key names and failed reads come back as errors, while asking a row for an
 * unknown field throws.
 */
#include "touch/posdata/table_road.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "touch/posdata/pos_schema.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace deruriro::touch::posdata {
namespace {

// Letter case is ignored, as callers write names in either case. The pointer leads into
// `table.fields` and holds only while that definition stands unchanged; null means no such field.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (name.compare(f.name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The error for a name the definitions don't hold, a caller's mistake rather than a failed read.
// `what` is "table" or "table.field", and goes both into the translated message and, bare, into
// the error's detail.
db::Error undescribed(const QString& what)
{
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("touch::table_road", "沒有定義的資料表或欄位(%1)").arg(what), what};
}

// -- the host's container

class LocalRoad final : public TableRoad {
public:
    LocalRoad(db::Database& db, QString container) : db_(db), container_(std::move(container)) {}

    db::Result<std::optional<FieldValues>> first(const QString& table, const std::vector<KeyTerm>& keys,
                                                 const RowOrder& order) override
    {
        const db::TableDef* def = db_.table(container_, table);
        if (!def)
            return undescribed(table);
        // A lookup by one key without an order takes the prepared read, which is reused from call
        // to call. Other lookups build a select each time.
        if (keys.size() == 1 && order.field.isEmpty())
            return keyed(*def, keys.front());
        db::Select select = selectOf(table, keys, order);
        db::Result<std::optional<std::vector<db::Value>>> row = select.first();
        if (!row)
            return row.error();
        // No row is a successful result holding an empty optional; callers must test the result
        // first and the optional second.
        if (!*row)
            return std::optional<FieldValues>();
        return std::optional<FieldValues>(FieldValues(*def, std::move(**row)));
    }

    db::Result<std::vector<FieldValues>> all(const QString& table, const std::vector<KeyTerm>& keys,
                                             const RowOrder& order) override
    {
        // Limit 0 means no limit in `read`.
        return read(table, keys, order, 0);
    }

    db::Result<std::vector<FieldValues>> firstRows(const QString& table, const std::vector<KeyTerm>& keys,
                                                   const RowOrder& order, int limit) override
    {
        // Answered here because `read` takes 0 as "no limit": passing it on would return the whole
        // table instead of nothing.
        if (limit <= 0)
            return std::vector<FieldValues>();
        return read(table, keys, order, limit);
    }

    db::Result<int> count(const QString& table, const std::vector<KeyTerm>& keys, const QString& field) override
    {
        const db::TableDef* def = db_.table(container_, table);
        if (!def)
            return undescribed(table);
        // The select below doesn't use the field, but a wrong name must fail here just as it does
        // on the server road.
        if (!fieldOf(*def, field))
            return undescribed(table + u'.' + field);
        // Every stored field holds a value, so the rows are the field's values.
        db::Result<qint64> n = selectOf(table, keys, {}).count();
        if (!n)
            return n.error();
        return int(*n);
    }

    // The host's container has no `goods2`: the quantity breaks stand in the goods row itself.
    bool breaksApart() const override { return false; }

private:
    // Shared by the row reads and the count, so both apply the same keys. `order.then` is added
    // after `order.field` and so only decides between rows equal in the first.
    db::Select selectOf(const QString& table, const std::vector<KeyTerm>& keys, const RowOrder& order) const
    {
        db::Select select(db_, container_, table);
        for (const KeyTerm& k : keys)
            select.equals(k.field, k.value);
        if (!order.field.isEmpty())
            select.orderBy(order.field, order.descending);
        if (!order.then.isEmpty())
            select.orderBy(order.then);
        return select;
    }

    db::Result<std::vector<FieldValues>> read(const QString& table, const std::vector<KeyTerm>& keys,
                                              const RowOrder& order, int limit) const
    {
        const db::TableDef* def = db_.table(container_, table);
        if (!def)
            return undescribed(table);
        db::Select select = selectOf(table, keys, order);
        if (limit > 0)
            select.limit(limit);
        std::vector<FieldValues> out;
        db::Rows rows = select.rows();
        for (const db::Row& row : rows)
            out.emplace_back(*def, row.values());
        // A failure part-way ends the loop just as the last row does. Only this test tells them
        // apart, and it drops the rows gathered so far, so a partial list is not taken for a full
        // one.
        if (!rows.ok())
            return rows.error();
        return out;
    }

    db::Result<std::optional<FieldValues>> keyed(const db::TableDef& def, const KeyTerm& key)
    {
        // Lower case makes one entry of different spellings: "GOODS" with "GoodNo" and "goods"
        // with "goodno" both give "goods.goodno".
        const QString name = def.name.toLower() + u'.' + key.field.toLower();
        auto it = reads_.find(name);
        if (it == reads_.end()) {
            db::Result<db::KeyedRead> prepared = db::KeyedRead::prepare(db_, container_, def.name, key.field, {});
            // A failed preparation is not stored, so the next lookup of the same field tries
            // again.
            if (!prepared)
                return prepared.error();
            it = reads_.emplace(name, std::move(prepared).value()).first;
        }
        db::Result<std::optional<std::vector<db::Value>>> row = it->second.find(key.value);
        if (!row)
            return row.error();
        if (!*row)
            return std::optional<FieldValues>();
        return std::optional<FieldValues>(FieldValues(def, std::move(**row)));
    }

    db::Database& db_;
    QString container_;
    // Filled on demand and not emptied: one prepared read for each table and field looked up by a
    // single key. They are prepared on `db_`, so the database has to outlive the road.
    std::map<QString, db::KeyedRead> reads_; // by "table.field"
};

// -- the server

db::Error unreadableAnswer(const QString& what)
{
    // An answer that arrived but doesn't fit the definition. Its kind is Engine, which sets it
    // apart from the Definition error of `undescribed`.
    return {db::ErrorKind::Engine, QCoreApplication::translate("touch::table_road", "伺服器的回覆無法讀取(%1)").arg(what),
            what};
}

// A cell of the server's answer in its field's kind: NULL is the empty value; a date may come as
// the stored text "YYYYMMDD" or as a date; text loses its trailing blanks as a stored text does.
db::Result<db::Value> cellValue(const db::FieldDef& field, const core::SqlCell& cell)
{
    if (!cell)
        return db::Value::empty(field.type);
    const db::Value& v = *cell;
    switch (field.type) {
    case db::FieldType::Character:
    case db::FieldType::Memo:
        // Character and memo stand for each other here, since a server may report either for a
        // text column; both come out as a character value.
        if (v.type() == db::FieldType::Character || v.type() == db::FieldType::Memo)
            return db::Value::character(text::trimRight(v.toText()));
        break;
    case db::FieldType::Numeric:
        if (v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer)
            return db::Value::numeric(v.toNumber());
        break;
    case db::FieldType::Integer:
        // The conversion drops any fraction: 3.7 becomes 3.
        if (v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer)
            return db::Value::integer(qint32(v.toNumber()));
        break;
    case db::FieldType::Logical:
        if (v.type() == db::FieldType::Logical)
            return v;
        // A flag may come as a number: 0 is false, any other value true.
        if (v.type() == db::FieldType::Integer || v.type() == db::FieldType::Numeric)
            return db::Value::logical(v.toNumber() != 0);
        break;
    case db::FieldType::Date:
        if (v.type() == db::FieldType::Date)
            return v;
        if (v.type() == db::FieldType::Character) {
            const QString stored = v.toText().trimmed();
            // Blank text is a valid answer meaning "no date". Text that is no calendar day is not:
            // "20240229" gives a date, but "20240230" falls through to the error below, so a
            // damaged date is not mistaken for a blank one.
            if (stored.isEmpty())
                return db::Value::date(QDate());
            const QDate d = QDate::fromString(stored, u"yyyyMMdd");
            if (d.isValid())
                return db::Value::date(d);
        }
        break;
    case db::FieldType::DateTime:
        if (v.type() == db::FieldType::DateTime)
            return v;
        break;
    case db::FieldType::General:
        if (v.type() == db::FieldType::General)
            return v;
        break;
    }
    // Reached by each kind of cell its field can't take. The read fails with the field's name
    // instead of putting an empty value in its place.
    return unreadableAnswer(field.name);
}

class ServerRoad final : public TableRoad {
public:
    ServerRoad(core::SqlPassThrough& sql, int connection) : sql_(sql), connection_(connection) {}

    db::Result<std::optional<FieldValues>> first(const QString& table, const std::vector<KeyTerm>& keys,
                                                 const RowOrder& order) override
    {
        // `read` always sorts by the row id last, so the single row asked for is the first in
        // entry order among equals.
        db::Result<std::vector<FieldValues>> rows = read(table, keys, order, 1);
        if (!rows)
            return rows.error();
        if (rows->empty())
            return std::optional<FieldValues>();
        return std::optional<FieldValues>(std::move(rows->front()));
    }

    db::Result<std::vector<FieldValues>> all(const QString& table, const std::vector<KeyTerm>& keys,
                                             const RowOrder& order) override
    {
        return read(table, keys, order, 0);
    }

    db::Result<std::vector<FieldValues>> firstRows(const QString& table, const std::vector<KeyTerm>& keys,
                                                   const RowOrder& order, int limit) override
    {
        // As on the local road, 0 or less must not reach `read`, where it would lift the limit.
        if (limit <= 0)
            return std::vector<FieldValues>();
        return read(table, keys, order, limit);
    }

    db::Result<int> count(const QString& table, const std::vector<KeyTerm>& keys, const QString& field) override
    {
        const db::TableDef* def = described(table);
        if (!def)
            return undescribed(table);
        const db::FieldDef* counted = fieldOf(*def, field);
        if (!counted)
            return undescribed(table + u'.' + field);
        // `conditionsOf` fills this in the order of its `?` marks, and the query has to get it
        // unchanged.
        std::vector<db::Value> parameters;
        db::Result<QString> where = conditionsOf(*def, table, keys, parameters);
        if (!where)
            return where.error();
        // Counting `goodno` in `goods` by `kindno` gives "SELECT count(goodno) AS n FROM zq_goods
        // WHERE kindno = ?". In SQL, count over a column leaves out its NULLs. Names come from the
        // definition, while key values travel only as parameters.
        const QString sql = u"SELECT count(%1) AS n FROM %2%3"_qs.arg(counted->name.toLower(), def->name, *where);
        db::Result<core::SqlAnswer> answer = sql_.query(sql, parameters, connection_);
        if (!answer)
            return answer.error();
        // A count answers with exactly one row even when nothing matches, so no row, several rows
        // or a NULL is a broken answer and must not be read as zero.
        if (!answer->hasResultSet || answer->rows.size() != 1 || answer->rows.front().empty()
            || !answer->rows.front().front())
            return unreadableAnswer(def->name);
        const db::Value& n = *answer->rows.front().front();
        if (n.type() != db::FieldType::Numeric && n.type() != db::FieldType::Integer)
            return unreadableAnswer(def->name);
        return int(n.toNumber());
    }

    // A server keeps the quantity breaks in a table of their own, `zq_goods2`.
    bool breaksApart() const override { return true; }

private:
    // Goes from the local name to the server name to its definition: `goods` leads to `zq_goods`.
    // An unknown table and one kept locally only, such as `opitem`, both give null, which callers
    // turn into a Definition error.
    static const db::TableDef* described(const QString& table)
    {
        const QString name = serverTableName(table);
        return name.isEmpty() ? nullptr : serverSchema().table(name);
    }

    // " WHERE ..." over the keys (empty without keys), their values appended to `parameters`.
    static db::Result<QString> conditionsOf(const db::TableDef& def, const QString& table,
                                            const std::vector<KeyTerm>& keys, std::vector<db::Value>& parameters)
    {
        QStringList conditions;
        for (const KeyTerm& k : keys) {
            const db::FieldDef* f = fieldOf(def, k.field);
            if (!f)
                return undescribed(table + u'.' + k.field);
            // The server compares plain text: the key goes as a stored text would stand.
            db::Result<db::Value> stored = db::normalize(*f, k.value);
            if (!stored)
                return stored.error();
            // Each pass adds one condition and one parameter, which keeps the n-th `?` paired with
            // the n-th value.
            conditions << f->name.toLower() + u" = ?"_qs;
            // A server keeps its dates as yyyymmdd text, which a date column reads as well.
            if (f->type == db::FieldType::Date)
                parameters.push_back(db::Value::character(stored->toDate().isValid() ? stored->toDate().toString(u"yyyyMMdd")
                                                                                     : QString()));
            else
                parameters.push_back(*stored);
        }
        // Without keys there is no WHERE at all, and the statement covers the whole table.
        return conditions.isEmpty() ? QString() : u" WHERE "_qs + conditions.join(u" AND "_qs);
    }

    // The one place where row statements are built and their answers turned into `FieldValues`.
    // Names in the keys and the order are looked up in the definition before anything is sent, so
    // a wrong one fails without reaching the server.
    db::Result<std::vector<FieldValues>> read(const QString& table, const std::vector<KeyTerm>& keys,
                                              const RowOrder& order, int limit)
    {
        const db::TableDef* def = described(table);
        if (!def)
            return undescribed(table);
        QStringList columns;
        for (const db::FieldDef& f : def->fields)
            columns << f.name.toLower();
        std::vector<db::Value> parameters;
        db::Result<QString> where = conditionsOf(*def, table, keys, parameters);
        if (!where)
            return where.error();
        QString sql = u"SELECT %1 FROM %2"_qs.arg(columns.join(u", "_qs), def->name) + *where;
        QStringList terms;
        if (!order.field.isEmpty()) {
            const db::FieldDef* f = fieldOf(*def, order.field);
            if (!f)
                return undescribed(table + u'.' + order.field);
            terms << f->name.toLower() + (order.descending ? u" DESC"_qs : QString());
        }
        if (!order.then.isEmpty()) {
            const db::FieldDef* f = fieldOf(*def, order.then);
            if (!f)
                return undescribed(table + u'.' + order.then);
            terms << f->name.toLower();
        }
        // The row id closes every order. Without it the server could return equal rows in any
        // sequence, and a LIMIT of 1 could pick a different row from one call to the next.
        terms << QLatin1String(db::kRowIdColumn);
        sql += u" ORDER BY "_qs + terms.join(u", "_qs);
        if (limit > 0)
            sql += u" LIMIT %1"_qs.arg(limit);

        db::Result<core::SqlAnswer> answer = sql_.query(sql, parameters, connection_);
        if (!answer)
            return answer.error();
        if (!answer->hasResultSet)
            return unreadableAnswer(def->name);
        // Maps each field's place in the definition to its column in the answer, found by name.
        // For fields a, b and an answer with columns b, a it holds 1, 0. A field the answer lacks
        // fails the read even when there are no rows.
        std::vector<int> at;
        for (const db::FieldDef& f : def->fields) {
            const int column = answer->columnIndex(f.name);
            if (column < 0)
                return unreadableAnswer(def->name + u'.' + f.name);
            at.push_back(column);
        }
        std::vector<FieldValues> out;
        for (const std::vector<core::SqlCell>& cells : answer->rows) {
            std::vector<db::Value> values;
            for (size_t i = 0; i < def->fields.size(); ++i) {
                const size_t column = size_t(at[i]);
                // A row may be shorter than the column list; this stops the read before an index
                // past its end.
                if (column >= cells.size())
                    return unreadableAnswer(def->name + u'.' + def->fields[i].name);
                db::Result<db::Value> v = cellValue(def->fields[i], cells[column]);
                // One unreadable cell fails the whole read, so callers never get a list with rows
                // left out.
                if (!v)
                    return v.error();
                values.push_back(std::move(v).value());
            }
            // The values were gathered in definition order, which `FieldValues::value` counts on
            // when it uses a field's index for its value.
            out.emplace_back(*def, std::move(values));
        }
        return out;
    }

    core::SqlPassThrough& sql_;
    int connection_;
};

} // namespace

// A field's position in the definition is also its value's position. The row refers to its
// definition by pointer, so the definition must outlive it. An unknown name is a programming
// mistake and throws, unlike a missing row or a failed read.
const db::Value& FieldValues::value(QStringView field) const
{
    for (size_t i = 0; i < table_->fields.size(); ++i)
        if (field.compare(table_->fields[i].name, Qt::CaseInsensitive) == 0)
            return values_.at(i);
    throw std::logic_error("no field " + field.toString().toStdString() + " in " + table_->name.toStdString());
}

// A field of another kind gives an empty text rather than an error, so a wrong accessor looks like
// a blank field. Only an unknown name throws; `number` and `date` behave the same way.
QString FieldValues::text(QStringView field) const
{
    const db::Value& v = value(field);
    return v.type() == db::FieldType::Character || v.type() == db::FieldType::Memo ? text::trimRight(v.toText())
                                                                                    : QString();
}

double FieldValues::number(QStringView field) const
{
    const db::Value& v = value(field);
    return v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer ? v.toNumber() : 0.0;
}

// Cuts towards zero without rounding: 2.9 gives 2 and -2.9 gives -2.
int FieldValues::whole(QStringView field) const { return int(number(field)); }

// An invalid date stands both for a blank date and for a field that is not a date.
QDate FieldValues::date(QStringView field) const
{
    const db::Value& v = value(field);
    return v.type() == db::FieldType::Date ? v.toDate() : QDate();
}

// The road keeps a reference to `db` and doesn't own it; the caller has to keep the database alive
// longer than the road.
std::unique_ptr<TableRoad> localRoad(db::Database& db, const QString& container)
{
    return std::make_unique<LocalRoad>(db, container);
}

// `sql` is held by reference too and must outlive the road; `connection` is handed to it with each
// query.
std::unique_ptr<TableRoad> serverRoad(core::SqlPassThrough& sql, int connection)
{
    return std::make_unique<ServerRoad>(sql, connection);
}

} // namespace deruriro::touch::posdata
