// The leave document's rules on its two views: the lines a save keeps and their order, the header's
// dates and total from them, the stamps; whose hours follow their days; the cells' fills (the shift
// from the schedule, the shift's times, the days from the times); and the opening for one day.
#include "leave_fixture.h"

#include "core/leave_document.h"

namespace deruriro::absence::testing {
namespace {

// Checks the leave document's rules by editing the two open views and comparing what the rule
// object leaves in them, or what a save stores, with values worked out by hand. A test sets its
// options first, then calls open(), which builds the rule object from them; until then the header,
// line and rule pointers are null. Lines are appended with addLine(), one of the object's cell or
// save methods runs, and the result is read from the line buffer, from the header or, after
// save(), by SQL. StoredDocumentTest begins instead with a document already in the tables.
class LeaveLinesTest : public LeaveFixture {};

// The six lines are entered out of date order, with two of them on 3 March, so that one save shows
// the dropping, the sorting, the renumbering and the totalling together.
TEST_F(LeaveLinesTest, TheSaveKeepsDatedNumberedLinesInDateOrderAndTotalsThem)
{
    open();
    newDocument("E1");
    addLine(1, 3, "A", "", "", 0.5);
    addLine(2, 1, "A", "", "", 1);
    addLine(3, 3, "A", "", "", 0.25);
    addLine(4, 2, "A", "", "", 1);
    addLine(0, 4, "A", "", "", 1); // never numbered: dropped
    addLine(5, 0, "A", "", "", 1); // no date: dropped
    require(leave->prepareSave(u"L00001"_qs));
    // prepareSave gets the number only as an argument, so the test puts it in the header itself
    // before save() writes both views.
    require(header->setValue("srno", C("L00001")));
    save();

    // Entered as 1, 2, 3 and 4, the kept lines come out in the order 2, 4, 1, 3 and are renumbered
    // from 1. The two lines of 3 March keep their order of entry, 0.5 before 0.25. addLine sets
    // neither the employee nor the leave type, so those columns come from the header.
    EXPECT_EQ(rows("SELECT srno, line_no, tradedate, srday, salesno, srtype FROM VK.SRITEM ORDER BY line_no"),
              (QStringList{u"L00001|1.0|20240301|1.0|E1|事假"_qs, u"L00001|2.0|20240302|1.0|E1|事假"_qs,
                           u"L00001|3.0|20240303|0.5|E1|事假"_qs, u"L00001|4.0|20240303|0.25|E1|事假"_qs}));
    // 1 + 1 + 0.5 + 0.25 gives 2.75; the dropped lines, one day each, would have made it 4.75. The
    // later of them, on 4 March, does not move the end date either.
    EXPECT_EQ(rows("SELECT srbdate, sredate, srtday FROM VK.SREST"), QStringList{"20240301|20240303|2.75"});
}

// With no line left there is no first or last date to take, so the header gets blank dates and a
// total of 0, not the 1.5 days typed. The save itself still goes through.
TEST_F(LeaveLinesTest, ADocumentWhoseLinesAllLackADateIsSavedWithoutLines)
{
    open();
    newDocument("E1");
    addLine(1, 0, "A", "", "", 1);
    addLine(2, 0, "A", "", "", 0.5);
    require(leave->prepareSave(u"L00001"_qs));
    require(header->setValue("srno", C("L00001")));
    save();
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SRITEM"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT srbdate, sredate, srtday FROM VK.SREST"), QStringList{"||0.0"});
}

// A document made from punch lines: 2 and 3 hours of an 8-hour day.
class StoredDocumentTest : public LeaveLinesTest {
protected:
    StoredDocumentTest()
    {
        // The header already agrees with its lines: 0.25 + 0.38 is 0.63 and both dates are 3
        // March. The test of an unchanged save needs this, since a differing total would count as
        // a change.
        put("VK", "SREST", {"srno", "salesno", "srtype", "srtday", "srbdate", "sredate"},
            {{C("L00001"), C("E1"), C(u"事假"_qs), N(0.63), D(march(3)), D(march(3))}});
        // 3 of 8 hours is 0.375, stored as 0.38. Working the hours back from the days would give
        // 3.04, so the second line reveals any needless recalculation.
        put("VK", "SRITEM", {"srno", "line_no", "salesno", "srtype", "tradedate", "worktype", "srday", "srhour"},
            {{C("L00001"), N(1), C("E1"), C(u"事假"_qs), D(march(3)), C("A"), N(0.25), N(2)},
             {C("L00001"), N(2), C("E1"), C(u"事假"_qs), D(march(3)), C("A"), N(0.38), N(3)}});
        // The rows have to be stored first, because open() throws when it cannot find the number.
        open(u"L00001"_qs);
    }
};

