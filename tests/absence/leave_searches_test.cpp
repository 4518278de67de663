// The lists that find a leave document: an employee's lines across his documents, a department's by
// the department stored on the document, and the browse list with one row per document, each
// employee named by the first employee stored under his number.
#include "leave_fixture.h"

#include "absence/leave_searches.h"

namespace deruriro::absence::testing {
namespace {

class LeaveSearchTest : public LeaveFixture {
protected:
    LeaveSearchTest()
    {
        // E1 moved from D10 to D30 after L00002 was written; E2's document names D10.
        put("VK", "SREST", {"srno", "salesno", "deptno", "srtype", "srtday"},
            {{C("L00003"), C("E1"), C("D10"), C(u"病假"_qs), N(1)},
             {C("L00001"), C("E1"), C("D30"), C(u"事假"_qs), N(0.5)},
             {C("L00002"), C("E2"), C("D10"), C(u"特休"_qs), N(2)}});
        put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "srday"},
            {{C("L00003"), N(1), C("E1"), D(march(9)), N(1)},
             {C("L00001"), N(2), C("E1"), D(march(2)), N(0.25)},
             {C("L00002"), N(1), C("E2"), D(march(5)), N(1)},
             {C("L00001"), N(1), C("E1"), D(march(1)), N(0.25)},
             {C("L00002"), N(2), C("E2"), D(march(6)), N(1)}});
    }
    QStringList found(const LeaveLineSearch& search, const char* fields)
    {
        require(searchLeaveLines(*db, u"_found"_qs, search));
        const QStringList out = rows(u"SELECT %1 FROM %2 ORDER BY _rid"_qs.arg(
            QLatin1String(fields), db->qualifiedTable(db->workContainer(), u"_found"_qs)));
        require(db->dropTable(db->workContainer(), u"_found"_qs));
        return out;
    }
};

TEST_F(LeaveSearchTest, AnEmployeesLinesAcrossHisDocumentsGroupedByNumber)
{
    EXPECT_EQ(found({u"E1"_qs, {}}, "srno, line_no, salesname"),
              (QStringList{u"L00001|1.0|王小明"_qs, u"L00001|2.0|王小明"_qs, u"L00003|1.0|王小明"_qs}));
    EXPECT_TRUE(found({u"E9"_qs, {}}, "srno").isEmpty());
}

TEST_F(LeaveSearchTest, ADepartmentsLinesByTheDepartmentStoredOnTheDocument)
{
    EXPECT_EQ(found({{}, u"D10"_qs}, "srno, line_no, salesno, deptno"),
              (QStringList{"L00002|1.0|E2|D10", "L00002|2.0|E2|D10", "L00003|1.0|E1|D10"}));
}

TEST_F(LeaveSearchTest, TheBrowseListHoldsEachDocumentOnceNamedByTheFirstEmployeeOfItsNumber)
{
    db::DataSession list(*db);
    const db::Result<db::RowSet*> built = buildLeaveBrowseList(list, u"_browse"_qs);
    require(built ? db::Status() : db::Status(built.error()));
    db::RowSet& rows = **built;
    QStringList shown;
    for (int r = 0; r < rows.rowCount(); ++r)
        shown << rows.valueAt(r, rows.fieldIndex("srno")).toText() + u'|'
                     + rows.valueAt(r, rows.fieldIndex("salesname")).toText() + u'|'
                     + rows.valueAt(r, rows.fieldIndex("srtype")).toText();
    EXPECT_EQ(shown, (QStringList{u"L00001|王小明|事假"_qs, u"L00002|李四|特休"_qs, u"L00003|王小明|病假"_qs}));
}

} // namespace
} // namespace deruriro::absence::testing
