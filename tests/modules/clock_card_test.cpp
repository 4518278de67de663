// Who punches at the clock: the own card before a temporary one, a left employee still punches, a
// temporary card counts until its last day of use whatever its start; and the shift shown.
#include "modules/clock_card.h"
#include "punches/store_fixture.h"

namespace deruriro::modules {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;

class ClockCardTest : public punches::testing::StoreTest {
protected:
    const QDate today{2024, 3, 5};
    QString who(const char* card)
    {
        const db::Result<ClockCardHolder> h = resolveClockCard(*db, clockCardOf(QString::fromUtf8(card)), today);
        if (!h)
            return u"failed"_qs;
        return h->salesno.trimmed() + u' ' + h->salesname.trimmed();
    }
};

TEST_P(ClockCardTest, TheOwnCardComesFirstAndATemporaryCardCountsUntilItsLastDay)
{
    put("RZ", "SALES", {"salesno", "salesname", "incardno", "leftdate"},
        {{C("E1"), C("王小明"), C("0001"), D({})}, {C("E2"), C("李四"), C("0002"), D(QDate(2023, 1, 31))},
         {C("E3"), C("張三"), C(""), D({})}});
    put("VK", "TPCITEM", {"tpcno", "salesno", "incardno", "busedate", "eusedate"},
        {{C("T1"), C("E3"), C("0001"), D(today), D(today)},
         {C("T1"), C("E3"), C("9001"), D(today.addDays(1)), D(today.addDays(7))},
         {C("T1"), C("E1"), C("9002"), D(today.addDays(-9)), D(today.addDays(-1))}});
    EXPECT_EQ(who("0001"), "E1 王小明");
    EXPECT_EQ(who("0002"), "E2 李四");      // left, still punches
    EXPECT_EQ(who("9001"), "E3 張三");      // lent from tomorrow
    EXPECT_EQ(who("9002"), " ");            // its use ended yesterday
    EXPECT_EQ(who("00011234567"), " ");     // the first ten characters only
    EXPECT_EQ(clockCardOf(u"   "_qs), "");
    EXPECT_EQ(clockCardOf(u"0001234567XYZ"_qs), "0001234567");
}

TEST_P(ClockCardTest, TheShiftShownIsTheDaysLastRowOrTheLatestDatedOne)
{
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "datadate", "worktype"},
        {{C("S1"), N(1), C("E1"), D(today), C("A")}, {C("S1"), N(2), C("E1"), D(today), C("B")},
         {C("S2"), N(1), C("E1"), D(today.addDays(20)), C("N")}});
    EXPECT_EQ(clockShiftOf(*db, u"E1"_qs, today, true).value(), "B");
    EXPECT_EQ(clockShiftOf(*db, u"E1"_qs, today, false).value(), "N");
    EXPECT_EQ(clockShiftOf(*db, u"E9"_qs, today, false).value(), "");
}

DERURIRO_ON_EVERY_ENGINE(ClockCardTest);

} // namespace
} // namespace deruriro::modules
