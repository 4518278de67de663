// The rest-day calendar's rules over the screen's own buffers: the key, the month's days in both
// year modes, the weekend fill, the copy from another calendar, and the save's refusals, clean-up
// and day-count defaults.
#include "shifts/rest_calendar.h"
#include "shifts/shifts_fixture.h"

#include "platform/db/data_session.h"

namespace deruriro::shifts::testing {
namespace {

// The session is made from the database the fixture base already holds. The header and lines
// pointers come from that session and are not deleted here.
class RestCalendarTest : public ::testing::Test, public ShiftsFixture {
protected:
    RestCalendarTest()
    {
        // The header is edited one row at a time, the lines many at once, hence row buffering for
        // the one and table buffering for the other. Tests drop unsaved work from both with
        // revertAll.
        header = open(u"RSTDAY_V"_qs, db::Buffering::Row);
        lines = open(u"RSTITEM_V"_qs, db::Buffering::Table);
    }
    db::RowSet* open(const QString& view, db::Buffering b)
    {
        auto r = session.open(view, b);
        // A failed open is handed to require as a status before the result is read as a row set.
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    // A new calendar on screen with rest dates given as line number and date.
    void newCalendar(const QString& month, const QString& shift, std::vector<std::pair<int, QDate>> dates = {})
    {
        header->appendRow();
        require(header->setValue("hmonth", C(month)));
        require(header->setValue("worktype", C(shift)));
        // Requeried only once the header stands on its new month and shift, so that the lines
        // begin with that calendar's rows and not those of the one shown before. The row counts
        // the tests expect rely on this.
        require(lines->requery());
        // A pair may hold number 0 or a null date. The tests use these for a row without a number
        // and for a first row without a date.
        for (const auto& [no, date] : dates) {
            lines->appendRow();
            require(lines->setValue("line_no", N(no)));
            require(lines->setValue("holdate", D(date)));
        }
    }
    // Header and lines are written in one transaction with the commit last, so they are stored
    // together. It checks nothing itself: the caller runs prepareCalendarSave first and goes on
    // only when that says Ready.
    void save()
    {
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        require(header->write(*tx, db::WriteMode::Unforced));
        require(lines->write(*tx, db::WriteMode::Unforced));
        require(tx->commit());
    }
    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
};

// The Saturdays and Sundays of February 2024, numbered from 1 to 8. Taken from the month's 29 days
// they leave the 21 working days the save test expects.
std::vector<std::pair<int, QDate>> eightWeekendDays()
{
    std::vector<std::pair<int, QDate>> out;
    int n = 0;
    for (const int d : {3, 4, 10, 11, 17, 18, 24, 25})
        out.push_back({++n, QDate(2024, 2, d)});
    return out;
}

TEST_F(RestCalendarTest, KeyAndMonthDaysInBothYearModes)
{
    // The month takes six characters and the shift four, the shift filled with blanks on the
    // right, so a key is ten characters long.
    EXPECT_EQ(calendarKey(u"011302", u"A"), u"011302A   "_qs);
    EXPECT_EQ(calendarKey(u"2024021", u"ABCDE"), u"202402ABCD"_qs); // each part cut to its width
    struct Case {
        const char* key;
        core::DateFormat format;
        int days;
    };
    // In Taiwan years 0113 is 1911 + 113 = 2024, a leap year, so 011302 has 29 days just as 202402
    // has, while 0112 is 2023. Month 13 and an empty key give 0 days and not an error.
    const Case cases[] = {
        {"011302", core::DateFormat::TaiwanYear, 29}, {"202402", core::DateFormat::YearMonthDay, 29},
        {"202302", core::DateFormat::YearMonthDay, 28}, {"011212", core::DateFormat::TaiwanYear, 31},
        {"202413", core::DateFormat::YearMonthDay, 0},  {"", core::DateFormat::TaiwanYear, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthDays(QString::fromLatin1(c.key), c.format), c.days) << c.key;
}

TEST_F(RestCalendarTest, SaveOfFebruary2024FillsTheEmptyCountsInEitherYearMode)
{
    struct Case {
        QChar setting;
        QString month;
        core::DateFormat format;
    };
    for (const Case& c : {Case{u'0', u"011302"_qs, core::DateFormat::TaiwanYear},
                          Case{u'2', u"202402"_qs, core::DateFormat::YearMonthDay}}) {
        // Neither count is set here, so the save has to fill both: 29 days in the month, and 29 -
        // 8 = 21 required days.
        newCalendar(c.month, u"A"_qs, eightWeekendDays());
        // The flag is true for a new calendar and false for one being edited, which may keep its
        // own key.
        auto r = prepareCalendarSave(*db, *header, *lines, true, c.format);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, CalendarSave::Ready);
        EXPECT_EQ(header->value("monthday").toNumber(), 29) << c.month.toStdString();
        EXPECT_EQ(header->value("hwkday").toNumber(), 21) << c.month.toStdString();
        EXPECT_EQ(header->value("rstno").toText(), c.month + u"A"_qs);
        // Nothing was stored in this pass. Dropping the buffered rows lets the next year mode
        // start with an empty calendar.
        header->revertAll();
        lines->revertAll();
    }
}

TEST_F(RestCalendarTest, SaveDropsUnnumberedDatesAndStampsTheKeyAndShiftOnTheRest)
{
    newCalendar(u"202402"_qs, u"ZZ"_qs, {{1, QDate(2024, 2, 3)}, {0, QDate(2024, 2, 4)}, {2, QDate(2024, 2, 10)}});
    // A count worked out from the two remaining dates would be 29 - 2 = 27, so a stored 20 shows
    // that the typed value was kept.
    require(header->setValue("hwkday", N(20)));
    auto r = prepareCalendarSave(*db, *header, *lines, true, core::DateFormat::YearMonthDay);
    ASSERT_TRUE(r);
    ASSERT_EQ(*r, CalendarSave::Ready);
    save();
    // A shift without a row is stored as typed; a typed required count stays.
    EXPECT_EQ(query(u"SELECT rstno, hmonth, monthday, worktype, hwkday FROM VK.RSTDAY"_qs),
              (std::vector<QStringList>{{"202402ZZ", "202402", "29", "ZZ", "20"}}));
    EXPECT_EQ(query(u"SELECT rstno, line_no, worktype FROM VK.RSTITEM ORDER BY line_no"_qs),
              (std::vector<QStringList>{{"202402ZZ", "1", "ZZ"}, {"202402ZZ", "2", "ZZ"}}));
}

TEST_F(RestCalendarTest, SaveRefusesABlankMonthOrShiftAndAKeyAnotherCalendarHolds)
{
    put("VK", "RSTDAY", {{{u"rstno"_qs, C(u"202401A"_qs)}, {u"hmonth"_qs, C(u"202401"_qs)}, {u"worktype"_qs, C(u"A"_qs)}},
                         {{u"rstno"_qs, C(u"202402A"_qs)}, {u"hmonth"_qs, C(u"202402"_qs)}, {u"worktype"_qs, C(u"A"_qs)}}});
    // The rows were put straight into the table, so the header has to read them again before it
    // can move to one.
    require(header->requery());
    struct Case {
        QString month, shift;
        CalendarSave expected;
    };
    for (const Case& c : {Case{u" "_qs, u"A"_qs, CalendarSave::MonthBlank}, Case{u"202403"_qs, u""_qs, CalendarSave::ShiftBlank},
                          Case{u"202401"_qs, u"A"_qs, CalendarSave::KeyTaken}}) {
        // The single date has line number 0, which an accepted save would drop. It is still there
        // after a refusal, so the refusals come before any clean-up of the lines.
        newCalendar(c.month, c.shift, {{0, QDate(2024, 1, 6)}});
        auto r = prepareCalendarSave(*db, *header, *lines, true, core::DateFormat::YearMonthDay);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.expected) << c.month.toStdString();
        EXPECT_EQ(lines->rowCount(), 1) << "a refused save changes nothing";
        header->revertAll();
        lines->revertAll();
    }
    // Editing: its own key passes; moving onto another calendar's key is refused.
    header->top();
    // The lines are read again after the header has moved, so that they belong to the calendar
    // being edited.
    require(lines->requery());
    auto own = prepareCalendarSave(*db, *header, *lines, false, core::DateFormat::YearMonthDay);
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, CalendarSave::Ready);
    header->revertAll();
    // The row at the top has to be 202401A for this to be a move: with month 202402 and shift A
    // its key becomes that of the other stored calendar.
    require(header->setValue("hmonth", C(u"202402"_qs)));
    auto moved = prepareCalendarSave(*db, *header, *lines, false, core::DateFormat::YearMonthDay);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, CalendarSave::KeyTaken);
}

