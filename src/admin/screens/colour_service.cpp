#include "admin/screens/colour_service.h"

#include <QColorDialog>

namespace deruriro::admin {

QColor colourOf(int number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF); }

int colourNumber(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

int DialogColourService::choose(int current, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(colourOf(current), parent);
    return chosen.isValid() ? colourNumber(chosen) : -1;
}

} // namespace deruriro::admin
