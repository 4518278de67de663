// The rules of departments, job grades and the organisation chart, over the personnel database's own
// views: the default day hours, the repeated job-grade code, the chart's level rule, the lines'
// order at the save, and the work table of the chart's print.
#include "personnel/code_lists.h"
#include "personnel/departments.h"
#include "personnel/job_grades.h"
#include "personnel/org_chart.h"
#include "personnel/org_chart_print.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/document.h"

namespace deruriro::personnel::testing {
namespace {

using S = framework::ScreenState;

// Tests the rules of departments, job grades and the chart against a database built anew for each
// test. A test puts rows into the tables through the fixture, or types them into row sets opened
// through the shared session, and then calls the function under test. Results are read from two
// places: columnOf shows the rows as the grid holds them, while stored asks the tables by SQL. In
// the save tests the prepare step therefore comes first, is checked in the grid, and is followed
// by a Document save that is checked in the tables.
class OrganisationTest : public ::testing::Test, public PersonnelFixture {
protected:
    // Throws on failure because a gtest ASSERT can only return from a void function. The reference
    // is to the session's row set, not to the local result, so it outlives this call.
    db::RowSet& open(const char* view, db::Buffering buffering = db::Buffering::Table)
    {
        db::Result<db::RowSet*> rows = session.open(QString::fromLatin1(view), buffering);
        if (!rows)
            throw std::runtime_error(rows.error().detail.toStdString());
        return **rows;
    }
    // Derives each name from its number, S1 giving 部門S1, so a test can work out the expected name
    // without listing it.
    void departments(std::initializer_list<std::pair<const char*, int>> rows)
    {
        for (const auto& [no, level] : rows)
            put("DEPT", {{{"deptno", C(QString::fromUtf8(no))},
                          {"deptname", C(u"部門"_qs + QString::fromUtf8(no))},
                          {"deptleve", N(level)}}});
    }
    // Returns the first column of each row only; callers that need several join them with || in
    // the SQL.
    QStringList stored(const QString& sql)
    {
        QStringList out;
        auto stmt = db->prepare(sql);
        // Must come before the loop, which dereferences the statement: a failed prepare throws
        // here with its message.
        require(stmt ? db::Status() : db::Status(stmt.error()));
        while (stmt->next().value())
            out << stmt->text(0);
        return out;
    }

