// The transfer run over a small company on both engines: the rows, totals, running totals and marks
// of a period worked out by hand; the run's refusals and edge cases as a table; a failure at each of
// its four writes; a second workstation transferring between a run's reads and its save; and the
// payroll database linked from a folder of its own.
#include "transfer_fixture.h"

#include "schema/container_builder.h"
#include "schema/payroll_link.h"
#include "schema/schema_parser.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace deruriro::payroll_transfer {
namespace {

using namespace testing;

// The numbers a row names; every other number of `fields` must be 0.
void expectNumbers(const StoredRow& row, const QStringList& fields, const std::map<QString, double>& named,
                   const std::string& where)
{
    // `fields` decides what is compared, and a name in `named` that `fields` lacks is passed over.
    // A misspelt name therefore shows only when its real field is not 0.
    for (const QString& f : fields) {
        const auto it = named.find(f);
        EXPECT_EQ(row.at(f).toNumber(), it == named.end() ? 0 : it->second) << where << " " << f.toStdString();
    }
}

// The names come from the run's own list, so a number added there is compared too and must be 0
// until a worked row names it.
QStringList dayNumberNames()
{
    QStringList names;
    for (const char* f : dayNumberFields())
        names << QLatin1String(f);
    return names;
}

// Derived from the same list as the day numbers, so the two stay in step: E01's workday of 1 and
// 0.5 is expected as twkday 1.5.
QStringList totalNumberNames()
{
    QStringList names;
    for (const char* f : dayNumberFields())
        names << totalFieldOf(f);
    return names;
}

QStringList runningNames()
{
    QStringList names;
    for (const RunningTotal& t : runningTotals())
        names << t.employeeField;
    return names;
}

class TransferRun : public TransferTest {
public:
    // Fixed, flexible and night shifts with the weekend off; E03 starts on the 2nd, E04 leaves on the
    // 2nd, E05 is on unpaid leave, E06 punches no clock and E09 is outside the range; sick leave,
    // custom leave, outside work, approved overtime and two lines on one day.
    void company()
    {
        shifts();
        // E03 goes in ahead of E01 and E02, so the numbers expected later show that payroll rows
        // follow the employee number and not the order of entry.
        employee("E03", "N", {{"startdate", D(march(2))}, {"deptno", C("D9")}});
        // Running totals that are not 0 make an overwrite show: 10 + 1.5 gives workday 11.5, and 1
        // + 0.5 gives sday 1.5.
        employee("E01", "A", {{"deptno", C("D1")}, {"workday", N(10)}, {"sday", N(1)}});
        employee("E02", "F", {{"ud2day", N(0.5)}});
        employee("E04", "A", {{"leftdate", D(march(2))}, {"deptno", C("D1")}});
        employee("E05", "A", {{"npaytype", L(true)}});
        employee("E06", "A", {{"kclock", L(false)}});
        employee("E09", "A");
        putRow("RZ", "DEPT", {{"deptno", C("D1")}, {"deptname", C("生產部")}});
        // With D1 stored twice, the first row gives the name. The department with a blank number
        // must not lend its name to E02, who has none, and E03's D9 has no row, so his name stays
        // blank.
        putRow("RZ", "DEPT", {{"deptno", C("D1")}, {"deptname", C("第二筆")}});
        putRow("RZ", "DEPT", {{"deptno", C("")}, {"deptname", C("空白部門")}});

        // The addno of 3 must not be paid. Overtime comes from the approved line of 2.5 hours,
        // which the class 1 limit of 2 splits into ot1h 2 and ot2h 0.5.
        line("D00001", 1, "E01", 1, "A", "0800", "1700", {{"addno", N(3)}});
        line("D00001", 3, "E01", 4, "A", "0800", "1700", {{"pnote1", N(7)}}); // the day's second line
        line("D00001", 2, "E01", 4, "A", "0800", "1200", {{"pnote1", N(1)}});
        line("D00001", 4, "E02", 1, "F", "0900", "1800");
        line("D00001", 5, "E03", 1, "N", "2200", "0600"); // before he started
        line("D00001", 6, "E03", 4, "N", "2200", "0600");
        line("D00001", 7, "E04", 1, "A", "0800", "1200");
        line("D00001", 8, "E05", 1, "A", "0800", "1700");
        line("D00001", 9, "E06", 1, "A", "0800", "1700");
        line("D00001", 10, "E09", 1, "A", "0800", "1700");
        // Lies after the period, so it stays unmarked by a run to the 4th. The run over the 4th
        // and 5th later meets it beside lines already marked.
        line("D00002", 1, "E01", 5, "A", "0800", "1700");

        putRow("VK", "SREST", {{"srno", C("L1")}, {"chkmk", N(1)}});
        putRow("VK", "SRITEM", {{"srno", C("L1")}, {"line_no", N(1)}, {"salesno", C("E01")}, {"tradedate", D(march(4))},
                                {"worktype", C("A")}, {"srtype", C("病假")}, {"srday", N(0.5)}});
        // E02 has no attendance line on the 4th, so the day rests on this leave alone. The name 育嬰
        // reaches ud2day through the second custom leave of the settings.
        putRow("VK", "SRITEM", {{"srno", C("L1")}, {"line_no", N(2)}, {"salesno", C("E02")}, {"tradedate", D(march(4))},
                                {"worktype", C("F")}, {"srtype", C("育嬰")}, {"srday", N(1)}});
        putRow("VK", "OUTSIDE", {{"outsno", C("O1")}, {"chkmk", I(1)}});
        // E04 worked 0800 to 1200 that day. His expected row holds workday 0.5 and no other
        // number, so the outside half is neither added to the work nor shown as absence.
        putRow("VK", "OUTSITEM", {{"outsno", C("O1")}, {"line_no", N(1)}, {"salesno", C("E04")},
                                  {"outdate", D(march(1))}, {"srday", N(0.5)}});
        putRow("VK", "OVERITEM", {{"srno", C("V1")}, {"line_no", N(1)}, {"salesno", C("E01")},
                                  {"tradedate", D(march(1))}, {"srday", N(2.5)}, {"chkmk", N(1)}});
        putRow("VK", "OVERITEM", {{"srno", C("V1")}, {"line_no", N(2)}, {"salesno", C("E03")},
                                  {"tradedate", D(march(4))}, {"srday", N(1.5)}, {"chkmk", N(1)}});
        putRow("RZ", "SEQNO", {{"wkdayseqno", C("W00007")}});
    }

