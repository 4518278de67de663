/*
 * Prepares an employee's line views for the save and fills cells as the cursor enters them. The
 * save path runs each view through one routine with its own rule for which lines to drop, while
 * the entry functions check the position and the present value before they write. Edits land
 * directly in the row sets handed in, and a write goes to the current row, so the cursor is moved
 * first.
 */
#include "personnel/employee_lines.h"

#include "core/field_lookup.h"
#include "platform/text/big5_width.h"

#include <functional>

namespace deruriro::personnel {
namespace {

bool blank(const db::Value& v) { return text::trimBlanks(v.toText()).isEmpty(); }

// Deletes the lines `dropped` names, then stamps the rest; the view ends on its first line.
db::Status prepareView(db::RowSet* view, const std::function<bool(const db::RowSet&)>& dropped, const db::Value& salesno,
                       const db::Value& datadate)
{
    if (!view)
        return {};
    // r advances only past a line that is kept. With lines A, B, C and B dropped, r stays 1 after
    // the delete, C is stamped there, and r becomes 2, the new row count, which ends the loop.
    for (int r = 0; r < view->rowCount();) {
        if (!view->goTo(r))
            break;
        if (dropped(*view)) {
            if (db::Status s = view->deleteRow(); !s)
                return s;
            continue; // the next line now stands at r
        }
        if (db::Status s = view->setValue("salesno", salesno); !s)
            return s;
        if (db::Status s = view->setValue("datadate", datadate); !s)
            return s;
        ++r;
    }
    view->top();
    return {};
}

bool unnumbered(const db::RowSet& v) { return v.value("line_no").toNumber() == 0; }

} // namespace

bool recordChanged(const db::RowSet& header, const EmployeeLines& lines)
{
    if (header.hasChanges())
        return true;
    // A null view counts as unchanged, as prepareView also accepts one.
    for (const db::RowSet* rows : {lines.items, lines.employment, lines.family, lines.training, lines.documents})
        if (rows && rows->hasChanges())
            return true;
    return false;
}

db::Status prepareLinesForSave(const EmployeeLines& lines, const QString& salesno, const QDate& datadate)
{
    const db::Value number = db::Value::character(salesno);
    const db::Value date = db::Value::date(datadate);
    // A pay item is judged by its code alone, so one numbered 0 stays if it has a code. A training
    // line goes only when its number and its course are both empty.
    const std::pair<db::RowSet*, std::function<bool(const db::RowSet&)>> steps[] = {
        {lines.items, [](const db::RowSet& v) { return blank(v.value("sitemno")); }},
        {lines.employment, unnumbered},
        {lines.family, unnumbered},
        {lines.training, [](const db::RowSet& v) { return unnumbered(v) && blank(v.value("trplano")); }},
        {lines.documents, unnumbered},
    };
    // The first failure ends the run; views already handled keep their deletions and stamps.
    for (const auto& [view, dropped] : steps)
        if (db::Status s = prepareView(view, dropped, number, date); !s)
            return s;
    return {};
}

bool numberLineOnEntry(db::RowSet& lines, int position)
{
    const int field = lines.fieldIndex("line_no");
    // The bounds must be tested before valueAt reads the row, so the order within this condition
    // matters.
    if (field < 0 || position < 0 || position >= lines.rowCount() || lines.valueAt(position, field).toNumber() != 0)
        return false;
    if (lines.position() != position && !lines.goTo(position))
        return false;
    return lines.setValue(field, db::Value::numeric(position + 1)).ok();
}

db::Result<bool> defaultAmountOnEntry(db::RowSet& items, int position, db::RowSet& sitem)
{
    const int code = items.fieldIndex("sitemno");
    const int amount = items.fieldIndex("payprice");
    if (code < 0 || amount < 0 || position < 0 || position >= items.rowCount())
        return false;
    const db::Value item = items.valueAt(position, code);
    // A typed amount or a blank code ends here, before any lookup in sitem.
    if (items.valueAt(position, amount).toNumber() != 0 || blank(item))
        return false;
    const db::Result<db::Value> price = core::getfldname(item, sitem, u"sitemno", u"payprice");
    if (!price)
        return price.error();
    // A default of 0 would alter nothing, so the row is not written.
    if (price->toNumber() == 0)
        return false;
    if (items.position() != position && !items.goTo(position))
        return false;
    if (db::Status s = items.setValue(amount, *price); !s)
        return s.error();
    return true;
}

} // namespace deruriro::personnel
