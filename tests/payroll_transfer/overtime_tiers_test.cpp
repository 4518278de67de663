#include "absence/written_arithmetic.h"
#include "payroll_transfer/overtime_tiers.h"

#include <gtest/gtest.h>

namespace deruriro::payroll_transfer {
namespace {

TEST(OvertimeTiers, WorkingDayHoursFillTheTiersInTurn)
{
    const struct {
        double hours, firstMost, secondWidth;
        OvertimeTiers tiers;
    } cases[] = {
        {1.5, 2, 2, {1.5, 0, 0}},
        {2, 2, 2, {2, 0, 0}},    // up to the first maximum stays in tier 1
        {3, 2, 2, {2, 1, 0}},
        {4, 2, 2, {2, 2, 0}},    // reaching the second maximum passes nothing on
        {6.25, 2, 2, {2, 2, 2.25}},
        {3, 2, 0, {2, 0, 1}},
        {3, 0, 0, {0, 0, 3}},    // both maxima blank: every hour in tier 3
        {8, 2, 2, {2, 2, 4}},    // tier 3 has no bound (1:297 is never read)
        {0, 2, 2, {0, 0, 0}},
        {3.1, 2.5, 0.3, {2.5, 0.3, 0.3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hours << " hours, maxima " << c.firstMost << " and " << c.secondWidth);
        const OvertimeTiers got = workingDayTiers(c.hours, c.firstMost, c.secondWidth);
        EXPECT_EQ(got, c.tiers);
        EXPECT_EQ(absence::writtenSum(absence::writtenSum(got.tier1, got.tier2), got.tier3), c.hours);
    }
}

TEST(OvertimeTiers, ARestDayKeepsEveryHourInTierFour)
{
    EXPECT_EQ(restDayTiers(6.25), (OvertimeTiers{0, 0, 0, 6.25}));
}

} // namespace
} // namespace deruriro::payroll_transfer
