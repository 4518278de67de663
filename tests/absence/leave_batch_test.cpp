// The batch leave entry's rules on both engines: the grid's cells, the save that makes one leave
// document per kept row under one batch number, its refusals and its failure, and the continuous
// leave's rows over the shift's calendars.
#include "absence/continuous_leave.h"
#include "absence/leave_batch.h"
#include "core/mark_catalogue.h"
#include "core/scripted_messages.h"
#include "core/settings.h"
#include "leave_shifts.h"
#include "platform/db/data_session.h"
#include "punches/store_fixture.h"

namespace deruriro::absence::testing {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;
using punches::testing::require;

QDate dec(int d) { return QDate(2026, 12, d); }

// Gives each case a shift "A", serial numbering with prefix L, and an empty grid with the cell
// rules attached. Cases fill the grid through addRow or directly, then call save and look at the
// stored tables.
class LeaveBatchTest : public punches::testing::StoreTest {
public: // the cases' arrangements reach the fixture
    LeaveBatchTest()
    {
        // Shift A runs from 0800 to 1700 with a break from 1200 to 1300, so 8 hours make a full
        // day; the cases on times and days count on these figures.
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("2359")}});
        (void)settings.setMark(core::Mark::LeaveNumbering, u"0");
        (void)settings.setMark(core::Mark::LeavePrefix, u"L");
        (void)settings.setMark(core::Mark::LeaveHoursBasis, u"1");
        (void)settings.setMark(core::Mark::DayDecimals, u"2");
        (void)settings.setMark(core::Mark::HourDecimals, u"2");
        // Opened without rows, so each case starts from a grid that holds only what it adds.
        auto grid = session.open(u"SRITEM_LV"_qs, db::Buffering::Table, db::RowsAsked::none());
        require(grid ? db::Status() : db::Status(grid.error()));
        rows = *grid;
        // The options are taken from the settings here, so a case that changes an hours setting
        // has to make the cells anew.
        cells = std::make_unique<LeaveBatchCells>(*db, *rows, leaveBatchOptionsFrom(settings));
    }

    // Sets only what the cases vary; department, shift, times, sender and note are the same in all
    // rows and turn up again in the expected strings.
    void addRow(const QDate& day, const char* salesno, const char* srtype, double days, double hours)
    {
        LeaveBatchRow r;
        r.tradedate = day;
        r.salesno = QString::fromUtf8(salesno);
        r.srtype = QString::fromUtf8(srtype);
        r.deptno = u"D10"_qs;
        r.worktype = u"A"_qs;
        r.sttime = u"0800"_qs;
        r.endtime = u"1700"_qs;
        r.sender = u"B1"_qs;
        r.srnote = u"補單"_qs;
        r.srday = days;
        r.srhour = hours;
        cells->append({&r, 1});
    }
    // The working date is the 27th, later than the leave days the cases use, so the document date
    // and the leave dates cannot be mixed up unnoticed.
    LeaveBatchSaved save() { return saveLeaveBatch(*db, messages, settings, *rows, kBatch, dec(27)); }
    // An empty string means the counter table has no row, which is how a case sees that no number
    // was ever taken.
    QString counter()
    {
        const auto read = rows_("SELECT srnoseqno FROM VK.SEQNO1");
        return read.empty() ? QString() : read.at(0).at(0);
    }
    // The trailing underscore is needed because the member `rows` hides the base class's function
    // of that name.
    std::vector<QStringList> rows_(const char* sql) { return StoreTest::rows(QString::fromUtf8(sql)); }
    QString cell(int row, const char* field) const { return rows->valueAt(row, rows->fieldIndex(field)).toText(); }
    double number(int row, const char* field) const { return rows->valueAt(row, rows->fieldIndex(field)).toNumber(); }

    const QString kBatch = u"20261227093015"_qs;
    core::Settings settings;
    core::ScriptedMessages messages;
    // Declared before the grid pointer and the cells, so it is destroyed after the cells that work
    // on its row set.
    db::DataSession session{*db};
    db::RowSet* rows = nullptr;
    std::unique_ptr<LeaveBatchCells> cells;
};

