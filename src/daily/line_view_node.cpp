/*
 * Gives a script a cursor over the rows a row set shows: four built-in names tell or move the
 * position, and other names are fields of the current row. Reading turns a stored value into a
 * text, number or logical; writing goes the other way through a type check, then into the row set,
 * and leaves the earlier value in a journal. Reads and writes share the row set's own position, so
 * assigning `recno` decides which row the next field access meets. undo() works from the journal
 * and the set of rows that were clean when first changed.
 */
#include "daily/line_view_node.h"

#include <cmath>

namespace deruriro::daily {
namespace {

const QString kRecCount = u"reccount"_qs;
const QString kRecNo = u"recno"_qs;
const QString kEof = u"eof"_qs;
const QString kBof = u"bof"_qs;

bool named(const QString& name, const QString& wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// An empty or invalid date gives an empty text rather than an invalid variant, so a program can go
// on treating it as text; 15 March 2024 gives "20240315".
QVariant scriptValue(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Character:
    case db::FieldType::Memo: return v.toText();
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString();
    case db::FieldType::DateTime: return v.isEmpty() ? QString() : QVariant(v.toDateTime().toString(u"yyyyMMddhhmmss"));
    case db::FieldType::General: break;
    }
    return {};
}

// The value a program's text, number or logical stands for in a field; nothing when it cannot.
std::optional<db::Value> fieldValue(const db::FieldDef& field, const QVariant& v)
{
    // Types are matched strictly, with no conversion: the text "5" is refused for a numeric field,
    // and the number 1 for a logical one.
    const bool isText = v.typeId() == QMetaType::QString;
    const bool isNumber = v.typeId() == QMetaType::Double;
    switch (field.type) {
    case db::FieldType::Character:
        if (isText)
            return db::Value::character(v.toString());
        break;
    case db::FieldType::Memo:
        if (isText)
            return db::Value::memo(v.toString());
        break;
    case db::FieldType::Numeric:
        if (isNumber)
            return db::Value::numeric(v.toDouble());
        break;
    case db::FieldType::Integer:
        // Nothing is rounded: 12.0 is stored as 12, 12.5 is refused. The bound is tested before
        // the cast because a double outside the int range has no defined conversion to qint32.
        if (isNumber && std::trunc(v.toDouble()) == v.toDouble() && std::abs(v.toDouble()) < 2147483648.0)
            return db::Value::integer(qint32(v.toDouble()));
        break;
    case db::FieldType::Logical:
        if (v.typeId() == QMetaType::Bool)
            return db::Value::logical(v.toBool());
        break;
    case db::FieldType::Date:
        if (isText) {
            // Blank text clears the date. Otherwise eight characters forming a real day are
            // needed: "20240229" passes, "20230229" does not.
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return db::Value::date(QDate());
            const QDate d = QDate::fromString(t, u"yyyyMMdd");
            if (d.isValid() && t.size() == 8)
                return db::Value::date(d);
        }
        break;
    case db::FieldType::DateTime:
    case db::FieldType::General: break;
    }
    return std::nullopt;
}

} // namespace

LineViewNode::LineViewNode(db::RowSet& rows, QString alias) : rows_(rows), alias_(std::move(alias)) {}

// The first match wins, whatever the case, and -1 means no such field. Callers test the built-in
// names first, so a field called `recno` could not be reached.
int LineViewNode::fieldNamed(const QString& name) const
{
    const auto& fields = rows_.fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (named(fields[i].field.name, name))
            return int(i);
    return -1;
}

QStringList LineViewNode::propertyNames() const
{
    QStringList names{kRecCount, kRecNo, kEof, kBof};
    for (const db::ViewField& f : rows_.fields())
        if (f.field.type != db::FieldType::General)
            names << f.field.name;
    return names;
}

std::optional<QVariant> LineViewNode::property(const QString& name) const
{
    if (named(name, kRecCount))
        return QVariant(double(rows_.rowCount()));
    // With three rows, position 0 gives 1, past the end gives 4, and a position of -1 gives 0.
    if (named(name, kRecNo)) {
        if (rows_.eof())
            return QVariant(double(rows_.rowCount() + 1));
        return QVariant(double(std::max(0, rows_.position() + 1)));
    }
    if (named(name, kEof))
        return QVariant(rows_.eof() || rows_.rowCount() == 0);
    if (named(name, kBof))
        return QVariant(rows_.bof() || rows_.rowCount() == 0);
    const int f = fieldNamed(name);
    if (f < 0 || rows_.fields()[size_t(f)].field.type == db::FieldType::General)
        return std::nullopt;
    return scriptValue(rows_.value(f));
}

void LineViewNode::moveTo(double recno)
{
    // Compared as a double: a number past the int range has no int to become.
    const double n = std::floor(recno);
    // The fraction is dropped, so 2.7 goes to the second row, position 1. In an empty view 1
    // already counts as past the end.
    if (n >= 1 && n <= rows_.rowCount()) {
        rows_.goTo(int(n) - 1);
    } else if (n > rows_.rowCount()) {
        rows_.bottom();
        rows_.skip(1);
    } else {
        rows_.top();
        rows_.skip(-1);
    }
}

script::SetResult LineViewNode::setProperty(const QString& name, const QVariant& value)
{
    if (named(name, kRecNo)) {
        // NaN and the infinities stop here; in moveTo a NaN would fail both comparisons and land
        // before the first row.
        if (value.typeId() != QMetaType::Double || !std::isfinite(value.toDouble()))
            return script::SetResult::Refused;
        moveTo(value.toDouble());
        return script::SetResult::Done;
    }
    if (named(name, kRecCount) || named(name, kEof) || named(name, kBof))
        return script::SetResult::Refused;
    const int f = fieldNamed(name);
    if (f < 0)
        return script::SetResult::NoSuchProperty;
    const int position = rows_.position();
    if (position < 0)
        return script::SetResult::Refused;
    const std::optional<db::Value> v = fieldValue(rows_.fields()[size_t(f)].field, value);
    if (!v)
        return script::SetResult::Refused;
    // Value and state are taken before setValue, which overwrites the one and may alter the other.
    const db::Value before = rows_.value(f);
    const bool wasClean = rows_.state() == db::RowState::Clean;
    if (!rows_.setValue(f, *v))
        return script::SetResult::Refused;
    // Compares what the row set holds now, not what was passed in: an assignment that leaves the
    // value as it was is not journalled, and changed() is unaffected.
    if (rows_.value(f) == before)
        return script::SetResult::Done;
    if (wasClean)
        cleanBefore_.insert(position);
    journal_.push_back({position, f, before});
    return script::SetResult::Done;
}

void LineViewNode::undo()
{
    // Goes backwards so that a field changed twice ends on its first value: 8, then 7.5, then 6
    // returns through 7.5 to 8. Rows in cleanBefore_ are skipped because the next loop reverts
    // them whole.
    for (auto change = journal_.rbegin(); change != journal_.rend(); ++change) {
        if (cleanBefore_.count(change->position) || !rows_.goTo(change->position))
            continue;
        (void)rows_.setValue(change->field, change->before);
    }
    for (const int position : cleanBefore_)
        if (rows_.goTo(position))
            rows_.revertCurrentRow();
    // Emptied so that a second undo() does nothing and changed() answers false.
    journal_.clear();
    cleanBefore_.clear();
}

} // namespace deruriro::daily
