// The holiday list of `pdhold` and the month `holdfmt` answers: every HOLITEM line of the months with
// its month's working days (blank without a header), a year of holidays printed as pages, an empty
// range still output.
#include "unreached/holiday_list.h"

#include "output/output_fixture.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/data_session.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::N;
using Kind = framework::SearchAnswer::Kind;

// Seeds holiday months, builds the list from them and prints it to a PDF whose pages are counted.
// `holidays` writes the month's header to HOLIDAY and its days to HOLITEM, and `buildHolidayList`
// joins the two into a named work table. `printHolidayList` is checked by the pages it gives, and
// `holidayMonthText` on its own, as it needs no data.
class HolidayListTest : public ::testing::Test, public personnel::testing::PersonnelFixture, public output::testing::PrintRoad<> {
protected:
    HolidayListTest() : PrintRoad(services)
    {
        // The layout and the PDF target have to be in place before a test prints.
        output::testing::copyShippedLayouts(folder.path(), {u"rpdhold.json"_qs});
        printToPdf(printed());
    }
    void holidays(const char* month, int hwkday, int lines, bool header = true)
    {
        if (header)
            put("HOLIDAY", {{{u"hmonth"_qs, C(QString::fromLatin1(month))}, {u"hwkday"_qs, N(hwkday)}}});
        // The month is split into year and month number, "202402" into 2024 and 2, and the line
        // number serves as the day. `lines` must therefore not exceed the days of the month, or
        // the date is invalid.
        const QString m = QString::fromLatin1(month);
        for (int i = 1; i <= lines; ++i)
            put("HOLITEM", {{{u"hmonth"_qs, C(m)},
                             {u"line_no"_qs, N(i)},
                             {u"holdate"_qs, db::Value::date(QDate(m.left(4).toInt(), m.mid(4).toInt(), i))},
                             {u"holdnote"_qs, C(u"公休 %1"_qs.arg(i))}}});
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }

};

TEST_F(HolidayListTest, EveryLineOfTheMonthsCarriesItsMonthsWorkingDays)
{
    // The month without a header is stored first though it belongs last, so the expected order has
    // to come from sorting. Its working days of 0 are not stored at all.
    holidays("202402", 0, 1, false);
    holidays("202401", 22, 2);
    holidays("202403", 21, 1);
    // Both bounds are included: two lines of 202401 and one of 202402 make 3, and 202403 stays
    // out.
    const db::Result<int> made = buildHolidayList(*db, u"HOLD"_qs, u"202401"_qs, u"202402"_qs);
    ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
    EXPECT_EQ(*made, 3);
    db::DataSession session(*db);
    db::RowSet& rows = **session.openTable(db->workContainer(), u"HOLD"_qs, db::Buffering::Row);
    EXPECT_EQ(personnel::testing::columnOf(rows, "hmonth"), (QStringList{"202401", "202401", "202402"}));
    // The missing header leaves the field blank, not 0, and does not drop the line.
    EXPECT_EQ(personnel::testing::columnOf(rows, "hwkday"), (QStringList{"22", "22", ""}));
    EXPECT_EQ(personnel::testing::columnOf(rows, "holdnote"), (QStringList{u"公休 1"_qs, u"公休 2"_qs, u"公休 1"_qs}));
}

TEST_F(HolidayListTest, AYearOfHolidaysPrintsAsPagesAndAnEmptyRangeIsStillOutput)
{
    // 12 months of 9 lines: 108 rows of 6 mm under a 26 mm header make three pages.
    for (int m = 1; m <= 12; ++m)
        holidays(QStringLiteral("2024%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1().constData(), 20, 9);
    ASSERT_TRUE(printHolidayList(context, u"202401"_qs, u"202412"_qs, {1, 0, 0, {}}).ok());
    EXPECT_EQ(output::testing::pdfPages(printed()), 3);

    // With the old file gone, the one page counted below can only come from the second print.
    QFile::remove(printed());
    ASSERT_TRUE(printHolidayList(context, u"203001"_qs, u"203012"_qs, {1, 0, 0, {}}).ok());
    EXPECT_EQ(output::testing::pdfPages(printed()), 1);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

TEST_F(HolidayListTest, TheMonthAnsweredIsTheOneTypedNoshowForAQuitAndTheCallersForABlank)
{
    // A shorter month is kept as typed and filled with a blank to six characters, the length of
    // "NOSHOW"; it is not converted to another form.
    EXPECT_EQ(holidayMonthText({Kind::Number, u"11301"_qs}, u"202401"_qs), u"11301 "_qs);
    EXPECT_EQ(holidayMonthText({Kind::Cancelled, {}}, u"202401"_qs), u"NOSHOW"_qs);
    EXPECT_EQ(holidayMonthText({Kind::NothingFound, {}}, u"202401"_qs), u"202401"_qs);
}

} // namespace
} // namespace deruriro::unreached