    TransferRequest companyRequest(int from = 1, int to = 4) const { return request(from, to, "E01", "E06"); }

    // The marked lines as "tradeno/line_no".
    QStringList markedLines()
    {
        QStringList marked;
        for (const StoredRow& r : stored("VK", "DAYITEM", {"tradeno", "line_no"}))
            if (r.at("clsmark").toNumber() == 1)
                marked << u"%1/%2"_qs.arg(r.at("tradeno").toText()).arg(r.at("line_no").toNumber());
        return marked;
    }
};

TEST_P(TransferRun, APeriodReachesPayrollAsWorkedOutByHand)
{
    company();
    const TransferResult result = transfer(companyRequest());
    ASSERT_EQ(result.outcome, TransferOutcome::Saved) << result.message.text.toStdString() << result.detail.toStdString();
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯入存檔成功!"});
    // One number for each employee with a payroll total, counted on from W00007. E05 on unpaid
    // leave and E06 without a clock use none, and E09 is past the range.
    EXPECT_EQ(QStringList(result.numbers.begin(), result.numbers.end()),
              (QStringList{"W00008", "W00009", "W00010", "W00011"}));
    EXPECT_EQ(counter(), "W00011");

    const struct {
        const char* tradeno;
        const char* salesno;
        const char* deptno;
        const char* deptname;
        std::map<QString, double> totals;
    } totals[] = {
        {"W00008", "E01", "D1", "生產部", {{"twkday", 1.5}, {"tdyoff", 2}, {"tot1h", 2}, {"tot2h", 0.5}, {"tsday", 0.5}, {"tpnote1", 1}}},
        {"W00009", "E02", "", "", {{"twkday", 1}, {"tdyoff", 2}, {"tud2day", 1}}},
        {"W00010", "E03", "D9", "", {{"twkday", 1}, {"tdyoff", 2}, {"tot1h", 1.5}}},
        {"W00011", "E04", "D1", "生產部", {{"twkday", 0.5}, {"tdyoff", 1}}},
    };
    const std::vector<StoredRow> wkday = stored("RZ", "WKDAY", {"tradeno"});
    ASSERT_EQ(wkday.size(), std::size(totals));
    for (size_t i = 0; i < wkday.size(); ++i) {
        const StoredRow& row = wkday[i];
        const std::string where = totals[i].tradeno;
        EXPECT_EQ(row.at("tradeno").toText(), totals[i].tradeno);
        EXPECT_EQ(row.at("salesno").toText(), totals[i].salesno) << where;
        EXPECT_EQ(row.at("datadate").toDate(), kTransferDate) << where;
        EXPECT_EQ(row.at("deptno").toText(), totals[i].deptno) << where;
        EXPECT_EQ(row.at("deptname").toText(), totals[i].deptname) << where;
        expectNumbers(row, totalNumberNames(), totals[i].totals, where);
    }

    // Four days each for E01 and E02, three for E03 who starts on the 2nd, and two for E04 who
    // leaves on the 2nd: 13 rows. E03's line of the 1st gives no row, though it is marked at the
    // end.
    const struct {
        const char* tradeno;
        const char* salesno;
        int day;
        const char* worktype;
        std::map<QString, double> numbers;
    } days[] = {
        {"W00008", "E01", 1, "A", {{"workday", 1}, {"ot1h", 2}, {"ot2h", 0.5}}},
        {"W00008", "E01", 2, "A", {{"dayoff", 1}}},
        {"W00008", "E01", 3, "A", {{"dayoff", 1}}},
        {"W00008", "E01", 4, "A", {{"workday", 0.5}, {"sday", 0.5}, {"pnote1", 1}}}, // the first line by number
        {"W00009", "E02", 1, "F", {{"workday", 1}}},
        {"W00009", "E02", 2, "F", {{"dayoff", 1}}},
        {"W00009", "E02", 3, "F", {{"dayoff", 1}}},
        {"W00009", "E02", 4, "F", {{"ud2day", 1}}},
        {"W00010", "E03", 2, "N", {{"dayoff", 1}}},
        {"W00010", "E03", 3, "N", {{"dayoff", 1}}},
        {"W00010", "E03", 4, "N", {{"workday", 1}, {"ot1h", 1.5}}},
        {"W00011", "E04", 1, "A", {{"workday", 0.5}}},
        {"W00011", "E04", 2, "A", {{"dayoff", 1}}}, // the leaving day included
    };
    const std::vector<StoredRow> wkditem = stored("RZ", "WKDITEM", {"tradeno", "tradedate"});
    ASSERT_EQ(wkditem.size(), std::size(days));
    for (size_t i = 0; i < wkditem.size(); ++i) {
        const StoredRow& row = wkditem[i];
        const std::string where = std::string(days[i].salesno) + " day " + std::to_string(days[i].day);
        EXPECT_EQ(row.at("tradeno").toText(), days[i].tradeno) << where;
        EXPECT_EQ(row.at("salesno").toText(), days[i].salesno) << where;
        EXPECT_EQ(row.at("tradedate").toDate(), march(days[i].day)) << where;
        EXPECT_EQ(row.at("datadate").toDate(), kTransferDate) << where;
        EXPECT_EQ(row.at("worktype").toText(), days[i].worktype) << where;
        EXPECT_EQ(row.at("remark").toText(), "") << where;
        expectNumbers(row, dayNumberNames(), days[i].numbers, where);
    }

    // `at` throws for an employee missing here, so E05, E06 and E09 are listed with nothing named,
    // which requires their totals to stay 0.
    const std::map<QString, std::map<QString, double>> running = {
        {"E01", {{"workday", 11.5}, {"sday", 1.5}, {"ot1h", 2}, {"ot2h", 0.5}}},
        {"E02", {{"workday", 1}, {"ud2day", 1.5}}}, // the custom leave is added to what was there
        {"E03", {{"workday", 1}, {"ot1h", 1.5}}},
        {"E04", {{"workday", 0.5}}},
        {"E05", {}},
        {"E06", {}},
        {"E09", {}},
    };
    for (const StoredRow& row : stored("RZ", "SALES", {"salesno"}))
        expectNumbers(row, runningNames(), running.at(row.at("salesno").toText()), row.at("salesno").toText().toStdString());

    // Punching employees' lines of the period in the range, the one on unpaid leave included.
    EXPECT_EQ(markedLines(), (QStringList{"D00001/1", "D00001/2", "D00001/3", "D00001/4", "D00001/5", "D00001/6",
                                          "D00001/7", "D00001/8"}));
}

// The base of every case: E01 and E02 on the day shift, nothing else.
struct EdgeCase {
    const char* name;
    std::function<void(TransferRun&)> setup;
    std::function<TransferRequest(const TransferRun&)> request;
    TransferOutcome outcome;
    const char* message; // the box shown, without its kind letter; "" for none
    // The expected counter follows from this too: SEQNO is emptied before each case, so two totals
    // leave W00002 and none leaves no counter.
    int totalRows;       // after the run
    int dayRows;
    // Lines with clsmark 1 after the run, including those the setup marked itself.
    int markedLines;
    std::function<void(TransferRun&)> check = {};
};

TransferRequest plain(const TransferRun& t) { return t.request(); }

TEST_P(TransferRun, EdgeCasesOfTheRun)
{
    using O = TransferOutcome;
    const EdgeCase cases[] = {
        {"a period without lines: working days absent, rest days rest",
         [](TransferRun&) {}, plain, O::Saved, "匯入存檔成功!", 2, 8, 0,
         [](TransferRun& t) {
             // The first two rows are E01's 1 and 2 March. The 1st and 4th are working days
             // without a line, dother2 1 each, and the weekend gives dayoff twice, so the total
             // holds 2 of both.
             const auto days = t.stored("RZ", "WKDITEM", {"tradeno", "tradedate"});
             expectNumbers(days[0], dayNumberNames(), {{"dother2", 1}}, "day 1");
             expectNumbers(days[1], dayNumberNames(), {{"dayoff", 1}}, "day 2");
             expectNumbers(t.stored("RZ", "WKDAY", {"tradeno"})[0], totalNumberNames(),
                           {{"tdyoff", 2}, {"tdother2", 2}}, "total");
         }},
        {"an employee who left before the period: a total of zeros and a number",
         [](TransferRun& t) {
             // E02 has no day in the period, so the 4 day rows are E01's. He still uses up W00002,
             // while his running workday stays at 3.
             t.exec("UPDATE " + t.db->qualifiedTable("RZ", "SALES") + " SET leftdate = '20240220', workday = 3 WHERE salesno = 'E02'");
             t.line("D1", 1, "E01", 1, "A", "0800", "1700");
         },
         plain, O::Saved, "匯入存檔成功!", 2, 4, 1,
         [](TransferRun& t) {
             const auto totals = t.stored("RZ", "WKDAY", {"tradeno"});
             EXPECT_EQ(totals[1].at("salesno").toText(), "E02");
             EXPECT_EQ(totals[1].at("tradeno").toText(), "W00002");
             expectNumbers(totals[1], totalNumberNames(), {}, "E02");
             expectNumbers(t.stored("RZ", "SALES", {"salesno"})[1], runningNames(), {{"workday", 3}}, "E02");
         }},
        {"a from-date after the to-date: totals of zeros, no day rows",
         [](TransferRun& t) { t.line("D1", 1, "E01", 2, "A", "0800", "1700"); },
         [](const TransferRun& t) { return t.request(4, 1); }, O::Saved, "匯入存檔成功!", 2, 0, 0},
        {"lines of an employee on unpaid leave are marked without payroll rows",
         [](TransferRun& t) {
             t.exec("UPDATE " + t.db->qualifiedTable("RZ", "SALES") + " SET npaytype = 1 WHERE salesno = 'E02'");
             t.line("D1", 1, "E02", 1, "A", "0800", "1700");
         },
         plain, O::Saved, "匯入存檔成功!", 1, 4, 1},
        {"a marked line of an employee on unpaid leave blocks the run",
         [](TransferRun& t) {
             t.exec("UPDATE " + t.db->qualifiedTable("RZ", "SALES") + " SET npaytype = 1 WHERE salesno = 'E02'");
             t.line("D1", 1, "E02", 1, "A", "0800", "1700", {{"clsmark", N(1)}});
         },
         plain, O::AlreadyTransferred, "所選擇的範圍有已轉資料，請確認", 0, 0, 1},
        {"every line belongs to employees not taken: marked, nothing written",
         [](TransferRun& t) {
             // With nobody to pay, no total is written and no number taken, but the run still
             // saves because it has two lines to mark.
             t.exec("UPDATE " + t.db->qualifiedTable("RZ", "SALES") + " SET npaytype = 1");
             t.line("D1", 1, "E01", 1, "A", "0800", "1700");
             t.line("D1", 2, "E02", 1, "A", "0800", "1700");
         },
         plain, O::Saved, "匯入存檔成功!", 0, 0, 2},
        {"a marked line of an employee who punches no clock blocks nothing",
         [](TransferRun& t) {
             // Unlike unpaid leave, where a line is marked by the run and an old mark blocks it, a
             // line of an employee without a clock is left out of both.
             t.employee("E03", "A", {{"kclock", L(false)}});
             t.line("D1", 1, "E03", 1, "A", "0800", "1700", {{"clsmark", N(1)}});
         },
         plain, O::Saved, "匯入存檔成功!", 2, 8, 1},
        {"a full transfer after a leave-only one: the leave is paid again",
         [](TransferRun& t) {
             // The mark on a leave line does not stop a full run as one on an attendance line
             // would, so the whole day gives tsday 1. This case puts no SREST row for L1, and the
             // leave counts under these settings all the same.
             t.putRow("VK", "SRITEM", {{"srno", C("L1")}, {"line_no", N(1)}, {"salesno", C("E01")},
                                       {"tradedate", D(march(1))}, {"worktype", C("A")}, {"srtype", C("病假")},
                                       {"srday", N(1)}, {"clsmark", N(1)}});
         },
         plain, O::Saved, "匯入存檔成功!", 2, 8, 0,
         [](TransferRun& t) { EXPECT_EQ(t.stored("RZ", "WKDAY", {"tradeno"})[0].at("tsday").toNumber(), 1); }},
        {"a blank date", [](TransferRun&) {},
         [](const TransferRun& t) {
             TransferRequest r = t.request();
             r.to = QDate();
             return r;
         },
         O::BlankPeriod, "期間不可為空白", 0, 0, 0},
        {"no line and no employee in the range", [](TransferRun&) {},
         [](const TransferRun& t) { return t.request(1, 4, "E50", "E60"); }, O::NothingInRange,
         "所選擇的範圍無資料，請確認", 0, 0, 0},
        {"the leave-only box runs the leave-only transfer instead", [](TransferRun& t) {
             // An attendance line does not count for a leave-only run: it stays unmarked, and the
             // message speaks of missing leave rows.
             t.line("D1", 1, "E01", 1, "A", "0800", "1700");
         },
         [](const TransferRun& t) {
             TransferRequest r = t.request();
             r.leaveOnly = true;
             return r;
         },
         O::NothingInRange, "所選擇的範圍無請假資料，請確認", 0, 0, 0},
        {"a shift of no hours stops the run before a number is taken",
         [](TransferRun& t) {
             // Days are hours worked over the shift's hours, so a worktime of 0 has no result. The
             // message writes the date in the Taiwan year, 2024 - 1911 = 113.
             t.shift("Z", "0800", "0800", "", "", 0, 0, "0500", 0);
             t.employee("E03", "Z");
             t.line("D1", 1, "E03", 1, "Z", "0800", "1700");
         },
         plain, O::BadValue, "班別 Z 的工作時數為 0,無法計算員工 E03 於 0113.03.01 的出勤天數,請先修正班別資料", 0, 0, 0},
        {"minutes late past the running total's width stop the run",
         [](TransferRun& t) {
             // The base settings keep minutes late out of payroll, so this case turns them on. The
             // running total starts at 9990 and would become 10004, and the message names both
             // values.
             TransferTest::setMarks(t.settings, {{core::Mark::LateEarlyToPayroll, "1"}});
             t.exec("UPDATE " + t.db->qualifiedTable("RZ", "SALES") + " SET latert = 9990 WHERE salesno = 'E01'");
             t.line("D1", 1, "E01", 1, "A", "0815", "1700", {{"lateno", N(15)}});
         },
         plain, O::BadValue, "員工 E01 的累計 latert 原為 9990,加上本次結轉後為 10004,超出人事薪資欄位的範圍,無法結轉", 0, 0, 0},
        {"a total past its field stops the run",
         [](TransferRun& t) {
             // Two days of 600000000 add up to 1200000000, and it is the total tpnote1 that the
             // message refuses, a value neither line reaches alone.
             t.line("D1", 1, "E02", 1, "A", "0800", "1700", {{"pnote1", N(600000000)}});
             t.line("D1", 2, "E02", 4, "A", "0800", "1700", {{"pnote1", N(600000000)}});
         },
         plain, O::BadValue, "員工 E02 的結轉合計 tpnote1 為 1200000000.0000,超出人事薪資欄位的範圍,無法結轉", 0, 0, 0},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so what the former case stored is cleared first. A new
        // case that fills a table not listed here has to add it, or its rows reach the cases after
        // it.
        for (const auto& [container, table] :
             {std::pair{"VK", "DAYITEM"}, {"VK", "SRITEM"}, {"VK", "STITEM"}, {"VK", "RSTITEM"}, {"RZ", "SALES"},
              {"RZ", "WITEM"}, {"RZ", "WKDAY"}, {"RZ", "WKDITEM"}, {"RZ", "SEQNO"}})
            exec("DELETE FROM " + db->qualifiedTable(container, table));
        // Puts the marks back, since a setup may change them, as the case of minutes late does.
        setMarks(settings, {});
        messages.reset();
        shifts();
        employee("E01", "A");
        employee("E02", "A");
        c.setup(*this);

        const TransferResult result = transfer(c.request(*this));
        EXPECT_EQ(result.outcome, c.outcome) << result.message.text.toStdString() << " " << result.detail.toStdString();
        EXPECT_EQ(messages.boxTexts(), *c.message ? QStringList{c.message} : QStringList());
        EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), c.totalRows);
        EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDITEM"))), c.dayRows);
        EXPECT_EQ(rows("SELECT count(*) FROM " + db->qualifiedTable("VK", "DAYITEM") + " WHERE clsmark = 1").at(0).at(0),
                  QString::number(c.markedLines));
        // No number is taken before a run is sure to save.
        EXPECT_EQ(counter(), c.totalRows ? u"W%1"_qs.arg(c.totalRows, 5, 10, QChar(u'0')) : QString());
        if (c.check)
            c.check(*this);
    }
}

