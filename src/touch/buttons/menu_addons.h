// The two promotions that add lines of other menu items to a touch: the quantity promotion (one
// add-on item, offered once enough plain lines of the touched item are on the order) and the
// combination promotion (partners ticked on its chooser). Each counts only the item's lines that no
// promotion has priced or used, and marks them used ("Y" in `gnote15`) when it adds a line, so an
// offer comes back only with new lines. A failed read ends the touch: what was added stays.
#pragma once
#include "touch/buttons/button_hosts.h"
#include "touch/buttons/menu_second_screen.h"

#include <QDateTime>

#include <functional>

namespace deruriro::touch::buttons {

// What the ordering touch hands both kinds.
struct AddOnTouch {
    RestaurantHost& host;
    posdata::TableRoad& road;
    QString menu;            // the touched item's menu number
    qint64 item = 0;         // and item key
    QString itemName;        // lcMgoodname2
    QDateTime now;
    std::function<db::Result<bool>()> todayIsHoliday;
    double& lastNumber;      // the highest line number given in this touch, raised by each add-on line
    MenuSecondScreen* secondScreen = nullptr; // where each add-on line is shown
};

// The touched item's quantity as the two kinds count it: its lines' `tradeqty` rounded to the
// quantity digits, leaving out "附", "刪", "折", "促" lines and those already used.
double countedQuantity(const db::RowSet& lines, const QString& menu, qint64 item, int quantityDecimals);

// Each answers a failed read, else what it did to the order.
db::Status quantityPromotion(AddOnTouch& touch);
db::Status combinationPromotion(AddOnTouch& touch);

} // namespace deruriro::touch::buttons
