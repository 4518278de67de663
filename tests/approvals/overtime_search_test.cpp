// Finding overtime applications: the three criteria excluding each other, the lines an employee's
// or a department's search finds, and the browse list's applications with the employees' names.
#include "approvals_fixture.h"

#include "approvals/overtime_search.h"

namespace deruriro::approvals::testing {
namespace {

// Checks the overtime search in two steps. Plain tests feed criteria to criteriaInputs and
// searchStep and compare which inputs stay usable and what the search does next. The fixture then
// stores a few application headers and lines in deliberately mixed order, and its tests run the
// line search and the browse list against them on each engine. Both results come back as row sets
// held by the session, which texts() flattens to strings such as "W00001/1/王小明" so that content
// and order are compared at once.
TEST(OvertimeCriteria, TheOneThatHoldsTextSwitchesTheOthersOffAndDecidesTheSearch)
{
    const struct {
        OvertimeCriteria criteria;
        bool number, employee, department;
        SearchStep step;
    } cases[] = {
        {{}, true, true, true, SearchStep::Cancel},
        {{u"   "_qs, {}, {}}, true, true, true, SearchStep::Cancel},
        {{u"W00001"_qs, {}, {}}, true, false, false, SearchStep::AnswerNumber},
        {{{}, u"E01"_qs, {}}, false, true, false, SearchStep::ListLines},
        {{{}, {}, u"D10"_qs}, false, false, true, SearchStep::ListLines},
        // The employee's department filled in after him leaves the employee in charge.
        {{{}, u"E01"_qs, u"D10"_qs}, false, true, false, SearchStep::ListLines},
    };
    for (const auto& c : cases) {
        // Names the failing case by its three inputs, for example "/E01/D10" for an employee with
        // a department.
        SCOPED_TRACE((c.criteria.number + u'/' + c.criteria.salesno + u'/' + c.criteria.deptno).toStdString());
        const CriteriaInputs on = criteriaInputs(c.criteria);
        // The inner parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{on.number, on.employee, on.department}), (std::array{c.number, c.employee, c.department}));
        EXPECT_EQ(searchStep(c.criteria), c.step);
    }
}

class OvertimeSearchTest : public ApprovalTest {
protected:
    OvertimeSearchTest()
    {
        // W00002 comes before W00001 so that an expected order by number can't arise from the
        // order of storing. Z9 is an employee without a name.
        put(u"VK"_qs, u"OVERWORK"_qs, {u"srno"_qs, u"salesno"_qs, u"deptno"_qs, u"srtday"_qs},
            {{C(u"W00002"_qs), C(u"E01"_qs), C(u"D20"_qs), db::Value::numeric(3)},
             {C(u"W00001"_qs), C(u"E01"_qs), C(u"D10"_qs), db::Value::numeric(6)},
             {C(u"W00003"_qs), C(u"Z9"_qs), C(u"D10"_qs), db::Value::numeric(1)},
             // a second header under one number: its lines belong to the first
             {C(u"W00002"_qs), C(u"E01"_qs), C(u"D10"_qs), db::Value::numeric(0)}});
        const auto line = [](const char* srno, const char* salesno, int no) {
            return std::vector<db::Value>{C(QString::fromLatin1(srno)), C(QString::fromLatin1(salesno)),
                                          db::Value::numeric(no), db::Value::date(day(no))};
        };
        put(u"VK"_qs, u"OVERITEM"_qs, {u"srno"_qs, u"salesno"_qs, u"line_no"_qs, u"tradedate"_qs},
            {line("W00002", "E01", 1), line("W00001", "E01", 1), line("W00002", "E01", 2), line("W00001", "E01", 2),
             line("W00001", "E01", 3), line("W00003", "Z9", 1)});
    }
    QStringList found(const OvertimeCriteria& criteria)
    {
        const db::Result<db::RowSet*> rows = findOvertimeLines(session, u"_found"_qs, criteria);
        // The result becomes a status first, so that an error ends the test before the row set is
        // dereferenced in the next line.
        require(rows ? db::Status() : db::Status(rows.error()));
        return texts(**rows, {"srno", "line_no", "salesname"});
    }
    static QStringList texts(const db::RowSet& rows, const std::vector<const char*>& fields)
    {
        QStringList out;
        for (int p = 0; p < rows.rowCount(); ++p) {
            QStringList cells;
            for (const char* f : fields) {
                const db::Value& v = rows.valueAt(p, rows.fieldIndex(f));
                // Numbers go through QString::number, so a line number reads "1" whatever decimals
                // the engine's column has.
                cells << (v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber()));
            }
            out << cells.join(u'/');
        }
        return out;
    }
};

TEST_P(OvertimeSearchTest, FindsTheLinesOfAnEmployeeOrOfADepartmentsApplications)
{
    EXPECT_EQ(found({{}, u"E01"_qs, {}}), (QStringList{"W00001/1/王小明", "W00001/2/王小明", "W00001/3/王小明",
                                                      "W00002/1/王小明", "W00002/2/王小明"}));
    EXPECT_EQ(found({{}, u"E01"_qs, u"D20"_qs}).size(), 5); // the employee decides
    // D10 finds W00001 and W00003 only. W00002 has a D10 header too, but its first header says
    // D20, so its lines appear under D20 alone. Z9's line is kept with an empty name.
    EXPECT_EQ(found({{}, {}, u"D10"_qs}),
              (QStringList{"W00001/1/王小明", "W00001/2/王小明", "W00001/3/王小明", "W00003/1/"}));
    EXPECT_EQ(found({{}, {}, u"D20"_qs}), (QStringList{"W00002/1/王小明", "W00002/2/王小明"}));
    // No match is an empty list and not an error.
    EXPECT_EQ(found({{}, u"A"_qs, {}}), QStringList());
}

TEST_P(OvertimeSearchTest, TheBrowseListHoldsEveryApplicationWithItsEmployeesName)
{
    const db::Result<db::RowSet*> rows = buildOvertimeBrowseList(session, u"_browse"_qs);
    require(rows ? db::Status() : db::Status(rows.error()));
    // The list keeps the order of storing and shows both headers numbered W00002, unlike the line
    // search, which counts the first one only.
    EXPECT_EQ(texts(**rows, {"srno", "deptno", "srtday", "salesname"}),
              (QStringList{"W00002/D20/3/王小明", "W00001/D10/6/王小明", "W00003/D10/1/", "W00002/D10/0/王小明"}));
}

DERURIRO_ON_EVERY_ENGINE(OvertimeSearchTest);

} // namespace
} // namespace deruriro::approvals::testing