TEST_P(TransferRun, TwoHalfMonthRunsAddBothHalvesAndASecondOverlappingRunIsRefused)
{
    company();
    ASSERT_EQ(transfer(companyRequest(1, 2)).outcome, TransferOutcome::Saved);
    // E04 left on the 2nd but still gets a total of zeros and a number for the second half, so
    // both runs take four: 7 + 4 + 4 = 15.
    ASSERT_EQ(transfer(companyRequest(3, 4)).outcome, TransferOutcome::Saved);
    const auto e01 = stored("RZ", "SALES", {"salesno"})[0];
    ASSERT_EQ(e01.at("salesno").toText(), "E01");
    expectNumbers(e01, runningNames(), {{"workday", 11.5}, {"sday", 1.5}, {"ot1h", 2}, {"ot2h", 0.5}}, "E01");
    EXPECT_EQ(counter(), "W00015");

    const auto before = everythingButTheCounter();
    // The 4th is marked and the 5th is not. One marked line is enough to refuse the whole range,
    // and the refusal comes before numbers are taken.
    const TransferResult again = transfer(companyRequest(4, 5));
    EXPECT_EQ(again.outcome, TransferOutcome::AlreadyTransferred);
    EXPECT_EQ(messages.boxTexts().last(), "所選擇的範圍有已轉資料，請確認");
    EXPECT_EQ(everythingButTheCounter(), before);
    EXPECT_EQ(counter(), "W00015");
}

