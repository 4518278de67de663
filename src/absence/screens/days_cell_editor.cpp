/*
 * Gives a grid column an editor whose validator limits what can be typed.
 */
#include "absence/screens/days_cell_editor.h"

#include "absence/leave_types.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace deruriro::absence {

void setDaysCellEditor(framework::LineGrid& grid, int column, int dayDecimals)
{
    // Captured by value below, so editors opened after this call still have their pattern.
    const QRegularExpression days(daysPattern(dayDecimals));
    grid.setCellEditor(column, [days](QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        box->setValidator(new QRegularExpressionValidator(days, box));
        return box;
    });
}

} // namespace deruriro::absence
