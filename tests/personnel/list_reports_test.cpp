// The personnel list reports without their screens: the status rule, the employee list's ranges,
// seniority, birth dates, pension scheme and orders, the education query's criteria and their
// enabling, the card and phone lists, and the output of each: the layout over a work table of the
// run that is gone again afterwards, whatever the output did.
#include "personnel/contact_lists.h"
#include "personnel/education_query.h"
#include "personnel/employee_list_report.h"
#include "personnel/list_reports_fixture.h"
#include "platform/text/big5_collation.h"

namespace deruriro::personnel {
namespace {

using namespace testing;

// A failed query becomes a list of one text with its message, so a comparison with the expected
// numbers fails and shows the reason instead of reading rows that are not there.
QStringList numbers(const db::Result<EmployeeRows>& rows)
{
    return rows ? rows->column(u"salesno") : QStringList{u"error: "_qs + rows.error().message};
}

// Empty parts are skipped so that "" gives an empty list, the expected value of a case that lists
// nobody.
QStringList split(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

// The texts of every page of the last platform preview.
QStringList previewTexts(const output::testing::FakeScreens& screens)
{
    // Previews pile up in the fake, so the last one is read; without a preview the list stays
    // empty.
    QStringList out;
    if (!screens.previews.empty())
        for (const report::Page& page : screens.previews.back().pages)
            out << output::testing::texts(page);
    return out;
}

TEST(EmployeeStatusTest, OnlyTheLeavingDateDecides)
{
    // The rule's flag is optional: false asks for employees without a leaving date, true for those
    // with one, and no value switches the filter off. An empty optional is not equal to false, so
    // the first comparison also proves that a value is there.
    EXPECT_EQ(employeeStatusRule(EmployeeStatus::InService).title, u"在職員工"_qs);
    EXPECT_EQ(employeeStatusRule(EmployeeStatus::InService).withLeavingDate, false);
    EXPECT_EQ(employeeStatusRule(EmployeeStatus::Left).title, u"離職員工"_qs);
    EXPECT_EQ(employeeStatusRule(EmployeeStatus::Left).withLeavingDate, true);
    EXPECT_EQ(employeeStatusRule(EmployeeStatus::All).title, u"全部員工"_qs);
    EXPECT_FALSE(employeeStatusRule(EmployeeStatus::All).withLeavingDate.has_value());
}

class ListReportsTest : public ::testing::Test, public ListReportsFixture {
protected:
    // GoogleTest builds the fixture anew for each test, so the ten employees are put in before
    // each body runs and after the base has set the marks and layouts.
    ListReportsTest() { putTen(); }

    // Every employee of every range, those who have left too.
    static EmployeeListCriteria everyone()
    {
        // The ends of the ranges are raised to the last key while the starts keep their blank
        // default. The blank start is what lets in E04 without a department and E05 without a job
        // grade.
        EmployeeListCriteria c;
        c.salesTo = c.deptTo = c.jobTo = QString::fromUtf16(kLastKey);
        c.status = EmployeeStatus::All;
        c.order = EmployeeListOrder::Employee;
        return c;
    }
    // The seniority rule is read from the settings at each call, so a mark changed between two
    // calls takes effect in the second.
    db::Result<EmployeeRows> list(const EmployeeListCriteria& c) { return selectEmployeeList(*db, c, seniorityRule(settings)); }
};

// The mark chooses between seniority counted from the start date and the typed tyear. The range
// compares whole years and both ends belong to it: E08 with 7 years 7 months is still within 4 to
// 7. E09 tells the two ways apart, with 3 counted years against 4 typed.
TEST_F(ListReportsTest, SeniorityIsCountedOrTypedAndFiltersOnlyWithAnEnd)
{
    struct Case {
        bool counted;
        int from, to;
        const char* listed;
    } cases[] = {
        {true, 0, 0, "E01 E02 E03 E04 E05 E06 E07 E08 E09 E10"},
        {true, 5, 0, "E01 E02 E03 E04 E05 E06 E07 E08 E09 E10"}, // an end of 0 filters nothing
        {true, 0, 3, "E02 E05 E07 E09"},                          // E09: 3 years 11 months
        {true, 4, 7, "E03 E04 E08"},
        {false, 0, 3, "E02 E05 E07"}, // E09's typed 4 years decide
        {false, 4, 7, "E03 E04 E08 E09"},
    };
    for (const Case& k : cases) {
        // The mark must be set before the list is selected, because the rule is taken from it at
        // that moment.
        settings.setMark(u"1", 289, 1, k.counted ? u"1" : u"0");
        EmployeeListCriteria c = everyone();
        c.seniorityFrom = k.from;
        c.seniorityTo = k.to;
        EXPECT_EQ(numbers(list(c)), split(k.listed)) << k.counted << ' ' << k.from << '-' << k.to;
    }

    EmployeeListCriteria c = everyone();
    settings.setMark(u"1", 289, 1, u"1");
    db::Result<EmployeeRows> counted = list(c);
    ASSERT_TRUE(counted.ok());
    // Counting replaces the typed years in the result: E01 was typed as 9 and comes out as 13. E06
    // left in 2023 but is counted to the program's day all the same: 2005-04-01 to 2024-01-05 is
    // 18 years 9 months.
    EXPECT_EQ(counted->column(u"tyear"), split("13 2 4 6 1 18 1 7 3 11"));
    EXPECT_EQ(counted->column(u"tmonth"), split("10 11 6 0 0 9 4 7 11 3"));
    // These two columns carry the unit texts for years and months, the same in all ten rows; the
    // layout prints them between the figures, as in 18年9月.
    EXPECT_EQ(counted->column(u"otherdrvid"), QStringList(10, u"年"_qs));
    EXPECT_EQ(counted->column(u"langoth"), QStringList(10, u"月"_qs));

    // Typed seniority stays as typed, also when nobody has any.
    settings.setMark(u"1", 289, 1, u"0");
    // With each typed value at 0, a range of 1 to 3 must find nobody. Counted years would still
    // list E02, E05, E07 and E09, so the empty result shows that the query does not fall back to
    // counting.
    exec(u"UPDATE RZ.SALES SET tyear = 0"_qs);
    c.seniorityFrom = 1;
    c.seniorityTo = 3;
    EXPECT_TRUE(numbers(list(c)).isEmpty());
    // From 0 to 3 the typed zeros are inside the range, so all ten return.
    c.seniorityFrom = 0;
    EXPECT_EQ(numbers(list(c)).size(), 10);
}

TEST_F(ListReportsTest, BirthDatesStatusAndPensionScheme)
{
    EmployeeListCriteria c = everyone();
    // The end date itself belongs to the range: E02, born on 1990-01-01, is listed. Without a
    // start date, a missing birth date counts as lying before the end.
    c.birthTo = QDate(1990, 1, 1);
    EXPECT_EQ(numbers(list(c)), split("E01 E02 E03 E04 E06 E08 E10")) << "E03 has no birth date";
    // A start date shuts out the missing birth date of E03, along with E01, E06 and E10, who were
    // born earlier.
    c.birthFrom = QDate(1985, 1, 1);
    EXPECT_EQ(numbers(list(c)), split("E02 E04 E08"));
    // The end date alone switches the filter on; the start date of 1985 is still set here and has
    // no effect.
    c.birthTo = QDate();
    EXPECT_EQ(numbers(list(c)).size(), 10) << "no end date, no birth filter";

    c = everyone();
    c.status = EmployeeStatus::InService;
    EXPECT_EQ(numbers(list(c)), split("E01 E02 E03 E04 E05 E08 E09 E10"));
    c.status = EmployeeStatus::Left;
    // Having a leaving date is enough to count as left; it is not compared with the program's day
    // of 2024-01-05.
    EXPECT_EQ(numbers(list(c)), split("E06 E07")) << "E07 leaves next December";

    c = everyone();
    // The fixture writes no oldmk, and an employee without that mark belongs to the new scheme.
    // Marking E03 therefore moves one employee from the new list to the old, leaving nine.
    c.pension = PensionScheme::Old;
    EXPECT_TRUE(numbers(list(c)).isEmpty());
    c.pension = PensionScheme::New;
    EXPECT_EQ(numbers(list(c)).size(), 10);
    exec(u"UPDATE RZ.SALES SET oldmk = 1 WHERE salesno = 'E03'"_qs);
    c.pension = PensionScheme::Old;
    EXPECT_EQ(numbers(list(c)), split("E03"));
    c.pension = PensionScheme::New;
    EXPECT_EQ(numbers(list(c)).size(), 9);
}

TEST_F(ListReportsTest, TheRangesLeaveOutBlankKeysUntilTheirStartIsCleared)
{
    EmployeeListCriteria c = everyone();
    // The three ranges apply together. A start of D01 drops E04 with the blank department, and a
    // start of J1 drops E05 with the blank grade.
    c.deptFrom = u"D01"_qs;
    c.deptTo = u"D02"_qs;
    c.jobFrom = u"J1"_qs;
    c.jobTo = u"J2"_qs;
    EXPECT_EQ(numbers(list(c)), split("E01 E02 E03 E06 E07 E08 E09 E10"));
    // Clearing the department start brings back E04 only, since E05 is still held out by the grade
    // range.
    c.deptFrom.clear();
    EXPECT_EQ(numbers(list(c)), split("E01 E02 E03 E04 E06 E07 E08 E09 E10"));
    c.jobFrom.clear();
    c.salesFrom = u"E03"_qs;
    c.salesTo = u"E05"_qs;
    EXPECT_EQ(numbers(list(c)), split("E03 E04 E05"));
    // Equal ends select a single department.
    c.deptFrom = c.deptTo = u"D01"_qs;
    c.salesFrom.clear();
    c.salesTo = QString::fromUtf16(kLastKey);
    EXPECT_EQ(numbers(list(c)), split("E01 E03 E06 E09"));
}

// Blank keys sort first, as E04 by department and E05 by grade. Seniority sorts by the counted
// years: E09 with 3 comes before E03 with 4, though both are typed as 4. E05 and E07 share one
// whole year and so fall back to number order.
TEST_F(ListReportsTest, EachOrderWithItsTitleAndTiesInNumberOrder)
{
    struct Case {
        EmployeeListOrder order;
        const char16_t* title;
        const char* listed;
    } cases[] = {
        {EmployeeListOrder::Department, u"依部門", "E04 E01 E03 E06 E09 E02 E05 E07 E08 E10"},
        {EmployeeListOrder::Employee, u"依員工代號", "E01 E02 E03 E04 E05 E06 E07 E08 E09 E10"},
        {EmployeeListOrder::StartDate, u"依到職日", "E06 E01 E10 E08 E04 E03 E09 E02 E07 E05"},
        {EmployeeListOrder::ContactAddress, u"依通訊地址", "E02 E09"}, // empty addresses first, then by Big5
        {EmployeeListOrder::Seniority, u"依年資", "E05 E07 E02 E09 E03 E04 E08 E10 E01 E06"},
        {EmployeeListOrder::JobGrade, u"依職等", "E05 E01 E04 E06 E07 E09 E02 E03 E08 E10"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(employeeListOrderTitle(k.order), QString::fromUtf16(k.title));
        EmployeeListCriteria c = everyone();
        c.order = k.order;
        const QStringList listed = numbers(list(c));
        // Only as many leading rows are compared as the case names, because the address case gives
        // just the two blank ones; the size check below makes sure that the rest are listed too.
        EXPECT_EQ(listed.mid(0, split(k.listed).size()), split(k.listed)) << int(k.order);
        EXPECT_EQ(listed.size(), 10);
    }
    EmployeeListCriteria c = everyone();
    c.order = EmployeeListOrder::ContactAddress;
    // The remaining addresses are checked pair by pair against the Big5 comparison, not against a
    // fixed list. Equal neighbours are allowed, as the two blank addresses stand side by side.
    const QStringList addresses = list(c)->column(u"add2");
    for (int i = 1; i < addresses.size(); ++i)
        EXPECT_LE(text::compareBig5(addresses[i - 1], addresses[i]), 0) << i;
}

TEST_F(ListReportsTest, TheDepartmentNameIsTheFirstOfItsNumberAndBlankWithoutOne)
{
    db::Result<EmployeeRows> rows = list(everyone());
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->fields.back().name, u"deptname"_qs);
    // The list is in number order, so index 3 is E04. Ten rows in all show that the second D01
    // entry does not double the employees of that department.
    const QStringList names = rows->column(u"deptname");
    EXPECT_EQ(names[0], u"業務部"_qs) << "D01 is named twice; E01 is listed once";
    EXPECT_EQ(names[1], u"管理部"_qs);
    EXPECT_EQ(names[3], QString()) << "E04 has no department";
    EXPECT_EQ(rows->rows.size(), 10u);

    EXPECT_EQ(*departmentName(*db, u"D01"_qs), u"業務部"_qs);
    // An unknown or blank number is no error: the result holds an empty name.
    EXPECT_EQ(*departmentName(*db, u"D99"_qs), QString());
    EXPECT_EQ(*departmentName(*db, u"   "_qs), QString());
}

TEST_F(ListReportsTest, TheEmployeeListHandsItsTitlesAndBoundsToTheLayout)
{
    // These criteria leave E06 and E07, who both have a leaving date, a birth date before 2000 and
    // between 1 and 20 years. E01 is inside the number range but in service, so his name must not
    // be printed.
    EmployeeListCriteria c = everyone();
    c.status = EmployeeStatus::Left;
    c.order = EmployeeListOrder::Seniority;
    c.salesFrom = u"E01"_qs;
    c.seniorityFrom = 1;
    c.seniorityTo = 20;
    c.birthTo = QDate(1999, 12, 31);
    const QStringList before = workTables();
    ASSERT_TRUE(printEmployeeList(context, c, output::kPlatformPreview, 0, 0, {}).ok());
    const QStringList shown = previewTexts(screens);
    for (const QString& t : {u"員工基本資料表"_qs, u"離職員工"_qs, u"依年資"_qs, u"E01 ~ ZZZZZZZZZZ"_qs, u"1 ~ 20 年"_qs,
                             u"黃文雄"_qs, u"18年9月"_qs, u"第 1 頁 / 共 1 頁"_qs})
        EXPECT_TRUE(shown.contains(t)) << t.toStdString() << " in " << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(u"王小明"_qs));
    EXPECT_EQ(workTables(), before);

    // Text bounds reach the layout padded to ten characters, a blank start as ten spaces, and a
    // date that was not set as an invalid date.
    const report::Variables v = employeeListVariables(c, settings);
    EXPECT_EQ(v.find(u"lcBsalesno")->toText(), u"E01       "_qs);
    EXPECT_EQ(v.find(u"lcBdeptno")->toText(), QString(10, u' '));
    EXPECT_EQ(v.find(u"lnEyear")->toNumber(), 20);
    EXPECT_EQ(v.find(u"ldEdayno")->toDate(), QDate(1999, 12, 31));
    EXPECT_FALSE(v.find(u"ldBdayno")->toDate().isValid());
}

TEST_F(ListReportsTest, TheWorkTableGoesWhateverTheOutputDid)
{
    const QStringList before = workTables();
    // The layout is removed from the test's own folder. The print still returns success, because
    // the trouble is told in a message box, and the work table must be gone on this path as well.
    QFile::remove(folder.file(u"rpt/rpsales.json"_qs));
    ASSERT_TRUE(printEmployeeList(context, everyone(), output::kPrinter, 0, 0, {}).ok());
    EXPECT_FALSE(messages.boxTexts().isEmpty()) << "the missing layout is said";
    EXPECT_EQ(workTables(), before);

    // The answer is scripted before the call, since nobody is there to press a button. The checks
    // look at column names only, so default criteria are enough.
    messages.script(core::kYes);
    ASSERT_TRUE(printPhoneList(context, {}, output::kExport, 0, 0, u"ex_psaltel"_qs).ok());
    ASSERT_EQ(opener.opened.size(), 1u) << "the raw export of the rows";
    EXPECT_TRUE(opener.contents[0].startsWith("salesno,salesname,esalesname,"));
    EXPECT_TRUE(opener.contents[0].contains("deptname"));
    EXPECT_EQ(workTables(), before);
}

class EducationQueryTest : public ListReportsTest {
protected:
    static EducationQueryCriteria anyGrade()
    {
        // Only the end of the grade range needs a value; the blank department means all of them,
        // and those who have left are included by default.
        EducationQueryCriteria c;
        c.jobTo = QString::fromUtf16(kLastKey);
        return c;
    }
    db::Result<EmployeeRows> query(const EducationQueryCriteria& c) { return selectEducationQuery(*db, c); }
};

TEST_F(EducationQueryTest, EducationKeepsAllButTheLevelsLeftCleared)
{
    EducationQueryCriteria c = anyGrade();
    // An employee is dropped when the education text is one of the cleared levels, so with each
    // level ticked nobody goes.
    c.education.fill(true);
    EXPECT_EQ(numbers(query(c)).size(), 10) << "E03's empty and E07's out-of-list texts too";
    c.education.fill(false);
    // E07's 五專 is no level of the list and therefore passes whichever level is ticked. An empty
    // text goes with 其他: E03 is listed here and drops out below, when 大學 is ticked instead.
    c.education[8] = true; // 其他
    EXPECT_EQ(numbers(query(c)), split("E03 E04 E07"));
    c.education[8] = false;
    c.education[5] = true; // 大學
    EXPECT_EQ(numbers(query(c)), split("E01 E07 E09"));
    // E07 and E09 speak none of the languages, so their staying shows that the language tick is
    // ignored, not combined with education.
    c.languages[0] = true;
    EXPECT_EQ(numbers(query(c)), split("E01 E07 E09")) << "education comes before the languages";
}

TEST_F(EducationQueryTest, SpecialityLicencesAndLanguagesMatchWhole)
{
    struct Case {
        const char* speciality;
        bool bike, car;
        std::array<bool, 5> languages;
        const char* listed;
    } cases[] = {
        {"電腦程式設計", false, false, {}, "E01 E03"}, // spec1 or spec3
        {"電腦", false, false, {}, "E08"},               // not the beginning of another's
        {"電腦程式", false, false, {}, ""},
        {"會計  ", false, false, {}, "E02"},
        {"", true, true, {}, "E01 E04"},
        {"", true, false, {}, "E02"}, // a motorcycle and no car
        {"", false, true, {}, "E03"},
        {"", false, false, {true, false, false, false, false}, "E02 E05"}, // Mandarin and nothing else
        {"", false, false, {true, true, false, false, false}, "E01"},
        {"", false, false, {false, true, false, false, false}, "E06"},
        {"會計", true, true, {true, false, false, false, false}, "E02"}, // the speciality first
        {"", true, false, {false, true, false, false, false}, "E02"}, // the licences before the languages
    };
    // A speciality must equal one of the three fields, apart from trailing blanks. Licences and
    // languages are compared as whole sets: E03 has Mandarin and English and is not found by
    // Mandarin alone. Groups are not combined either: 會計 finds E02 although both licences are
    // ticked and E02 has no car licence.
    for (const Case& k : cases) {
        EducationQueryCriteria c = anyGrade();
        c.speciality = QString::fromUtf8(k.speciality);
        c.motorcycle = k.bike;
        c.car = k.car;
        c.languages = k.languages;
        EXPECT_EQ(numbers(query(c)), split(k.listed)) << k.speciality << k.bike << k.car;
    }
}

TEST_F(EducationQueryTest, GradesDepartmentAndLeftEmployees)
{
    EducationQueryCriteria c = anyGrade();
    EXPECT_EQ(numbers(query(c)).size(), 10) << "nothing chosen: every employee of the grades";
    c.jobFrom = u"J1"_qs;
    c.jobTo = u"J2"_qs;
    EXPECT_FALSE(numbers(query(c)).contains(u"E05"_qs)) << "E05 has no job grade";
    c.deptno = u"D01"_qs;
    EXPECT_EQ(numbers(query(c)), split("E01 E03 E06 E09"));
    // Excluding goes by the mere presence of a leaving date. In D01 this drops E06; in D02 it
    // drops E07, while E05 is already out for want of a grade.
    c.excludeLeft = true;
    EXPECT_EQ(numbers(query(c)), split("E01 E03 E09"));
    c.deptno = u"D02"_qs;
    EXPECT_EQ(numbers(query(c)), split("E02 E08 E10")) << "E07 leaves next December";

    const report::Variables v = educationQueryVariables(c);
    EXPECT_EQ(v.find(u"lcBjobno")->toText(), u"J1        "_qs);
    EXPECT_EQ(v.find(u"lcDeptno")->toText(), u"D02       "_qs);
}

TEST_F(EducationQueryTest, NobodyFoundIsSaidAndNothingIsOutput)
{
    EducationQueryCriteria c = anyGrade();
    c.speciality = u"潛水"_qs;
    const QStringList before = workTables();
    // Finding nobody is a successful result with an outcome of its own, which the caller can tell
    // from a real failure. The message is shown and no preview is opened.
    db::Result<QueryOutcome> outcome = printEducationQuery(context, c, output::kPlatformPreview, 0, 0, {});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, QueryOutcome::NothingFound);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此查詢資料"_qs});
    EXPECT_TRUE(screens.previews.empty());
    EXPECT_EQ(workTables(), before);

