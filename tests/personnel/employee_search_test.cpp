// The employee search: a typed number wins without a query; otherwise one query over every
// employee with one condition per filled box, "contains" taken literally and with its letter case,
// a date range only with both its ends; and the answer's text for the callers that read it.
#include "framework/search_answer.h"
#include "personnel/employee_search.h"
#include "personnel/personnel_fixture.h"

namespace deruriro::personnel::testing {
namespace {

class EmployeeSearchTest : public ::testing::Test, public PersonnelFixture {
protected:
    // Most rows exist to be told apart by one detail. The birth dates of B1, A1 and A2 are three
    // days in a row, 30 April to 2 May 1980, to test the ends of a range. C1 and C2 differ by a
    // quote, C3 and C4 by "%" against "0", C5 and C6 by "_", so a pattern character taken as a
    // wildcard would bring in the wrong neighbour.
    EmployeeSearchTest()
    {
        put("SALES",
            {
                {{"salesno", C("A1")},
                 {"salesname", C("王小明")},
                 {"esalesname", C("Ming Wang")},
                 {"idno", C("A123456789")},
                 {"tel", C("02-2345-6789")},
                 {"add2", C("台北市中山路1號")},
                 {"deptno", C("D1")},
                 {"birthdate", D(1980, 5, 1)},
                 {"startdate", D(2019, 12, 1)}},
                {{"salesno", C("A2")},
                 {"salesname", C("王大同")},
                 {"esalesname", C("wang da")},
                 {"deptno", C("D2")},
                 {"birthdate", D(1980, 5, 2)},
                 {"startdate", D(2023, 1, 5)}},
                {{"salesno", C("B1")},
                 {"salesname", C("李四")},
                 {"deptno", C("D1")},
                 {"leftmark", I(1)},
                 {"birthdate", D(1980, 4, 30)},
                 {"leftdate", D(2022, 3, 31)}},
                {{"salesno", C("C1")}, {"salesname", C("林'一")}},
                {{"salesno", C("C2")}, {"salesname", C("林一")}},
                {{"salesno", C("C3")}, {"salesname", C("陳100%")}},
                {{"salesno", C("C4")}, {"salesname", C("陳1000")}},
                {{"salesno", C("C5")}, {"salesname", C("張_三")}},
                {{"salesno", C("C6")}, {"salesname", C("張三")}},
            });
    }