TEST_P(LeaveBatchTest, ThreeRowsBecomeThreeDocumentsWithSuccessiveFreeNumbersUnderOneBatchNumber)
{
    // Number 2 is already in use, so the batch has to step over it.
    put("VK", "SREST", {"srno", "salesno"}, {{C("L00002"), C("E9")}}); // typed on the leave screen
    addRow(dec(21), "E1", "事假", 1, 8);
    // Half of an eight-hour day would be 4 hours; the 3 shows whether the save recalculates.
    addRow(dec(22), "E2", "病假", 0.5, 3); // hours as the row holds them, not converted again
    addRow(dec(23), "E1", "特休", 0.25, 2);

    const LeaveBatchSaved saved = save();
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.message.text, u"存檔完成"_qs);
    EXPECT_EQ(saved.numbers, (QStringList{"L00001", "L00003", "L00004"}));
    // A successful save empties the grid, so the same rows cannot be saved a second time.
    EXPECT_EQ(rows->rowCount(), 0);

    const std::vector<QStringList> headers = rows_(
        "SELECT srno, salesno, datadate, deptno, srtype, srtday, srbdate, sredate, sender, slotno, chkmk, rsalesno1 "
        "FROM VK.SREST WHERE srno <> 'L00002' ORDER BY srno");
    ASSERT_EQ(headers.size(), 3u);
    // The document date is the working date 20261227, while the leave begins and ends on the row's
    // own day. The bar at the end stands before an empty first approver.
    EXPECT_EQ(headers[1].join(u'|'), u"L00003|E2|20261227|D10|病假|0.5|20261222|20261222|B1|20261227093015|0.0|"_qs);
    const std::vector<QStringList> lines = rows_(
        "SELECT srno, line_no, salesno, tradedate, worktype, sttime, endtime, srday, srhour, srnote, srtype, "
        "clsmark, slotno FROM VK.SRITEM ORDER BY srno");
    ASSERT_EQ(lines.size(), 3u);
    // Each document holds a single line, so the line number is 1 even for the second row of the
    // batch.
    EXPECT_EQ(lines[1].join(u'|'), u"L00003|1.0|E2|20261222|A|0800|1700|0.5|3.0|補單|病假|0.0|20261227093015"_qs);
    // Both lists are sorted by document number, so the same index must give a header and its own
    // line.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(headers[i].at(9), kBatch);
        EXPECT_EQ(lines[i].at(12), kBatch);
        EXPECT_EQ(headers[i].at(0), lines[i].at(0));
    }
}

// Each refusal case must leave both the counter and the documents untouched; after them one mixed
// grid shows which rows are dropped and which are kept.
TEST_P(LeaveBatchTest, RefusalsTakeNoNumberAndDropOnlyRowsWithoutDateOrEmployee)
{
    const struct {
        const char* what;
        std::function<void(LeaveBatchTest&)> arrange;
        const char* message;
    } cases[] = {
        {"only deleted rows",
         [](LeaveBatchTest& t) {
             t.addRow(dec(21), "E1", "事假", 1, 8);
             require(t.rows->deleteRow());
         },
         "無請假資料"},
        {"rows without a date or an employee only",
         [](LeaveBatchTest& t) {
             t.addRow(QDate(), "E1", "事假", 1, 8);
             t.addRow(dec(21), "", "事假", 1, 8);
         },
         "無請假資料"},
        {"typed numbering",
         [](LeaveBatchTest& t) {
             (void)t.settings.setMark(core::Mark::LeaveNumbering, u"1");
             t.addRow(dec(21), "E1", "事假", 1, 8);
         },
         "請先將請假單號改為流水號，否則無法整批產生"},
        {"a kept row without a type",
         [](LeaveBatchTest& t) {
             // The first row is complete, yet the second refuses the whole batch: the check below
             // finds no document for either.
             t.addRow(dec(21), "E1", "事假", 1, 8);
             t.addRow(dec(22), "E1", "", 1, 8);
         },
         "假別未輸入請檢查"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (void)settings.setMark(core::Mark::LeaveNumbering, u"0");
        // The grid and the settings are shared by all cases, so the rows left by the case before
        // are thrown away and serial numbering is set again.
        rows->revertAll();
        c.arrange(*this);
        const LeaveBatchSaved saved = save();
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.message.text, QString::fromUtf8(c.message));
        // Checked after every case, which shows that the refusals come before the first number is
        // taken.
        EXPECT_TRUE(counter().isEmpty()); // the counter row is not even made
        EXPECT_EQ(count("VK.SREST"), 0);
    }

    rows->revertAll();
    addRow(QDate(), "E1", "", 1, 8); // dropped before the type is looked at
    addRow(dec(21), "E1", "事假", 1, 8);
    addRow(dec(22), "", "", 1, 8);
    EXPECT_TRUE(save().saved);
    // The one complete row gets L00001, although four refused saves and a dropped row came before
    // it.
    EXPECT_EQ(rows_("SELECT srno, salesno, srbdate FROM VK.SREST").at(0).join(u'|'), u"L00001|E1|20261221"_qs);
    EXPECT_EQ(count("VK.SRITEM"), 1);
}