    c.speciality = u"會計"_qs;
    outcome = printEducationQuery(context, c, output::kPlatformPreview, 0, 0, {});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, QueryOutcome::Output);
    // E02 is the one match; the motorcycle licence and Mandarin are stored as logical fields and
    // appear on the page as words.
    const QStringList shown = previewTexts(screens);
    EXPECT_TRUE(shown.contains(u"李美玲"_qs)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"會計"_qs));
    EXPECT_TRUE(shown.contains(u"機車"_qs));
    EXPECT_TRUE(shown.contains(u"國"_qs));
    EXPECT_EQ(workTables(), before);
}

TEST(CriterionEnablingTest, AChoiceDisablesTheOtherGroupsAndEachClearingEnablesThem)
{
    using G = CriterionGroup;
    struct Step {
        G group;
        bool chosen;
        std::array<bool, 4> enabled; // education, speciality, licence, language
    } steps[] = {
        {G::Language, true, {false, false, false, true}},  // 國語 ticked
        {G::Language, true, {false, false, false, true}},  // 台語 ticked
        {G::Language, false, {true, true, true, true}},    // 國語 cleared, 台語 still ticked
        {G::Education, true, {true, false, false, false}}, // the languages keep 台語 while disabled
        {G::Education, false, {true, true, true, true}},
        {G::Speciality, true, {false, true, false, false}}, // typed
        {G::Speciality, true, {false, true, false, false}},
        {G::Speciality, false, {true, true, true, true}}, // blank again
        {G::Licence, true, {false, false, true, false}},
        {G::Licence, false, {true, true, true, true}},
    };
    CriterionEnabling state;
    int n = 0;
    for (const Step& s : steps) {
        // Each step starts from the state the last one left, so the order of the steps matters. A
        // clearing enables all four groups, even while another box of the same group is still
        // ticked.
        state = afterChange(state, s.group, s.chosen);
        EXPECT_EQ(state.enabled, s.enabled) << "step " << ++n;
    }

    EducationQueryCriteria c;
    // The choices are added from the weakest group to the strongest, and none is taken back, so
    // each answer shows the newer group winning over those already set: language, licence,
    // speciality, education.
    c.languages[1] = true;
    EXPECT_EQ(appliedCriterion(c), G::Language);
    c.motorcycle = true;
    EXPECT_EQ(appliedCriterion(c), G::Licence);
    c.speciality = u" "_qs;
    EXPECT_EQ(appliedCriterion(c), G::Licence) << "a blank speciality is no choice";
    c.speciality = u"會計"_qs;
    EXPECT_EQ(appliedCriterion(c), G::Speciality);
    c.education[0] = true;
    EXPECT_EQ(appliedCriterion(c), G::Education);
    EXPECT_EQ(appliedCriterion(EducationQueryCriteria{}), std::nullopt);
}

