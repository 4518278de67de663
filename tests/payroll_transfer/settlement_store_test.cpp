/*
 * Checks that SettlementStore reads attendance, leave, outside work and approved overtime of a
 * period correctly, and that the loaded records are enough to settle a day. The tests put rows
 * into the VK and RZ tables first, with some just outside the period or still waiting for
 * approval, then compare what the store returns in order and field by field. One test carries the
 * records on into a DaySettlement, and the last drops a table to see the failure kept on the
 * store.
 */
#include "memory_settlement_data.h"
#include "payroll_transfer/day_settlement.h"
#include "payroll_transfer/settlement_store.h"
#include "punches/store_fixture.h"

namespace deruriro::payroll_transfer {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using testing::day;

class SettlementStoreTest : public punches::testing::StoreTest {
protected:
    SettlementStore store{*db};

    // Reads the row id past the store, so that a returned `rowId` is compared with an independent
    // value. The condition should match one row, since the query has no ORDER BY and takes the
    // first cell.
    qint64 rowIdOf(const char* table, const char* where)
    {
        return rows(u"SELECT %1 FROM %2 WHERE %3"_qs
                        .arg(QLatin1String(db::kRowIdColumn), db->qualifiedTable("VK", table), QLatin1String(where)))
            .at(0)
            .at(0)
            .toLongLong();
    }
};

TEST_P(SettlementStoreTest, TheAttendanceLinesOfThePeriodInEntryOrder)
{
    QStringList fields{"tradeno", "line_no", "salesno", "datadate", "worktype", "holdchk", "sttime", "endtime",
                       "addno",   "lateno",  "leftno",  "clsmark",  "deptno"};
    for (int n = 1; n <= 20; ++n)
        fields << u"pnote%1"_qs.arg(n);
    std::vector<std::vector<db::Value>> lines;
    // D00002 of the 31st goes in before D00001 of the 1st, so a read sorted by number or by date
    // would fail below. D00003 and D00004 lie one day before and one day after the period.
    for (const auto& [number, date] : {std::pair{"D00002", day(31)}, {"D00001", day(1)}, {"D00003", day(29, 2)},
                                       {"D00004", day(1, 4)}}) {
        std::vector<db::Value> line{C(number), N(3), C("E01"),  D(date), C("A"),   N(1), C("0805"),
                                    C("1710"), N(1.5), N(5), N(10), N(1), C("D1")};
        // Gives each field its own value, so one read into the wrong place shows: pnote1 holds
        // 1.25 and pnote20 holds 20.25. Quarters are exact in binary, so EXPECT_EQ can compare the
        // doubles.
        for (int n = 1; n <= 20; ++n)
            line.push_back(N(n + 0.25));
        lines.push_back(line);
    }
    put("VK", "DAYITEM", fields, lines);

    const std::vector<PeriodLine> got = store.dayLines(day(1), day(31));
    ASSERT_EQ(got.size(), 2u);
    const PeriodLine& l = got[0];
    EXPECT_EQ(l.rowId, rowIdOf("DAYITEM", "tradeno = 'D00002'"));
    EXPECT_EQ(l.tradeno, "D00002");
    EXPECT_EQ(l.line_no, 3);
    EXPECT_EQ(l.salesno, "E01");
    EXPECT_EQ(l.datadate, day(31));
    EXPECT_EQ(l.worktype, "A");
    EXPECT_EQ(l.holdchk, 1);
    EXPECT_EQ(l.sttime, "0805");
    EXPECT_EQ(l.endtime, "1710");
    EXPECT_EQ(l.addno, 1.5);
    EXPECT_EQ((std::vector<int>{l.lateno, l.leftno, l.clsmark}), (std::vector<int>{5, 10, 1}));
    EXPECT_EQ(l.pnote[0], 1.25);
    EXPECT_EQ(l.pnote[19], 20.25);
    EXPECT_EQ(got[1].tradeno, "D00001"); // both ends of the period included
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(SettlementStoreTest, LeaveAndOutsideWorkCarryTheApprovalOfTheirFirstDocument)
{
    // L2 is stored twice, first waiting and then approved. Letting the later row win would approve
    // leave[0], and a plain join would return it twice.
    put("VK", "SREST", {"srno", "chkmk"}, {{C("L1"), N(1)}, {C("L2"), N(0)}, {C("L2"), N(1)}});
    put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "worktype", "srtype", "srday", "clsmark"},
        {{C("L2"), N(1), C("E01"), D(day(4)), C("A"), C("事假"), N(0.5), N(1)},
         {C("L1"), N(2), C("E01"), D(day(5)), C("A"), C("病假"), N(0.25), N(0)},
         {C("L9"), N(1), C("E02"), D(day(5)), C("B"), C("病假"), N(1), N(0)}, // no document
         {C("L1"), N(3), C("E01"), D(day(1, 4)), C("A"), C("病假"), N(1), N(0)}});
    put("VK", "OUTSIDE", {"outsno", "chkmk"}, {{C("O1"), I(1)}, {C("O2"), I(0)}});
    put("VK", "OUTSITEM", {"outsno", "line_no", "salesno", "outdate", "srday"},
        {{C("O2"), N(1), C("E01"), D(day(4)), N(0.5)}, {C("O1"), N(1), C("E01"), D(day(6)), N(0.125)},
         {C("O1"), N(2), C("E01"), D(day(29, 2)), N(1)}});

