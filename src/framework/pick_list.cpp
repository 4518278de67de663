/*
 * Reads keys out of a row set and finds the row that typed text leads to. Callers first get the
 * sorted column from the view and pass it to the quick find, which then chooses between a binary
 * search and a circular prefix scan. The scan and the returned key share one text conversion, so
 * what matches is what is handed back.
 */
#include "framework/pick_list.h"

#include "core/field_text.h"
#include "platform/text/big5_collation.h"

namespace deruriro::framework {
namespace {

bool textField(const db::FieldDef& f) { return f.type == db::FieldType::Character || f.type == db::FieldType::Memo; }

QString rowText(const db::RowSet& rows, int position, int field, core::DateFormat format)
{
    const db::FieldDef& def = rows.fields()[size_t(field)].field;
    const db::Value& v = rows.valueAt(position, field);
    return textField(def) ? v.toText() : core::displayText(def, v, format);
}

} // namespace

QString pickKey(const db::RowSet& rows, int field, int position, core::DateFormat format)
{
    if (field < 0 || field >= int(rows.fields().size()) || position < 0 || position >= rows.rowCount())
        return {};
    return rowText(rows, position, field, format);
}

// A chosen row whose key really is "NOSHOW" remains an answer. Trimming serves only the
// comparison; the result goes back with its blanks.
std::optional<QString> pickAnswer(const QString& result, bool chosen)
{
    QStringView trimmed(result);
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    if (!chosen && trimmed == kNoShow)
        return std::nullopt;
    return result;
}

SortedColumn sortedColumn(const db::RowSet& rows, const db::ViewDef* view)
{
    if (!view || view->order.empty())
        return {};
    QString field = view->order.front().field;
    // Drops a table prefix: "t.code" becomes "code", and a name without a point stays whole
    // because indexOf gives -1.
    field = field.mid(field.indexOf(u'.') + 1);
    for (size_t i = 0; i < rows.fields().size(); ++i) {
        const db::ViewField& f = rows.fields()[i];
        if (f.base.name.compare(field, Qt::CaseInsensitive) == 0 && f.field.type == db::FieldType::Character)
            return {int(i), view->order.front().descending};
    }
    return {};
}

int quickFind(const db::RowSet& rows, int field, const QString& typed, int from, const SortedColumn& sorted,
              core::DateFormat format)
{
    const int count = rows.rowCount();
    if (count == 0 || field < 0 || field >= int(rows.fields().size()) || typed.isEmpty())
        return -1;
    // Halving is valid only while the rows stand in the Big5 order that compareBig5 uses; `from`
    // plays no part. For A, C, E and typed "D", C is below, so low becomes 2; E is not, so high
    // becomes 2 and row 2 answers. If every row is below, low reaches count and the answer is -1.
    if (field == sorted.field) {
        // The rows before the answer are those below the typed text in the list's order.
        int low = 0;
        int high = count;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const int c = text::compareBig5(rows.valueAt(middle, field).toText(), typed);
            if (sorted.descending ? c > 0 : c < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return low < count ? low : -1;
    }
    // The starting row is itself tested first. With 5 rows and from 3 the order is 3, 4, 0, 1, 2;
    // a start out of range begins at the top.
    const int start = from >= 0 && from < count ? from : 0;
    for (int i = 0; i < count; ++i) {
        const int position = (start + i) % count;
        if (rowText(rows, position, field, format).startsWith(typed, Qt::CaseInsensitive))
            return position;
    }
    return -1;
}

} // namespace deruriro::framework
