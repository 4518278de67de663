#include "core/settings.h"
#include "shifts/schedule_document.h"

#include <gtest/gtest.h>

namespace deruriro::shifts {
namespace {

TEST(OneDayScheduleDocument, SingleShiftOrOneDatePerDocument)
{
    const struct {
        char shiftMode; // 1:257
        char documentDates; // 3:44
        bool oneDay;
    } cases[] = {
        {'1', '1', true},  // single shift: every row carries the document's date
        {'1', '0', true},
        {'0', '0', true},  // multi-shift, one date per document
        {'0', '1', false}, // multi-shift, each row its own date
        {' ', '1', false}, // a blank mode is single shift for the lookups, not here
        {'2', '1', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneDayScheduleDocument(QChar(c.shiftMode), QChar(c.documentDates)), c.oneDay)
            << c.shiftMode << c.documentDates;
}

TEST(OneDayScheduleDocument, ReadsBothSettings)
{
    core::Settings s;
    s.bringMarksToForm();
    EXPECT_TRUE(oneDayScheduleDocument(s)); // set 3 unwritten reads '0'
    ASSERT_EQ(s.setMark(u"1", 257, 1, u"0"), core::MarkWrite::Written);
    ASSERT_EQ(s.setMark(u"3", 44, 1, u"1"), core::MarkWrite::Written);
    EXPECT_FALSE(oneDayScheduleDocument(s));
    ASSERT_EQ(s.setMark(u"1", 257, 1, u"1"), core::MarkWrite::Written);
    EXPECT_TRUE(oneDayScheduleDocument(s));
}

} // namespace
} // namespace deruriro::shifts
