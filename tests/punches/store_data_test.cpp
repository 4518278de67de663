/*
 * Puts rows into the personnel, shift, schedule and punch tables and checks what AttendanceStore
 * makes of them, on each engine that the closing macro names. The store reads the same database
 * that the fixture writes to, so put() has to come before the read. Rows often go in against their
 * number order, which makes it visible whether a read keeps entry order or sorts. A failed read
 * returns an empty list and leaves its error in the store, so several tests end by checking that
 * readFailure() is empty.
 */
#include "punches/attendance_store.h"
#include "store_fixture.h"

namespace deruriro::punches {
namespace {

using testing::C;
using testing::D;
using testing::I;
using testing::L;
using testing::N;

// Defaults to March 2024, so most rows need just a day number: day(5) is 5 March and day(1, 1) is
// 1 January.
QDate day(int d, int m = 3)
{
    return QDate(2024, m, d);
}

// The store is a member built from the fixture's database, so each test gets a new one with no
// failure kept from another test.
class AttendanceStoreTest : public testing::StoreTest {
protected:
    AttendanceStore store{*db};
};

TEST_P(AttendanceStoreTest, EmployeesComeInEntryOrderWithEveryField)
{
    // Values follow the order of the column names above them. The two employees differ in each
    // field, so a value taken from the wrong row is noticed.
    put("RZ", "SALES",
        {"salesno", "salesname", "incardno", "deptno", "jobno", "worktype", "kclock", "npaytype", "startdate", "leftdate",
         "leftmark", "idno"},
        {{C("E02"), C("李大同"), C("1002"), C("D02"), C("J2"), C("N"), L(true), L(false), D(day(1, 1)), D({}), I(0),
          C("A1")},
         {C("E01"), C("王小明"), C("1001"), C("D01"), C("J1"), C("A"), L(false), L(true), D(day(2, 2)), D(day(31)), I(1),
          C("B2")}});
    const std::vector<personnel::EmployeeRecord> got = store.employees();
    // Fatal, because the lines below index into the list and would run past its end if rows were
    // missing.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].salesno, "E02"); // entry order, not number order
    EXPECT_EQ(got[0].salesname, "李大同");
    EXPECT_EQ(got[0].incardno, "1002");
    EXPECT_EQ(got[0].deptno, "D02");
    EXPECT_EQ(got[0].jobno, "J2");
    EXPECT_EQ(got[0].worktype, "N");
    EXPECT_TRUE(got[0].kclock);
    EXPECT_FALSE(got[0].npaytype);
    EXPECT_EQ(got[0].startdate, day(1, 1));
    // A date stored as null comes back as an invalid QDate, and callers tell an employee in
    // service from one who has left by that.
    EXPECT_FALSE(got[0].leftdate.isValid()); // in service
    EXPECT_EQ(got[0].leftmark, 0);
    EXPECT_EQ(got[1].salesno, "E01");
    EXPECT_FALSE(got[1].kclock);
    EXPECT_TRUE(got[1].npaytype);
    EXPECT_EQ(got[1].leftdate, day(31));
    EXPECT_EQ(got[1].leftmark, 1);
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(AttendanceStoreTest, AShiftKeepsEveryTimeAndSwitchInItsPlace)
{
    // Each number differs from the others, so a column read into the wrong member shows.
    const QStringList fields{"worktype", "workname", "sttime",   "endtime",  "addtime",  "outtime",   "chklate",
                             "lateno",   "chkin",    "chkpre",   "preoutno", "chkout",   "dayout",    "chkadd",
                             "lasttime", "worktime", "lbtime",   "letime",   "eattime",  "chkhold",   "unchk",
                             "untime",   "unhour",   "ovradchk", "ablate",   "about",    "letime2",   "setchktime",
                             "ovrreschk", "ivradchk", "workno"};
    // The shift's whole numbers all differ except for ivradchk, which repeats the 1 of chklate.
    // The times differ as well, so two swapped columns can't pass.
    put("RZ", "WITEM", fields,
        {{C("N1"), C("夜班"), C("2200"), C("0600"), C("0630"), C("0800"), N(1), N(11), N(2), N(3), N(12), N(4), N(5),
          N(6), C("0900"), N(7.5), C("0200"), C("0230"), N(0.5), N(7), N(8), C("2300"), N(9.25), N(9), N(13), N(14),
          C("0245"), I(15), I(16), N(1), C("W1")}});
    // Sets three columns and leaves the rest to the table, which shows what the read makes of
    // fields that nobody filled.
    put("RZ", "WITEM", {"worktype", "workname", "sttime"}, {{C("A"), C("日班"), C("0800")}});
    const std::vector<shifts::ShiftRecord> got = store.shifts();
    ASSERT_EQ(got.size(), 2u);
    const shifts::ShiftRecord& s = got[0];
    EXPECT_EQ(s.worktype, "N1");
    EXPECT_EQ(s.workname, "夜班");
    // Times are compared as four-digit texts, so leading zeros such as in 0600 have to survive the
    // read.
    EXPECT_EQ((QStringList{s.sttime, s.endtime, s.addtime, s.outtime, s.lasttime, s.lbtime, s.letime, s.untime,
                           s.letime2}),
              (QStringList{"2200", "0600", "0630", "0800", "0900", "0200", "0230", "2300", "0245"}));
    // The members are listed in the order of their expected values, 1 to 9 and then 11 to 16, with
    // ivradchk last. That is not the column order used above, so take care to keep both lists in
    // step when adding one.
    EXPECT_EQ((std::vector<int>{s.chklate, s.chkin, s.chkpre, s.chkout, s.dayout, s.chkadd, s.chkhold, s.unchk,
                                s.ovradchk, s.lateno, s.preoutno, s.ablate, s.about, s.setchktime, s.ovrreschk,
                                s.ivradchk}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 1}));
    EXPECT_DOUBLE_EQ(s.worktime, 7.5);
    EXPECT_DOUBLE_EQ(s.eattime, 0.5);
    EXPECT_DOUBLE_EQ(s.unhour, 9.25);
    EXPECT_EQ(got[1].worktype, "A");
    EXPECT_EQ(got[1].endtime, ""); // an unset field reads as its empty value
    EXPECT_EQ(got[1].dayout, 0);
}

TEST_P(AttendanceStoreTest, ScheduleRowsRestDatesAndTemporaryCards)
{
    // S00002 goes in before S00001, and its rows are expected back in that order. The second row
    // has blank times, as a line without times of its own.
    put("VK", "STITEM",
        {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "pkno", "sttime2", "endtime2", "addtime2",
         "outtime2", "restmark"},
        {{C("S00002"), N(1), C("E02"), C("D02"), C("N"), D(day(5)), I(3), C("2100"), C("0500"), C("0530"), C("0700"),
          I(1)},
         {C("S00001"), N(2), C("E01"), C("D01"), C("A"), D(day(4)), I(1), C(""), C(""), C(""), C(""), I(0)}});
    put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "holdnote", "worktype"},
        {{C("011303A1"), N(2), D(day(10)), C("星期日"), C("A1        ")}, {C("011303A1"), N(1), D(day(9)), C("星期六"), C("A1")}});
    // The second card has no end date, which has to come back as an invalid date and not as some
    // default day.
    put("VK", "TPCITEM", {"tpcno", "line_no", "salesno", "incardno", "busedate", "eusedate", "rcpdate"},
        {{C("T00002"), N(1), C("E03"), C("T555"), D(day(4)), D(day(5)), D(day(3))},
         {C("T00001"), N(1), C("E01"), C("T556"), D(day(1)), D({}), D(day(1))}});

