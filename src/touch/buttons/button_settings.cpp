/*
 * Translates catalogue marks into the small structs that the button code takes, so what each
 * mark's character means is settled here.
 */
#include "touch/buttons/button_settings.h"

#include "core/mark_catalogue.h"

namespace deruriro::touch::buttons {

using core::Mark;

ChoiceButtonSettings choiceButtonSettings(const core::Settings& s)
{
    ChoiceButtonSettings c;
    if (s.character(Mark::TouchOwnCurrency) == u'!')
        c.currency = s.text(Mark::TouchCurrency).trimmed();
    return c;
}

ItemPagerSettings itemPagerSettings(const core::Settings& s) { return {s.isOn(Mark::TouchOwnButtonStyles)}; }

RowLookSettings rowLookSettings(const core::Settings& s)
{
    const auto off = [&](Mark m) { return s.character(m) == u'0'; };
    // The styles mark rules both flags: with it at 0, neither the font nor the back colour is
    // kept.
    const bool styles = !off(Mark::TouchRowStyles);
    return {styles && !off(Mark::TouchRowFonts), styles && !off(Mark::TouchRowBackColours)};
}

} // namespace deruriro::touch::buttons