TEST_P(TransferRun, AFailureAtAnyWriteLeavesBothDatabasesAsTheyWereButForTheNumbers)
{
    company();
    // The insert and SALES conditions name an employee after E01, so rows ahead of him may already
    // be written when the refusal comes, and they have to be rolled back too.
    const struct {
        const char* table;
        bool update;
        const char* when;
    } writes[] = {
        {"RZ.WKDAY", false, "NEW.salesno = 'E03'"},
        {"RZ.WKDITEM", false, "NEW.salesno = 'E04'"},
        {"VK.DAYITEM", true, "NEW.clsmark = 1"},
        {"RZ.SALES", true, "NEW.salesno = 'E02'"},
    };
    // company() leaves the counter at W00007. A failed run does not give its four numbers back, so
    // the turns expect W00011, W00015, W00019 and W00023.
    int taken = 7;
    for (const auto& w : writes) {
        SCOPED_TRACE(w.table);
        messages.reset();
        w.update ? refuseUpdates(w.table, w.when) : refuseInserts(w.table, w.when);
        const auto before = everythingButTheCounter();
        const TransferResult result = transfer(companyRequest());
        EXPECT_EQ(result.outcome, TransferOutcome::SaveFailed);
        EXPECT_TRUE(result.detail.contains("refused")) << result.detail.toStdString();
        EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重存!"});
        EXPECT_EQ(everythingButTheCounter(), before);
        taken += 4; // used up
        EXPECT_EQ(counter(), u"W%1"_qs.arg(taken, 5, 10, QChar(u'0')));
        // Lifted before the next turn so that one write fails at a time. The run after the loop
        // can then save, which also shows that no failed run left a marked line behind.
        w.update ? allowUpdates(w.table) : allowInserts(w.table);
    }
    EXPECT_EQ(transfer(companyRequest()).outcome, TransferOutcome::Saved);
}

