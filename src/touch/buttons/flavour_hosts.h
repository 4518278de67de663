// What the flavour buttons meet of their screens. The ordering screen (a RestaurantHost) lends its
// `menuctn` to the flavours while a line is being flavoured, and keeps the line's memo in
// `lcGnow_omemo`: FlavourMenu is that use. The flavour-choice screen holds 35 fixed `gflavbtn`
// buttons and keeps its choice in three properties of its own: FlavourChoiceHost. Neither fills
// its buttons first through these classes: the screen does.
#pragma once
#include "touch/buttons/button_hosts.h"
#include "touch/buttons/flavour_buttons.h"
#include "touch/buttons/restaurant_totals.h"

namespace deruriro::touch::buttons {

class FlavourMenu {
public:
    virtual ~FlavourMenu() = default;
    // menuctn with its flavour buttons mbtn1 to mbtnN: N pmtotbtn, P pvxmpage, C pvxmpagen.
    virtual ButtonPage<FlavourButton>& flavours() = 0;
    virtual void refreshFlavours() = 0; // menuctn redrawn as its buttons stand
    virtual QString flavourMemo() const = 0; // lcGnow_omemo
    virtual void setFlavourMemo(const QString& memo) = 0;
    // _xDiscountname, _xService and _xAttachname, the line kinds' words in English mode (the
    // invoice word is the rule's own).
    virtual LineKindWords englishKindWords() const = 0;
};

inline constexpr int kFlavourChoiceButtons = 35; // gflavbtn1 … gflavbtn35, not a host property

class FlavourChoiceHost : public ButtonHost {
public:
    virtual ButtonPage<FlavourButton>& flavourButtons() = 0; // gflavbtn1 … gflavbtn35
    virtual void refreshFlavourButtons() = 0;
    virtual QString memo() const = 0; // pmemo
    virtual void setMemo(const QString& memo) = 0;
    virtual void setFlavourText(const QString& text) = 0; // prem
    virtual void setExtraPrice(double price) = 0;         // paddprice
    virtual void showFlavourText(const QString& text) = 0; // stextbox2
};

} // namespace deruriro::touch::buttons
