// `getvxmenui2`, the combination promotion's chooser: the rows of one promotion in their order,
// each a partner menu item with its price, which the guest ticks and whose quantities the guest may
// change. The chooser rewrites `chkmark` and `selqty` in place; the caller reads every row back.
#pragma once
#include <QString>

#include <vector>

namespace deruriro::touch::buttons {

struct CombinationRow {
    QString vxmno2;      // the partner's menu number
    qint64 gpkno2 = 0;   // and item key
    QString goodname2;   // the partner's name, from its menu item
    QString mkdname;     // and its kind's name
    double saleprice = 0; // its menu list price
    double promprice = 0; // the price it joins at (the percentage worked out where none is fixed)
    double promdis = 0;
    int chkmark = 0;     // 1: ticked
    double selqty = 0;   // the quantity, starting at the row's tradeqty2
};

struct CombinationChoice {
    QString mainName; // lcMgoodname2: the touched item's name
    std::vector<CombinationRow> rows;
};

} // namespace deruriro::touch::buttons
