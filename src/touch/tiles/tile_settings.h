// What each touch-screen tile class reads of its host's settings, as one map per class. The host
// hands in its own settings (the point-of-sale program's, never the attendance program's), and the
// same position means different things to different classes (1:328 "0" is the standard cost at
// `thobj` and `thobjs`, "1" at `thobjpr`; 3:91 is a switch at `thobj` and a font size at `thobjmt`
// and `thobjmp`; 6:377 the display layout at `thobjs` and the after-touch action at `thobjpr`), so
// each map says what its class makes of them.
#pragma once
#include "core/settings.h"
#include "touch/tiles/display_sites.h"

#include <QChar>

namespace deruriro::touch::tiles {

// The scale of the weighed goods: read when weighing is on and the scale in use.
struct ScaleChoice {
    bool weighing = false; // the goods' weight mark and tare are read
    bool read = false;     // the scale is read for them
    int kind = 0;          // the number handed to the scale's read
    int tries = 1;         // reads per touch, 0 counting as 1
};

struct BarcodeParts {
    int goodsStart = 0, goodsLength = 0, priceStart = 0, priceLength = 0, remarkStart = 0, remarkLength = 0;
};

// `thobj`, the goods tile of the local tables.
struct ThobjSettings {
    bool dealerPricesOff = false;  // 1:274 "0"
    bool standardCost = false;     // 1:328 "0": the line cost is `scost`
    QChar priceMode = u' ';        // 3:133, "0" to "5"
    bool combinationBarcode = false; // 5:206
    BarcodeParts barcode;          // 5:207(2) .. 5:217(2)
    ScaleChoice scale;             // 0:172, 0:173, 0:174(2), 0:177(2)
    bool raiseLine = false;        // 9:393
    bool safetyStockWarning = false; // 9:397
    bool quantityBreaks = false;   // 9:392
    bool expandComponents = false; // 7:84
    bool timedPromotions = false;  // 9:299
    bool quantityPromotions = false; // 9:300
    bool promotionsOverridePreset = false; // a:241 "0"
    bool secondScreen = false;     // 6:208 other than "0"
    bool secondScreenLines = false; // 6:208 "1" and 6:308 "1"
    bool invoiceByTaxFlags = false; // 5:394 "!"
    DisplayChoice display;         // on: 6:208 "0" and 3:91 "1" or above; 6:381, 6:380, 6:382(2), 0:171
    bool lineEdit = false;         // 7:255
};

// `thobjs`, the goods tile of the server's tables.
struct ThobjsSettings {
    bool dealerPricesOff = false;  // 1:274 "0"
    bool standardCost = false;     // 1:328 "0"
    QChar priceMode = u' ';        // 4:79, "0" to "4"
    bool quantityBreaks = false;   // 9:338
    bool invoiceByTaxFlags = false; // 3:386 "!"
    DisplayChoice display;         // on: 4:80; 6:377, 6:376, 6:378(2), 0:171
    bool lineEdit = false;         // 4:81
};

// `thobjmt`, the timed-goods tile, and `thobjmp`, the points tile: the same four positions.
struct TimedTileSettings {
    bool standardCost = false; // 2:267 "1"
    int labelFontSize = 12;    // 3:91(2), 12 when 0: the holder's label
    DisplayChoice display;     // on: 4:67; 4:70 "0" full-width joined, else price and total
};

// `thobje`, the weighing-entry tile.
struct ThobjeSettings {
    ScaleChoice scale; // read: 2:1 "1"; kind 2:2(2); tries 0:5(2)
};

// `thobjp`, the sales goods tile.
struct ThobjpSettings {
    QChar priceRule = u' ';      // 6:32, "0" to "3"
    bool accumulate = false;     // 6:34
    bool standardCost = false;   // 6:40 "1"
    bool taxByGoods = false;     // 6:41
    bool afterTouchAction = false; // 6:33
    ScaleChoice scale;           // 0:172, 0:173, 0:174(2), 0:177(2)
    bool commissionByGoods = false; // 5:293 and 5:400
    bool ticketPeople = false;   // 5:123
    DisplayChoice display;       // on: 1:300 "1"; 1:387, 0:171
};

// `thobjpr`, the process-goods sales tile.
struct ThobjprSettings {
    QChar priceRule = u' ';      // 6:352
    bool accumulate = false;     // 6:333
    bool standardCost = false;   // 1:328 "1"
    bool taxByGoods = false;     // 6:351
    bool choiceScreenK = false;  // 7:26 other than "0": `prbom1k`, else `prbom1`
    DisplayChoice display;       // on: 6:64; 6:67
    bool afterTouchAction = false; // 6:377 "1"
};

// `thobjr`, the rental goods tile.
struct ThobjrSettings {
    bool levelPrices = false;    // 1:336 other than "0"
    DisplayChoice display;       // on: 6:80; 6:83, 0:171
    bool afterTouchAction = false; // 6:264
};

ThobjSettings thobjSettings(const core::Settings& s);
ThobjsSettings thobjsSettings(const core::Settings& s);
TimedTileSettings timedTileSettings(const core::Settings& s);
ThobjeSettings thobjeSettings(const core::Settings& s);
ThobjpSettings thobjpSettings(const core::Settings& s);
ThobjprSettings thobjprSettings(const core::Settings& s);
ThobjrSettings thobjrSettings(const core::Settings& s);
// The scale of the goods tiles and of the second layout's menu items: 0:172, 0:173, 0:174(2), 0:177(2).
ScaleChoice goodsScale(const core::Settings& s);

} // namespace deruriro::touch::tiles