TEST_F(ListReportsTest, TheCardListIsForOneDepartmentOrAll)
{
    CardListCriteria c;
    c.status = EmployeeStatus::All;
    c.salesTo = QString::fromUtf16(kLastKey);
    // A blank department number means no filter at all, and the title then reads 所有部門 instead of a
    // name.
    EXPECT_EQ(numbers(selectCardList(*db, c)).size(), 10) << "E04 without a department too";
    EXPECT_EQ(cardListVariables(*db, c)->find(u"lcDeptname")->toText(), u"所有部門"_qs);
    c.deptno = u"D01"_qs;
    EXPECT_EQ(numbers(selectCardList(*db, c)), split("E01 E03 E06 E09"));
    EXPECT_EQ(cardListVariables(*db, c)->find(u"lcDeptname")->toText(), u"業務部"_qs);
    EXPECT_EQ(cardListVariables(*db, c)->find(u"lcDeptno")->toText(), u"D01       "_qs);
    // An unknown department lists nobody and has a blank name, so it cannot be mistaken for all
    // departments.
    c.deptno = u"D99"_qs;
    EXPECT_TRUE(numbers(selectCardList(*db, c)).isEmpty());
    EXPECT_EQ(cardListVariables(*db, c)->find(u"lcDeptname")->toText(), QString());
    c.deptno.clear();
    c.status = EmployeeStatus::InService;
    c.salesFrom = u"E05"_qs;
    c.salesTo = u"E08"_qs;
    // E06 and E07 lie inside the number range but have leaving dates, so only its two ends remain.
    EXPECT_EQ(numbers(selectCardList(*db, c)), split("E05 E08"));
    EXPECT_EQ(cardListVariables(*db, c)->find(u"lcPtype")->toText(), u"在職員工"_qs);

    const QStringList before = workTables();
    ASSERT_TRUE(printCardList(context, c, output::kPlatformPreview, 0, 0, {}).ok());
    const QStringList shown = previewTexts(screens);
    for (const QString& t : {u"員工門禁卡號表"_qs, u"所有部門"_qs, u"CE05"_qs, u"蔡宗翰"_qs})
        EXPECT_TRUE(shown.contains(t)) << t.toStdString() << " in " << shown.join(u'|').toStdString();
    EXPECT_EQ(workTables(), before);
}