TEST_F(RestCalendarTest, WeekendFillOfDecember2023)
{
    newCalendar(u"011212"_qs, u"A"_qs);
    bool asked = false;
    // The callback notes that it was called and would answer yes. With no rows on screen there is
    // nothing to overwrite, so it must not be called.
    EXPECT_EQ(fillWeekends(*lines, u"011212", core::DateFormat::TaiwanYear, [&] { return asked = true; }),
              WeekendFill::Filled);
    EXPECT_FALSE(asked);
    // December 2023 starts on a Friday. Its weekend days are 2, 3, 9, 10, 16, 17, 23, 24, 30 and
    // 31, ten in all, numbered without gaps.
    EXPECT_EQ(columnOf(*lines, "line_no"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(columnOf(*lines, "holdate").front(), u"20231202"_qs);
    EXPECT_EQ(columnOf(*lines, "holdate").back(), u"20231231"_qs);
    EXPECT_EQ(columnOf(*lines, "holdnote").front(), u"星期六"_qs);
    EXPECT_EQ(columnOf(*lines, "holdnote").back(), u"星期日"_qs);
}

TEST_F(RestCalendarTest, WeekendFillAsksOnlyOverADatedFirstRowAndKeepsRowsWhenRefused)
{
    struct Case {
        QString month;
        QDate first;
        bool answer;
        bool asked;
        WeekendFill result;
        int rows;
    };
    // February 2024 has eight weekend days, so 8 rows after a fill means the two old ones were
    // replaced, as adding would give 10. In the first case the second row is dated and still no
    // question comes: only the first row counts. The last case has a dated first row and no
    // question either, so a blank month is found before asking.
    const Case cases[] = {
        {u"202402"_qs, {}, false, false, WeekendFill::Filled, 8},               // no date: no question
        {u"202402"_qs, QDate(2024, 2, 1), false, true, WeekendFill::Declined, 2},
        {u"202402"_qs, QDate(2024, 2, 1), true, true, WeekendFill::Filled, 8},
        {u"202413"_qs, {}, true, false, WeekendFill::NoDays, 2},                // "S無資料": rows stay
        {u"      "_qs, QDate(2024, 2, 1), true, false, WeekendFill::MonthBlank, 2},
    };
    for (const Case& c : cases) {
        newCalendar(c.month, u"A"_qs, {{1, c.first}, {2, QDate(2024, 2, 9)}});
        bool asked = false;
        EXPECT_EQ(fillWeekends(*lines, c.month, core::DateFormat::YearMonthDay,
                               [&] {
                                   asked = true;
                                   return c.answer;
                               }),
                  c.result)
            << c.month.toStdString();
        // Checked apart from the result, because Filled comes both with and without a question.
        EXPECT_EQ(asked, c.asked) << c.month.toStdString();
        EXPECT_EQ(lines->rowCount(), c.rows) << c.month.toStdString();
        header->revertAll();
        lines->revertAll();
    }
}

TEST_F(RestCalendarTest, CopyBringsTheSourcesRowsMonthAndCountsAndKeepsTheShift)
{
    put("VK", "RSTDAY",
        {{{u"rstno"_qs, C(u"202401A"_qs)}, {u"hmonth"_qs, C(u"202401"_qs)}, {u"worktype"_qs, C(u"A"_qs)},
          {u"monthday"_qs, N(31)}, {u"hwkday"_qs, N(22)}}});
    put("VK", "RSTITEM",
        {{{u"rstno"_qs, C(u"202401A"_qs)}, {u"line_no"_qs, N(2)}, {u"holdate"_qs, D(QDate(2024, 1, 7))}, {u"holdnote"_qs, C(u"星期日"_qs)}},
         {{u"rstno"_qs, C(u"202401A"_qs)}, {u"line_no"_qs, N(1)}, {u"holdate"_qs, D(QDate(2024, 1, 6))}, {u"holdrem"_qs, C(u"補"_qs)}}});
    // Three rows against the source's two: a row left over from before the copy would show in the
    // column checks.
    newCalendar(u"202405"_qs, u"B"_qs, {{1, QDate(2024, 5, 4)}, {2, QDate(2024, 5, 5)}, {3, QDate(2024, 5, 11)}});

    // A source without rows is reported as NoRows and the three rows on screen stay as they were.
    auto none = copyCalendar(*db, *header, *lines, u"209901A"_qs);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, CalendarCopy::NoRows);
    EXPECT_EQ(lines->rowCount(), 3);

    auto r = copyCalendar(*db, *header, *lines, u"202401A"_qs);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, CalendarCopy::Copied);
    EXPECT_EQ(columnOf(*lines, "holdate"), (QStringList{"20240106", "20240107"}));
    EXPECT_EQ(columnOf(*lines, "holdrem"), (QStringList{"補", ""}));
    EXPECT_EQ(header->value("hmonth").toText(), u"202401"_qs);
    // Both counts come from the source's header. Worked out from the two copied dates, the
    // required days would be 31 - 2 = 29 and not 22.
    EXPECT_EQ(header->value("monthday").toNumber(), 31);
    EXPECT_EQ(header->value("hwkday").toNumber(), 22);
    // Trimmed so that blanks filling the column do not matter. The shift stays B although the
    // month is now the source's.
    EXPECT_EQ(header->value("worktype").toText().trimmed(), u"B"_qs);
}

} // namespace
} // namespace deruriro::shifts::testing