TEST_F(StoredDocumentTest, SavedUnchangedItChangesNothing)
{
    require(leave->prepareSave(u"L00001"_qs));
    EXPECT_FALSE(header->hasChanges());
    EXPECT_FALSE(lines->hasChanges());
    EXPECT_DOUBLE_EQ(number(1, "srhour"), 3); // not 0.38 x 8
}

// Hours are days times the hours of a day, rounded to two decimals. With 7.5 hours, 0.5 days give
// 3.75 and 0.25 days give 1.875, kept as 1.88. By shift, the edited line on A counts 8 hours a day
// and the new one on B counts 4, hence 4 and 1.
TEST_F(StoredDocumentTest, HoursFollowTheDaysOnlyOfANewLineOrOneWhoseDaysChanged)
{
    const struct {
        const char* name;
        LeaveDayBasis basis;
        double settingHours;
        double editedHours; // the second line's days made 0.5
        double newHours;    // a new line of 0.25 days on shift B
    } cases[] = {
        {"8 hours a day", LeaveDayBasis::Fixed, 0, 4, 2},
        {"the setting's 7.5 hours", LeaveDayBasis::Setting, 7.5, 3.75, 1.88},
        {"the line's shift", LeaveDayBasis::Shift, 0, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.hours.basis = c.basis;
        options.hours.settingHours = c.settingHours;
        open(u"L00001"_qs);
        // setValue writes to the current row, so the second line has to be made current first.
        lines->goTo(1);
        require(lines->setValue("srday", N(0.5)));
        leave->daysLeft(1, true);
        EXPECT_DOUBLE_EQ(number(1, "srhour"), c.editedHours);
        // The 7.5-hour case is the telling one: recalculated, this line's 0.25 days would turn its
        // 2 hours into 1.88.
        leave->daysLeft(0, true); // left unchanged
        EXPECT_DOUBLE_EQ(number(0, "srhour"), 2);
        addLine(3, 4, "B", "", "", 0.25);
        // No cell method ran for the added line, so its hours come from the save's preparation.
        // Dated 4 March, it sorts last and stays at row 2.
        require(leave->prepareSave(u"L00001"_qs));
        EXPECT_DOUBLE_EQ(number(0, "srhour"), 2);
        EXPECT_DOUBLE_EQ(number(1, "srhour"), c.editedHours);
        EXPECT_DOUBLE_EQ(number(2, "srhour"), c.newHours);
        EXPECT_DOUBLE_EQ(header->value("srtday").toNumber(), 1);
        // Nothing was saved, so dropping the edits of both views lets the next case start from the
        // stored 0.25 and 0.38 days.
        lines->revertAll();
        header->revertAll();
    }
}

// The schedule holds A on 3 March and B on 1 March, stored in that order. In date order B comes
// first, so the single-shift look-up gives B even for the 5th, where the multi-shift one finds
// nothing.
TEST_F(LeaveLinesTest, TheDateCellGivesALineWithoutAShiftTheScheduledOne)
{
    const struct {
        const char* name;
        bool multiShift;
        int day;
        const char* shiftBefore;
        const char* salesno;
        const char* shiftAfter;
    } cases[] = {
        {"multi-shift: the row of the date", true, 3, "", "E1", "A"},
        {"multi-shift: no row that day", true, 5, "", "E1", ""},
        {"single shift: the first row by the employee-and-date index, whatever the date", false, 5, "", "E1", "B"},
        {"a line that has a shift keeps it", true, 3, "B", "E1", "B"},
        {"no employee in the header", true, 3, "", "", ""},
        {"an employee without schedule", false, 3, "", "E2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.schedule.multiShift = c.multiShift;
        open();
        newDocument(c.salesno);
        addLine(1, c.day, c.shiftBefore);
        leave->dateLeft(0, false);
        EXPECT_EQ(text(0, "worktype"), c.shiftBefore) << "browsing changes nothing";
        leave->dateLeft(0, true);
        EXPECT_EQ(text(0, "worktype"), c.shiftAfter);
        header->revertAll();
        lines->revertAll();
    }
}

TEST_F(LeaveLinesTest, CellsFillWhatIsBlankAndTheTimesGiveTheDaysAndTheTotal)
{
    open();
    newDocument("E1");
    addLine(0, 0, "A", "", "1700", 0.25);
    addLine(2, 3, "ZZ", "0800", "1200", 0.3); // a shift no table has
    // The line takes the number of its place, 1, although the row below already holds 2; one past
    // the highest number would be 3.
    leave->lineNumberEntered(0, true);
    leave->dateEntered(0, true, march(9));
    EXPECT_EQ(number(0, "line_no"), 1);
    EXPECT_EQ(lines->valueAt(0, lines->fieldIndex("tradedate")).toDate(), march(9));

    leave->shiftLeft(0, true);
    EXPECT_EQ(text(0, "sttime"), "0800");
    EXPECT_EQ(text(0, "endtime"), "1700") << "a time already there stays";

    // addLine left the second row current, so the first is selected again before its end time is
    // changed.
    lines->goTo(0);
    require(lines->setValue("endtime", C("1200")));
    // 08:00 to 12:00 is 4 of shift A's 8 hours, so 0.5 days replace the typed 0.25. The header's
    // total follows at once, without a save: 0.5 + 0.3 is 0.8.
    const TimeCellOutcome outcome = leave->timeLeft(0, TimeCell::End, 1);
    EXPECT_TRUE(outcome.daysWritten);
    EXPECT_DOUBLE_EQ(number(0, "srday"), 0.5);
    EXPECT_DOUBLE_EQ(header->value("srtday").toNumber(), 0.8);

    // Without a known shift there are no hours to divide by, so the typed 0.3 stays and the user
    // is told nothing.
    const TimeCellOutcome unknown = leave->timeLeft(1, TimeCell::Start, 1);
    EXPECT_FALSE(unknown.daysWritten);
    EXPECT_DOUBLE_EQ(number(1, "srday"), 0.3);
    EXPECT_TRUE(unknown.message.text.isEmpty());
}

// E1 is on file twice, and the department is that of the first record, D10, not D99. When times
// come from the schedule, a missing row leaves them blank instead of falling back on the shift: B
// is scheduled on the 1st, not the 3rd.
TEST_F(LeaveLinesTest, TheOpeningForOneDayTakesTheTimesBySetting)
{
    const struct {
        const char* name;
        bool fromSchedule;
        const char* salesno;
        int day;
        const char* shift;
        const char* expected; // department, start, end
    } cases[] = {
        {"the shift's own times", false, "E1", 3, "A", "D10|0800|1700"},
        {"the schedule row's own times", true, "E1", 3, "A", "D10|0900|1800"},
        {"no schedule row of that shift that day", true, "E1", 3, "B", "D10||"},
        {"an employee not on file", false, "E9", 3, "A", "|0800|1700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.timesFromSchedule = c.fromSchedule;
        open();
        const LeaveLines::DayOpening o = leave->dayOpening(c.salesno, march(c.day), c.shift);
        EXPECT_EQ(QStringList({o.deptno, o.sttime, o.endtime}).join(u'|'), c.expected);
    }
}

TEST(LeaveType, ABlankTypeIsRefused)
{
    // value_or turns a missing refusal into an empty text, so the comparison fails cleanly instead
    // of reading an empty optional.
    EXPECT_EQ(leaveTypeRefusal(u"   "_qs).value_or(core::Message{}).text, "假別未輸入請檢查");
    EXPECT_FALSE(leaveTypeRefusal(u"公假"_qs));
}

} // namespace
} // namespace deruriro::absence::testing
