/*
 * Passes rows of three box texts to exclusiveBoxesEnabled and compares the flags it returns, one
 * per box. When every text is blank all boxes stay enabled; otherwise only the first box with a
 * non-blank text does, even if a later one is filled too.
 */
#include "framework/exclusive_boxes.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

TEST(ExclusiveBoxes, TheFirstBoxHoldingTextIsTheOnlyOneThatTakesTyping)
{
    struct Case {
        std::vector<QString> texts;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {{u"          "_qs, u""_qs, u"   "_qs}, {true, true, true}}, // blanks count as empty
        {{u"A123"_qs, u""_qs, u""_qs}, {true, false, false}},
        {{u""_qs, u"王"_qs, u""_qs}, {false, true, false}},
        {{u""_qs, u""_qs, u" Lee"_qs}, {false, false, true}},
        {{u""_qs, u"王"_qs, u"Lee"_qs}, {false, true, false}}, // pasted into a disabled one: the first wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(exclusiveBoxesEnabled(c.texts), c.enabled) << c.texts[0].toStdString() << c.texts[1].toStdString();
}

} // namespace
} // namespace deruriro::framework
