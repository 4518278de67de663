/*
 * Finds rows in an open row set by comparing key fields with given values, and returns a field of
 * the match. The getfldname family and getname share one path: lookup resolves the field names,
 * seekFirst checks the types and scans, and the row set is left on the match, so these calls move
 * the caller's current row. getbfldname scans by itself, can gather several rows or fields into
 * one text and does not move the row set. Names and types are checked before a scan, so such a
 * mistake comes back as an error and not as "not found".
 */
#include "core/field_lookup.h"

#include <QCoreApplication>

#include <array>
#include <span>

namespace deruriro::core {
namespace {

bool isText(db::FieldType t) { return t == db::FieldType::Character || t == db::FieldType::Memo; }
bool isNumber(db::FieldType t) { return t == db::FieldType::Numeric || t == db::FieldType::Integer; }

// Character and Memo match each other, as do Numeric and Integer; every other type matches only
// itself. A Date key against a Character field is therefore refused.
bool sameKind(db::FieldType a, db::FieldType b)
{
    return a == b || (isText(a) && isText(b)) || (isNumber(a) && isNumber(b));
}

db::Error lookupError(const QString& message, const QString& detail)
{
    return {db::ErrorKind::Definition, message, detail};
}

db::Result<int> fieldOf(const db::RowSet& rows, QStringView name)
{
    const int index = rows.fieldIndex(name);
    if (index < 0)
        return lookupError(QCoreApplication::translate("core::field_lookup", "%1 沒有欄位 %2").arg(rows.name(), name), name.toString());
    return index;
}

// Holds a pointer to the caller's value, so a Key must not outlive the lookup call that built it.
struct Key {
    int field;
    const db::Value* value;
};

// Scans from the top; leaves the row set on the found row or at its end.
db::Result<bool> seekFirst(db::RowSet& rows, std::span<const Key> keys)
{
    // Every key is checked before the first row is read, so a wrong type is reported even for an
    // empty row set.
    for (const Key& k : keys) {
        const db::FieldType fieldType = rows.fields()[size_t(k.field)].field.type;
        if (!sameKind(fieldType, k.value->type())) {
            const QString& name = rows.fields()[size_t(k.field)].field.name;
            return lookupError(QCoreApplication::translate("core::field_lookup", "查詢值與欄位 %1 資料型態不符").arg(name), name);
        }
    }
    const int count = rows.rowCount();
    for (int position = 0; position < count; ++position) {
        bool match = true;
        // All keys must agree on the same row, and the first such row wins when there are
        // duplicates.
        for (const Key& k : keys)
            if (db::compare(rows.valueAt(position, k.field), *k.value) != 0) {
                match = false;
                break;
            }
        if (match) {
            rows.goTo(position);
            return true;
        }
    }
    rows.bottom();
    rows.skip(1);
    return false;
}

db::Result<db::Value> lookup(db::RowSet& rows, std::span<const std::pair<QStringView, const db::Value*>> keys,
                             QStringView resultField, bool textWhenMissing)
{
    // The result field is resolved before the search, so a wrong name fails without moving the row
    // set.
    auto result = fieldOf(rows, resultField);
    if (!result)
        return result.error();
    std::vector<Key> resolved;
    for (const auto& [name, value] : keys) {
        auto field = fieldOf(rows, name);
        if (!field)
            return field.error();
        resolved.push_back({*field, value});
    }
    auto found = seekFirst(rows, resolved);
    if (!found)
        return found.error();
    // Reads the current row, which seekFirst has just set to the match.
    if (*found)
        return rows.value(*result);
    // getname asks for empty text whatever the field's type; the getfldname family gets the empty
    // value of the result field's type, so a missing Numeric stays a number.
    return textWhenMissing ? db::Value::character({}) : lookupEmpty(rows.fields()[size_t(*result)].field.type);
}

} // namespace

db::Value lookupEmpty(db::FieldType type)
{
    // Memo, DateTime and General have no case of their own and give empty text.
    switch (type) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer:
    case db::FieldType::Logical:
    case db::FieldType::Date:
    case db::FieldType::Character: return db::Value::empty(type);
    default: return db::Value::character({});
    }
}

db::Result<db::RowSet*> lookupAlias(const db::DataSession& session, QStringView alias)
{
    if (db::RowSet* rows = session.find(alias))
        return rows;
    return lookupError(QCoreApplication::translate("core::field_lookup", "別名 %1 未開啟").arg(alias),
                       alias.toString());
}

// The key value comes first and its field third; getfldname, get2fldname and get3fldname differ
// only in how many keys must match.
db::Result<db::Value> getfldname(const db::Value& value, db::RowSet& rows, QStringView keyField,
                                 QStringView resultField)
{
    const std::array keys{std::pair{keyField, &value}};
    return lookup(rows, keys, resultField, false);
}

db::Result<db::Value> get2fldname(const db::Value& value1, const db::Value& value2, db::RowSet& rows,
                                  QStringView keyField1, QStringView keyField2, QStringView resultField)
{
    const std::array keys{std::pair{keyField1, &value1}, std::pair{keyField2, &value2}};
    return lookup(rows, keys, resultField, false);
}