// A second workstation transfers between this run's reads and its save.
class TransferBetweenReadAndSave : public TransferRun {
public:
    // Opens a second connection to the same stored VK and RZ, as another workstation would. Both
    // have to be attached before a run can use it, and the caller owns the result.
    std::unique_ptr<db::Database> other()
    {
        std::unique_ptr<db::Database> second = data.connect(5000);
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            punches::testing::require(second->attach(*def, second->storageLocation(data.folder(), def->name)));
        return second;
    }
    core::ScriptedMessages otherMessages;
};

TEST_P(TransferBetweenReadAndSave, AnOverlappingRangeIsRefusedAndWritesNothing)
{
    company();
    const TransferOptions options = transferOptionsFrom(settings);
    // Planning does the reads and saveTransfer the writes, so the other run fits between them in a
    // single thread with no timing to get right.
    PlannedTransfer planned = planTransfer(*db, companyRequest(1, 4), options);
    ASSERT_TRUE(planned.plan);

    auto second = other();
    // Marks the lines of the 4th, which the plan read as unmarked. The save has to look at the
    // marks again, or that day would be paid twice.
    ASSERT_EQ(runTransfer(*second, otherMessages, companyRequest(4, 4), options).outcome, TransferOutcome::Saved);
    const auto afterOther = everythingButTheCounter();

    const TransferResult result = saveTransfer(*db, messages, options, *planned.plan);
    EXPECT_EQ(result.outcome, TransferOutcome::AlreadyTransferred);
    EXPECT_EQ(result.message.kind, core::MessageKind::Information);
    EXPECT_EQ(result.message.text, "所選擇的範圍有已轉資料，請確認");
    EXPECT_EQ(everythingButTheCounter(), afterOther);
    EXPECT_EQ(result.numbers.size(), 4u); // taken, and used up
}

