// The second menu layout of the restaurant ordering screen: its buttons as data (`tmenubtn`, a
// menu of `kindctn`; `tgmenubtn`, a menu item of `goodctn`) and what its touches meet of the host
// beyond the first layout's contract: the two containers, the quantity dialog `qtyadd`, the flavour
// choice `flavorform`, the scale and the line kinds' English words. The host saves the order.
#pragma once
#include "platform/os/weighing_scale.h"
#include "touch/buttons/button_hosts.h"
#include "touch/buttons/restaurant_totals.h"

#include <optional>

namespace deruriro::touch::buttons {

// `tmenubtn`: a menu. A touch on its caption only presses it in (framework::CaptionTile).
struct SecondMenuButton {
    ButtonFace face;
    QString pvxmenuno;
    bool pimgmk = false; // Image1 shown; set by the host only
};

// `tgmenubtn`: a menu item. `pvxgno` is the item's `pkno`, a number as on every other button.
struct SecondGoodsButton {
    ButtonFace face;
    QString pvxmenuno;
    qint64 pvxgno = 0;
    QString pgoodname; // empty: the button does nothing
    double pprice = 0; // shown only; the touch prices from the item row
    bool pimgmk = false;
    qint64 noteColour = 0;  // gnote.DisabledForeColor
    qint64 priceColour = 0; // gprice.DisabledForeColor
};

// `qtyadd`, run at (113, 447) from the quantity 1: the quantity chosen, 0 for cancel.
struct QuantityAddRequest {
    int left = 113, top = 447;
    double start = 1;
};

// `flavorform`, run at (38, 98) for one menu item, with no flavours chosen yet.
struct FlavourFormRequest {
    int left = 38, top = 98;
    QString menuNumber; // padded to 10
    qint64 itemKey = 0;
    QString itemName;
};

// What a confirmed flavour choice hands back: the flavour memo, the flavour text and the extra price.
struct FlavourFormAnswer {
    QString memo;
    QString text;
    double extraPrice = 0;
};

class SecondLayoutHost : public RestaurantHost {
public:
    virtual ButtonPage<SecondMenuButton>& menuButtons() = 0;  // kindctn: kbtn, N pktotbtn, P pvxkpage, C pvxkpagen
    virtual ButtonPage<SecondGoodsButton>& itemButtons() = 0; // goodctn: gbtn, N pgtotbtn, P pvxgpage, C pvxgpagen
    virtual void refreshMenuButtons() = 0;                    // kindctn.Refresh
    virtual void refreshItemButtons() = 0;                    // goodctn.Refresh: the price texts too

    virtual double askQuantity(const QuantityAddRequest& request) = 0;
    // Nothing when the guest did not confirm.
    virtual std::optional<FlavourFormAnswer> chooseFlavours(const FlavourFormRequest& request) = 0;
    virtual os::WeighingScale& scale() = 0; // `readweight` over zvmscomqty
    // `_xAttachname`, `_xService`, `_xDiscountname` and "Plus_tax", used in English mode.
    virtual LineKindWords englishKindWords() const = 0;
};

} // namespace deruriro::touch::buttons