TEST_P(LeaveBatchTest, AFailedLineWriteStoresNothingKeepsTheGridAndTheNextSaveTakesNewNumbers)
{
    addRow(dec(21), "E1", "事假", 1, 8);
    addRow(dec(22), "E2", "病假", 1, 8);
    // Only the line of the second employee is refused, so the failure comes when part of the batch
    // has already been written and must be undone.
    refuseInserts(u"VK.SRITEM"_qs, u"NEW.salesno = 'E2'"_qs);

    const LeaveBatchSaved failed = save();
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(failed.message.text, u"存檔不成功!請重存!(10)"_qs);
    EXPECT_EQ(count("VK.SREST"), 0);
    EXPECT_EQ(count("VK.SRITEM"), 0);
    // The rows stay in the grid, which lets the user save again without typing them anew.
    EXPECT_EQ(rows->rowCount(), 2);
    // The counter holds the last number taken: both numbers stay used although the documents were
    // undone, and so the next save begins at L00003.
    EXPECT_EQ(counter(), u"L00002"_qs); // spent

    allowInserts(u"VK.SRITEM"_qs);
    const LeaveBatchSaved saved = save();
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.numbers, (QStringList{"L00003", "L00004"}));
}

TEST_P(LeaveBatchTest, HoursFollowOnlyTheDaysCellAndTheShiftFillsBlankTimes)
{
    (void)settings.setMark(core::Mark::HoursPerDay, u"7.5");
    // Made again so that the cells work with 7.5 hours per day; the fixture's cells were built
    // before the mark was set.
    cells = std::make_unique<LeaveBatchCells>(*db, *rows, leaveBatchOptionsFrom(settings));
    rows->appendRow();
    // Written straight to the row set, which triggers no cell rule; each rule runs only when the
    // case calls it.
    require(rows->setValue("tradedate", D(dec(21))));
    require(rows->setValue("salesno", C("E1")));
    require(rows->setValue("srtype", C("事假")));
    require(rows->setValue("worktype", C("A")));
    cells->shiftLeft(0);
    EXPECT_EQ(cell(0, "sttime"), u"0800"_qs);
    EXPECT_EQ(cell(0, "endtime"), u"1700"_qs);

    // 1 day * 7.5 hours gives the 7.5 expected below.
    require(rows->setValue("srday", N(1)));
    cells->daysLeft(0); // left without a change: converted all the same
    EXPECT_EQ(number(0, "srhour"), 7.5);

    // 0800 to 1200 is 4 of the shift's 8 hours, hence 0.5 day; measured against the setting's 7.5
    // hours it would be 0.53. The hours cell is not touched by a changed time.
    require(rows->setValue("endtime", C("1200")));
    EXPECT_TRUE(cells->timeLeft(0, TimeCell::End).text.isEmpty());
    EXPECT_EQ(number(0, "srday"), 0.5);
    EXPECT_EQ(number(0, "srhour"), 7.5); // until the days cell is left again

    // A time past 2400 is answered with a message and the days keep their last value.
    require(rows->setValue("endtime", C("2500")));
    EXPECT_EQ(cells->timeLeft(0, TimeCell::End).text, u"時間格式不合請確認(2400)"_qs);
    EXPECT_EQ(number(0, "srday"), 0.5);

    // Puts a valid time back, as the refused 2500 was still in the cell.
    require(rows->setValue("endtime", C("1200")));
    ASSERT_TRUE(save().saved);
    // The save stores days and hours as the grid holds them, even where they do not agree.
    EXPECT_EQ(rows_("SELECT srday, srhour FROM VK.SRITEM").at(0).join(u'|'), u"0.5|7.5"_qs);

    // A row whose date is empty takes the date of the row above.
    addRow(dec(21), "E1", "事假", 1, 8);
    // The save emptied the grid, so the row just added is row 0 and this blank one is row 1.
    rows->appendRow();
    cells->dateEntered(1);
    EXPECT_EQ(rows->valueAt(1, rows->fieldIndex("tradedate")).toDate(), dec(21));
    // The first row has no row above it and must keep its own date.
    cells->dateEntered(0);
    EXPECT_EQ(rows->valueAt(0, rows->fieldIndex("tradedate")).toDate(), dec(21));
}

TEST_P(LeaveBatchTest, WithoutAHoursBasisEveryDayIsEightHours)
{
    (void)settings.setMark(core::Mark::LeaveHoursBasis, u"0");
    const LeaveBatchOptions options = leaveBatchOptionsFrom(settings);
    EXPECT_FALSE(options.hoursShown);
    cells = std::make_unique<LeaveBatchCells>(*db, *rows, options);
    // The hours start at 0 and are filled when the days cell is left: 0.75 * 8 = 6.
    addRow(dec(21), "E1", "事假", 0.75, 0);
    cells->daysLeft(0);
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(rows_("SELECT srhour FROM VK.SRITEM").at(0).at(0), u"6.0"_qs);
}