TEST_P(TransferBetweenReadAndSave, AnotherPeriodOfTheSameEmployeesKeepsBothRunsTotals)
{
    company();
    const TransferOptions options = transferOptionsFrom(settings);
    PlannedTransfer planned = planTransfer(*db, companyRequest(1, 2), options);
    ASSERT_TRUE(planned.plan);

    auto second = other();
    ASSERT_EQ(runTransfer(*second, otherMessages, companyRequest(3, 4), options).outcome, TransferOutcome::Saved);
    // The save has to add to the totals as they stand now. E01's workday was 10 when planned and
    // is 10.5 after the other run, so adding 1 gives 11.5; writing 10 + 1 would lose the other
    // half day.
    ASSERT_EQ(saveTransfer(*db, messages, options, *planned.plan).outcome, TransferOutcome::Saved);

    const auto sales = stored("RZ", "SALES", {"salesno"});
    expectNumbers(sales[0], runningNames(), {{"workday", 11.5}, {"sday", 1.5}, {"ot1h", 2}, {"ot2h", 0.5}}, "E01");
    expectNumbers(sales[1], runningNames(), {{"workday", 1}, {"ud2day", 1.5}}, "E02");
    EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), 8);
}

// buildContainer needs a sink for its status texts, and this one drops them.
class Quiet final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

