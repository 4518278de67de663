/*
 * Turns box texts into enabled flags, the first non-blank box winning: blank, "7", "x" gives
 * false, true, false. No boxes give an empty list.
 */
#include "framework/exclusive_boxes.h"

#include "platform/text/big5_width.h"

namespace deruriro::framework {

std::vector<bool> exclusiveBoxesEnabled(const std::vector<QString>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        if (!text::trimBlanks(texts[i]).isEmpty()) {
            std::vector<bool> enabled(texts.size(), false);
            enabled[i] = true;
            return enabled;
        }
    return std::vector<bool>(texts.size(), true);
}

} // namespace deruriro::framework