TEST_F(ListReportsTest, ThePhoneListByDepartmentOrNumber)
{
    PhoneListCriteria c;
    c.salesTo = QString::fromUtf16(kLastKey);
    c.deptFrom = u"D01"_qs;
    c.deptTo = u"D02"_qs;
    c.jobFrom = u"J1"_qs;
    c.jobTo = u"J2"_qs;
    // Neither status nor order has been set yet: the defaults are employees in service, by
    // department and then by number. E04 and E05 fall out through their blank department and
    // grade.
    EXPECT_EQ(numbers(selectPhoneList(*db, c)), split("E01 E03 E09 E02 E08 E10"));
    c.order = PhoneListOrder::Employee;
    EXPECT_EQ(numbers(selectPhoneList(*db, c)), split("E01 E02 E03 E08 E09 E10"));
    c.order = PhoneListOrder::Department;
    // With the start cleared E04 comes first under the blank department, and the wider status adds
    // E06 and E07. E05 stays out because the grade range still starts at J1.
    c.deptFrom.clear();
    c.status = EmployeeStatus::All;
    EXPECT_EQ(numbers(selectPhoneList(*db, c)), split("E04 E01 E03 E06 E09 E02 E07 E08 E10"));

    EXPECT_EQ(phoneListOrderTitle(PhoneListOrder::Department), u"依部門"_qs);
    EXPECT_EQ(phoneListOrderTitle(PhoneListOrder::Employee), u"依員工代號"_qs);
    const report::Variables v = phoneListVariables(c, settings);
    EXPECT_EQ(v.find(u"lcPtype")->toText(), u"全部員工"_qs);
    EXPECT_EQ(v.find(u"lcStype")->toText(), u"依部門"_qs);
    EXPECT_EQ(v.find(u"lcEjobno")->toText(), u"J2        "_qs);
}

} // namespace
} // namespace deruriro::personnel
