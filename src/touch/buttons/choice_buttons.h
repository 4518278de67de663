// The choice buttons `gmenubtns` of the choice screens: a size (one of them at most), an option
// item or a set-meal item of the group shown (one only, at most n, a quantity asked). A touch
// chooses or unchooses its item, records it in the choice memo of the opener's working values and
// rewrites the summaries and extra prices the screen shows. The one-only and at-most rules look at
// the buttons of the shown page only, so what other pages of the group hold stays and is not
// counted. Each touch answers false where it stops (the limit, a cancelled quantity, a failed
// server read); what it changed before a failed read stays.
#pragma once
#include "touch/buttons/button_hosts.h"

namespace deruriro::touch::buttons {

// The refresh: the price text (nothing for 0; a size's with the currency and "$", an item's with
// "+"; another mode leaves it) and the quantity text ("X" and the quantity, nothing for 0).
void refreshChoiceButton(ChoiceButton& b, const QString& currency, const tiles::SaleDecimals& decimals);

// A choice button cleared: hidden, no caption, key, price, mark or quantity, the host's font in
// black on the items' default colour; its mode and texts stay.
void clearChoiceButton(ChoiceButton& b, const ButtonStyles& styles);

// The host's fill of its size buttons: the item's sizes in `line_no` order, each chosen when the
// size memo names it.
bool showSizes(ChoiceHost& host);

// The touch (`Shape3`) of button `number` of the sizes, the option items and the set-meal items.
bool touchSize(ChoiceHost& host, int number);
bool touchOptionItem(ChoiceHost& host, int number);
bool touchSetMealItem(ChoiceHost& host, int number);

} // namespace deruriro::touch::buttons
