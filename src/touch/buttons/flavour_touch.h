// The flavour buttons' touches: a `tamenubtn` toggles its flavour on the order line being edited
// and reprices it (a set-meal component's flavours price the set's main line instead) with the
// order's totals; a `gflavbtn` toggles its flavour in the flavour-choice screen's own choice; the
// pager `tapointbtn` turns the flavour pages of `menuctn`. Each answers false after a failed read,
// the message shown: the order line is then as it was, and a turned page stays cleared.
#pragma once
#include "touch/buttons/flavour_hosts.h"
#include "touch/buttons/flavours.h"

namespace deruriro::touch::buttons {

// The touch of `menuctn.mbtn<number>` (its Shape1). Nothing happens without a current order line.
bool touchFlavourOnLine(RestaurantHost& host, FlavourMenu& menu, int number);
// The touch of `gflavbtn<number>` (its Shape3), over the host's own `taste` in either mode.
bool touchFlavourChoice(FlavourChoiceHost& host, int number);
// How a flavour page clears and fills its buttons (style c over the rows' looks, chosen by `memo`):
// the pager's, and the host's own first fill, which captions like next.
PageFill<FlavourButton, FlavourRow> flavourPageFill(ButtonHost& host, const QString& memo, Turn turn);
// `tapointbtn`'s back and next over every flavour in code order; back ends with the whole screen's
// refresh, next with menuctn's only.
bool turnFlavourPage(RestaurantHost& host, FlavourMenu& menu, Turn turn);

} // namespace deruriro::touch::buttons
