// The continuous overtime transfer over a small month: the application's lines replace the
// employee's attendance lines of their days in one new attendance document, taking over the day's
// values on line 1 and on lines noted "@"; the guards in their order; a second run; a failure at the
// last write, which leaves every table as it was.
#include "approvals_fixture.h"

#include "approvals/overtime_transfer.h"
#include "core/clock.h"
#include "platform/db/query.h"
#include "punches/batch_numbering.h"

namespace deruriro::approvals::testing {
namespace {

// Runs the transfer of a continuous overtime application against stored attendance lines and
// compares whole tables afterwards. The fixture's constructor stores the month and sets options
// with which every guard passes; a test then reads the application back with shown(), hands it to
// run(), and compares dayLines() and stored() with the expected text. Options, clock and messages
// are shared by the runs within one test, so message boxes pile up until messages.reset() and a
// changed option stays changed. The tests cover a full transfer and its repetition, an application
// without lines, the refusals, and a failure at the last write.
QDate june(int d) { return QDate(2026, 6, d); }

class OvertimeTransferTest : public ApprovalTest {
protected:
    OvertimeTransferTest()
    {
        // The transfer writes this card number into the new lines, where the expected text shows
        // C01.
        exec(u"UPDATE %1 SET incardno = 'C01' WHERE salesno = 'E01'"_qs.arg(db->qualifiedTable(u"RZ"_qs, u"SALES"_qs)));
        // The last number given out. The next one is D00010, although the highest stored document
        // is D00002, so the tests can tell that the number comes from this counter.
        put(u"VK"_qs, u"SEQNO1"_qs, {u"dayseqno"_qs}, {{C(u"D00009"_qs)}});
        put(u"VK"_qs, u"DAYIN"_qs, {u"tradeno"_qs}, {{C(u"D00001"_qs)}, {C(u"D00002"_qs)}});
        QStringList fields{u"tradeno"_qs, u"line_no"_qs, u"datadate"_qs, u"salesno"_qs, u"sttime"_qs, u"holdchk"_qs,
                           u"lateno"_qs,  u"leftno"_qs,  u"clsmark"_qs,  u"pnote1"_qs,  u"pnote15"_qs, u"pnote16"_qs};
        // The parameters follow the order of the field list: rest goes to holdchk, late to lateno,
        // early to leftno and transferred to clsmark.
        const auto line = [](const char* doc, int no, int day, const char* salesno, const char* in, int rest, int late,
                             int early, int transferred, double note1, double note15, double note16) {
            return std::vector<db::Value>{C(QString::fromLatin1(doc)), db::Value::numeric(no), db::Value::date(june(day)),
                                          C(QString::fromLatin1(salesno)), C(QString::fromLatin1(in)),
                                          db::Value::numeric(rest), db::Value::numeric(late), db::Value::numeric(early),
                                          db::Value::numeric(transferred), db::Value::numeric(note1),
                                          db::Value::numeric(note15), db::Value::numeric(note16)};
        };
        put(u"VK"_qs, u"DAYITEM"_qs, fields,
            {line("D00001", 1, 1, "E01", "", 1, 5, 6, 0, 1.5, 15, 16), // no in-time, yet a rest day with minutes
             line("D00001", 2, 2, "E01", "0810", 0, 10, 0, 0, 0, 0, 0),
             line("D00002", 1, 2, "E01", "0805", 0, 5, 0, 1, 0, 0, 0), // another document's, already paid
             line("D00001", 3, 3, "E01", "0800", 0, 3, 0, 0, 0, 0, 0),
             line("D00001", 4, 1, "E02", "0750", 0, 0, 0, 0, 0, 0, 0), // another employee
             line("D00001", 5, 5, "E01", "0800", 0, 0, 0, 0, 0, 0, 0)}); // a day without overtime
        storeApplication(u"W00001"_qs, 1);
        // Each line tests one way of filling the new document: the first line without a mark, an
        // ordinary note, an "@" behind a blank, a second line on the same day 3, and an "@" on day
        // 4, which has no attendance line.
        put(u"VK"_qs, u"OVERITEM"_qs,
            {u"srno"_qs, u"salesno"_qs, u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs, u"endtime"_qs,
             u"srday"_qs, u"srnote"_qs},
            {overtime("W00001", 1, 1, "1800", "2100", 3, ""), overtime("W00001", 2, 2, "1730", "2000", 2.5, "plain"),
             overtime("W00001", 3, 3, "1800", "2200", 4, " @carried"), overtime("W00001", 4, 3, "2200", "2300", 1, ""),
             overtime("W00001", 5, 4, "1900", "2000", 1, "@")});
        // With these four settings and longmark 1 no guard refuses; the guard test overwrites the
        // first three case by case.
        options.browsing = true;
        options.mayTransfer = true;
        options.serialBatches = true;
        options.batchPrefix = u'D';
    }

