/*
 * Runs one table of word pairs through both conversions, with Latin letters, digits, unchanged
 * characters and an empty text among them.
 */
#include "platform/text/chinese_script.h"

#include <gtest/gtest.h>

namespace deruriro::text {
namespace {

TEST(ChineseScript, SimplifiesAndMakesTraditionalLeavingTheRestAlone)
{
    struct Case { QString traditional; QString simplified; };
    const Case cases[] = {
        {u"員工資料"_qs, u"员工资料"_qs},
        {u"請假單 A01 (3天)"_qs, u"请假单 A01 (3天)"_qs},
        {u"工作"_qs, u"工作"_qs}, // one form only
        {u""_qs, u""_qs},
    };
    // Each row is checked both ways, so a new pair must convert back exactly.
    for (const auto& c : cases) {
        EXPECT_EQ(toSimplified(c.traditional), c.simplified) << c.traditional.toStdString();
        EXPECT_EQ(toTraditional(c.simplified), c.traditional) << c.simplified.toStdString();
    }
    EXPECT_EQ(toSimplified(u"员工"_qs), u"员工"_qs); // already simplified
}

} // namespace
} // namespace deruriro::text
