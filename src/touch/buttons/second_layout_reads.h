// The second menu layout's rows on the buttons' read road: the menus shown (`vxmenu` with `showmk`
// 1) and a menu's items (`vxmenui`) as pages, and what a menu item's touch reads: the menu's name,
// the item row, the fixed set-meal components (`vxtstg`), whether the item has flavour sets
// (`vxfset`, the host's own tables only) and the customer's discount. Locally the index columns
// order first and text orders in Big5 byte order; a server orders by the number or the name alone,
// in its own text order. A failure is never taken for a missing row.
#pragma once
#include "touch/buttons/menu_reads.h"

namespace deruriro::touch::buttons {

struct SecondItemRow { // vxmenui
    QString vxmno;
    qint64 pkno = 0;
    QString goodname;
    int goodtype = 0; // 1 with flavours, 2 a set meal
    double saleprice = 0, cost = 0;
    QDate probdate, proedate;
    double proprice = 0;
    int nodismk = 0;
    QString goodno;
    double mebprice = 0;
    int weightmk = 0;
    RowLook look; // vxgcolor, vxgbcolor, vxgfont
};

struct SetMealComponentRow { // vxtstg of a second-layout item
    QString vxmno;
    QString goodname;
    double saleprice = 0;
};

class SecondLayoutReads {
public:
    SecondLayoutReads(posdata::TableRoad& road, bool server) : road_(&road), server_(server) {}

    RowGroup<MenuRow> menus();
    RowGroup<SecondItemRow> items(const QString& menu);
    // `vxmname` of the first menu row of that number, empty when none.
    db::Result<QString> menuName(const QString& menu);
    posdata::Read<SecondItemRow> item(const QString& menu, qint64 item);
    // In the order the road yields them (entry order).
    posdata::ReadAll<SetMealComponentRow> components(const QString& menu, qint64 item);
    db::Result<bool> hasFlavourSets(const QString& menu, qint64 item);
    // `discrate` of the customer, 0 when not there.
    db::Result<double> customerRate(const QString& ctmno);

private:
    posdata::TableRoad* road_;
    bool server_;
};

} // namespace deruriro::touch::buttons
