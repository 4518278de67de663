// The choice memos as their readers and writers keep them: entries found anywhere, quantities read
// and rewritten in place, entries removed with their comma, positions counted in Big5 bytes.
#include "framework/choice_memo.h"

#include "framework/tile_rules.h"
#include "platform/text/big5_width.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

// A and B come from one group code and differ only in the second argument, 7 against 8, so a
// search that compared too little of the key would take one for the other.
const QString A = chosenEntry("G1", 7);
const QString B = chosenEntry("G1", 8);
const QString Meal = chosenEntry("套餐甲", 12); // a group code of double-byte characters

// The comma stands in front of each entry, the first included, so an entry can be cut out or
// joined on without mending separators. The quantity has to arrive padded to five characters, as
// in "    1".
QString entry(const QString& key, const char* quantity) { return u',' + key + QString::fromLatin1(quantity); }

TEST(ChoiceMemo, SetMealEntriesAreAppendedRewrittenInPlaceAndRemovedWithTheirComma)
{
    // Meal fills the key width in Big5 bytes but has fewer QString characters, because each of its
    // three Chinese characters takes two bytes. Entries behind it would be misread if bytes and
    // characters were mixed up.
    ASSERT_EQ(text::big5Width(Meal), kChoiceKeyWidth);
    struct Case {
        const char* what;
        QString memo;
        QString (*change)(const QString&);
        QString expected;
    };
    const Case cases[] = {
        {"the first choice", QString(), [](const QString& m) { return withSetMealQuantity(m, A, 1); },
         entry(A, "    1")},
        {"a second one goes at the end", entry(A, "    1"), [](const QString& m) { return withSetMealQuantity(m, B, 3); },
         entry(A, "    1") + entry(B, "    3")},
        {"a quantity rewritten in place", entry(Meal, "    1") + entry(A, "    2"),
         [](const QString& m) { return withSetMealQuantity(m, Meal, 12); }, entry(Meal, "   12") + entry(A, "    2")},
        {"behind double-byte codes", entry(Meal, "    1") + entry(A, "    2"),
         [](const QString& m) { return withSetMealQuantity(m, A, 99999); }, entry(Meal, "    1") + entry(A, "99999")},
        {"the first of two removed", entry(A, "    1") + entry(B, "    2"),
         [](const QString& m) { return withoutSetMealItem(m, A); }, entry(B, "    2")},
        {"the last removed behind double-byte codes", entry(Meal, "    1") + entry(A, "    2"),
         [](const QString& m) { return withoutSetMealItem(m, A); }, entry(Meal, "    1")},
        {"only the first occurrence goes", entry(A, "    1") + entry(A, "    4"),
         [](const QString& m) { return withoutSetMealItem(m, A); }, entry(A, "    4")},
        {"an absent key changes nothing", entry(A, "    1"), [](const QString& m) { return withoutSetMealItem(m, B); },
         entry(A, "    1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.change(c.memo), c.expected);
    }
    // One entry is 36 characters: a comma, 30 for the key and 5 for the quantity.
    EXPECT_EQ(withSetMealQuantity({}, A, 1).size(), 36);
    EXPECT_EQ(withoutSetMealItem(entry(A, "    1") + entry(B, "    2"), A).size(), 36);
}

TEST(ChoiceMemo, AnItemIsChosenWhereverItsKeyStandsAndItsQuantityFollowsTheFirstOccurrence)
{
    // A stands twice, with 15 and then 3; the read below must give 15, neither 3 nor the sum 18.
    const QString memo = entry(Meal, "    2") + entry(A, "   15") + entry(A, "    3");
    EXPECT_TRUE(memoHolds(memo, A));
    EXPECT_TRUE(memoHolds(memo, Meal));
    EXPECT_FALSE(memoHolds(memo, B));
    EXPECT_FALSE(memoHolds(QString(), A));
    EXPECT_EQ(memoQuantity(memo, Meal), 2);
    EXPECT_EQ(memoQuantity(memo, A), 15);
    EXPECT_EQ(memoQuantity(memo, B), 0);
}

TEST(ChoiceMemo, OptionsAreAppendedOnceAndRemovedWhereverTheyStand)
{
    EXPECT_EQ(withOption({}, A), u',' + A);
    EXPECT_EQ(withOption(u',' + A, A), u',' + A);
    EXPECT_EQ(withOption(u',' + A, B), u',' + A + u',' + B);
    // Both A entries go here, first and last, whereas withoutSetMealItem takes out only the first
    // match.
    EXPECT_EQ(withoutOption(u',' + A + u',' + B + u',' + A, A), u',' + B);
    EXPECT_EQ(withoutOption(u',' + B, A), u',' + B);
}

} // namespace
} // namespace deruriro::framework::testing
