// The flavour buttons as data: `tamenubtn` of the ordering screen's `menuctn` in its flavour use,
// and `gflavbtn` of the flavour-choice screen, which show a flavour alike; and what their refresh
// draws from their properties.
#pragma once
#include "touch/buttons/button_page.h"

#include <QString>

#include <optional>

namespace deruriro::touch::buttons {

struct FlavourButton {
    ButtonFace face;
    qint64 priceColour = 0; // gprice.DisabledForeColor
    double paddprice = 0;   // the flavour's extra price
    bool pselect = false;   // chosen
    QString pshowname;      // the caption the refresh shows
    QString ptasteno;       // the flavour code
    bool pimgmk = false;    // tamenubtn: show Image1
    bool pselmk = false;    // tamenubtn: show the selection mark
};

enum class FlavourClass { MenuButton, ChoiceButton }; // tamenubtn, gflavbtn

// What a refresh draws. Image1 is only ever shown (a refresh never hides it); `tamenubtn` leaves
// its mark as it stands unless `pselmk`.
struct FlavourLook {
    QString caption;   // gname: pshowname
    QString priceText; // gprice: "+" and the price, nothing for 0
    bool sunken = false;
    std::optional<bool> markShown; // selimg
    bool showImage = false; // Image1 made visible
    QString fontName;       // gname and gprice: "Arial" in English mode, else as they stand (empty)
};

FlavourLook flavourLook(const FlavourButton& b, FlavourClass kind, int priceDecimals, bool english);

// The buttons marked anew from a memo: chosen exactly where the memo holds their code.
void markFlavourButtons(std::vector<FlavourButton>& buttons, const QString& memo);

} // namespace deruriro::touch::buttons