    // Returns the numbers in the order of the hits, so comparing with a case's list checks the
    // sorting too.
    QStringList found(const EmployeeCriteria& c)
    {
        const db::Result<EmployeeSearchOutcome> r = searchEmployees(*db, c);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // list. A failed search is recorded here and then gives an empty list, so it still fails
        // the cases that expect nobody.
        EXPECT_TRUE(r.ok()) << (r ? "" : r.error().detail.toStdString());
        if (!r)
            return {};
        EXPECT_FALSE(r->typedNumber);
        QStringList numbers;
        for (const EmployeeHit& h : r->hits)
            numbers << h.salesno;
        return numbers;
    }
};

TEST_F(EmployeeSearchTest, FilledBoxesJoinedByAnd)
{
    const QStringList everyone{"A1", "A2", "B1", "C1", "C2", "C3", "C4", "C5", "C6"};
    struct Case {
        const char* what;
        EmployeeCriteria boxes;
        QStringList hits;
    };
    // Each case starts from untouched criteria and sets only the boxes it names; the others stay
    // unfilled.
    const auto boxes = [](auto fill) {
        EmployeeCriteria c;
        fill(c);
        return c;
    };
    const Case cases[] = {
        {"no box filled: everyone, by number", {}, everyone},
        {"a name part and a department: only both",
         boxes([](auto& c) {
             // The name part alone fits A1 and A2 and the department alone A1 and B1, so only A1
             // meets both.
             c.salesname = u"王"_qs;
             c.deptno = u"D1"_qs;
         }),
         {"A1"}},
        {"boxes of blanks are not filled", boxes([](auto& c) {
             c.salesname = u"  "_qs;
             c.idno = u" "_qs;
         }),
         everyone},
        {"the birth from-date alone adds nothing", boxes([](auto& c) { c.birthFrom = QDate(1980, 5, 1); }), everyone},
        {"both ends: an inclusive range",
         boxes([](auto& c) {
             // B1 was born on the first day and A1 on the last, so both ends count. A2, a day
             // later, falls outside, as do the employees with no birth date.
             c.birthFrom = QDate(1980, 4, 30);
             c.birthTo = QDate(1980, 5, 1);
         }),
         {"A1", "B1"}},
        {"start date range",
         boxes([](auto& c) {
             // Equal ends make a range of one day, not an empty one.
             c.startFrom = QDate(2023, 1, 5);
             c.startTo = QDate(2023, 1, 5);
         }),
         {"A2"}},
        {"an employee who has left is found", boxes([](auto& c) { c.salesname = u"李"_qs; }), {"B1"}},
        {"ID, phone and address contain the text",
         boxes([](auto& c) {
             // The same digits are found inside both A123456789 and 02-2345-6789.
             c.idno = u"2345"_qs;
             c.tel = u"2345"_qs;
             c.add2 = u"中山路"_qs;
         }),
         {"A1"}},
        {"a quote is a character to find", boxes([](auto& c) { c.salesname = u"'"_qs; }), {"C1"}},
        {"'%' is no wildcard", boxes([](auto& c) { c.salesname = u"100%"_qs; }), {"C3"}},
        {"'_' is no wildcard", boxes([](auto& c) { c.salesname = u"張_"_qs; }), {"C5"}},
        {"letter case counts", boxes([](auto& c) { c.esalesname = u"wang"_qs; }), {"A2"}},
        {"blanks around the text do not count", boxes([](auto& c) { c.esalesname = u" Wang "_qs; }), {"A1"}},
        {"the department is equal, not contained", boxes([](auto& c) { c.deptno = u"D"_qs; }), {}},
        {"nobody", boxes([](auto& c) { c.salesname = u"無此人"_qs; }), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(c.boxes), c.hits) << c.what;
}

TEST_F(EmployeeSearchTest, ATypedNumberWinsAndNoQueryRuns)
{
    EmployeeCriteria c;
    c.salesno = u"A2"_qs;
    c.salesname = u"王小明"_qs; // would find A1
    require(db->dropTable(u"RZ"_qs, u"SALES"_qs)); // a query would fail now
    const db::Result<EmployeeSearchOutcome> r = searchEmployees(*db, c);
    ASSERT_TRUE(r.ok());
    // The number comes back as typed; with the table gone, nothing can have checked that such an
    // employee exists.
    EXPECT_EQ(r->typedNumber, std::optional<QString>(u"A2"_qs));
    EXPECT_TRUE(r->hits.empty());

    // The name box is still filled, so this search goes to the query and fails on the dropped
    // table. That also proves the success above came without one.
    c.salesno = u"   "_qs; // a blank number box is no number
    EXPECT_FALSE(searchEmployees(*db, c).ok());
}

TEST_F(EmployeeSearchTest, TheHitsAsTheListsWorkTable)
{
    EmployeeCriteria c;
    c.salesname = u"王"_qs;
    const db::Result<EmployeeSearchOutcome> r = searchEmployees(*db, c);
    ASSERT_TRUE(r.ok());
    db::DataSession session(*db);
    const db::Result<db::RowSet*> rows = storeEmployeeHits(session, u"HITS"_qs, r->hits);
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(columnOf(**rows, "salesno"), (QStringList{"A1", "A2"}));
    // The dates read back as year, month and day digits: 1 May 1980 is 19800501.
    EXPECT_EQ(columnOf(**rows, "birthdate"), (QStringList{"19800501", "19800502"}));
    EXPECT_EQ(columnOf(**rows, "startdate"), (QStringList{"20191201", "20230105"}));
    EXPECT_EQ((*rows)->fields().size(), 5u);
}

TEST(SearchAnswer, TheTextCallersRead)
{
    using Kind = framework::SearchAnswer::Kind;
    // Each of the three answers is ten characters wide: A1 gets eight blanks and NOSHOW four. Ten
    // blanks mean nothing was found, so a caller can tell that from a cancelled search.
    EXPECT_EQ(framework::searchAnswerText({Kind::Number, u"A1"_qs}), u"A1        "_qs);
    EXPECT_EQ(framework::searchAnswerText({Kind::NothingFound, {}}), QString(10, u' '));
    EXPECT_EQ(framework::searchAnswerText({Kind::Cancelled, {}}), u"NOSHOW    "_qs);
}

} // namespace
} // namespace deruriro::personnel::testing