DERURIRO_ON_EVERY_ENGINE(LeaveBatchTest);

TEST(LeaveBatchNumber, IsTheWorkingDateInTheWesternCalendarAndTheClocksTime)
{
    // A run started on the 27th keeps its working date after midnight.
    EXPECT_EQ(leaveBatchNumber(dec(27), QTime(0, 5, 9)), u"20261227000509"_qs);
    EXPECT_EQ(leaveBatchNumber(QDate(2027, 1, 3), QTime(23, 59, 59)), u"20270103235959"_qs);
}

TEST(ContinuousLeave, OneFullDayForEveryDateThatIsNoRestDateOfTheShiftsCalendars)
{
    // Shift A is given 7 hours and B 4, both different from 8, so the result shows which basis was
    // used.
    shifts::ShiftRecord a = shift("A", "0800", "1700", "1200", "1300", 1, 7, 0, "2359");
    shifts::ShiftRecord b = shift("B", "0900", "1300", "", "", 0, 4, 0, "2359");
    const auto rest = [](int y, int m, int d, const char* code) {
        return shifts::RestDate{u"R"_qs, 1, QDate(y, m, d), {}, QString::fromUtf8(code)};
    };
    // One rest date carries the code "A " with a trailing blank and must still count for shift A;
    // the one of 30 November belongs to B alone.
    const shifts::ShiftCalendar calendar({a, b}, {},
                                         {rest(2026, 11, 29, "A"), rest(2026, 12, 1, "A "), rest(2026, 11, 30, "B"),
                                          rest(2026, 12, 5, "A"), rest(2026, 12, 6, "A")},
                                         {});
    // The basis is left at its default, which gives 8 hours a day even for the 7-hour shift A.
    LeaveHoursOptions hours;
    hours.hourDecimals = 2;
    const auto dates = [&](const char* shiftCode, QDate from, QDate to, LeaveHoursOptions o) {
        ContinuousLeaveRequest r;
        r.salesno = u"E1"_qs;
        r.worktype = QString::fromUtf8(shiftCode);
        r.from = from;
        r.to = to;
        // A refusal's text goes into the same list as the rows, so an unexpected refusal, or rows
        // beside an expected one, fails the comparison.
        const ContinuousLeave made = continuousLeaveRows(r, calendar, o);
        QStringList out;
        if (made.refusal)
            out << made.refusal->text;
        // One row reads as month and day, days, hours: "1202/1/8" is 2 December, one day, 8 hours.
        for (const LeaveBatchRow& row : made.rows)
            out << row.tradedate.toString(u"MMdd") + u'/' + QString::number(row.srday) + u'/' + QString::number(row.srhour);
        return out;
    };
    LeaveHoursOptions byShift = hours;
    byShift.basis = LeaveDayBasis::Shift;
    LeaveHoursOptions bySetting = hours;
    bySetting.basis = LeaveDayBasis::Setting; // 1:330 empty: 8

    // From 28 November to 2 December shift A loses the 29th and the 1st and keeps the 30th, which
    // leaves three rows. 5 and 6 December 2026 are a Saturday and a Sunday: they are skipped for A
    // because its calendar lists them, and kept for C, which has no rest dates.
    const struct {
        const char* what;
        const char* shift;
        QDate from, to;
        LeaveHoursOptions hours;
        QStringList expected;
    } cases[] = {
        {"one working day", "A", dec(2), dec(2), hours, {"1202/1/8"}},
        {"one rest date: nothing", "A", dec(1), dec(1), hours, {}},
        {"only rest dates", "A", dec(5), dec(6), hours, {}},
        {"across a month end, another shift's rest date counts not", "A", QDate(2026, 11, 28), dec(2), hours,
         {"1128/1/8", "1130/1/8", "1202/1/8"}},
        {"a shift without a calendar: weekends too", "C", dec(5), dec(6), hours, {"1205/1/8", "1206/1/8"}},
        {"hours by the shift", "A", dec(2), dec(2), byShift, {"1202/1/7"}},
        {"hours by an empty setting", "B", dec(2), dec(2), bySetting, {"1202/1/8"}},
        {"end before start", "A", dec(3), dec(2), hours, {"啟始日與終止日輸入有誤,請檢查"}},
        {"no end date", "A", dec(3), QDate(), hours, {"啟始日與終止日輸入有誤,請檢查"}},
        {"no shift", "", dec(2), dec(3), hours, {"班別未輸入,請檢查"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dates(c.shift, c.from, c.to, c.hours), c.expected) << c.what;
}

} // namespace
} // namespace deruriro::absence::testing
