/*
 * Turns a colour number into a colour for Qt's dialog and the choice back into a number; a
 * cancelled dialog yields an invalid colour and so -1.
 */
#include "admin/screens/colour_service.h"

#include "framework/screens/colour_number.h"

#include <QColorDialog>

namespace deruriro::admin {

int DialogColourService::choose(int current, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(framework::colourFromNumber(current), parent);
    return chosen.isValid() ? int(framework::colourNumber(chosen)) : -1;
}

} // namespace deruriro::admin
