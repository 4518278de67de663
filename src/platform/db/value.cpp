/*
 * Holds one typed field value, compares values, and brings them to the form a field stores. The
 * factories pair each field type with one C++ type in data_, and the accessors check the type tag
 * before reading it. Asking for the wrong kind is a programming error and throws, whereas
 * normalize() reports unsuitable data as an error result. Writers pass values through normalize()
 * before binding them, so its rules on cutting, rounding and blanks decide what a table can hold.
 */
#include "platform/db/value.h"

#include "platform/db/errors.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <cmath>

namespace deruriro::db {
namespace {

bool isText(FieldType t) { return t == FieldType::Character || t == FieldType::Memo; }
bool isNumber(FieldType t) { return t == FieldType::Numeric || t == FieldType::Integer; }

// Marked noreturn so that toNumber() may end with this call and no return value.
[[noreturn]] void wrongAccess(const char* what)
{
    throw std::logic_error(std::string("Value: not a ") + what);
}

// Years outside 1..9999 have no 8-digit form.
bool storableDate(QDate d) { return !d.isValid() || (d.year() >= 1 && d.year() <= 9999); }

// Whether a number already rounded to `decimals` is written in at most `width` characters, its sign
// and decimal point counted: the integer digits left over must hold its whole part ("0" at least).
bool fitsWidth(double rounded, int width, int decimals)
{
    // Width 6 with 2 decimals leaves 3 integer digits, so 999.99 fits and 1000 does not; a minus
    // sign takes one more, so -99.99 fits and -100 does not.
    const int integerDigits = width - (decimals > 0 ? decimals + 1 : 0) - (rounded < 0 ? 1 : 0);
    if (integerDigits < 1)
        return false;
    // Becomes 10 to the power of integerDigits, the first whole number that needs one digit too
    // many.
    double limit = 1;
    for (int i = 0; i < integerDigits; ++i)
        limit *= 10;
    return std::fabs(rounded) < limit;
}

} // namespace

Value Value::character(QString s) { return {FieldType::Character, std::move(s)}; }
Value Value::memo(QString s) { return {FieldType::Memo, std::move(s)}; }
Value Value::numeric(double v) { return {FieldType::Numeric, v}; }
Value Value::integer(qint32 v) { return {FieldType::Integer, v}; }
Value Value::logical(bool v) { return {FieldType::Logical, v}; }
Value Value::date(QDate d) { return {FieldType::Date, d}; }
Value Value::dateTime(QDateTime t) { return {FieldType::DateTime, std::move(t)}; }
Value Value::general(QByteArray bytes) { return {FieldType::General, std::move(bytes)}; }

// Gives the blank of each type, for which isEmpty() is true; blank dates are invalid Qt dates.
Value Value::empty(FieldType type)
{
    switch (type) {
    case FieldType::Character: return character({});
    case FieldType::Memo: return memo({});
    case FieldType::Numeric: return numeric(0);
    case FieldType::Integer: return integer(0);
    case FieldType::Logical: return logical(false);
    case FieldType::Date: return date({});
    case FieldType::DateTime: return dateTime({});
    case FieldType::General: return general({});
    }
    throw std::logic_error("Value::empty: unknown field type");
}

// There is no separate null: a zero or a false that someone entered counts as empty, just like a
// field never filled.
bool Value::isEmpty() const
{
    switch (type_) {
    case FieldType::Character:
    case FieldType::Memo: return text::withoutTrailingBlanks(std::get<QString>(data_)).isEmpty();
    case FieldType::Numeric: return std::get<double>(data_) == 0;
    case FieldType::Integer: return std::get<qint32>(data_) == 0;
    case FieldType::Logical: return !std::get<bool>(data_);
    case FieldType::Date: return !std::get<QDate>(data_).isValid();
    case FieldType::DateTime: return !std::get<QDateTime>(data_).isValid();
    case FieldType::General: return std::get<QByteArray>(data_).isEmpty();
    }
    return false;
}

const QString& Value::toText() const
{
    if (!isText(type_))
        wrongAccess("text");
    return std::get<QString>(data_);
}

double Value::toNumber() const
{
    if (type_ == FieldType::Numeric)
        return std::get<double>(data_);
    // A 32-bit integer converts to double without loss.
    if (type_ == FieldType::Integer)
        return std::get<qint32>(data_);
    wrongAccess("number");
}

qint32 Value::toInteger() const
{
    // Numeric is refused even when it holds a whole number, so no fraction is dropped unnoticed.
    if (type_ != FieldType::Integer)
        wrongAccess("integer");
    return std::get<qint32>(data_);
}

bool Value::toBool() const
{
    if (type_ != FieldType::Logical)
        wrongAccess("logical");
    return std::get<bool>(data_);
}

QDate Value::toDate() const
{
    if (type_ != FieldType::Date)
        wrongAccess("date");
    return std::get<QDate>(data_);
}

QDateTime Value::toDateTime() const
{
    if (type_ != FieldType::DateTime)
        wrongAccess("date and time");
    return std::get<QDateTime>(data_);
}

const QByteArray& Value::toBytes() const
{
    if (type_ != FieldType::General)
        wrongAccess("general field");
    return std::get<QByteArray>(data_);
}

bool operator==(const Value& a, const Value& b)
{
    // Stricter than compare(): Numeric 5 and Integer 5 are unequal here but compare as 0, and
    // Character never equals Memo. The check also guarantees that both sides hold the same C++
    // type below.
    if (a.type_ != b.type_)
        return false;
    if (isText(a.type_))
        return text::withoutTrailingBlanks(std::get<QString>(a.data_))
               == text::withoutTrailingBlanks(std::get<QString>(b.data_));
    return a.data_ == b.data_;
}

int compare(const Value& a, const Value& b)
{
    // Uses only the less-than operator, so one lambda serves numbers, booleans, dates and bytes.
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // Character and Memo mix freely, as do Numeric and Integer below; any other pair of different
    // types throws.
    if (isText(a.type()) && isText(b.type()))
        return text::compareBig5(a.toText(), b.toText());
    if (isNumber(a.type()) && isNumber(b.type()))
        return sign(a.toNumber(), b.toNumber());
    if (a.type() != b.type())
        throw std::logic_error("compare: values of different kinds");
    switch (a.type()) {
    case FieldType::Logical: return sign(a.toBool(), b.toBool());
    case FieldType::Date: return sign(a.toDate(), b.toDate()); // the blank date first
    case FieldType::DateTime: {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        // With a blank on either side only validity is compared: false sorts before true, so the
        // blank comes first, and two blanks are equal.
        if (!x.isValid() || !y.isValid())
            return sign(x.isValid(), y.isValid());
        return sign(x, y);
    }
    case FieldType::General: return sign(a.toBytes(), b.toBytes());
    // Text and numbers have already returned above, so no known type gets here.
    default: break;
    }
    throw std::logic_error("compare: unexpected field type");
}

bool beginsWith(QStringView text, QStringView prefix)
{
    // "AB  " matches "ABC", and a prefix of blanks alone matches every text. The begins_with SQL
    // function drops the prefix's trailing blanks too; change both together or filters in memory
    // and in SQL will disagree.
    return text.startsWith(text::withoutTrailingBlanks(prefix));
}

// normalize() exempts such a field from its width check, so a line number too long for the
// declared width is stored, not refused.
bool isLineNumber(const FieldDef& field)
{
    return field.type == FieldType::Numeric && field.name.compare(kLineNumberField, Qt::CaseInsensitive) == 0;
}

// The result takes the field's type, not the value's: a Memo given to a Character field comes back
// as Character, an Integer given to a Numeric field as Numeric. Text that is too long is cut
// silently, but a number that is too large is an error.
Result<Value> normalize(const FieldDef& field, const Value& value)
{
    switch (field.type) {
    case FieldType::Character: {
        if (!isText(value.type()))
            return errors::wrongType(field.name);
        const QString& s = value.toText();
        // The common case needs no copy: the text already fits and has no trailing blank.
        if ((s.isEmpty() || s.back() != u' ') && text::big5Width(s) <= field.width)
            return Value::character(s);
        // Trims after cutting, because the cut can expose a blank: "AB CD" at width 3 becomes "AB
        // " and then "AB".
        return Value::character(text::trimRight(text::cutToWidth(s, field.width)));
    }
    case FieldType::Memo:
        if (!isText(value.type()))
            return errors::wrongType(field.name);
        // A memo has no width, so it is neither cut nor trimmed.
        return Value::memo(value.toText());
    case FieldType::Numeric: {
        if (!isNumber(value.type()))
            return errors::wrongType(field.name);
        const double v = value.toNumber();
        // Must come before the width check, which a field of width 0 skips: infinity or NaN would
        // pass there.
        if (!std::isfinite(v))
            return errors::badNumber(field.name);
        double rounded = text::roundHalfAway(v, field.decimals);
        // Negative zero equals zero, so this assignment replaces it: -0.004 at 2 decimals is
        // stored as plain 0.
        if (rounded == 0)
            rounded = 0; // no negative zero in storage
        // Tests the rounded number, since rounding can add a digit: 9.96 at width 3 with 1 decimal
        // becomes 10.0 and is refused, though 9.9 fits.
        if (field.width > 0 && !fitsWidth(rounded, field.width, field.decimals)
            && !isLineNumber(field))
            return errors::overflow(field.name);
        return Value::numeric(rounded);
    }
    case FieldType::Integer:
        // Unlike a Numeric field, which takes either kind of number, an Integer field refuses
        // Numeric.
        if (value.type() != FieldType::Integer)
            return errors::wrongType(field.name);
        return value;
    case FieldType::Logical:
        if (value.type() != FieldType::Logical)
            return errors::wrongType(field.name);
        return value;
    case FieldType::Date:
        if (value.type() != FieldType::Date)
            return errors::wrongType(field.name);
        // A blank date passes; only a valid date outside years 1 to 9999 is refused.
        if (!storableDate(value.toDate()))
            return errors::badDate(field.name);
        return value;
    case FieldType::DateTime: {
        if (value.type() != FieldType::DateTime)
            return errors::wrongType(field.name);
        QDateTime t = value.toDateTime();
        // Whatever made it invalid, the value becomes the one standard blank.
        if (!t.isValid())
            return Value::dateTime({});
        if (!storableDate(t.date()))
            return errors::badDate(field.name);
        const QTime time = t.time();
        // Milliseconds are dropped, not rounded: 10:15:30.900 becomes 10:15:30.
        if (time.msec() != 0)
            t.setTime(QTime(time.hour(), time.minute(), time.second()));
        return Value::dateTime(t);
    }
    case FieldType::General:
        if (value.type() != FieldType::General)
            return errors::wrongType(field.name);
        return value;
    }
    // Every listed type returns inside the switch, so only a type value outside the enumeration
    // arrives here.
    return errors::wrongType(field.name);
}

} // namespace deruriro::db
