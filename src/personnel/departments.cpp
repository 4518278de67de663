/*
 * Fills in missing day hours; the checks leave the buffer's current row alone, and the row is made
 * current only for the write.
 */
#include "personnel/departments.h"

#include "core/mark_catalogue.h"

namespace deruriro::personnel {

double defaultDayHours(const core::Settings& settings) { return settings.number(core::Mark::HoursPerDay); }

db::Result<bool> enterDepartmentCell(db::RowSet& depts, int position, int column, framework::ScreenState state,
                                     const core::Settings& settings)
{
    if (column != 0 || !framework::inputsEditable(state) || position < 0 || position >= depts.rowCount())
        return false;
    const int hours = depts.fieldIndex("wkhrs");
    if (depts.valueAt(position, hours).toNumber() != 0)
        return false;
    const double typical = defaultDayHours(settings);
    // A setting of 0 would change nothing, so the row is reported as untouched.
    if (typical == 0)
        return false;
    // setValue writes to the current row, so the guard is made before goTo moves it.
    db::CurrentRowGuard keep(depts);
    depts.goTo(position);
    if (db::Status s = depts.setValue(hours, db::Value::numeric(typical)); !s)
        return s.error();
    return true;
}

} // namespace deruriro::personnel
