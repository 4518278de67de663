// The work-hours summary over fixture attendance lines and a rest-day calendar: the worked example
// of a week of 35 required hours, rest dates counted once and only inside the period, the first
// line's department, every calendar when none is named; and a month of 200 hours printed as pages.
#include "unreached/work_hours.h"

#include "core/date_format.h"
#include "output/output_fixture.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/data_session.h"
#include "schema/schema_parser.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::N;

// Bases are constructed in the order listed, so PersonnelFixture is complete by the time PrintRoad
// receives services.
class WorkHoursTest : public ::testing::Test, public personnel::testing::PersonnelFixture, public output::testing::PrintRoad<> {
protected:
    WorkHoursTest() : PrintRoad(services)
    {
        const db::ContainerDef& vk = schema::vkSchema();
        personnel::testing::require(db->attach(vk, folder.file(u"VK.db"_qs)));
        // The tables must exist before a test calls line() or rest(), which insert into them.
        for (const db::TableDef& t : vk.tables)
            personnel::testing::require(db->createTable(vk.name, t));
        output::testing::copyShippedLayouts(folder.path(), {u"rptwhours.json"_qs});
        printToPdf(folder.file(u"printed.pdf"_qs));
        // E1 is entered twice on purpose: the summary must keep one row for E1 and take the first
        // name.
        put("SALES", {{{u"salesno"_qs, C(u"E1"_qs)}, {u"salesname"_qs, C(u"王小明"_qs)}},
                      {{u"salesno"_qs, C(u"E1"_qs)}, {u"salesname"_qs, C(u"重複"_qs)}}});
        put("DEPT", {{{u"deptno"_qs, C(u"D1"_qs)}, {u"deptname"_qs, C(u"業務部"_qs)}}});
    }
    void line(const char* salesno, QDate day, double pnote1, const char* deptno = "D1", double pnote2 = 0)
    {
        putVk("DAYITEM", {u"salesno"_qs, u"datadate"_qs, u"deptno"_qs, u"pnote1"_qs, u"pnote2"_qs},
              {C(QString::fromLatin1(salesno)), db::Value::date(day), C(QString::fromLatin1(deptno)), N(pnote1), N(pnote2)});
    }
    void rest(const char* rstno, QDate day)
    {
        putVk("RSTITEM", {u"rstno"_qs, u"holdate"_qs}, {C(QString::fromLatin1(rstno)), db::Value::date(day)});
    }
    // Values pair with fields by position. The function returns void because the ASSERT macros
    // need that, and a failed one leaves only this helper, not the test that called it.
    void putVk(const char* table, const QStringList& fields, const std::vector<db::Value>& values)
    {
        auto insert = db->prepareInsert(u"VK"_qs, QString::fromLatin1(table), fields);
        auto tx = db->begin();
        ASSERT_TRUE(insert->insert(*tx, values).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // Drops and rebuilds WH on every call, so one test can ask for several summaries. Read the
    // returned rows before calling again, since the next call closes WH in the session and opens
    // the new table.
    db::RowSet& summary(const WorkHoursRequest& request)
    {
        (void)db->dropTable(db->workContainer(), u"WH"_qs);
        const db::Result<int> made = buildWorkHours(*db, u"WH"_qs, request);
        EXPECT_TRUE(made.ok()) << (made ? "" : made.error().message.toStdString());
        session.close(u"WH");
        return **session.openTable(db->workContainer(), u"WH"_qs, db::Buffering::Row);
    }

    // As a member it is built after the bases and destroyed before them, so the database it refers
    // to outlives it.
    db::DataSession session{*db};
};

TEST_F(WorkHoursTest, AWeekOfFiveRequiredDaysGivesTheExcessAndItsPartAboveFifty)
{
    const QDate may(2024, 5, 1);
    rest("R1", may.addDays(3));
    rest("R1", may.addDays(4));
    rest("R1", may.addDays(4)); // listed twice, counted once
    rest("R1", may.addDays(20)); // outside the period
    // May 3 does not touch the R1 count, but with no calendar named it joins May 4 and 5: 7 - 3 =
    // 4 days, the 28 hours expected at the end.
    rest("R2", may.addDays(2)); // another calendar
    for (int d = 0; d < 5; ++d)
        line("E1", may.addDays(d), 18.45, d == 0 ? "D1" : "D9"); // 92.25 hours, first in D1
    // E2 has no SALES row and D2 no DEPT row, so both names must come out blank while the row
    // itself stays. The 1.5 is totalled in its own column and not added to the 30 hours.
    line("E2", may, 30, "D2", 1.5);
    line("E3", may.addDays(10), 99); // outside the period
    const WorkHoursRequest week{may, may.addDays(6), u""_qs, u"ZZ"_qs, u"R1"_qs};
    // Both ends of the period count: May 1 to 7 is seven days, less the rest dates May 4 and 5,
    // leaving five days of 7 hours.
    EXPECT_EQ(*requiredHours(*db, week), 35);
    db::RowSet& rows = summary(week);
    using personnel::testing::columnOf;
    EXPECT_EQ(columnOf(rows, "salesno"), (QStringList{"E1", "E2"}));
    EXPECT_EQ(columnOf(rows, "salesname"), (QStringList{u"王小明"_qs, u""_qs}));
    EXPECT_EQ(columnOf(rows, "deptno"), (QStringList{"D1", "D2"}));
    EXPECT_EQ(columnOf(rows, "deptname"), (QStringList{u"業務部"_qs, u""_qs}));
    EXPECT_EQ(columnOf(rows, "worktime"), (QStringList{"92.25", "30"}));
    // E1 has 92.25 - 35 = 57.25 hours over; E2 is 5 short, which gives 0 and not a negative
    // figure.
    EXPECT_EQ(columnOf(rows, "addtime"), (QStringList{"57.25", "0"}));
    // Only the excess beyond 50 lands here: 57.25 - 50 = 7.25.
    EXPECT_EQ(columnOf(rows, "oth2"), (QStringList{"7.25", "0"}));
    EXPECT_EQ(columnOf(rows, "oth1"), (QStringList{"0", "0"}));
    EXPECT_EQ(columnOf(rows, "pnote2"), (QStringList{"0", "1.5"}));

    // No calendar named: a day any calendar lists is a rest date.
    EXPECT_EQ(*requiredHours(*db, {may, may.addDays(6), {}, u"ZZ"_qs, {}}), 28);
    // An employee range that holds nobody with lines gives no row.
    EXPECT_EQ(summary({may, may.addDays(6), u"E5"_qs, u"E9"_qs, u"R1"_qs}).rowCount(), 0);
}

TEST_F(WorkHoursTest, AMonthKeyNamesItsWholeMonthInEveryDateFormat)
{
    using core::DateFormat;
    const struct {
        const char* key;
        DateFormat format;
        // An empty optional marks a key that must be refused, such as month 13 or letters in the
        // month. The Taiwan key 011305 is year 113, and 113 + 1911 = 2024.
        std::optional<QDate> first;
    } cases[] = {
        {"011305", DateFormat::TaiwanYear, QDate(2024, 5, 1)},
        {"202405", DateFormat::DayMonthYear, QDate(2024, 5, 1)},
        {"202405", DateFormat::YearMonthDay, QDate(2024, 5, 1)},
        {"202413", DateFormat::YearMonthDay, std::nullopt},
        {"2024AB", DateFormat::YearMonthDay, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::monthFirstDay(QString::fromLatin1(c.key), c.format), c.first) << c.key;
}

TEST_F(WorkHoursTest, AMonthOfTwoHundredHoursPrintsItsPagesAndNoLineIsNoOutput)
{
    const QDate may(2024, 5, 1);
    // 60 employees of 200 hours each: 60 rows of 6 mm under a 20 mm header make two pages.
    auto insert = db->prepareInsert(u"VK"_qs, u"DAYITEM"_qs, {u"salesno"_qs, u"datadate"_qs, u"pnote1"_qs});
    // All 1200 lines share one transaction, unlike line(), which commits each one by itself.
    auto tx = db->begin();
    for (int e = 1; e <= 60; ++e)
        for (int d = 0; d < 20; ++d)
            ASSERT_TRUE(insert->insert(*tx, std::vector{C(u"E%1"_qs.arg(e, 3, 10, QLatin1Char('0'))), db::Value::date(may.addDays(d)), N(10)}).ok());
    ASSERT_TRUE(tx->commit().ok());
    const WorkHoursRequest month{may, QDate(2024, 5, 31), u""_qs, u"ZZ"_qs, {}};
    const db::Result<bool> printed = printWorkHours(context, month, {1, 0, 0, {}});
    ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
    EXPECT_TRUE(*printed);
    // Reads the same path that the constructor gave to printToPdf; the two must stay equal.
    EXPECT_EQ(output::testing::pdfPages(folder.file(u"printed.pdf"_qs)), 2);
    // January 2025 has no lines, which is a successful result holding false and not an error.
    EXPECT_FALSE(*printWorkHours(context, {QDate(2025, 1, 1), QDate(2025, 1, 31), u""_qs, u"ZZ"_qs, {}}, {1, 0, 0, {}}));
}

} // namespace
} // namespace deruriro::unreached
