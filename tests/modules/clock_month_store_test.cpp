// The month summary reads that employee's month only, on every engine.
#include "modules/clock_month.h"
#include "punches/store_fixture.h"

namespace deruriro::modules {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;

// Loads one employee's records around a given date from a filled store and turns them into month
// figures, so that a row wrongly read shows up as a wrong sum.
class ClockMonthStoreTest : public punches::testing::StoreTest {};

TEST_P(ClockMonthStoreTest, ReadsTheEmployeesMonthOnly)
{
    const QDate today(2024, 3, 5);
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "datadate", "worktype", "sttime", "endtime", "addno"},
        {{C("A1"), N(1), C("E1"), D(QDate(2024, 3, 1)), C("A"), C("0800"), C("1700"), N(1)},
         {C("A1"), N(2), C("E1"), D(QDate(2024, 3, 31)), C("A"), C("0800"), C("1700"), N(2)},
         {C("A1"), N(3), C("E1"), D(QDate(2024, 2, 29)), C("A"), C("0800"), C("1700"), N(4)},
         {C("A1"), N(4), C("E10"), D(today), C("A"), C("0800"), C("1700"), N(8)}});
    // The leave of 1 April would raise the sum from 1 to 3.
    put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "srtype", "srday"},
        {{C("L1"), N(1), C("E1"), D(QDate(2024, 3, 31)), C("病假"), N(1)},
         {C("L1"), N(2), C("E1"), D(QDate(2024, 4, 1)), C("病假"), N(2)}});
    const db::Result<ClockMonthRecords> r = loadClockMonth(*db, u"E1"_qs, today);
    ASSERT_TRUE(r) << r.error().message.toStdString();
    const ClockMonthFigures f = clockMonthFigures(*r, u"E1"_qs, {});
    EXPECT_EQ(f.days, 2);
    EXPECT_EQ(f.overtime, 3);
    EXPECT_EQ(f.leave[0], 1);
}

DERURIRO_ON_EVERY_ENGINE(ClockMonthStoreTest);

} // namespace
} // namespace deruriro::modules
