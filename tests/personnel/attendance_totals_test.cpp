// The attendance totals: the sums of the day rows of one employee over a period, whichever transfer
// wrote them, with the special leave taken going into `spdayt`; zeros for a reset or a period with
// a blank end; and the dialog's 22-character answer read back under each date format.
#include "personnel/attendance_totals.h"
#include "personnel/personnel_fixture.h"

namespace deruriro::personnel::testing {
namespace {

class AttendanceTotalsTest : public ::testing::Test, public PersonnelFixture {
protected:
    // One day row with every summed field set to `base` + its position / 10 (workday 1.0, latert 1.1 …).
    void dayRow(const char* tradeno, const char* salesno, QDate day, double base)
    {
        Fields row{{"tradeno", C(QString::fromLatin1(tradeno))},
                   {"salesno", C(QString::fromLatin1(salesno))},
                   {"tradedate", db::Value::date(day)}};
        int i = 0;
        for (const TotalsField& f : attendanceTotalFields())
            row[QString::fromLatin1(f.dayField)] = N(f.dayField == std::string_view("latert")
                                                             || f.dayField == std::string_view("earlyt")
                                                         ? base + i++
                                                         : base + 0.25 * i++);
        put("WKDITEM", {row});
    }

    std::vector<double> totals(const char* salesno, TotalsChoice choice, QDate from, QDate to)
    {
        const db::Result<std::vector<double>> t = attendanceTotals(*db, QString::fromLatin1(salesno), {choice, from, to});
        EXPECT_TRUE(t) << (t ? "" : t.error().message.toStdString());
        return t ? *t : std::vector<double>();
    }
};

TEST_F(AttendanceTotalsTest, AccumulateSumsEveryRowOfThePeriodAndResetGivesZeros)
{
    const QDate jan1(2024, 1, 1), jan2(2024, 1, 2), jan31(2024, 1, 31), feb1(2024, 2, 1);
    dayRow("W001", "A1", jan1, 1);
    dayRow("W002", "A1", jan1, 2); // the same day from a second transfer: both count
    dayRow("W002", "A1", jan31, 3);
    dayRow("W003", "A1", feb1, 100); // outside the period
    dayRow("W002", "B1", jan2, 100); // another employee

    const std::vector<double> sums = totals("A1", TotalsChoice::Accumulate, jan1, jan31);
    ASSERT_EQ(sums.size(), 17u);
    for (size_t i = 0; i < sums.size(); ++i) {
        const std::string_view day = attendanceTotalFields()[i].dayField;
        const double step = day == "latert" || day == "earlyt" ? 1.0 : 0.25;
        EXPECT_DOUBLE_EQ(sums[i], 6 + 3 * step * double(i)) << attendanceTotalFields()[i].employeeField;
    }
    EXPECT_STREQ(attendanceTotalFields()[12].employeeField, "spdayt");
    EXPECT_STREQ(attendanceTotalFields()[12].dayField, "spday");

    for (double v : totals("A1", TotalsChoice::Reset, jan1, jan31))
        EXPECT_EQ(v, 0);
    for (double v : totals("A1", TotalsChoice::Accumulate, QDate(), QDate())) // an empty table's preset
        EXPECT_EQ(v, 0);
    for (double v : totals("C9", TotalsChoice::Accumulate, jan1, jan31)) // no rows at all
        EXPECT_EQ(v, 0);
}

TEST_F(AttendanceTotalsTest, TheDialogAnswerHoldsTheChoiceAndBothDatesInTheFormatInForce)
{
    struct Case {
        core::DateFormat format;
        const char* text;
    } cases[] = {
        {core::DateFormat::TaiwanYear, "Y20113.01.010113.01.31"},
        {core::DateFormat::MonthDayYear, "Y201/01/202401/31/2024"},
    };
    const TotalsRequest asked{TotalsChoice::Accumulate, QDate(2024, 1, 1), QDate(2024, 1, 31)};
    for (const Case& c : cases) {
        const QString answer = totalsAnswerText(asked, c.format);
        EXPECT_EQ(answer, QString::fromLatin1(c.text));
        EXPECT_EQ(answer.size(), 22);
        const std::optional<TotalsRequest> read = readTotalsAnswer(answer, c.format);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->choice, TotalsChoice::Accumulate);
        EXPECT_EQ(read->from, asked.from);
        EXPECT_EQ(read->to, asked.to);
    }
    const QString blankDates = totalsAnswerText({TotalsChoice::Reset, {}, {}}, core::DateFormat::TaiwanYear);
    EXPECT_EQ(blankDates, u"Y1"_qs + QString(20, u' '));
    EXPECT_FALSE(readTotalsAnswer(blankDates, core::DateFormat::TaiwanYear)->from.isValid());
    EXPECT_FALSE(readTotalsAnswer(u" "_qs, core::DateFormat::TaiwanYear));
}

} // namespace
} // namespace deruriro::personnel::testing
