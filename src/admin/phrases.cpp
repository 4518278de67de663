/*
 * Numbers a phrase row when its number cell is entered, and returns a default status with nothing
 * written wherever a condition fails.
 */
#include "admin/phrases.h"

#include "platform/text/big5_width.h"

namespace deruriro::admin {

db::Status enterPhraseCell(db::RowSet& rows, int row, int column, framework::ScreenState state)
{
    if (column != 0 || !framework::inputsEditable(state) || row < 0 || row >= rows.rowCount())
        return {};
    const int number = rows.fieldIndex("phraseno");
    if (!text::trimBlanks(rows.valueAt(row, number).toText()).isEmpty())
        return {};
    db::CurrentRowGuard keep(rows);
    rows.goTo(row);
    // `row` counts from 0, so row 0 stores "00001".
    return rows.setValue("phraseno", db::Value::character(u"%1"_qs.arg(row + 1, 5, 10, QChar(u'0'))));
}

} // namespace deruriro::admin
