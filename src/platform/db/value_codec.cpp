#include "platform/db/value_codec.h"

namespace deruriro::db {
namespace {

// Writes v as exactly `count` digits at `out`; v is known to fit.
void putDigits(char16_t* out, int v, int count)
{
    for (int i = count - 1; i >= 0; --i, v /= 10)
        out[i] = char16_t(u'0' + v % 10);
}

QString dateText(QDate d)
{
    if (!d.isValid())
        return {};
    // Every stored date has a four-digit year; this runs once per date field a batch writes.
    if (d.year() >= 1 && d.year() <= 9999) {
        char16_t text[8];
        putDigits(text, d.year(), 4);
        putDigits(text + 4, d.month(), 2);
        putDigits(text + 6, d.day(), 2);
        return QString(reinterpret_cast<const QChar*>(text), 8);
    }
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

// The stored date form written straight as bytes: a batch binds one per date field and line.
void bindDate(StatementImpl& stmt, int index, QDate d)
{
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) {
        char text[8];
        int v = d.year();
        for (int i = 3; i >= 0; --i, v /= 10)
            text[i] = char('0' + v % 10);
        text[4] = char('0' + d.month() / 10);
        text[5] = char('0' + d.month() % 10);
        text[6] = char('0' + d.day() / 10);
        text[7] = char('0' + d.day() % 10);
        stmt.bindUtf8(index, QByteArrayView(text, 8));
        return;
    }
    stmt.bindText(index, dateText(d));
}

QString dateTimeText(const QDateTime& t)
{
    if (!t.isValid())
        return {};
    const QDate d = t.date();
    const QTime h = t.time();
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", d.year(), d.month(), d.day(), h.hour(), h.minute(),
                             h.second());
}

// Reads `count` digits at `from`; -1 when any is not a digit.
int digits(QByteArrayView s, qsizetype from, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[from + i];
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

QDate parseDate(QByteArrayView s)
{
    if (s.size() < 8)
        return {};
    return QDate(digits(s, 0, 4), digits(s, 4, 2), digits(s, 6, 2)); // invalid parts give an invalid date
}

} // namespace

void bindValue(StatementImpl& stmt, int index, const Value& value)
{
    switch (value.type()) {
    case FieldType::Character:
    case FieldType::Memo: stmt.bindText(index, value.toText()); break;
    case FieldType::Numeric: stmt.bindReal(index, value.toNumber()); break;
    case FieldType::Integer: stmt.bindInteger(index, value.toInteger()); break;
    case FieldType::Logical: stmt.bindInteger(index, value.toBool() ? 1 : 0); break;
    case FieldType::Date: bindDate(stmt, index, value.toDate()); break;
    case FieldType::DateTime: stmt.bindText(index, dateTimeText(value.toDateTime())); break;
    case FieldType::General: stmt.bindBlob(index, value.toBytes()); break;
    }
}

Value readValue(const StatementImpl& stmt, int column, FieldType type)
{
    // A NULL (an aggregate over no rows) reads as empty text, 0 or no bytes: the empty value.
    switch (type) {
    case FieldType::Character: return Value::character(stmt.columnText(column));
    case FieldType::Memo: return Value::memo(stmt.columnText(column));
    case FieldType::Numeric: return Value::numeric(stmt.columnReal(column));
    case FieldType::Integer: return Value::integer(qint32(stmt.columnInteger(column)));
    case FieldType::Logical: return Value::logical(stmt.columnInteger(column) != 0);
    case FieldType::Date: {
        const QDate d = parseDate(stmt.columnUtf8(column));
        return Value::date(d.isValid() ? d : QDate());
    }
    case FieldType::DateTime: {
        const QByteArrayView s = stmt.columnUtf8(column);
        if (s.size() < 14)
            return Value::dateTime({});
        const QDate d = parseDate(s);
        const QTime t(digits(s, 8, 2), digits(s, 10, 2), digits(s, 12, 2));
        return Value::dateTime(d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime());
    }
    case FieldType::General: return Value::general(stmt.columnBlob(column));
    }
    return Value::empty(type);
}

void readValueInto(const StatementImpl& stmt, int column, FieldType type, Value& held)
{
    if ((type == FieldType::Character || type == FieldType::Memo) && held.type() == type
        && QAnyStringView::equal(QUtf8StringView(stmt.columnUtf8(column)), held.toText()))
        return;
    held = readValue(stmt, column, type);
}

} // namespace deruriro::db