    static std::vector<db::Value> overtime(const char* srno, int no, int day, const char* in, const char* out,
                                           double hours, const char* note)
    {
        return {C(QString::fromLatin1(srno)), C(u"E01"_qs),       db::Value::numeric(no),
                db::Value::date(june(day)),  C(u"A"_qs),          C(QString::fromLatin1(in)),
                C(QString::fromLatin1(out)), db::Value::numeric(hours), C(QString::fromUtf8(note))};
    }

    // An empty tradeno marks an application not yet transferred.
    void storeApplication(const QString& srno, int longmark, const QString& tradeno = {})
    {
        put(u"VK"_qs, u"OVERWORK"_qs, {u"srno"_qs, u"salesno"_qs, u"deptno"_qs, u"longmark"_qs, u"tradeno"_qs},
            {{C(srno), C(u"E01"_qs), C(u"D10"_qs), db::Value::integer(longmark), C(tradeno)}});
    }

    // The application as the screen shows it.
    TransferHeader shown(const QString& srno)
    {
        // The row id is read along with the fields because the header passed to the transfer
        // begins with it.
        db::Rows rows = db::Select(*db, u"VK"_qs, u"OVERWORK"_qs)
                            .fields({u"srno"_qs, u"salesno"_qs, u"deptno"_qs, u"longmark"_qs, u"tradeno"_qs})
                            .withRowId()
                            .equals(u"srno"_qs, C(srno))
                            .rows();
        // Returns at the first row, so a number stored twice would give its first header; no row
        // at all ends in the exception below.
        for (const db::Row& r : rows)
            return {r.rowId(), r.text(0), r.text(1), r.text(2), int(r.integer(3)), r.text(4)};
        throw std::runtime_error("no application");
    }

    TransferResult run(const TransferHeader& header)
    {
        // The services are put together anew for each run, but over the same database, messages
        // and clock, so a second run meets what the first one left.
        TransferServices services{*db, messages, clock, punches::batchNumbering(*db, messages)};
        return transferContinuousOvertime(services, options, header);
    }