    const std::vector<shifts::ScheduleRow> rows = store.scheduleRows();
    ASSERT_EQ(rows.size(), 2u);
    const shifts::ScheduleRow& r = rows[0];
    // All fields are checked on the first row; for the second its number is enough, since it is
    // there to show the order.
    EXPECT_EQ(r.tradeno, "S00002");
    EXPECT_EQ(r.line_no, 1);
    EXPECT_EQ(r.salesno, "E02");
    EXPECT_EQ(r.deptno, "D02");
    EXPECT_EQ(r.worktype, "N");
    EXPECT_EQ(r.datadate, day(5));
    EXPECT_EQ(r.pkno, 3);
    EXPECT_EQ((QStringList{r.sttime2, r.endtime2, r.addtime2, r.outtime2}), (QStringList{"2100", "0500", "0530", "0700"}));
    EXPECT_EQ(r.restmark, 1);
    EXPECT_EQ(rows[1].tradeno, "S00001");

    const std::vector<shifts::RestDate> rest = store.restDates();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].rstno, "011303A1");
    EXPECT_EQ(rest[0].line_no, 2);
    EXPECT_EQ(rest[0].holdate, day(10));
    EXPECT_EQ(rest[0].holdnote, "星期日");
    EXPECT_EQ(rest[0].worktype, "A1"); // stored without its trailing blanks
    EXPECT_EQ(rest[1].holdate, day(9));

    const std::vector<TemporaryCard> cards = store.temporaryCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].tpcno, "T00002");
    EXPECT_EQ(cards[0].salesno, "E03");
    EXPECT_EQ(cards[0].incardno, "T555");
    EXPECT_EQ(cards[0].busedate, day(4));
    EXPECT_EQ(cards[0].eusedate, day(5));
    EXPECT_FALSE(cards[1].eusedate.isValid());
    EXPECT_TRUE(store.readFailure().isEmpty());
}