    // As a member of the derived class it is built after the fixture's database and destroyed
    // before it.
    db::DataSession session{*db};
};

// -- departments

TEST_F(OrganisationTest, ANewDepartmentTakesTheDayHoursOfTheSettingOnlyInItsNumberCellWhileEditing)
{
    db::RowSet& depts = open("DEPT_V");
    settings.setMark(u"1", 330, 5, u"8");
    depts.appendRow();
    depts.appendRow();
    depts.appendRow();
    // The last appended row is the current one, so 7.5 goes to row 2 while rows 0 and 1 keep no
    // hours.
    ASSERT_TRUE(depts.setValue("wkhrs", N(7.5)).ok());

    EXPECT_TRUE(enterDepartmentCell(depts, 0, 0, S::Editing, settings).value());
    EXPECT_FALSE(enterDepartmentCell(depts, 1, 1, S::Editing, settings).value()); // another column
    EXPECT_FALSE(enterDepartmentCell(depts, 1, 0, S::Browsing, settings).value());
    EXPECT_FALSE(enterDepartmentCell(depts, 2, 0, S::Editing, settings).value()); // typed hours stay
    // Row 1 was refused twice, once for its column and once for the state, so it still shows 0 and
    // can be used again below.
    EXPECT_EQ(columnOf(depts, "wkhrs"), (QStringList{"8", "0", "7.5"}));
    EXPECT_EQ(depts.position(), 2); // the current row stays where it was

    // A setting of blanks gives no hours: the call answers false and row 1 stays at 0.
    settings.setMark(u"1", 330, 5, u"     ");
    EXPECT_FALSE(enterDepartmentCell(depts, 1, 0, S::Editing, settings).value());
    // Only the leading number counts, so "7.25h" gives 7.25.
    settings.setMark(u"1", 330, 5, u"7.25h");
    EXPECT_TRUE(enterDepartmentCell(depts, 1, 0, S::Editing, settings).value());
    EXPECT_EQ(columnOf(depts, "wkhrs"), (QStringList{"8", "7.25", "7.5"}));
}

// -- job grades

TEST_F(OrganisationTest, TheFirstRepeatedJobCodeInCodeOrderIsNamed)
{
    // In C, C, A, A the pair of C is met first in the grid, yet A is named because it is lower in
    // code order. Two blank codes count as a repeat, one does not, and "a" and "A" are different
    // codes.
    const struct {
        std::vector<const char*> codes;
        std::optional<QString> repeated;
    } cases[] = {
        {{"B", "A", "B"}, u"B"_qs},
        {{"C", "C", "A", "A"}, u"A"_qs},
        {{"B", "A", "C"}, std::nullopt},
        {{"", "A", ""}, u""_qs},
        {{"", "A"}, std::nullopt},
        {{"a", "A"}, std::nullopt},
    };
    for (const auto& c : cases) {
        (void)db->prepare(u"DELETE FROM RZ.JOBGRADE"_qs).value().next();
        // Each case starts from an empty grid: the table is emptied before the view opens, and the
        // view is closed at the end of the pass, so no row counts in the next case.
        db::RowSet& grades = open("JOBGRADE_V");
        for (const char* code : c.codes) {
            grades.appendRow();
            ASSERT_TRUE(grades.setValue("jobno", C(QString::fromLatin1(code))).ok());
        }
        const std::optional<QString> repeated = repeatedJobCode(grades);
        // Presence is compared apart from the text because a repeated blank code is an answer too:
        // an optional holding "" is not the same as no repeat.
        EXPECT_EQ(repeated.has_value(), c.repeated.has_value()) << c.codes.size();
        if (repeated && c.repeated) {
            EXPECT_EQ(repeated->trimmed(), *c.repeated);
        }
        session.close("JOBGRADE_V");
    }
    EXPECT_EQ(repeatedJobCodeMessage(u"B"_qs).kind, core::MessageKind::Information);
    // Exactly one blank stands before the code even when the code brings its own, and a blank code
    // leaves no blank at the end.
    EXPECT_EQ(repeatedJobCodeMessage(u" B"_qs).text, "職等代號已重複 B");
    EXPECT_EQ(repeatedJobCodeMessage(u""_qs).text, "職等代號已重複");
}

TEST_F(OrganisationTest, AJobGradeSaveStoresTheGridAsTypedOrStopsWithEveryRowKept)
{
    put("JOBGRADE", {{{"jobno", C("A")}, {"jobgrade", C("甲")}}, {{"jobno", C("B")}, {"jobgrade", C("乙")}}});
    db::RowSet& grades = open("JOBGRADE_V");
    grades.appendRow();
    ASSERT_TRUE(grades.setValue("jobno", C("B")).ok());
    ASSERT_TRUE(grades.setValue("jobgrade", C("丙")).ok());

    db::Result<std::optional<QString>> stop = prepareJobGradeSave(grades);
    ASSERT_TRUE(stop.ok());
    // A repeated code is an answer, not an error: the result is ok and the optional inside it
    // holds the code. That is why the next check dereferences twice.
    ASSERT_TRUE(stop->has_value());
    EXPECT_EQ(**stop, "B");
    EXPECT_EQ(columnOf(grades, "jobno"), (QStringList{"A", "B", "B"}));
    EXPECT_TRUE(grades.hasChanges());

    // Giving the third row the code C removes the repeat, so the second prepare finds nothing to
    // stop for.
    grades.goTo(2);
    ASSERT_TRUE(grades.setValue("jobno", C("C")).ok());
    grades.goTo(0);
    ASSERT_TRUE(grades.setValue("jobno", C("D")).ok()); // A renamed: no A is left
    stop = prepareJobGradeSave(grades);
    ASSERT_TRUE(stop.ok());
    EXPECT_FALSE(stop->has_value());
    EXPECT_EQ(columnOf(grades, "jobno"), (QStringList{"D", "B", "C"})); // the grid's order
    EXPECT_TRUE(db::Document::wholeView(grades).save().committed());
    // Sorted by code, since the grid's order D, B, C is not what is checked here. The missing A
    // shows that the rename replaced the old row instead of adding a second one.
    EXPECT_EQ(stored(u"SELECT jobno || '=' || jobgrade FROM RZ.JOBGRADE ORDER BY jobno"_qs),
              (QStringList{"B=乙", "C=丙", "D=甲"}));
}

// -- the chart

TEST_F(OrganisationTest, OnlyDepartmentsDeeperThanTheNodeAreItsLines)
{
    departments({{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L5", 5}, {"A3", 3}, {"AB4", 4}, {"BA4", 4}, {"A1", 1}});
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"L3", true}, {"L5", true}, {"L2", false}, {"L1", false}, {"ZZ", false}, {"L3  ", true}, {"L", false}};
    // The node's level is 2. L5 is accepted although it is three levels down, L2 is refused for
    // being level with the node, and "L" is refused because only a whole code matches. Trailing
    // blanks do not matter.
    for (const auto& c : cases) {
        db::Result<std::optional<Department>> child = childDepartment(*db, 2, QString::fromLatin1(c.typed));
        ASSERT_TRUE(child.ok());
        EXPECT_EQ(child->has_value(), c.accepted) << c.typed;
        if (*child) {
            EXPECT_EQ((*child)->deptname, u"部門"_qs + QString::fromLatin1(c.typed).trimmed());
        }
    }

    const auto numbers = [&](double level, const char* prefix) {
        QStringList out;
        const db::Result<std::vector<Department>> found = deeperDepartments(*db, level, QString::fromLatin1(prefix));
        // A failed query comes back as a list holding its error text, so the comparison fails and
        // shows the reason.
        if (!found)
            return QStringList{found.error().detail};
        for (const Department& d : *found)
            out << d.deptno;
        return out;
    };
    // A1 starts with A but has level 1, and BA4 is deep enough but only contains an A, so both
    // stay out.
    EXPECT_EQ(numbers(2, "A"), (QStringList{"A3", "AB4"}));
    EXPECT_EQ(numbers(2, " A "), (QStringList{"A3", "AB4"}));
    // An empty prefix lets every code through, leaving the level as the only filter.
    EXPECT_EQ(numbers(2, ""), (QStringList{"A3", "AB4", "BA4", "L3", "L5"}));
    // A node whose code names no department has level 0: every department above 0 qualifies.
    EXPECT_EQ(numbers(0, "A"), (QStringList{"A1", "A3", "AB4"}));

    // Applies the same level and prefix rule, but delivers the departments as a row set opened
    // under the given name.
    db::Result<db::RowSet*> list = buildDepartmentList(session, u"LOOKDEPT"_qs, 2, u"A"_qs);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(columnOf(**list, "deptno"), (QStringList{"A3", "AB4"}));
    EXPECT_EQ(columnOf(**list, "deptleve"), (QStringList{"3", "4"}));
}

TEST_F(OrganisationTest, ANodeTakesNameAndLevelOfItsDepartmentOrBlankAndZero)
{
    departments({{"S1", 2}});
    NodeDepartment found = nodeDepartment(*db, u"S1"_qs).value();
    EXPECT_EQ(found.name, "部門S1");
    EXPECT_EQ(found.level, 2);
    // An unknown code is not a failure: value() still yields a node, with a blank name and level
    // 0.
    NodeDepartment none = nodeDepartment(*db, u"X9"_qs).value();
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.level, 0);
}

TEST_F(OrganisationTest, TheLinesAreSavedRenumberedInTheirNumberOrderWithTheNodesCodeAndDate)
{
    put("DORGITEM", {{{"orgno", C("N1")}, {"line_no", N(1)}, {"deptno", C("OLD")}, {"datadate", D(2023, 1, 1)}}});
    put("DEPTORG", {{{"orgno", C("N1")}, {"datadate", D(2023, 1, 1)}}});
    db::RowSet& nodes = open("DEPTORG_V", db::Buffering::Row);
    db::RowSet& lines = open("DORGITEM_V");
    // Shows that the stored line was really loaded, so that its absence after the save means it
    // was deleted.
    ASSERT_EQ(columnOf(lines, "deptno"), QStringList{"OLD"});

    lines.deleteAllRows();
    // Typed out of order on purpose, with a fraction, a line without a department and a line
    // numbered 0.
    const std::pair<double, const char*> typed[] = {{1, "D1"}, {2.5, "D25"}, {2, ""}, {0, "D0"}};
    for (const auto& [number, dept] : typed) {
        lines.appendRow();
        ASSERT_TRUE(lines.setValue("line_no", N(number)).ok());
        ASSERT_TRUE(lines.setValue("deptno", C(QString::fromLatin1(dept))).ok());
    }
    // The cursor enters the number cell of the last line only now: it takes its position.
    lines.appendRow();
    ASSERT_TRUE(lines.setValue("deptno", C("D5")).ok());
    // The refusals are tried while the line has no number yet, so they can only come from the
    // column and the state. Once accepted, row index 4 gets the number 5.
    EXPECT_FALSE(enterLineCell(lines, 4, 1, S::Editing).value());
    EXPECT_FALSE(enterLineCell(lines, 4, 0, S::Browsing).value());
    EXPECT_TRUE(enterLineCell(lines, 4, 0, S::Adding).value());
    EXPECT_FALSE(enterLineCell(lines, 0, 0, S::Editing).value()); // numbered lines keep theirs
    EXPECT_EQ(columnOf(lines, "line_no"), (QStringList{"1", "2.5", "2", "0", "5"}));

    // Sorting 1, 2.5, 2, 0, 5 and dropping the line numbered 0 leaves D1, the blank department,
    // D25 and D5, which become 1 to 4. Being blank does not remove a line, but the number 0 does.
    ASSERT_TRUE(prepareChartLines(lines, u"N1"_qs, QDate(2024, 2, 29)).ok());
    EXPECT_EQ(columnOf(lines, "deptno"), (QStringList{"D1", "", "D25", "D5"}));
    EXPECT_EQ(columnOf(lines, "line_no"), (QStringList{"1", "2", "3", "4"}));
    // No node code or date was typed into these lines; the prepare step fills both in.
    EXPECT_EQ(columnOf(lines, "orgno"), (QStringList{"N1", "N1", "N1", "N1"}));
    EXPECT_EQ(columnOf(lines, "datadate"), (QStringList{"20240229", "20240229", "20240229", "20240229"}));

    // One save removes OLD and stores the four new lines.
    ASSERT_TRUE(db::Document::withLines(nodes, {&lines}).save().committed());
    EXPECT_EQ(stored(u"SELECT CAST(line_no AS INTEGER) || '|' || deptno || '|' || orgno || '|' || datadate FROM RZ.DORGITEM "
                     "ORDER BY line_no"_qs),
              (QStringList{"1|D1|N1|20240229", "2||N1|20240229", "3|D25|N1|20240229", "4|D5|N1|20240229"}));
}

// -- the print's table

TEST_F(OrganisationTest, ThePrintListsTheLinesOfTheNodesInRangeByLevelThenCodeThenNumber)
{
    // Nodes and lines are put in mostly reversed order, so the expected order cannot come from the
    // order of entry. B and C share level 2, which leaves the code to decide between them.
    departments({{"A", 1}, {"B", 2}, {"C", 2}, {"D", 3}, {"E", 3}});
    put("DEPTORG", {{{"orgno", C("C")}, {"orgname", C("丙")}, {"deptleve", N(2)}},
                    {{"orgno", C("B")}, {"orgname", C("乙")}, {"deptleve", N(2)}},
                    {{"orgno", C("A")}, {"orgname", C("甲")}, {"deptleve", N(1)}},
                    {{"orgno", C("Z")}, {"orgname", C("無")}, {"deptleve", N(1)}}}); // Z: no lines
    put("DORGITEM", {{{"orgno", C("C")}, {"line_no", N(1)}, {"deptno", C("E")}},
                     {{"orgno", C("B")}, {"line_no", N(2)}, {"deptno", C("E")}},
                     {{"orgno", C("B")}, {"line_no", N(1)}, {"deptno", C("D")}},
                     {{"orgno", C("A")}, {"line_no", N(1)}, {"deptno", C("B")}},
                     {{"orgno", C("A")}, {"line_no", N(2)}, {"deptno", C("X")}}});
    // Reads the work table by _rid instead of sorting by level, code and number, so the order seen
    // is the one the builder wrote. The table is dropped afterwards because the next call builds
    // it under the same name.
    const auto printed = [&](const char* from, const char* to) {
        require(buildChartPrintTable(*db, u"PRT"_qs, QString::fromLatin1(from), QString::fromLatin1(to)));
        QStringList out = stored(u"SELECT orgno || ' ' || orgname || ' ' || CAST(deptleve AS INTEGER) || ' ' || CAST(line_no AS INTEGER) || ' ' || "
                                 "deptno || ' ' || deptname FROM "_qs
                                 + db->qualifiedTable(db->workContainer(), u"PRT"_qs) + u" ORDER BY _rid"_qs);
        require(db->dropTable(db->workContainer(), u"PRT"_qs));
        return out;
    };
    // X is no department, yet its line is kept with an empty name. The name must be empty text: a
    // null would turn the whole joined string into null.
    EXPECT_EQ(printed("A", "Z"), (QStringList{"A 甲 1 1 B 部門B", "A 甲 1 2 X ", "B 乙 2 1 D 部門D",
                                              "B 乙 2 2 E 部門E", "C 丙 2 1 E 部門E"}));
    // Both ends of the range are included.
    EXPECT_EQ(printed("C", "C"), (QStringList{"C 丙 2 1 E 部門E"}));
    // No node lies between D and Y. The table is still built, with no rows, since reading and
    // dropping it succeed.
    EXPECT_EQ(printed("D", "Y"), QStringList());
}

// The lists over the code tables: codes in Big5 order (乙 before 丁, the reverse of their Unicode
// order), equal codes in entry order, trailing blanks dropped.
TEST_F(OrganisationTest, ACodeListComesInBig5CodeOrderThenEntryOrder)
{
    put("JOBGRADE", {{{"jobno", C(u"丁"_qs)}, {"jobgrade", C(u"四等  "_qs)}},
                     {{"jobno", C(u"B2"_qs)}, {"jobgrade", C(u"二等"_qs)}},
                     {{"jobno", C(u"乙"_qs)}, {"jobgrade", C(u"三等"_qs)}},
                     {{"jobno", C(u"B2  "_qs)}, {"jobgrade", C(u"又二等"_qs)}},
                     {{"jobno", C(u"A1"_qs)}, {"jobgrade", C(u"一等"_qs)}}});
    const db::Result<std::vector<CodeRow>> rows = codeRows(*db, u"JOBGRADE"_qs, u"jobno"_qs, {u"jobgrade"_qs});
    ASSERT_TRUE(rows.ok()) << rows.error().detail.toStdString();
    QStringList shown;
    for (const CodeRow& r : *rows)
        shown << r.code + u'|' + r.texts.join(u',');
    // "B2  " equals "B2" once its blanks are dropped, so these two stay in the order they were
    // put.
    EXPECT_EQ(shown, (QStringList{"A1|一等", "B2|二等", "B2|又二等", "乙|三等", "丁|四等"}));
    // A table that does not exist gives an error, not an empty list.
    EXPECT_FALSE(codeRows(*db, u"NOSUCH"_qs, u"jobno"_qs, {}).ok());
}

} // namespace
} // namespace deruriro::personnel::testing