    // The attendance lines as stored, by document and line.
    QStringList dayLines()
    {
        QStringList fields{u"tradeno"_qs, u"line_no"_qs, u"datadate"_qs, u"salesno"_qs, u"incardno"_qs, u"deptno"_qs,
                           u"worktype"_qs, u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"addno"_qs, u"holdchk"_qs,
                           u"lateno"_qs, u"leftno"_qs, u"clsmark"_qs, u"nochk"_qs, u"pnote1"_qs, u"pnote15"_qs,
                           u"pnote16"_qs};
        // Sorted by document and line, so the expected lists don't depend on the order in which
        // lines were deleted and written.
        db::Rows rows = db::Select(*db, u"VK"_qs, u"DAYITEM"_qs).fields(fields).orderBy(u"tradeno"_qs).orderBy(u"line_no"_qs).rows();
        QStringList out;
        for (const db::Row& r : rows) {
            QStringList cells;
            for (int i = 0; i < fields.size(); ++i) {
                const db::Value v = r.value(i);
                // Dates shrink to the day of the month, and numbers lose trailing zeros: 1 June
                // reads "01" and 2.50 hours read "2.5" on either engine.
                cells << (v.type() == db::FieldType::Character ? v.toText()
                          : v.type() == db::FieldType::Date    ? v.toDate().toString(u"dd")
                                                               : QString::number(v.toNumber()));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList stored(const char* table, const QStringList& fields)
    {
        db::Rows rows = db::Select(*db, u"VK"_qs, QString::fromLatin1(table)).fields(fields).rows();
        QStringList out;
        for (const db::Row& r : rows) {
            QStringList cells;
            // Dates are written in full here, since the new document's date is compared with the
            // clock's year, month and day.
            for (int i = 0; i < fields.size(); ++i)
                cells << (r.value(i).type() == db::FieldType::Date ? r.value(i).toDate().toString(u"yyyyMMdd") : r.text(i));
            out << cells.join(u'|');
        }
        return out;
    }

    // 10 June lies outside the days of the lines, so a document dated by one of its lines would be
    // noticed.
    core::FixedClock clock{QDateTime(june(10), QTime(17, 5))};
    TransferOptions options;
};

// The two lines a transfer has to leave alone: E02's on day 1, which shares its date with an
// overtime line, and E01's on day 5, which has no overtime. Both belong to D00001 and so sort
// before the new document.
const QStringList kUntouched{
    "D00001|4|01|E02||||0750|||0|0|0|0|0|0|0|0|0",
    "D00001|5|05|E01||||0800|||0|0|0|0|0|0|0|0|0",
};

TEST_P(OvertimeTransferTest, ReplacesTheDaysLinesWithOneNewDocumentTakingOverOnLineOneAndOnAtNotes)
{
    // The header is read from the table just before the run, so it carries the tradeno an earlier
    // transfer stored.
    const TransferResult result = run(shown(u"W00001"_qs));
    EXPECT_EQ(result.outcome, TransferOutcome::Transferred) << messages.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(result.tradeno, "D00010");
    EXPECT_EQ(messages.boxTexts(), QStringList());
    // Four of the six old lines are gone, namely E01's on days 1, 2 and 3, and five new ones
    // follow the two untouched. Each new line has the overtime hours in addno and 4 in nochk.
    EXPECT_EQ(dayLines(), (kUntouched + QStringList{
        // line 1 takes over, yet the day's blank in-time gives way to the overtime start
        "D00010|1|01|E01|C01|D10|A|1800|2100||3|1|5|6|0|4|1.5|15|0",
        // line 2 starts from its own start with zeros; both lines of its day went, the paid one too
        "D00010|2|02|E01|C01|D10|A|1730|2000||2.5|0|0|0|0|4|0|0|0",
        // "@" takes over the in-time read before the day was cleared, for its first line only
        "D00010|3|03|E01|C01|D10|A|0800|2200||4|0|3|0|0|4|0|0|0",
        "D00010|4|03|E01|C01|D10|A|2200|2300||1|0|0|0|0|4|0|0|0",
        // "@" on a day without a line: its own start and zeros
        "D00010|5|04|E01|C01|D10|A|1900|2000||1|0|0|0|0|4|0|0|0",
    }));
    // Dated by the clock, whatever the working date says.
    EXPECT_EQ(stored("DAYIN", {u"tradeno"_qs, u"tradedate"_qs, u"nosum"_qs, u"importfile"_qs}),
              (QStringList{"D00001||0|", "D00002||0|", "D00010|20260610|0|"}));
    // The application now names its document, which is what makes the next run ask first.
    EXPECT_EQ(stored("OVERWORK", {u"srno"_qs, u"tradeno"_qs}), QStringList{"W00001|D00010"});

    // Again, after the question: a further document, the first one left without those days' lines.
    messages.reset();
    // The answer has to be scripted before the run, because the question is put while the transfer
    // is under way.
    messages.script(core::kNo);
    EXPECT_EQ(run(shown(u"W00001"_qs)).outcome, TransferOutcome::Declined);
    EXPECT_EQ(messages.boxTexts(), QStringList{"本連續加班單已經結轉,確定再次結轉"});
    messages.script(core::kYes);
    // The number follows D00010 directly, so the declined run in between has used none.
    EXPECT_EQ(run(shown(u"W00001"_qs)).tradeno, "D00011");
    const QStringList again = dayLines();
    // Two untouched lines and five new ones. D00010's five lines were on the same days and had to
    // give way, yet its header stays in DAYIN, as the next check shows.
    EXPECT_EQ(again.size(), 7);
    // Index 2 is the first line after the two of D00001.
    EXPECT_TRUE(again[2].startsWith(u"D00011|1|01|")) << again[2].toStdString();
    EXPECT_EQ(stored("DAYIN", {u"tradeno"_qs}), (QStringList{"D00001", "D00002", "D00010", "D00011"}));
    EXPECT_EQ(stored("OVERWORK", {u"srno"_qs, u"tradeno"_qs}), QStringList{"W00001|D00011"});
}

TEST_P(OvertimeTransferTest, AnApplicationWithoutLinesStillGetsItsDocument)
{
    // No OVERITEM row carries this number, so the transfer has a header to write but no day to
    // clear.
    storeApplication(u"W00002"_qs, 1);
    EXPECT_EQ(run(shown(u"W00002"_qs)).outcome, TransferOutcome::Transferred);
    EXPECT_EQ(stored("DAYIN", {u"tradeno"_qs}), (QStringList{"D00001", "D00002", "D00010"}));
    EXPECT_EQ(stored("OVERWORK", {u"srno"_qs, u"tradeno"_qs}), (QStringList{"W00001|", "W00002|D00010"}));
    // The six lines stored by the constructor are still there.
    EXPECT_EQ(dayLines().size(), 6);
}

TEST_P(OvertimeTransferTest, TheGuardsRefuseInTheirOrderAndChangeNothing)
{
    // A longmark of 0 makes this an application that isn't continuous overtime.
    storeApplication(u"W00003"_qs, 0);
    const QStringList before = dayLines();
    // Each case puts right one more condition than the case before and leaves the later ones
    // failing. The first fails all four guards and the second the last three, so the message
    // received proves which guard speaks first.
    const struct {
        const char* name;
        const char* srno;
        bool browsing, mayTransfer, serial;
        const char* said;
    } cases[] = {
        {"not browsing, before all else", "W00003", false, false, false, "本功能須於查詢狀態(已存檔)下方能執行!"},
        {"not continuous overtime", "W00003", true, false, false, "本單非連續加班單,請確認!"},
        {"no right to transfer", "W00001", true, false, false, "無結轉權限,請洽系統權限管理員"},
        {"typed attendance numbers", "W00001", true, true, false, "出勤記錄管理系統之出勤序號請設定為流水號"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are compared as a whole list, so those of the case before have to go.
        messages.reset();
        options.browsing = c.browsing;
        options.mayTransfer = c.mayTransfer;
        options.serialBatches = c.serial;
        EXPECT_EQ(run(shown(QString::fromLatin1(c.srno))).outcome, TransferOutcome::Refused);
        EXPECT_EQ(messages.boxTexts(), QStringList{QString::fromUtf8(c.said)});
        // Stops here if there is no box, since the next line reads the first one.
        ASSERT_EQ(messages.boxes().size(), 1);
        EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    }
    EXPECT_EQ(dayLines(), before);
    // The counter hasn't moved: a number is drawn only after the guards have passed.
    EXPECT_EQ(stored("SEQNO1", {u"dayseqno"_qs}), QStringList{"D00009"});
}

TEST_P(OvertimeTransferTest, AFailureAtTheLastWriteLeavesEveryTableAsItWas)
{
    // The trigger refuses any update of OVERWORK, which is where the new document's number is
    // written to the application. Inserts still pass, so the application stored by the constructor
    // isn't affected. SQLite can raise the error in the trigger itself, whereas PostgreSQL needs a
    // trigger function.
    if (!data.postgres()) {
        exec(u"CREATE TRIGGER VK.refuse_number BEFORE UPDATE ON OVERWORK BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    } else {
        exec(u"CREATE FUNCTION vk.refuse_number() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN RAISE EXCEPTION 'refused'; END$$"_qs);
        exec(u"CREATE TRIGGER refuse_number BEFORE UPDATE ON vk.overwork FOR EACH ROW EXECUTE FUNCTION vk.refuse_number()"_qs);
    }
    const QStringList before = dayLines();
    const TransferResult result = run(shown(u"W00001"_qs));
    EXPECT_EQ(result.outcome, TransferOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重存!"});
    // By the time of the refused update the old lines had been replaced, so equal lists mean that
    // deletions and insertions were both rolled back.
    EXPECT_EQ(dayLines(), before);
    EXPECT_EQ(stored("DAYIN", {u"tradeno"_qs}), (QStringList{"D00001", "D00002"}));
    EXPECT_EQ(stored("OVERWORK", {u"srno"_qs, u"tradeno"_qs}), QStringList{"W00001|"});
    // The number is used up.
    EXPECT_EQ(stored("SEQNO1", {u"dayseqno"_qs}), QStringList{"D00010"});
}

DERURIRO_ON_EVERY_ENGINE(OvertimeTransferTest);

} // namespace
} // namespace deruriro::approvals::testing
