// One field value of any type, and the rules that bring a value to its field before it is stored.
// A Value is never NULL: every type has its empty value (blank text, 0, false, the blank date).
#pragma once
#include "platform/db/result.h"
#include "platform/db/schema_def.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <variant>

namespace deruriro::db {

class Value {
public:
    Value() = default; // blank character text

    static Value character(QString s);
    static Value memo(QString s);
    static Value numeric(double v);
    static Value integer(qint32 v);
    static Value logical(bool v);
    static Value date(QDate d);         // QDate() is the blank date
    static Value dateTime(QDateTime t); // QDateTime() is blank
    static Value general(QByteArray bytes);
    static Value empty(FieldType type);

    FieldType type() const { return type_; }
    bool isEmpty() const;

    // Strict accessors: asking for another type than the value holds is a programming error and
    // throws std::logic_error. toNumber also reads an Integer.
    const QString& toText() const; // Character, Memo
    double toNumber() const;       // Numeric, Integer
    qint32 toInteger() const;
    bool toBool() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    const QByteArray& toBytes() const;

    // Same type and same content; texts equal apart from trailing blanks.
    friend bool operator==(const Value& a, const Value& b);

private:
    using Data = std::variant<QString, double, qint32, bool, QDate, QDateTime, QByteArray>;
    Value(FieldType type, Data data) : type_(type), data_(std::move(data)) {}

    FieldType type_ = FieldType::Character;
    Data data_ = QString();
};

// Order of two values of one kind (texts in Big5 byte order, trailing blanks not counting; numbers,
// dates and times in their natural order): < 0, 0 or > 0. Values of different kinds are a
// programming error (std::logic_error); Numeric and Integer compare as numbers.
int compare(const Value& a, const Value& b);

// The one prefix match of the system, used only where a rule asks for it by name: true when `text`
// starts with `prefix`; the prefix's trailing blanks do not count, so a blank prefix matches all.
bool beginsWith(QStringView text, QStringView prefix);

// The value as its field stores it, or a BadValue error naming the field:
// C cut to `width` Big5 bytes at a character boundary and without trailing blanks; M as given;
// N rounded half away from zero to `decimals` and refused when it does not fit `width` characters
// (sign and decimal point counted), line numbers excepted; an Integer given to an N field is taken as a number;
// D and T within the years 1 to 9999 (T to the second). Any other type mismatch is refused.
Result<Value> normalize(const FieldDef& field, const Value& value);

// A document's line number may outgrow its field's width (an attendance batch has one line per
// employee-day, far past 9999.9): it is stored whole, still rounded to its decimals, and sorts as a
// number, so the lines of a document stay in line order.
inline constexpr const char* kLineNumberField = "line_no";
bool isLineNumber(const FieldDef& field);

} // namespace deruriro::db
