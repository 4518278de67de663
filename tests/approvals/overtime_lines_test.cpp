// The overtime application's lines: the hours rule over the scheduled shift's overtime window, the
// defaults a line takes as its cells are entered and left, and what a save does to lines and header.
#include "approvals_fixture.h"

#include "approvals/overtime_lines.h"

namespace deruriro::approvals::testing {
namespace {

// Tests the rules for overtime lines in three steps: computing hours, filling cells and saving.
// The first two work on plain line values and a shift calendar built in memory, so they need no
// database and run once. The calendar links employee, date and shift, and its shift records give
// the window that decides whether hours are computed and which times are filled in. The save tests
// run on each engine, with header and lines in two buffered views that the preparation changes in
// place.
shifts::ShiftRecord shift(const char* code, const char* in, const char* out, int chkadd = 0, int dayout = 0)
{
    shifts::ShiftRecord s;
    s.worktype = QString::fromLatin1(code);
    s.addtime = QString::fromLatin1(in);
    s.outtime = QString::fromLatin1(out);
    s.chkadd = chkadd;
    s.dayout = dayout;
    return s;
}

// Document and line number decide only which row comes first, which counts when one shift serves
// all days; the other rows can therefore share the defaults.
shifts::ScheduleRow scheduled(const char* salesno, const QDate& date, const char* code, const char* document = "S00001",
                              double line = 1)
{
    shifts::ScheduleRow r;
    r.tradeno = QString::fromLatin1(document);
    r.line_no = line;
    r.salesno = QString::fromLatin1(salesno);
    r.worktype = QString::fromLatin1(code);
    r.datadate = date;
    return r;
}

const QDate kMay3(2026, 5, 3);

// With multiShift the row of the day itself gives the shift. Without it one row serves every date:
// for E07 that is S00001 with shift A, although the N row of S00002 has the earlier date.
shifts::ShiftCalendar calendar(bool multiShift = true)
{
    std::vector<shifts::ShiftRecord> shifts{
        shift("A", "1730", "2200"),            // the day shift's evening window
        shift("X", "1730", "2200", 1),         // earns no overtime
        shift("N", "2200", "0200", 0, 1),      // a window past midnight on a cross-midnight day
        shift("S", "2200", "0200", 0, 0),      // the same window on a same-day shift
        shift("W", "", "2200"),                // no window start
    };
    // E99 has no row here and Q has no shift record, which gives two different ways of having no
    // window: no code at all, or a code that leads nowhere.
    std::vector<shifts::ScheduleRow> rows{
        scheduled("E01", kMay3, "A"),          scheduled("E02", kMay3, "X"),
        scheduled("E03", kMay3, "N"),          scheduled("E04", kMay3, "S"),
        scheduled("E05", kMay3, "W"),          scheduled("E06", kMay3, "Q"), // no such shift
        // One shift: the employee's first row by document and line answers for every day.
        scheduled("E07", kMay3.addDays(9), "N", "S00002", 1), scheduled("E07", kMay3.addDays(20), "A", "S00001", 2),
    };
    shifts::ScheduleOptions options;
    options.multiShift = multiShift;
    return shifts::ShiftCalendar(shifts, rows, {}, options);
}

// The date is 3 May and the number 1 for every line. The typed hours matter where no hours are
// computed, because they must then survive.
OvertimeLine line(const char* start, const char* end, const char* column = "", double typed = 0)
{
    return {1, kMay3, QString::fromLatin1(column), QString::fromLatin1(start), QString::fromLatin1(end), typed};
}

TEST(OvertimeLineHours, FollowTheScheduledShiftsWindow)
{
    const shifts::ShiftCalendar multi = calendar(true);
    const shifts::ShiftCalendar single = calendar(false);
    const struct {
        const char* name;
        // A reference, so both calendars must outlive the table of cases.
        const shifts::ShiftCalendar& calendar;
        const char* salesno;
        OvertimeLine line;
        int decimals;
        std::optional<double> hours; // nothing: the line's hours stay as typed
        const char* filledShift;
    } cases[] = {
        {"six to half past eight in a window from half past five", multi, "E01", line("1800", "2030"), 2, 2.5, "A"},
        {"a start before the window keeps the typed hours", multi, "E01", line("1700", "2030", "", 3), 2, {}, "A"},
        {"the end is not held to the window", multi, "E01", line("1800", "2330"), 2, 5.5, "A"},
        {"a blank start is before every time", multi, "E01", line("", "2030", "", 3), 2, {}, "A"},
        {"a blank end gives 0", multi, "E01", line("1800", ""), 2, 0.0, "A"},
        {"a shift that earns no overtime gives 0", multi, "E02", line("1800", "2030"), 2, 0.0, "X"},
        {"eleven to one by a cross-midnight shift", multi, "E03", line("2300", "0100"), 2, 2.0, "N"},
        {"eleven to one on a same-day shift", multi, "E04", line("2300", "0100"), 2, -22.0, "S"},
        {"after midnight reads before a night window's start", multi, "E03", line("0030", "0130", "", 4), 2, {}, "N"},
        {"an hour forty minutes with no hour decimals", multi, "E01", line("1800", "1940"), 0, 2.0, "A"},
        {"an hour forty minutes with one", multi, "E01", line("1800", "1940"), 1, 1.7, "A"},
        {"a window without its start computes nothing", multi, "E05", line("1800", "2030", "", 3), 2, {}, "W"},
        {"a scheduled code without a shift computes nothing", multi, "E06", line("1800", "2030", "", 3), 2, {}, "Q"},
        {"no schedule row: nothing, and no shift filled", multi, "E99", line("1800", "2030", "", 3), 2, {}, ""},
        {"the typed shift is not the one that counts", multi, "E01", line("1800", "2030", "X"), 2, 2.5, "X"},
        {"one shift: the first row by document, not by date, counts for every day", single, "E07", line("1800", "2030"),
         2, 2.5, "A"},
        {"no employee: nothing at all", multi, "", line("1800", "2030", "", 3), 2, {}, ""},
    };
    // In the first case 1800 to 2030 gives 2.5. From 2300 to 0100 gives 1 - 23 = -22 on a same-day
    // shift, and 24 more, so 2, on a cross-midnight one. From 1800 to 1940 is 100 minutes or 1.67
    // hours, rounded to 2 with no decimals and to 1.7 with one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A working copy, because applying the result changes the line while the typed hours of
        // the case are still needed for the last comparison.
        OvertimeLine l = c.line;
        const LineHours hours = lineHours(l, QString::fromLatin1(c.salesno), c.calendar, c.decimals);
        EXPECT_EQ(hours.hours, c.hours);
        applyLineHours(l, hours);
        EXPECT_EQ(l.worktype, QString::fromLatin1(c.filledShift));
        // An empty result leaves the typed hours alone, whereas a computed 0 replaces them; an
        // optional keeps the two apart.
        EXPECT_EQ(l.srday, c.hours.value_or(c.line.srday));
    }
    // Without a date there is no day to look up, so nothing is computed even for an employee who
    // has a schedule.
    OvertimeLine undated = line("1800", "2030");
    undated.tradedate = {};
    EXPECT_FALSE(lineHours(undated, u"E01"_qs, multi, 2).hours);
}

TEST(OvertimeLineDefaults, NumberDateShiftAndWindowAsTheCellsAreEnteredAndLeft)
{
    const shifts::ShiftCalendar cal = calendar(true);
    OvertimeLine l{};
    // The new number is one above the number passed in, so 2 gives 3. The return value tells
    // whether the line changed.
    EXPECT_TRUE(enterLineNumber(l, 2));
    EXPECT_EQ(l.lineNo, 3);
    EXPECT_FALSE(enterLineNumber(l, 0)); // a number once given stays
    EXPECT_TRUE(enterDate(l, kMay3));
    EXPECT_FALSE(enterDate(l, kMay3.addDays(1)));
    EXPECT_FALSE(dateAccepted(l, QString(), cal)); // no employee on the header
    // Shift A comes from the schedule row of E01 on 3 May, and it is filled only because the line
    // has no shift yet.
    EXPECT_TRUE(dateAccepted(l, u"E01"_qs, cal));
    EXPECT_EQ(l.worktype, "A");
    l.worktype = u"X"_qs;
    EXPECT_FALSE(dateAccepted(l, u"E03"_qs, cal)); // a shift typed stays
    // The window of the line's own shift fills blank times only.
    l.endtime = u"2100"_qs;
    // The line now has shift X, whose window is 1730 to 2200. The blank start becomes 1730, while
    // the typed end of 2100 is kept.
    EXPECT_TRUE(shiftLeft(l, cal));
    EXPECT_EQ(l.sttime, "1730");
    EXPECT_EQ(l.endtime, "2100");
    OvertimeLine unknown{1, kMay3, u"Q"_qs, {}, {}, 0};
    EXPECT_FALSE(shiftLeft(unknown, cal));
    EXPECT_EQ(unknown.sttime, "");
}

class OvertimeSaveTest : public ApprovalTest {
protected:
    // A lineNo of 0 or a mayDay of 0 makes a line that the save has to drop.
    struct Typed {
        double lineNo;
        int mayDay; // 0: no date
        double hours;
    };
    // A new application on the views the screen opens, with its lines as typed.
    void type(double total, const std::vector<Typed>& typed)
    {
        // The header starts with a period in April and the lines lie in May, so it is plain
        // whether the save replaced the period or kept it.
        header_ = open(u"OVERWORK_V"_qs, db::Buffering::Row);
        lines_ = open(u"OVERITEM_V"_qs, db::Buffering::Table);
        header_->appendRow();
        require(header_->setValue("salesno", C(u"E01"_qs)));
        require(header_->setValue("srtday", db::Value::numeric(total)));
        require(header_->setValue("srbdate", db::Value::date(QDate(2026, 4, 1))));
        require(header_->setValue("sredate", db::Value::date(QDate(2026, 4, 2))));
        require(lines_->requery());
        for (const Typed& t : typed) {
            lines_->appendRow();
            require(lines_->setValue("line_no", db::Value::numeric(t.lineNo)));
            require(lines_->setValue("tradedate", db::Value::date(t.mayDay ? QDate(2026, 5, t.mayDay) : QDate())));
            require(lines_->setValue("srday", db::Value::numeric(t.hours)));
        }
    }
    // The session owns the row set; the pointer is good until the view is closed.
    db::RowSet* open(const QString& view, db::Buffering buffering)
    {
        auto r = session.open(view, buffering);
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    QString period() const
    {
        // An invalid QDate prints as an empty string, so a header with no total and no dates reads
        // as 0 and a lone dash.
        const auto d = [this](const char* f) { return header_->value(f).toDate().toString(u"MMdd"); };
        return QString::number(header_->value("srtday").toNumber()) + u' ' + d("srbdate") + u'-' + d("sredate");
    }
    QStringList lines() const
    {
        // Document number and employee are never typed on the lines, so seeing W00007 and E01 here
        // shows that the save put them there.
        QStringList out;
        for (int p = 0; p < lines_->rowCount(); ++p)
            out << u"%1/%2/%3"_qs.arg(lines_->valueAt(p, lines_->fieldIndex("srno")).toText(),
                                      lines_->valueAt(p, lines_->fieldIndex("salesno")).toText())
                       .arg(lines_->valueAt(p, lines_->fieldIndex("line_no")).toNumber());
        return out;
    }
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
};

TEST_P(OvertimeSaveTest, DropsUnnumberedAndUndatedLinesAndFillsAZeroTotalAndItsPeriod)
{
    const struct {
        const char* name;
        double total;
        std::vector<Typed> lines;
        const char* period;
        QStringList kept;
    } cases[] = {
        {"total 0: the sum and the lines' dates", 0, {{1, 3, 2}, {2, 5, 1.5}, {3, 4, 3}}, "6.5 0503-0505",
         {"W00007/E01/1", "W00007/E01/2", "W00007/E01/3"}},
        {"lines numbered 0 or undated go, and count for nothing", 0, {{0, 1, 9}, {2, 6, 1}, {3, 0, 9}}, "1 0506-0506",
         {"W00007/E01/2"}},
        {"no lines: the period goes blank", 0, {}, "0 -", {}},
        {"a total other than 0 keeps total and period", 4, {{1, 3, 2}, {2, 5, 1.5}}, "4 0401-0402",
         {"W00007/E01/1", "W00007/E01/2"}},
    };
    // In the first case the sum is 2 + 1.5 + 3 = 6.5 and the period runs from 3 to 5 May, the
    // earliest and latest dates and not those of the first and last line. In the second, both
    // lines of 9 hours are dropped before the sum, which leaves 1 hour on 6 May.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.total, c.lines);
        require(prepareOvertimeSave(*header_, *lines_, u"W00007"_qs));
        EXPECT_EQ(period(), QString::fromLatin1(c.period));
        EXPECT_EQ(lines(), c.kept);
        // Closing both views lets the next case open them afresh, without the rows this one added;
        // header_ and lines_ must not be used until type() sets them again.
        session.close(u"OVERITEM_V"_qs);
        session.close(u"OVERWORK_V"_qs);
    }
}

DERURIRO_ON_EVERY_ENGINE(OvertimeSaveTest);

} // namespace
} // namespace deruriro::approvals::testing