TEST_P(TransferRun, WithThePayrollLinkTheRunWritesThePayrollDatabaseInTheSameTransaction)
{
    setMarks(settings, {{core::Mark::PayrollLinked, "1"}});
    // On a database server the linked setting is refused before anything is written, and the
    // counter still at W00007 shows that no number was used up.
    if (data.postgres()) {
        company();
        const auto before = everythingButTheCounter();
        const TransferResult result = transfer(companyRequest());
        EXPECT_EQ(result.outcome, TransferOutcome::LinkedOnServer);
        ASSERT_EQ(messages.boxTexts().size(), 1);
        EXPECT_TRUE(messages.boxTexts()[0].startsWith("資料存於資料庫伺服器時")) << messages.boxTexts()[0].toStdString();
        EXPECT_EQ(everythingButTheCounter(), before);
        EXPECT_EQ(counter(), "W00007");
        return;
    }
    // The payroll application's RZ in a folder of its own, linked as the start links it.
    deruriro::testing::TempFolder payroll;
    Quiet quiet;
    ASSERT_TRUE(schema::buildContainer(*db, schema::rzSchema(), payroll.path(), quiet, core::DateFormat::TaiwanYear).ok());
    const QString own = db->storageLocation(data.folder(), "RZ");
    // Attaches RZ from the program's own folder first, so that the location check below shows
    // attachPayrollPersonnel itself moving the name to the payroll folder.
    ASSERT_TRUE(db->detach("RZ").ok());
    ASSERT_TRUE(db->attach(schema::rzSchema(), own).ok());
    ASSERT_TRUE(schema::attachPayrollPersonnel(*db, payroll.path()).ok());
    // QFileInfo compares the files meant, so two spellings of one path count as equal.
    ASSERT_EQ(QFileInfo(db->location("RZ")), QFileInfo(db->storageLocation(payroll.path(), "RZ")));
    // Has to come after the link: RZ now leads to the payroll folder, so the employees and the
    // counter go there, while the VK rows go where they did before.
    company();

    // Refuses a write in the payroll database and then looks at both sides. No mark in VK and no
    // total in RZ show that one transaction spans the two.
    refuseUpdates("RZ.SALES", "NEW.salesno = 'E04'");
    EXPECT_EQ(transfer(companyRequest()).outcome, TransferOutcome::SaveFailed);
    EXPECT_TRUE(markedLines().isEmpty());
    EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), 0);
    allowUpdates("RZ.SALES");

    EXPECT_EQ(transfer(companyRequest()).outcome, TransferOutcome::Saved);
    EXPECT_EQ(markedLines().size(), 8);
    EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), 4);
    ASSERT_TRUE(db->detach("RZ").ok());
    ASSERT_TRUE(db->attach(schema::rzSchema(), own).ok());
    EXPECT_EQ(count(qPrintable(db->qualifiedTable("RZ", "WKDAY"))), 0); // the program's own stays untouched
}

// Each suite needs its own line. TransferBetweenReadAndSave inherits company() from TransferRun
// but not its TEST_P cases, and a suite that is not instantiated runs none.
DERURIRO_ON_EVERY_ENGINE(TransferRun);
DERURIRO_ON_EVERY_ENGINE(TransferBetweenReadAndSave);

} // namespace
} // namespace deruriro::payroll_transfer
