// The buttons of the restaurant's containers as data: the face and properties a fill writes and a
// touch reads. The host's widgets show them (touch/screens); these classes never read a widget.
#pragma once
#include "framework/tile_rules.h"
#include "touch/buttons/button_page.h"

namespace deruriro::touch::buttons {

// `mmenubtn`, a menu of `menuctn`.
struct MenuButton {
    ButtonFace face;
    QString pvxmenuno; // the menu number of its row
};

// `kmenubtn`, a kind of `kindctn`.
struct KindButton {
    ButtonFace face;
    QString pvxmenuno;
    qint64 pvxkno = 0; // the kind key `pkno` of its row
};

// `gmenubtn`, a menu item of `goodctn`; its price text and its touch order the item.
struct GoodsButton {
    ButtonFace face;
    QString pvxmenuno;
    qint64 pvxkno = 0;
    qint64 pvxgno = 0; // the item key `pkno` of its row
    QString pgoodno, pgoodname;
    double pprice = 0;
    qint64 noteColour = 0;  // gnote.DisabledForeColor
    qint64 priceColour = 0; // gprice.DisabledForeColor
};

// `gmenubtno` and `gmenubtnp`, an option or set-meal group of `menuctno` or `menuctnp`.
struct GroupButton {
    ButtonFace face;
    QString pvxgsno;   // the group code `gtstno`
    double pprice = 0; // 0, not shown
    qint64 pvxkno = 0;
    QString pvxmenuno; // option groups only
};

// `gmenubtns`, a size, option item or set-meal item: `item` holds its face, `ppkno` (key),
// `pprice` (price), `pmode` (mode: 0 size, 1 option, 2 set meal), `pselect` (selected) and `pqty`
// (quantity); its refresh writes the two texts.
struct ChoiceButton {
    framework::ItemButton item;
    QString pgoodno, pgoodname; // carried
    QString priceText;          // gprice
    QString noteText;           // gnote
};

} // namespace deruriro::touch::buttons
