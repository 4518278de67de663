#include "engine_fixture.h"
#include "punches/card_resolution.h"

#include <gtest/gtest.h>

namespace deruriro::punches {
namespace {

using testing::day;

TEST(CardResolution, OwnCardFirstThenACoveringTemporaryCard)
{
    std::vector<personnel::EmployeeRecord> employees = {
        testing::employee("E09", "C100"), // entered first
        testing::employee("E02", "C100"),
        testing::employee("E03", "C300"),
    };
    employees[2].leftdate = day(1, 1); // left: the card still punches
    const std::vector<TemporaryCard> lent = {
        {"T1", "E05", "C100", day(1), day(31)}, // an owned card lent out: ignored
        {"T2", "E06", "T900", day(1), day(10)},
        {"T3", "E07", "T900", day(5), day(20)}, // overlaps T2
        {"T4", "E08", "T500", day(5), day(10)},
    };
    const CardIndex cards(employees, lent);
    const struct {
        const char* card;
        QDate date;
        CardRule rule;
        const char* expected;
    } cases[] = {
        {"C100", day(4), CardRule::CustomLayout, "E09"}, // first entered
        {"C100", day(4), CardRule::FixedLayout, "E02"},  // lowest number
        {"C100  ", day(4), CardRule::CustomLayout, "E09"},
        {"c100", day(4), CardRule::CustomLayout, ""},    // letter case counts
        {"C300", day(4), CardRule::CustomLayout, "E03"},
        {"T900", day(10), CardRule::CustomLayout, "E06"}, // last day of use included; T2 entered first
        {"T900", day(11), CardRule::CustomLayout, "E07"},
        {"T900", day(21), CardRule::CustomLayout, ""},
        {"T900", day(4), CardRule::FixedLayout, ""},      // the fixed layout knows own cards only
        {"T500", day(4), CardRule::CustomLayout, ""},     // before the first day of use
        {"T500", day(5), CardRule::CustomLayout, "E08"},  // the first day included
        {"T900", QDate(), CardRule::CustomLayout, ""},
        {"ZZZZ", day(4), CardRule::CustomLayout, ""},
        // The software clock tests only the end of use: a card lent from a later day already punches.
        {"T900", day(3, 2), CardRule::SoftwareClock, "E06"},
        {"T900", day(15), CardRule::SoftwareClock, "E07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cards.resolve(QString::fromLatin1(c.card), c.date, c.rule), c.expected)
            << c.card << " " << c.date.toString().toStdString();
}

} // namespace
} // namespace deruriro::punches