db::Result<db::Value> get3fldname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                                  db::RowSet& rows, QStringView keyField1, QStringView keyField2,
                                  QStringView keyField3, QStringView resultField)
{
    const std::array keys{std::pair{keyField1, &value1}, std::pair{keyField2, &value2},
                          std::pair{keyField3, &value3}};
    return lookup(rows, keys, resultField, false);
}

db::Result<db::Value> getname(const db::Value& value, db::RowSet& rows, QStringView keyField,
                              QStringView resultField)
{
    const std::array keys{std::pair{keyField, &value}};
    return lookup(rows, keys, resultField, true);
}

// The unnamed parameters are ignored: the search always runs on the alias "sales" by its field
// "salesno", and only the value and the result field come from the caller. It moves the current
// row of "sales", as getname does.
db::Result<db::Value> getseekname(const db::Value& value, const db::DataSession& session, QStringView,
                                  QStringView, QStringView resultField, QStringView)
{
    auto sales = lookupAlias(session, u"sales");
    if (!sales)
        return sales.error();
    return getname(value, **sales, u"salesno", resultField);
}

db::Result<db::Value> getbfldname(const db::Value& key, db::RowSet& rows, QStringView keyField,
                                  QStringView resultFields, QChar resultType, int rowLimit, DateFormat format)
{
    // A blank text key returns here before any name is checked, so it neither matches rows with a
    // blank key nor reports a wrong field.
    if (isText(key.type()) && key.toText().trimmed().isEmpty())
        return db::Value::character({});
    auto keyIndex = fieldOf(rows, keyField);
    if (!keyIndex)
        return keyIndex.error();
    std::vector<int> parts;
    // "name + addr" gives two fields, trimmed around the plus sign. split returns at least one
    // part even for empty text, so parts.front() below has an element.
    for (QStringView part : resultFields.split(u'+')) {
        auto field = fieldOf(rows, part.trimmed());
        if (!field)
            return field.error();
        parts.push_back(*field);
    }
    // A single field may be of any type, since the loop below turns it into text; only a sum is
    // limited to text fields.
    if (parts.size() > 1)
        for (int f : parts)
            if (!isText(rows.fields()[size_t(f)].field.type))
                return lookupError(QCoreApplication::translate("core::field_lookup", "只有文字欄位可以相加(%1)").arg(resultFields),
                                   resultFields.toString());
    const int keyColumn = *keyIndex;
    if (!sameKind(rows.fields()[size_t(keyColumn)].field.type, key.type()))
        return lookupError(QCoreApplication::translate("core::field_lookup", "查詢值與欄位 %1 資料型態不符").arg(keyField),
                           keyField.toString());

    const QChar type = resultType.toUpper();
    // The comma depends on the limit, not on the matches found: with a limit of 5, matches A and B
    // give "A,B," and a lone A gives "A,". With a limit of 1 the result is "A".
    const bool comma = rowLimit > 1;
    QString text;
    std::optional<db::Value> lastNumber;
    int taken = 0;
    const int count = rows.rowCount();
    // Only matching rows count toward the limit; a limit of 0 or less reads none.
    for (int position = 0; position < count && taken < rowLimit; ++position) {
        if (db::compare(rows.valueAt(position, keyColumn), key) != 0)
            continue;
        ++taken;
        if (type == u'N') {
            // Each match replaces the one before, so type N returns the last row taken, and only
            // its first field. With rows 10, 20 and 30 and a limit of 2 that is 20.
            lastNumber = rows.valueAt(position, parts.front());
            continue;
        }
        QString cell;
        for (int f : parts) {
            const db::Value& v = rows.valueAt(position, f);
            switch (v.type()) {
            case db::FieldType::Character:
            case db::FieldType::Memo: cell += v.toText(); break;
            case db::FieldType::Date: cell += formatDate(v.toDate(), format); break;
            case db::FieldType::Numeric:
            // Fifteen significant digits without trailing zeros: 12.50 becomes "12.5". A value of
            // 1e15 or more is written with an exponent.
            case db::FieldType::Integer: cell += QString::number(v.toNumber(), 'g', 15); break;
            case db::FieldType::Logical: cell += v.toBool() ? u".T."_qs : u".F."_qs; break;
            case db::FieldType::DateTime: cell += v.toDateTime().toString(u"yyyyMMddhhmmss"); break;
            case db::FieldType::General: break;
            }
        }
        text += cell;
        if (comma)
            text += u',';
    }
    // Without a match type N gives empty text and not 0, so the caller must be ready for a
    // Character value.
    if (type == u'N')
        return lastNumber ? *lastNumber : db::Value::character({});
    return db::Value::character(text);
}

QString getmemotrim(const QString& text)
{
    QString joined = text;
    // Line breaks are removed with nothing in their place, so "AB", a break and "CD" become
    // "ABCD". They go before the trimming, so blanks beside a break at either end are trimmed too.
    joined.remove(u'\r');
    joined.remove(u'\n');
    qsizetype begin = 0;
    qsizetype end = joined.size();
    // Only the ordinary space is trimmed; tabs and full-width blanks stay.
    while (begin < end && joined[begin] == u' ')
        ++begin;
    while (end > begin && joined[end - 1] == u' ')
        --end;
    return joined.mid(begin, end - begin);
}

} // namespace deruriro::core