// The reads of one edited line: one employee's rows only, the number compared without trailing
// blanks and not as a prefix, and the rest dates of one day.
TEST_P(AttendanceStoreTest, OneLinesReadsTakeOnlyItsEmployeeAndDay)
{
    // E1 appears twice, with E10 between. A prefix comparison would return three rows for E1, an
    // exact one returns two.
    put("RZ", "SALES", {"salesno", "salesname"}, {{C("E1"), C("one")}, {C("E10"), C("ten")}, {C("E1"), C("again")}});
    put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate"},
        {{C("S00002"), N(1), C("E1"), C("B"), D(day(5))}, {C("S00001"), N(1), C("E10"), C("A"), D(day(4))},
         {C("S00001"), N(2), C("E1"), C("A"), D(day(4))}});
    put("VK", "RSTITEM", {"rstno", "line_no", "holdate", "worktype"},
        {{C("R1"), N(1), D(day(4)), C("A")}, {C("R1"), N(2), D(day(5)), C("A")}});

    // Asked with two trailing blanks, as a number read from a fixed-width field has them, and it
    // still has to match E1.
    const std::vector<personnel::EmployeeRecord> employees = store.employeesNumbered("E1  ");
    ASSERT_EQ(employees.size(), 2u);
    EXPECT_EQ(employees[0].salesname, "one");
    // Of the three rows the one of E10 is left out. The remaining two keep their entry order,
    // S00002 before S00001.
    const std::vector<shifts::ScheduleRow> rows = store.scheduleRowsOf("E1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].tradeno, "S00002"); // entry order
    EXPECT_EQ(rows[1].worktype, "A");
    const std::vector<shifts::RestDate> rest = store.restDatesOn(day(5));
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].line_no, 2);
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(AttendanceStoreTest, StoredPunchesOfADateRangeBothEndsIncluded)
{
    const QStringList fields{"brcno", "line_no", "incardno", "salesno", "salesname", "datadate", "brtime", "brushad"};
    std::vector<std::vector<db::Value>> lines;
    // The day is also written into the time, so 4 March has the punch 0804 and the result can be
    // checked by times alone. Line numbers count up from 1 because lines still has its old size
    // when the new row is built.
    for (int d : {4, 1, 2, 5, 3, 2})
        lines.push_back({C("B00001"), N(double(lines.size() + 1)), C("1001"), C("E01"), C("王小明"), D(day(d)),
                         C(u"08%1"_qs.arg(d, 2, 10, QLatin1Char('0'))), C("01")});
    lines.push_back({C("B00001"), N(7), C("1001"), C("E01"), C(""), D({}), C("0900"), C("")}); // no date
    put("VK", "BRCITEM", fields, lines);

    // From the days 4, 1, 2, 5, 3, 2 the range 2 to 4 drops the 1 and the 5. The row without a
    // date is left out too, leaving 4, 2, 3, 2.
    const std::vector<StoredPunch> got = store.storedPunches(day(2), day(4));
    QStringList times;
    for (const StoredPunch& p : got)
        times << p.brtime;
    EXPECT_EQ(times, (QStringList{"0804", "0802", "0803", "0802"})); // entry order
    // Guards the access to the first element below.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].brcno, "B00001");
    EXPECT_EQ(got[0].line_no, 1);
    EXPECT_EQ(got[0].incardno, "1001");
    EXPECT_EQ(got[0].salesno, "E01");
    EXPECT_EQ(got[0].salesname, "王小明");
    EXPECT_EQ(got[0].datadate, day(4));
    EXPECT_EQ(got[0].brushad, "01");
    // A range without punches gives an empty list.
    EXPECT_TRUE(store.storedPunches(day(6), day(9)).empty());
}