    const std::vector<LeaveLine> leave = store.leaveLines(day(1), day(31));
    ASSERT_EQ(leave.size(), 3u);
    EXPECT_EQ(leave[0].rowId, rowIdOf("SRITEM", "srno = 'L2'"));
    EXPECT_EQ(leave[0].srno, "L2");
    EXPECT_EQ(leave[0].line_no, 1);
    EXPECT_EQ(leave[0].salesno, "E01");
    EXPECT_EQ(leave[0].tradedate, day(4));
    EXPECT_EQ(leave[0].worktype, "A");
    EXPECT_EQ(leave[0].srtype, "事假");
    EXPECT_EQ(leave[0].srday, 0.5);
    EXPECT_EQ(leave[0].clsmark, 1);
    EXPECT_FALSE(leave[0].approved); // the first L2 stored is waiting
    EXPECT_TRUE(leave[1].approved);
    EXPECT_FALSE(leave[2].approved);

    const std::vector<OutsideLine> outside = store.outsideLines(day(1), day(31));
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].outsno, "O2");
    EXPECT_EQ(outside[0].salesno, "E01");
    EXPECT_EQ(outside[0].outdate, day(4));
    EXPECT_EQ(outside[0].srday, 0.5);
    EXPECT_FALSE(outside[0].approved);
    EXPECT_TRUE(outside[1].approved);
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(SettlementStoreTest, OnlyApprovedOvertimeLinesAreRead)
{
    put("VK", "OVERITEM", {"srno", "line_no", "salesno", "tradedate", "srday", "chkmk"},
        {{C("V2"), N(1), C("E01"), D(day(4)), N(2.5), N(1)},
         {C("V1"), N(1), C("E01"), D(day(4)), N(4), N(0)},
         {C("V1"), N(2), C("E01"), D(day(4)), N(1), N(1)},
         {C("V3"), N(1), C("E01"), D(day(1, 4)), N(3), N(1)}});
    // V1 has a waiting line of 4 hours and an approved one of 1, so the mark counts line by line
    // and not by document. V2 stays first because it was stored first.
    const std::vector<OvertimeLine> got = store.approvedOvertimeLines(day(1), day(31));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].srno, "V2");
    EXPECT_EQ(got[0].salesno, "E01");
    EXPECT_EQ(got[0].tradedate, day(4));
    EXPECT_EQ(got[0].hours, 2.5);
    EXPECT_EQ(got[1].srno, "V1");
    EXPECT_EQ(got[1].hours, 1);
}

TEST_P(SettlementStoreTest, ADayIsSettledFromTheTables)
{
    put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
        {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("0500")}});
    // Four hours worked of the shift's eight give workday 0.5, and the approved leave below gives
    // the other half as spday 0.5.
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "datadate", "worktype", "sttime", "endtime"},
        {{C("D00001"), N(1), C("E01"), D(day(4)), C("A"), C("0800"), C("1200")}});
    put("VK", "SREST", {"srno", "chkmk"}, {{C("L1"), N(1)}});
    put("VK", "SRITEM", {"srno", "line_no", "salesno", "tradedate", "worktype", "srtype", "srday"},
        {{C("L1"), N(1), C("E01"), D(day(4)), C("A"), C("特休"), N(0.5)}});

    LoadedRecords loaded = loadSettlementRecords(store, day(1), day(31));
    // Checked before `records` is moved out, because a failed read would otherwise look like a
    // period with fewer rows.
    ASSERT_TRUE(loaded.failure.isEmpty()) << loaded.failure.toStdString();
    SettlementOptions options;
    options.fraction = {2, 2, false};
    options.approvedLeaveOnly = true;
    const DaySettlement settlement(std::move(loaded.records), options);
    const SettledDay settled = settlement.settle(u"E01", day(4));
    ASSERT_FALSE(settled.refused());
    EXPECT_EQ(settled.row.worktype, "A");
    EXPECT_EQ(settled.row.spday, 0.5);
    EXPECT_EQ(settled.row.workday, 0.5);
    EXPECT_EQ(settlement.dayLines().size(), 1u);
}

TEST_P(SettlementStoreTest, AFailedReadIsKeptForTheRun)
{
    exec("DROP TABLE VK.SRITEM");
    // An empty result alone can't be told from a period without leave, so the caller has to ask
    // for the failure text as well.
    EXPECT_TRUE(store.leaveLines(day(1), day(31)).empty());
    const QString failure = store.readFailure();
    // PostgreSQL folds unquoted names to lower case, so the table name is looked for in either
    // case.
    EXPECT_TRUE(failure.contains("SRITEM", Qt::CaseInsensitive)) << failure.toStdString();
    EXPECT_TRUE(store.dayLines(day(1), day(31)).empty()); // a later read that works does not hide it
    EXPECT_EQ(store.readFailure(), failure);
}

DERURIRO_ON_EVERY_ENGINE(SettlementStoreTest);
DERURIRO_POSTGRESQL_RUNS_NOTE();

} // namespace
} // namespace deruriro::payroll_transfer
