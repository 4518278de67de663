/*
 * Converts between a field's value and its text, in both directions. displayText chooses the form
 * by the type the value carries, while typedValue chooses a reader by the type of the field. A
 * reader first settles whether the text is well formed, then has db::normalize apply the storage
 * rules to numerics, dates and filled date-times. The small error builders turn a failed step into
 * a BadValue naming the field; a reader returns at its first failure, so later steps may rely on
 * the earlier checks.
 */
#include "core/field_text.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace deruriro::core {
namespace {

using db::FieldType;
using db::Value;

// formatDate's ten places, a blank and hh:mm:ss.
constexpr int kDateTimeWidth = 19;

db::Error refused(const db::FieldDef& field, const QString& message)
{
    return {db::ErrorKind::BadValue, message, field.name};
}

db::Error notANumber(const db::FieldDef& field)
{
    return refused(field, QCoreApplication::translate("core::field_text", "請輸入數字"));
}

// getimk takes the decimals as a single character, hence the clamp to 0 to 9 before adding them to
// '0'. An integer field shows its upper limit, 2147483647, instead of a picture.
db::Error numberTooWide(const db::FieldDef& field)
{
    // The input picture says at a glance what fits: "99999.99".
    const QChar decimals(char16_t(u'0' + std::clamp(field.decimals, 0, 9)));
    const QString picture = field.type == FieldType::Integer ? QString::number(std::numeric_limits<qint32>::max())
                                                             : getimk(field.width, decimals);
    return refused(field, QCoreApplication::translate("core::field_text", "數值超過欄位範圍(%1)").arg(picture));
}

db::Error tooManyDecimals(const db::FieldDef& field)
{
    if (field.decimals <= 0)
        return refused(field, QCoreApplication::translate("core::field_text", "請輸入整數"));
    return refused(field, QCoreApplication::translate("core::field_text", "小數位數不可超過 %1 位").arg(field.decimals));
}

db::Error badDate(const db::FieldDef& field)
{
    return refused(field, QCoreApplication::translate("core::field_text", "日期輸入錯誤"));
}

db::Error badTime(const db::FieldDef& field)
{
    return refused(field, QCoreApplication::translate("core::field_text", "時間輸入錯誤"));
}

// A number as typed: the value and the decimals it really has (trailing zeros do not count, so
// "1.50" has one). nullopt when the text is no plain number.
struct TypedNumber {
    double value = 0;
    int decimals = 0;
};

std::optional<TypedNumber> readNumber(const QString& typed)
{
    const QString t = text::trimBlanks(typed);
    if (t.isEmpty())
        return TypedNumber{};
    static const QRegularExpression plain(u"^[+-]?([0-9]+\\.?([0-9]*)|\\.([0-9]+))$"_qs);
    const QRegularExpressionMatch m = plain.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    // Group 2 holds the decimals when digits precede the point, group 3 those of a text like ".5".
    // For "5." both are empty, so it counts as having no decimals.
    QString fraction = m.hasCaptured(2) ? m.captured(2) : m.captured(3);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A number too large for a double comes back as infinity with ok false. It passes here so that
    // typedNumber can report it as too wide rather than as no number.
    if (!ok && !std::isinf(v))
        return std::nullopt;
    return TypedNumber{v, int(fraction.size())};
}

db::Result<Value> typedNumber(const db::FieldDef& field, const QString& typed)
{
    const std::optional<TypedNumber> n = readNumber(typed);
    if (!n)
        return notANumber(field);
    const int allowed = field.type == FieldType::Integer ? 0 : field.decimals;
    // The count comes from the typed digits, not from the double. With 2 decimals allowed, "1.500"
    // counts 1 and goes on, while "1.505" counts 3 and is refused.
    if (n->decimals > allowed)
        return tooManyDecimals(field);
    if (!std::isfinite(n->value))
        return numberTooWide(field);
    if (field.type == FieldType::Integer) {
        // The range test has to come before the cast, since converting a double outside the qint32
        // range is undefined. The decimals check has already excluded fractions, so the cast drops
        // nothing.
        if (n->value < std::numeric_limits<qint32>::min() || n->value > std::numeric_limits<qint32>::max())
            return numberTooWide(field);
        return Value::integer(static_cast<qint32>(n->value));
    }
    // The width rule is storage's own, so the input refuses exactly what the save would.
    auto stored = db::normalize(field, Value::numeric(n->value));
    if (!stored)
        return numberTooWide(field);
    return stored;
}

db::Result<Value> typedLogical(const db::FieldDef& field, const QString& typed)
{
    // Upper-casing first lets one comparison serve both cases: ".t." becomes ".T.", then its
    // middle character "T".
    QString t = text::trimBlanks(typed).toUpper();
    if (t.size() == 3 && t.startsWith(u'.') && t.endsWith(u'.'))
        t = t.mid(1, 1);
    if (t == u"T" || t == u"Y")
        return Value::logical(true);
    if (t.isEmpty() || t == u"F" || t == u"N")
        return Value::logical(false);
    return refused(field, QCoreApplication::translate("core::field_text", "請輸入 T 或 F"));
}

// What an input mask leaves in an empty date or date-time: its separators and blanks.
bool onlyMask(const QString& typed)
{
    for (const QChar c : typed)
        if (c != u' ' && c != u'.' && c != u'/' && c != u':')
            return false;
    return true;
}

db::Result<Value> typedDate(const db::FieldDef& field, const QString& typed, DateFormat format)
{
    // An empty optional means unreadable text. The blank date is an optional holding an invalid
    // QDate, so it passes this test and goes on to normalize.
    const std::optional<QDate> date = parseDate(typed, format);
    if (!date)
        return badDate(field);
    auto stored = db::normalize(field, Value::date(*date));
    if (!stored)
        return badDate(field); // a Taiwan year past the Western 9999
    return stored;
}

db::Result<Value> typedDateTime(const db::FieldDef& field, const QString& typed, DateFormat format)
{
    // The empty mask must be caught before the split below, because a blank date part is refused
    // there.
    if (onlyMask(typed))
        return Value::dateTime({});
    const QString t = text::trimBlanks(typed);
    const qsizetype blank = t.indexOf(u' ');
    const QString datePart = blank < 0 ? t : t.left(blank);
    // Everything after the first blank is the time; trimming it allows several blanks between date
    // and time.
    const QString timePart = blank < 0 ? QString() : text::trimBlanks(QStringView(t).mid(blank));
    const std::optional<QDate> date = parseDate(datePart, format);
    if (!date || !date->isValid())
        return badDate(field);
    QTime time(0, 0);
    // An empty time part also passes onlyMask, so a date alone, or a date with an unfilled time
    // mask, keeps midnight.
    if (!onlyMask(timePart)) {
        static const QRegularExpression clock(u"^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"_qs);
        const QRegularExpressionMatch m = clock.match(timePart);
        if (!m.hasMatch())
            return badTime(field);
        // The pattern limits only the number of digits, so "25:10" matches and is refused by
        // isValid. "8:05" has no third group and gets 0 seconds.
        time = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.hasCaptured(3) ? m.captured(3).toInt() : 0);
        if (!time.isValid())
            return badTime(field);
    }
    auto stored = db::normalize(field, Value::dateTime(QDateTime(*date, time)));
    if (!stored)
        return badDate(field);
    return stored;
}

} // namespace

