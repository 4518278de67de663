// The flavours an order line carries: the memo of chosen codes (a comma and the code brought to 10
// characters per flavour, in the order they were chosen), the text of their names (in code order)
// and their summed extra price, worked out together over the flavour rows read on one road. A
// flavour counts as chosen when its code in 10 occurs anywhere in the memo; a memo that is all
// blanks holds none.
#pragma once
#include "touch/buttons/menu_reads.h"

#include <QString>

#include <vector>

namespace deruriro::touch::buttons {

struct FlavourRow { // taste, vx_taste
    QString tasteno, taname;
    double taprice = 0;
    RowLook look; // vxtcolor, vxtbcolor, vxtfont
};

// Every flavour in ascending `tasteno`, counted over `tasteno` (the host's `taste`, or the
// server's `vx_taste` on a server's road).
RowGroup<FlavourRow> flavourRows(posdata::TableRoad& road);

// A code as the memo holds it: padded with blanks, or cut, to 10.
QString flavourCode(const QString& code);
bool memoHolds(const QString& memo, const QString& code);
// The memo after a button of `code` became chosen (its entry appended unless already there) or not
// chosen (every entry of it taken out).
QString toggledMemo(const QString& memo, const QString& code, bool chosen);

struct FlavourSummary {
    QString text;      // the names joined by commas, in the rows' order
    double extra = 0;  // the sum of their extra prices
};
// Over `rows` in code order: a flavour the memo holds adds its trimmed name and its price; a code
// the memo holds that no row has adds nothing.
FlavourSummary flavourSummary(const QString& memo, const std::vector<FlavourRow>& rows);

} // namespace deruriro::touch::buttons
