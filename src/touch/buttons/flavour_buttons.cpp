/*
 * Works out what a flavour button draws from its data, and its chosen state from the memo. The
 * look takes its marks from pselect, so the buttons have to be marked before their looks are made.
 */
#include "touch/buttons/flavour_buttons.h"

#include "touch/buttons/button_texts.h"
#include "touch/buttons/flavours.h"

namespace deruriro::touch::buttons {

FlavourLook flavourLook(const FlavourButton& b, FlavourClass kind, int priceDecimals, bool english)
{
    FlavourLook look;
    look.caption = b.pshowname;
    // Tested here because priceText is empty for 0 and would leave a bare plus sign.
    if (b.paddprice != 0)
        look.priceText = u'+' + priceText(b.paddprice, priceDecimals);
    look.sunken = b.pselect;
    if (kind == FlavourClass::ChoiceButton)
        look.markShown = b.pselect;
    else if (b.pselmk)
        look.markShown = b.pselect;
    look.showImage = kind == FlavourClass::MenuButton && b.pimgmk;
    if (english)
        look.fontName = u"Arial"_qs;
    return look;
}

void markFlavourButtons(std::vector<FlavourButton>& buttons, const QString& memo)
{
    for (FlavourButton& b : buttons)
        b.pselect = memoHolds(memo, b.ptasteno);
}

} // namespace deruriro::touch::buttons
