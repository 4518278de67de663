// The leave-only transfer and the cancellation over a small company on both engines: the rows,
// totals and marks of a period's leave worked out by hand; the refusals and the approval setting as
// a table; a failure at the leave marks; the marks cleared by the box; and a new transfer after a
// cancellation adding its totals again.
#include "transfer_fixture.h"

#include "payroll_transfer/transfer_cancel.h"

namespace deruriro::payroll_transfer {
namespace {

using namespace testing;

// Lies outside the requested period of 1 to 10 March, so a datadate taken from the leave day or
// the period's end would not pass for it.
const QDate kToday = march(20);

// Fixture of the leave-only runs: company() stores the master rows, leave() adds lines to them,
// leaveRequest() asks for the transfer, and the tests read the stored rows back. Each test has to
// call company() itself before it adds leave.
class LeaveTransfer : public TransferTest {
public:
    // E01 on the day shift with running totals, E02 punching no clock, E03 on unpaid leave who left
    // before the period; E04 is not on file. L1 is approved, L2 is not.
    void company()
    {
        shifts();
        // The running totals start above zero so that adding to them can be told from overwriting
        // them: 10 workdays and 1 sday are on file before any transfer.
        employee("E01", "A", {{"deptno", C("D1")}, {"workday", N(10)}, {"sday", N(1)}});
        employee("E02", "F", {{"kclock", L(false)}});
        employee("E03", "N", {{"npaytype", L(true)}, {"leftdate", D(QDate(2024, 1, 31))}});
        putRow("RZ", "DEPT", {{"deptno", C("D1")}, {"deptname", C("生產部")}});
        // Approval sits on the SREST row and not on the line; a leave line takes it from the row
        // that shares its srno.
        putRow("VK", "SREST", {{"srno", C("L1")}, {"chkmk", N(1)}});
        putRow("VK", "SREST", {{"srno", C("L2")}, {"chkmk", N(0)}});
        // The last number used, so the next total row gets W00008.
        putRow("RZ", "SEQNO", {{"wkdayseqno", C("W00007")}});
    }
    // Stores one leave line. clsmark 0 is a line still to be transferred, 1 one that already was;
    // the transfer sets it and the cancellation clears it.
    void leave(const char* srno, double lineNo, const char* salesno, int day, const char* srtype, double days,
               int clsmark = 0)
    {
        putRow("VK", "SRITEM", {{"srno", C(srno)}, {"line_no", N(lineNo)}, {"salesno", C(salesno)},
                                {"tradedate", D(march(day))}, {"srtype", C(srtype)}, {"srday", N(days)},
                                {"clsmark", N(clsmark)}});
    }
    // The default range ends on 10 March and at E99, so a line on day 11 or of employee F01 falls
    // outside it.
    TransferRequest leaveRequest(int from = 1, int to = 10) const
    {
        TransferRequest r = request(from, to, "E01", "E99");
        r.leaveOnly = true;
        r.today = kToday;
        return r;
    }
    // The leave lines' marks as "srno/line_no".
    QStringList markedLeave()
    {
        QStringList marked;
        // Sorted by srno and line_no, which is the order the expected lists have to be written in.
        for (const StoredRow& r : stored("VK", "SRITEM", {"srno", "line_no"}))
            if (r.at("clsmark").toNumber() == 1)
                marked << u"%1/%2"_qs.arg(r.at("srno").toText()).arg(r.at("line_no").toNumber());
        return marked;
    }
    // A snapshot for before-and-after comparison: the base fixture's rows with every column of the
    // leave lines added, so a changed mark shows up as a difference.
    std::vector<QStringList> everything()
    {
        std::vector<QStringList> all = everythingButTheCounter();
        // The fixed order by row id matters, since without it an engine may return the same rows
        // in another order and two equal states would compare as different.
        const auto r = rows(u"SELECT * FROM %1 ORDER BY %2"_qs
                                .arg(db->qualifiedTable("VK", "SRITEM"), QLatin1String(db::kRowIdColumn)));
        all.insert(all.end(), r.begin(), r.end());
        return all;
    }
    double number(const StoredRow& row, const char* field) { return row.at(field).toNumber(); }
};

TEST_P(LeaveTransfer, APeriodsLeaveReachesPayrollAsWorkedOutByHand)
{
    company();
    leave("L1", 1, "E01", 4, "病假", 0.5);
    leave("L1", 2, "E01", 4, "事假", 0.5); // two names on one day
    leave("L1", 3, "E01", 5, "特休", 0.5);
    leave("L1", 4, "E01", 5, "特休", 0.5); // summed into one full day
    leave("L1", 5, "E02", 4, "育嬰", 1);   // a custom name, of an employee who punches no clock
    leave("L1", 6, "E03", 6, "不明假", 1); // a name of no kind, of one on unpaid leave and gone
    leave("L1", 7, "E04", 6, "補休", 0.5); // not on file
    leave("L1", 8, "E01", 11, "病假", 1);  // after the period
    const TransferResult result = transfer(leaveRequest());
    ASSERT_EQ(result.outcome, TransferOutcome::Saved) << result.message.text.toStdString() << result.detail.toStdString();
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯入存檔成功!"});
    // Four employees have leave in the period and each takes one number, W00008 to W00011.
    EXPECT_EQ(counter(), "W00011");

    // A line's workday is 1 less the days of its recognised leave. E01 has two lines of 0.5 on day
    // 4 and one of 0 on day 5, giving 1; E02 has 1 - 1 = 0; E03's unknown name takes nothing off
    // and leaves 1; E04 keeps 1 - 0.5.
    const struct {
        const char* tradeno;
        const char* salesno;
        const char* deptname;
        double twkday, tsday, teday, tspday, tud2day, tdother1;
    } totals[] = {
        {"W00008", "E01", "生產部", 1, 0.5, 0.5, 1, 0, 0},
        {"W00009", "E02", "", 0, 0, 0, 0, 1, 0},
        {"W00010", "E03", "", 1, 0, 0, 0, 0, 0},
        {"W00011", "E04", "", 0.5, 0, 0, 0, 0, 0.5},
    };
    const auto wkday = stored("RZ", "WKDAY", {"tradeno"});
    // Has to stop the test on a mismatch, because the loop indexes totals by the number of stored
    // rows.
    ASSERT_EQ(wkday.size(), std::size(totals));
    for (size_t i = 0; i < wkday.size(); ++i) {
        SCOPED_TRACE(totals[i].tradeno);
        EXPECT_EQ(wkday[i].at("tradeno").toText(), totals[i].tradeno);
        EXPECT_EQ(wkday[i].at("salesno").toText(), totals[i].salesno);
        EXPECT_EQ(wkday[i].at("deptname").toText(), totals[i].deptname);
        EXPECT_EQ(wkday[i].at("datadate").toDate(), kToday);
        EXPECT_EQ(number(wkday[i], "twkday"), totals[i].twkday);
        EXPECT_EQ(number(wkday[i], "tsday"), totals[i].tsday);
        EXPECT_EQ(number(wkday[i], "teday"), totals[i].teday);
        EXPECT_EQ(number(wkday[i], "tspday"), totals[i].tspday);
        EXPECT_EQ(number(wkday[i], "tud2day"), totals[i].tud2day);
        EXPECT_EQ(number(wkday[i], "tdother1"), totals[i].tdother1);
        EXPECT_EQ(number(wkday[i], "tdyoff"), 0);
    }

    // Seven lines lie in the period but six rows come out: lines of the same employee, day and
    // leave name are merged, as the two halves on day 5, while different names on day 4 keep a row
    // each. E04 has no employee row to take a shift from, so its worktype is empty.
    const struct {
        const char* salesno;
        int day;
        const char* worktype;
        double workday, sday, eday, spday;
    } days[] = {
        // Employee, day, then leave name in Big5 order: 事假 before 病假.
        {"E01", 4, "A", 0.5, 0, 0.5, 0},
        {"E01", 4, "A", 0.5, 0.5, 0, 0},
        {"E01", 5, "A", 0, 0, 0, 1},
        {"E02", 4, "F", 0, 0, 0, 0},
        {"E03", 6, "N", 1, 0, 0, 0},
        {"E04", 6, "", 0.5, 0, 0, 0},
    };
    const auto wkditem = stored("RZ", "WKDITEM", {"tradeno"});
    // Guards the indexing of days in the loop below, as above.
    ASSERT_EQ(wkditem.size(), std::size(days));
    for (size_t i = 0; i < wkditem.size(); ++i) {
        SCOPED_TRACE(std::string(days[i].salesno) + " day " + std::to_string(days[i].day));
        EXPECT_EQ(wkditem[i].at("salesno").toText(), days[i].salesno);
        EXPECT_EQ(wkditem[i].at("tradedate").toDate(), march(days[i].day));
        EXPECT_EQ(wkditem[i].at("datadate").toDate(), kToday);
        EXPECT_EQ(wkditem[i].at("worktype").toText(), days[i].worktype);
        EXPECT_EQ(number(wkditem[i], "workday"), days[i].workday);
        EXPECT_EQ(number(wkditem[i], "sday"), days[i].sday);
        EXPECT_EQ(number(wkditem[i], "eday"), days[i].eday);
        EXPECT_EQ(number(wkditem[i], "spday"), days[i].spday);
    }

    const auto sales = stored("RZ", "SALES", {"salesno"});
    // 10 on file plus the 1 transferred; sday likewise goes from 1 to 1.5. The rows come sorted by
    // salesno, so 0, 1 and 2 are E01, E02 and E03.
    EXPECT_EQ(number(sales[0], "workday"), 11);
    EXPECT_EQ(number(sales[0], "sday"), 1.5);
    EXPECT_EQ(number(sales[0], "spdayt"), 1);
    EXPECT_EQ(number(sales[1], "ud2day"), 1);
    // Unpaid leave and a leaving date before the period do not keep E03 from being credited.
    EXPECT_EQ(number(sales[2], "workday"), 1);
    // Lines with an unknown name or an employee not on file are marked too; L1/8 on day 11 is
    // missing because it was not transferred.
    EXPECT_EQ(markedLeave(), (QStringList{"L1/1", "L1/2", "L1/3", "L1/4", "L1/5", "L1/6", "L1/7"}));
}

// Each case starts from an emptied company, adds its own lines and states the outcome, the one
// message shown, the number of total rows and the marks left afterwards.
TEST_P(LeaveTransfer, RefusalsAndTheApprovalSetting)
{
    const struct {
        const char* name;
        bool approvedOnly;
        std::function<void(LeaveTransfer&)> setup;
        TransferOutcome outcome;
        const char* message;
        int totalRows;
        QStringList marked; // after the run
    } cases[] = {
        {"no leave in the range", false,
         [](LeaveTransfer& t) {
             // Day 12 is past the period and F01 sorts after E99, so each line misses the range on
             // a different condition.
             t.leave("L1", 1, "E01", 12, "病假", 1);
             t.leave("L1", 2, "F01", 4, "病假", 1);
         },
         TransferOutcome::NothingInRange, "所選擇的範圍無請假資料，請確認", 0, {}},
        {"a transferred line in the range", false,
         [](LeaveTransfer& t) {
             t.leave("L1", 1, "E01", 4, "病假", 1);
             // One marked line in the range refuses the whole run: L1/1 is free to go and still
             // stays unmarked.
             t.leave("L1", 2, "E01", 5, "病假", 1, 1);
         },
         TransferOutcome::AlreadyTransferred, "所選擇範圍請假資料已結轉過，請確認", 0, {"L1/2"}},
        {"a transferred attendance line blocks no leave", false,
         [](LeaveTransfer& t) {
             // The same employee and day carry a marked attendance line, which a leave-only run
             // does not look at.
             t.line("D1", 1, "E01", 4, "A", "0800", "1700", {{"clsmark", N(1)}});
             t.leave("L1", 1, "E01", 4, "病假", 1);
         },
         TransferOutcome::Saved, "匯入存檔成功!", 1, {"L1/1"}},
        {"approved only: unapproved leave is neither paid nor marked, nor blocks when marked", true,
         [](LeaveTransfer& t) {
             t.leave("L1", 1, "E01", 4, "病假", 1);
             t.leave("L2", 1, "E01", 5, "事假", 1);
             // This mark comes from the setup and not from the run. The line would refuse the
             // transfer if L2 were approved; being unapproved it is passed over and keeps its
             // mark.
             t.leave("L2", 2, "E01", 6, "事假", 1, 1);
         },
         TransferOutcome::Saved, "匯入存檔成功!", 1, {"L1/1", "L2/2"}},
        {"approved only, nothing approved", true, [](LeaveTransfer& t) { t.leave("L2", 1, "E01", 4, "病假", 1); },
         TransferOutcome::NothingInRange, "所選擇的範圍無請假資料，請確認", 0, {}},
        {"without the setting unapproved leave is paid", false,
         [](LeaveTransfer& t) { t.leave("L2", 1, "E01", 4, "病假", 1); }, TransferOutcome::Saved, "匯入存檔成功!", 1,
         {"L2/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so rows, marks and the counter of the case before have to
        // go, or company() would store its rows a second time.
        for (const auto& [container, table] : {std::pair{"VK", "DAYITEM"}, {"VK", "SRITEM"}, {"VK", "SREST"},
                                               {"VK", "STITEM"}, {"VK", "RSTITEM"}, {"RZ", "SALES"}, {"RZ", "WITEM"},
                                               {"RZ", "DEPT"}, {"RZ", "WKDAY"}, {"RZ", "WKDITEM"}, {"RZ", "SEQNO"}})
            exec("DELETE FROM " + db->qualifiedTable(container, table));
        // Written in both directions, so that the setting of one case does not carry over into the
        // next.
        setMarks(settings, {{core::Mark::LeaveApprovedOnly, c.approvedOnly ? "1" : "0"}});
        messages.reset();
        company();
        c.setup(*this);
        const TransferResult result = transfer(leaveRequest());
        EXPECT_EQ(result.outcome, c.outcome) << result.detail.toStdString();
        EXPECT_EQ(messages.boxTexts(), QStringList{c.message});
        EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), c.totalRows);
        // A refused run uses up no number; the one saved total row moves the counter by one.
        EXPECT_EQ(counter(), c.totalRows ? "W00008" : "W00007");
        EXPECT_EQ(markedLeave(), c.marked);
    }
}

TEST_P(LeaveTransfer, AFailureAtTheLeaveMarksOrAMarkMadeMeanwhileWritesNothing)
{
    company();
    leave("L1", 1, "E01", 4, "病假", 1);
    leave("L1", 2, "E02", 4, "病假", 1);

    // From here the database refuses an update that sets a leave line's mark, while reads and
    // other writes still work. Whatever the save wrote besides the marks must therefore be undone
    // for the snapshots to match.
    refuseUpdates("VK.SRITEM", "NEW.clsmark = 1");
    const auto before = everything();
    EXPECT_EQ(transfer(leaveRequest()).outcome, TransferOutcome::SaveFailed);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重存!"});
    EXPECT_EQ(everything(), before);
    // Has to come before the second half, whose own UPDATE sets the same mark.
    allowUpdates("VK.SRITEM");

    // Another workstation transfers the leave between this run's reads and its save.
    const TransferOptions options = transferOptionsFrom(settings);
    // Planning and saving are called separately here to open the gap that transfer() leaves no
    // room for.
    PlannedTransfer planned = planTransfer(*db, leaveRequest(), options);
    // The plan is dereferenced below, so the test must not go on without one.
    ASSERT_TRUE(planned.plan);
    // Marks one of the two planned lines; that alone has to refuse the save, E01's untouched line
    // included.
    exec("UPDATE " + db->qualifiedTable("VK", "SRITEM") + " SET clsmark = 1 WHERE salesno = 'E02'");
    // Taken after the mark was set, since that change belongs to the other workstation and must
    // survive.
    const auto meanwhile = everything();
    const TransferResult late = saveTransfer(*db, messages, options, *planned.plan);
    EXPECT_EQ(late.outcome, TransferOutcome::AlreadyTransferred);
    EXPECT_EQ(late.message.text, "所選擇範圍請假資料已結轉過，請確認");
    EXPECT_EQ(everything(), meanwhile);
}

// Reuses the leave fixture's company and helpers for the cancellation, which clears marks on leave
// lines and, depending on the box, on attendance lines.
class CancelTransfer : public LeaveTransfer {
public:
    // Marked attendance and leave lines in and out of the period and the range.
    void marked()
    {
        company();
        line("D1", 1, "E01", 4, "A", "0800", "1700", {{"clsmark", N(1)}});
        line("D1", 2, "E02", 4, "F", "0900", "1800", {{"clsmark", N(1)}}); // punches no clock
        line("D1", 3, "E01", 12, "A", "0800", "1700", {{"clsmark", N(1)}});
        // E50 lies within E99 but beyond the E10 of cancelRequest, so it tests the employee range,
        // as day 12 above tests the period.
        line("D1", 4, "E50", 4, "A", "0800", "1700", {{"clsmark", N(1)}});
        leave("L1", 1, "E01", 4, "病假", 1, 1);
        leave("L1", 2, "E01", 12, "病假", 1, 1);
    }
    QStringList markedDays()
    {
        QStringList marked;
        for (const StoredRow& r : stored("VK", "DAYITEM", {"tradeno", "line_no"}))
            if (r.at("clsmark").toNumber() == 1)
                marked << u"%1/%2"_qs.arg(r.at("tradeno").toText()).arg(r.at("line_no").toNumber());
        return marked;
    }
    TransferRequest cancelRequest(bool leaveOnly)
    {
        TransferRequest r = leaveRequest();
        // Narrower than the transfer's E99 so that E50 falls outside while the whole company stays
        // inside.
        r.employeeTo = "E10";
        r.leaveOnly = leaveOnly;
        return r;
    }
};

TEST_P(CancelTransfer, TheBoxDecidesWhichMarksClear)
{
    const struct {
        const char* name;
        bool box;
        // The lines on day 12 and of E50 keep their marks in both cases, being outside the period
        // or the employee range.
        QStringList days, leave; // still marked
    } cases[] = {
        {"ticked: the leave lines only", true, {"D1/1", "D1/2", "D1/3", "D1/4"}, {"L1/2"}},
        {"not ticked: both, whatever the clock flag", false, {"D1/3", "D1/4"}, {"L1/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks are stored directly and no transfer runs here, so the payroll tables WKDAY and
        // WKDITEM stay empty and need no clearing.
        for (const char* table : {"DAYITEM", "SRITEM", "SREST", "STITEM", "RSTITEM"})
            exec("DELETE FROM " + db->qualifiedTable("VK", table));
        for (const char* table : {"SALES", "WITEM", "DEPT", "SEQNO"})
            exec("DELETE FROM " + db->qualifiedTable("RZ", table));
        messages.reset();
        marked();
        // The answer has to be queued before the call, as the cancellation asks its question while
        // it runs.
        messages.script({core::kYes});
        EXPECT_EQ(cancelTransfer(*db, messages, cancelRequest(c.box)).outcome, CancelOutcome::Cancelled);
        EXPECT_EQ(messages.boxTexts(),
                  (QStringList{"取消結轉註記,可再次結轉,但需先行刪除薪資之出勤資料", "取消完成"}));
        EXPECT_EQ(markedDays(), c.days);
        EXPECT_EQ(markedLeave(), c.leave);
    }
}

TEST_P(CancelTransfer, BlankDatesNoAndAFailedUpdateClearNothing)
{
    marked();
    const auto before = everything();
    // The start date alone is blank; a valid end date does not make up for it.
    TransferRequest blank = cancelRequest(false);
    blank.from = QDate();
    EXPECT_EQ(cancelTransfer(*db, messages, blank).outcome, CancelOutcome::BlankPeriod);
    EXPECT_EQ(messages.boxTexts(), QStringList{"期間不可為空白"}); // before any question

    messages.reset();
    messages.script({core::kNo});
    EXPECT_EQ(cancelTransfer(*db, messages, cancelRequest(false)).outcome, CancelOutcome::Declined);
    EXPECT_EQ(messages.boxTexts(), QStringList{"取消結轉註記,可再次結轉,但需先行刪除薪資之出勤資料"});
    // One comparison covers both the blank period and the answer No.
    EXPECT_EQ(everything(), before);

    // Each table refuses in turn. Whichever of the two is updated first, one turn fails after the
    // other table's marks were already cleared, and the comparison shows that these come back.
    for (const char* table : {"VK.DAYITEM", "VK.SRITEM"}) {
        SCOPED_TRACE(table);
        refuseUpdates(table, "NEW.clsmark = 0");
        messages.reset();
        messages.script({core::kYes});
        const CancelResult result = cancelTransfer(*db, messages, cancelRequest(false));
        EXPECT_EQ(result.outcome, CancelOutcome::Failed);
        // The database's own error text has to reach the caller in detail, besides the general
        // message in the box.
        EXPECT_TRUE(result.detail.contains("refused")) << result.detail.toStdString();
        EXPECT_EQ(messages.boxTexts().last(), "存檔不成功,請重存!");
        EXPECT_EQ(everything(), before);
        // Without this the first table would still refuse during the second turn and hide what
        // that turn tests.
        allowUpdates(table);
    }
}

TEST_P(CancelTransfer, ATransferAfterACancellationAddsTheTotalsAgain)
{
    company();
    leave("L1", 1, "E01", 4, "病假", 1);
    ASSERT_EQ(transfer(leaveRequest()).outcome, TransferOutcome::Saved);
    ASSERT_EQ(transfer(leaveRequest()).outcome, TransferOutcome::AlreadyTransferred);
    messages.script({core::kYes});
    // Takes back the marks and nothing else: the amounts added to SALES and the WKDAY rows remain,
    // which is why the question tells the user to delete the payroll attendance data first.
    ASSERT_EQ(cancelTransfer(*db, messages, cancelRequest(true)).outcome, CancelOutcome::Cancelled);
    ASSERT_EQ(transfer(leaveRequest()).outcome, TransferOutcome::Saved);
    const auto sales = stored("RZ", "SALES", {"salesno"});
    EXPECT_EQ(number(sales[0], "sday"), 3); // 1 on file, then twice 1
    EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), 2); // the first run's rows stay
}

// A TEST_P suite runs only once it is instantiated, and the instance of a base fixture does not
// cover a derived one, so both are listed.
DERURIRO_ON_EVERY_ENGINE(LeaveTransfer);
DERURIRO_ON_EVERY_ENGINE(CancelTransfer);

} // namespace
} // namespace deruriro::payroll_transfer
