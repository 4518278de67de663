// What each restaurant button class reads of its host's settings (the host program's own, never
// the attendance program's), as one map per class, read through the catalogue.
#pragma once
#include "core/settings.h"
#include "touch/buttons/button_styles.h"

namespace deruriro::touch::buttons {

// `gmenubtns`, the choice button: the currency text of a size's price.
struct ChoiceButtonSettings {
    QString currency = u"NT"_qs; // 0:92(3) trimmed when 0:95 is "!"
};

// The group tiles and the item pagers `pointbtns` and `pointbtnp`: style b.
struct ItemPagerSettings {
    bool ownStyles = false; // 6:55 "1": the items take their rows' looks
};

ChoiceButtonSettings choiceButtonSettings(const core::Settings& s);
ItemPagerSettings itemPagerSettings(const core::Settings& s);
// The second layout's and the flavours' containers: style c.
RowLookSettings rowLookSettings(const core::Settings& s);

} // namespace deruriro::touch::buttons