TEST_P(AttendanceStoreTest, AnEarlierBatchIsFoundByItsExactFileName)
{
    // Longer than the field's 80 bytes: its batch stored it cut.
    const std::string longName = std::string(40, 'a') + "打卡資料檔案名稱很長很長很長很長很長很長.txt";
    // Two batches share the name jan.txt, with the higher number entered first. The long name has
    // 40 letters, 20 Chinese characters and the ending: 84 bytes at two bytes a character and 104
    // in UTF-8, so it exceeds 80 either way.
    put("VK", "DAYIN", {"tradeno", "tradedate", "nosum", "importfile"},
        {{C("D00009"), D(day(9)), I(0), C("jan.txt")},
         {C("D00007"), D(day(7)), I(1), C("jan.txt")},
         {C("D00003"), D(day(3)), I(0), C("other.txt")},
         {C("D00010"), D(day(10)), I(0), C("  feb.txt")},
         {C("D00012"), D(day(12)), I(0), C("")},
         {C("D00013"), D(day(13)), I(0), C(QString::fromStdString(longName))}});
    const struct {
        const char* key;
        const char* batch; // nullptr: none
    } cases[] = {
        {"jan.txt", "D00007"},  // the first in number order, not in entry order
        {"Jan.txt", nullptr},   // letter case counts
        {"jan", nullptr},       // no prefix match
        {"jan.txt.bak", nullptr},
        {"feb.txt", "D00010"},  // blanks around the stored name do not count
        {"", "D00012"},         // a blank key finds a batch made without a file name
        {"其他.txt", nullptr},
        {longName.c_str(), "D00013"}, // as the field holds it
    };
    // Each key is looked up by its full text, so the last case passes the uncut name and relies on
    // the store to cut it as the field did. Its pointer stays valid because longName lives until
    // the end of the test.
    for (const auto& c : cases) {
        const std::optional<BatchHeader> got = store.batchImportedAs(QString::fromUtf8(c.key));
        if (!c.batch) {
            EXPECT_FALSE(got) << c.key;
            continue;
        }
        // Has to stop the test when nothing is found, since the next line reads the result.
        ASSERT_TRUE(got) << c.key;
        EXPECT_EQ(got->tradeno, c.batch) << c.key;
    }
    const std::optional<BatchHeader> jan = store.batchImportedAs("jan.txt");
    ASSERT_TRUE(jan);
    // Compares the whole header, so the date and the 1 in nosum show that all of it comes from
    // D00007 and not partly from D00009.
    EXPECT_EQ(*jan, (BatchHeader{"D00007", day(7), 1, "jan.txt"}));
    EXPECT_TRUE(store.readFailure().isEmpty());
}

TEST_P(AttendanceStoreTest, AFailedReadIsKeptForTheRun)
{
    put("RZ", "SALES", {"salesno"}, {{C("E01")}});
    // A missing table makes the next read fail in the engine itself, without any change to the
    // store.
    exec("DROP TABLE RZ.WITEM");
    EXPECT_TRUE(store.shifts().empty());
    const QString failure = store.readFailure();
    // The engines word their errors differently and may change the case of the name, so just the
    // table's name is looked for.
    EXPECT_TRUE(failure.contains("WITEM", Qt::CaseInsensitive)) << failure.toStdString();
    // Checked before the error is read through it, as there is none to point to after a read that
    // worked.
    ASSERT_TRUE(store.failure());
    EXPECT_EQ(store.failure()->kind, db::ErrorKind::Engine);

    EXPECT_EQ(store.employees().size(), 1u); // a later read that works does not hide it
    // The first error stays until the end of the run, so a caller can do all its reads and ask
    // once afterwards whether the data was complete.
    EXPECT_EQ(store.readFailure(), failure);
}

// TEST_P only defines the tests; they run once they are instantiated with their parameters, which
// this does for the engines.
DERURIRO_ON_EVERY_ENGINE(AttendanceStoreTest);

} // namespace
} // namespace deruriro::punches
