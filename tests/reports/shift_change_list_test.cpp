// The period shift-change list over the tables: lines of every department or of the employees now in
// one, the new shift's times (blank for a code no shift has), the stored order, and the message when
// nothing is listed.
#include "listing_fixture.h"
#include "reports/shift_change_list.h"

namespace deruriro::reports {
namespace {

using namespace testing;

class ShiftChangeListTest : public ListingFixture {
protected:
    ShiftChangeListTest()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2000")}, {C("A"), C("0900"), C("1800"), C(""), C("")}});
        request.from = day(1);
        request.to = day(31);
        request.salesTo = u"ZZZZZZZZZZ"_qs;
    }
    void change(const QString& dino, const QString& salesno, const QDate& date, const QString& from, const QString& to)
    {
        put("VK", "DIITEM", {"dino", "line_no", "salesno", "datadate", "oworktype", "worktype", "dinote"},
            {{C(dino), N(1), C(salesno), D(date), C(from), C(to), C(u"換班"_qs)}});
    }
    QString col(const char* f) { return take(buildShiftChangeList(*db, request)).column(QString::fromLatin1(f)).join(u','); }

    ShiftChangeRequest request;
};

TEST_P(ShiftChangeListTest, ListsTheLinesInStoredOrderWithThePresentDepartmentAndNewTimes)
{
    employee("E02", "D2"); // the change was made while in D1
    employee("E01", "D1");
    change("C3", "E02", day(9), "A", "A");
    change("C1", "E01", day(4), "N", "Q"); // no such new shift
    change("C2", "E02", day(1, 4), "A", "A");
    EXPECT_EQ(col("dino"), "C3,C1");
    EXPECT_EQ(col("deptno"), "D2,D1");
    EXPECT_EQ(col("salesname"), u"員工E02,員工E01"_qs);
    EXPECT_EQ(col("oworktype"), "A,N");
    EXPECT_EQ(col("sttime") + u';' + col("endtime") + u';' + col("addtime") + u';' + col("outtime"),
              "0800,;1700,;1730,;2000,"); // the first row of the shift's code

    request.deptno = u" D2"_qs;
    EXPECT_EQ(col("dino"), "C3");
    request.deptno = u"D9"_qs;
    EXPECT_EQ(col("dino"), "");
}

TEST_P(ShiftChangeListTest, NothingListedIsSaidAndNotOutput)
{
    require(printShiftChangeList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"無任何調班異動資料"_qs}));
    employee("E01", "D1");
    change("C1", "E01", day(4), "A", "A");
    require(printShiftChangeList(context, request, {output::kPreviewWindow, 0, 0, {}}));
    EXPECT_EQ(screens.windowLayouts, (QStringList{"rpddi"}));
    EXPECT_EQ(screens.windowPages, (std::vector<int>{1}));
    EXPECT_TRUE(workTables().isEmpty());
}

DERURIRO_ON_EVERY_ENGINE(ShiftChangeListTest);
} // namespace
} // namespace deruriro::reports
