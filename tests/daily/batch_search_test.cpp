// The lines the search dialog finds: a date range with both ends included (none when it runs
// backwards), one employee's lines when one is given, each with the employee's name (blank for a
// number no longer on file), in number and line order.
#include "daily/batch_fixture.h"
#include "daily/batch_search.h"
#include "personnel/employee_name.h"

#include <gtest/gtest.h>

namespace deruriro::daily::testing {
namespace {

class BatchSearchTest : public ::testing::Test, public BatchFixture {
protected:
    BatchSearchTest()
    {
        storeBatch("A00002", {{"E2", "0800", "1700"}, {"E1", "0800", "1700"}});
        storeBatch("A00001", {{"E1", "0800", "1700"}});
        exec("UPDATE VK.DAYITEM SET datadate = '20240306' WHERE tradeno = 'A00002' AND line_no = 2");
        storeEmployee("E3", u"王大同"_qs, "D10", "C3");
        storeBatch("A00003", {{"E3", "0800", "1700"}});
        exec("DELETE FROM RZ.SALES WHERE salesno = 'E3'");
    }
    QStringList found(const QDate& from, const QDate& to, const QString& salesno = {})
    {
        const QString table = "_SEARCH001";
        punches::testing::require(searchLines(*db, table, from, to, salesno));
        const QStringList out = rows("SELECT tradeno, line_no, salesno, salesname FROM " +
                                     db->qualifiedTable(db->workContainer(), table) + " ORDER BY _rid");
        punches::testing::require(db->dropTable(db->workContainer(), table));
        return out;
    }
};

TEST_F(BatchSearchTest, ADateRangeFindsItsLinesInNumberAndLineOrder)
{
    EXPECT_EQ(found(day(4), day(6)), (QStringList{"A00001|1.0|E1|王小明", "A00002|1.0|E2|李四", "A00002|2.0|E1|王小明",
                                                  "A00003|1.0|E3|"}));
    EXPECT_EQ(found(day(6), day(6)), QStringList{"A00002|2.0|E1|王小明"});
    EXPECT_EQ(found(day(5), day(4)), QStringList{});
    EXPECT_EQ(found(day(4), day(4), "E1  "), QStringList{"A00001|1.0|E1|王小明"});
}

TEST_F(BatchSearchTest, AnEmployeesNameIsTheFirstStoredUnderTheNumber)
{
    storeEmployee("E1", u"第二筆"_qs, "D10", "C9");
    EXPECT_EQ(personnel::employeeName(*db, "E1 ").value(), std::optional<QString>(u"王小明"_qs));
    EXPECT_EQ(personnel::employeeName(*db, "E3").value(), std::nullopt);
}

} // namespace
} // namespace deruriro::daily::testing