// The value's own type selects the branch; the field supplies only the decimals of a numeric, with
// a negative count taken as 0.
QString displayText(const db::FieldDef& field, const db::Value& value, DateFormat format)
{
    switch (value.type()) {
    case FieldType::Character:
    case FieldType::Memo: return value.toText();
    case FieldType::Numeric: return text::formatFixed(value.toNumber(), std::max(field.decimals, 0));
    case FieldType::Integer: return QString::number(value.toInteger());
    case FieldType::Logical: return value.toBool() ? u".T."_qs : u".F."_qs;
    case FieldType::Date: return formatDate(value.toDate(), format);
    case FieldType::DateTime: {
        const QDateTime t = value.toDateTime();
        if (!t.isValid())
            return QString(kDateTimeWidth, u' ');
        return formatDate(t.date(), format) + u' ' + t.time().toString(u"HH:mm:ss"_qs);
    }
    case FieldType::General: break;
    }
    return {};
}

db::Result<db::Value> typedValue(const db::FieldDef& field, const QString& text, DateFormat format)
{
    switch (field.type) {
    case FieldType::Character: {
        // Trailing blanks go before the width is measured, so they cannot cause a refusal. In a
        // field of width 4, two Chinese characters and a blank measure 4 and fit; three characters
        // measure 6 and do not.
        const QString kept = text::trimRight(text);
        if (text::big5Width(kept) > field.width)
            return refused(field, QCoreApplication::translate("core::field_text", "輸入資料超過欄位寬度(%1)").arg(field.width));
        return Value::character(kept);
    }
    case FieldType::Memo: return Value::memo(text);
    case FieldType::Numeric:
    case FieldType::Integer: return typedNumber(field, text);
    case FieldType::Logical: return typedLogical(field, text);
    case FieldType::Date: return typedDate(field, text, format);
    case FieldType::DateTime: return typedDateTime(field, text, format);
    case FieldType::General: break;
    }
    throw std::logic_error("typedValue: field " + field.name.toStdString() + " has no text form");
}

} // namespace deruriro::core
