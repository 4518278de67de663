// The approval chain over stored documents of each kind: which documents a load puts in the work
// list and with which address, what a sign-off writes on the header (and the overtime lines), the
// messages of both, and what happens when another workstation signs meanwhile or the save fails.
#include "approvals_fixture.h"

#include "approvals/approval_chain.h"

namespace deruriro::approvals::testing {
namespace {

// Stores approval documents in a test database, loads the ones waiting for an approver into a work
// list, ticks rows, signs off and reads the tables back. The tests share the fixture's connection,
// recorded messages, mail transport and options. A sign-off acts on ticked rows, so a test that
// expects a signature ticks the list after loading it. A table of cases covers the route rules for
// every kind; the other tests cover order, outcomes, two workstations and a save that fails
// halfway.
class ApprovalChainTest : public ApprovalTest {};

// One document, one load and at most one sign-off. The first filled but unsigned slot decides who
// may act, and the first blank slot ends the route: with A, B, blank, C and A's signature present,
// B is asked next and B's signature approves the document. Where loads is false no sign-off runs,
// so the expected dates equal the ones stored before.
struct ChainCase {
    const char* name;
    std::array<const char*, kSlots> route;
    std::array<int, kSlots> signedBefore; // days; 0 unsigned
    const char* loader;
    bool loads;
    const char* email;  // the list's address for the next approver
    const char* signer; // the approver field at the sign-off; nullptr: unchanged
    int signDay;        // 0: the date field cleared
    std::array<int, kSlots> datesAfter;
    bool approvedAfter;
    const char* finalAfter;
};

// The sign-off date of every case is day 9 unless the case clears it.
const ChainCase kChainCases[] = {
    {"A, B, blank, C: A's signature leaves it waiting for B", {"A", "B", "", "C", ""}, {}, "A", true,
     "b@example.com", nullptr, 9, {9, 0, 0, 0, 0}, false, ""},
    {"A, B, blank, C: B's signature approves it, no address", {"A", "B", "", "C", ""}, {1}, "B", true, "", nullptr, 9,
     {1, 9, 0, 0, 0}, true, "B"},
    {"A, B, blank, C: C is never asked", {"A", "B", "", "C", ""}, {1}, "C", false, "", nullptr, 9, {1}, false, ""},
    {"blank, A: never loads for A", {"", "A"}, {}, "A", false, "", nullptr, 9, {}, false, ""},
    {"A, B, A signed by A and B: no longer loads for A", {"A", "B", "A"}, {1, 2}, "A", false, "", nullptr, 9, {1, 2},
     false, ""},
    {"all five slots blank", {}, {}, "A", false, "", nullptr, 9, {}, false, ""},
    {"slot 5 always approves", {"A", "B", "C", "D", "E"}, {1, 2, 3, 4}, "E", true, "", nullptr, 9, {1, 2, 3, 4, 9},
     true, "E"},
    {"A in slots 2 and 4 with slot 1 signed: his slot 2", {"B", "A", "C", "A"}, {1}, "A", true, "c@example.com",
     nullptr, 9, {1, 9, 0, 0, 0}, false, ""},
    {"A in slots 2 and 4 after his slot 2: slot 4 never reached through him", {"B", "A", "C", "A"}, {1, 2, 3}, "A",
     false, "", nullptr, 9, {1, 2, 3}, false, ""},
    {"next approver missing from SALES", {"A", "Z"}, {}, "A", true, "", nullptr, 9, {9}, false, ""},
    {"next approver without an address", {"A", "X"}, {}, "A", true, "", nullptr, 9, {9}, false, ""},
    {"numbers compared without surrounding blanks", {" A", "B"}, {}, "A ", true, "b@example.com", nullptr, 9, {9},
     false, ""},
    {"a blank sign-off date is refused", {"A", "B"}, {}, "A", true, "b@example.com", nullptr, 0, {}, false, ""},
    {"a blank date at the last slot approves nothing", {"A"}, {}, "A", true, "", nullptr, 0, {}, false, ""},
    {"approver changed to B after a load for A: A's slot is unsigned", {"A", "B"}, {}, "A", true, "b@example.com",
     "B", 9, {}, false, ""},
    {"approver changed to C, who is not on the route", {"A", "B"}, {}, "A", true, "b@example.com", "C", 9, {}, false,
     ""},
    {"approver field cleared after the load", {"A"}, {}, "A", true, "", "", 9, {}, false, ""},
};

// The cases of all kinds run in one test body, so a failed ASSERT also skips the cases and kinds
// after it; the trace names the one that stopped.
TEST_P(ApprovalChainTest, EachKindLoadsAndSignsAlongItsRoute)
{
    for (const DocumentKind which : kKinds) {
        const KindDescriptor& kind = kindOf(which);
        for (const ChainCase& c : kChainCases) {
            SCOPED_TRACE(kind.header.toStdString() + ": " + c.name);
            // Every case stores its document as D0001, so the header and lines of the case before
            // have to go first.
            exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, kind.header));
            exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, u"OVERITEM"_qs));
            db::DataSession screen(*db);
            db::RowSet& list = workList(kind, screen); // opened empty, before the document is stored
            StoredDocument doc{u"D0001"_qs, {}, c.signedBefore};
            // Slots a case leaves out are null pointers, which fromUtf8 turns into null strings.
            // The route {"", "A"} therefore stores a blank slot, A and three more blank slots.
            for (int k = 0; k < kSlots; ++k)
                doc.route[size_t(k)] = QString::fromUtf8(c.route[size_t(k)]);
            store(kind, doc);
            if (!kind.stampedLines.isEmpty())
                storeLines(doc.number);
            messages.reset();

            loadWorkList(kind, services(), QString::fromUtf8(c.loader), list);
            ASSERT_EQ(list.rowCount(), c.loads ? 1 : 0);
            if (c.loads) {
                list.goTo(0);
                // The address belongs to the slot after the one to be signed: with B, A, C, A and
                // slot 1 signed, A signs slot 2 and the row shows C's address. It is empty when
                // the route ends there or the next approver has no address on file.
                EXPECT_EQ(list.value("email").toText(), QString::fromUtf8(c.email));
                tickAll(list);
                // A null signer repeats the loader, while an empty one is a cleared field and is
                // passed on as empty, so the choice depends on the pointer and not on the text.
                const QString signer = QString::fromUtf8(c.signer ? c.signer : c.loader);
                signOff(kind, services(), options, signer, day(c.signDay), list);
            }

            const HeaderState h = header(kind, doc.number);
            EXPECT_EQ(h.dates, c.datesAfter);
            EXPECT_EQ(h.approved, c.approvedAfter ? 1 : 0);
            EXPECT_EQ(h.finalApprover, QString::fromUtf8(c.finalAfter));
            EXPECT_EQ(h.approvalDate, c.approvedAfter ? 9 : 0);
            if (!kind.stampedLines.isEmpty()) {
                // A stamp reads as approval mark, two-digit day and approver: E approving on day 9
                // gives 1/09/E on both lines, and an unapproved document leaves them at 0//.
                const QString stamp = c.approvedAfter ? u"1/09/"_qs + QString::fromUtf8(c.signer ? c.signer : c.loader).trimmed()
                                                      : u"0//"_qs;
                EXPECT_EQ(lineStamps(doc.number), QStringList({stamp, stamp}));
            }
        }
    }
}

// D0002 and D0003 share day 2 and are ordered by number; D0001 follows with day 5. One list goes
// through all the loads of a kind, so each check depends on what the load before left in it.
TEST_P(ApprovalChainTest, TheLoadOrdersByDateAndNumberAndKeepsTheListWhenNothingWaits)
{
    for (const DocumentKind which : kKinds) {
        const KindDescriptor& kind = kindOf(which);
        SCOPED_TRACE(kind.header.toStdString());
        exec(u"DELETE FROM "_qs + db->qualifiedTable(u"VK"_qs, kind.header));
        db::DataSession screen(*db);
        db::RowSet& list = workList(kind, screen);
        store(kind, {u"D0003"_qs, {u"A"_qs}, {}, 2});
        store(kind, {u"D0002"_qs, {u"A"_qs}, {}, 2});
        store(kind, {u"D0001"_qs, {u"A"_qs}, {}, 5});
        // Day 1 is the earliest here, so this document would head the list if its approval did not
        // keep it out.
        store(kind, {u"D0004"_qs, {u"A"_qs}, {}, 1, u"E01"_qs, 1}); // approved: never loads
        messages.reset();

        EXPECT_EQ(loadWorkList(kind, services(), u"  "_qs, list), LoadOutcome::ApproverMissing);
        EXPECT_EQ(messages.boxTexts(), QStringList{u"核准人員未輸入"_qs});
        // A false answer ends the load with the list untouched, although three documents wait for
        // A.
        EXPECT_EQ(loadWorkList(kind, services(), u"A"_qs, list, [] { return false; }), LoadOutcome::Declined);
        EXPECT_EQ(list.rowCount(), 0);

        ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
        QStringList numbers;
        for (int p = 0; p < list.rowCount(); ++p)
            numbers << list.valueAt(p, list.fieldIndex(kind.key)).toText();
        EXPECT_EQ(numbers, QStringList({u"D0002"_qs, u"D0003"_qs, u"D0001"_qs}));
        EXPECT_EQ(list.position(), 0);

        messages.reset();
        bool asked = false;
        // The lambda notes that it was called and returns true. Agreeing to the replacement must
        // not empty the list by itself: with nothing waiting for B, the three rows loaded for A
        // stay.
        EXPECT_EQ(loadWorkList(kind, services(), u"B"_qs, list, [&] { return asked = true; }),
                  LoadOutcome::NothingWaits);
        EXPECT_TRUE(asked);
        EXPECT_EQ(messages.boxTexts(), QStringList{kindText(kind.nothingWaits)});
        EXPECT_EQ(list.rowCount(), 3);
    }
}

// Takes one list through an empty sign-off, one without ticks, one without a date and a save. The
// order matters, because the save uses the rows and ticks that the refusal for the missing date
// left in place.
TEST_P(ApprovalChainTest, TheSignOffSaysWhatBecameOfTheList)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Leave);
    db::RowSet& list = workList(kind);
    options.sendsNotices = true;

    signOff(kind, services(), options, u"A"_qs, day(9), list);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無需核準資料"_qs});

    store(kind, {u"D0001"_qs, {u"A"_qs, u"B"_qs}});
    store(kind, {u"D0002"_qs, {u"A"_qs, u"C"_qs}});
    ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
    messages.reset();
    // Without a tick nothing is signed, yet the list is emptied, so the unchanged documents must
    // be loaded again for the next step.
    EXPECT_EQ(signOff(kind, services(), options, u"A"_qs, day(9), list).outcome, SignOffOutcome::NothingTicked);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無需核準資料"_qs});
    EXPECT_EQ(list.rowCount(), 0);

    ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
    tickAll(list);
    messages.reset();
    EXPECT_EQ(signOff(kind, services(), options, u"A"_qs, QDate(), list).outcome, SignOffOutcome::DateMissing);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"核准日期未輸入"_qs});
    EXPECT_EQ(list.rowCount(), 2); // the list stays, ticks and all
    EXPECT_TRUE(transport.sent.empty());

    // Only the ticked row is signed.
    list.goTo(1);
    // The value goes into the current row, which is D0002 since documents of the same day are
    // ordered by number. D0001 still has its tick.
    require(list.setValue("chkmk", db::Value::integer(0)));
    messages.reset();
    const SignOffResult signedOne = signOff(kind, services(), options, u"A"_qs, day(9), list);
    EXPECT_EQ(signedOne.outcome, SignOffOutcome::Saved);
    EXPECT_EQ(signedOne.signedNumbers, std::vector<QString>{u"D0001"_qs});
    // Notices are on and D0001 goes on to B, so a box about the mail can follow; only the first
    // box is compared.
    EXPECT_EQ(messages.boxTexts().value(0), u"資料已更新完成"_qs);
    EXPECT_EQ(header(kind, u"D0001"_qs).dates[0], 9);
    EXPECT_EQ(header(kind, u"D0002"_qs).dates[0], 0);
    EXPECT_EQ(list.rowCount(), 0);
}

// Another workstation approves the document between this one's load and its sign-off.
TEST_P(ApprovalChainTest, ADocumentApprovedElsewhereIsLeftInOvertimeAndSignedAgainOtherwise)
{
    std::unique_ptr<db::Database> other = connectBuilt(data, false);
    for (const DocumentKind which : kKinds) {
        const KindDescriptor& kind = kindOf(which);
        SCOPED_TRACE(kind.header.toStdString());
        const QString number = u"M"_qs + kind.header.left(4);
        store(kind, {number, {u"A"_qs}});
        if (!kind.stampedLines.isEmpty())
            storeLines(number);

        db::DataSession here(*db);
        db::DataSession there(*other);
        db::RowSet& mine = workList(kind, here);
        db::RowSet& theirs = workList(kind, there);
        // Both lists are loaded before either sign-off, so both hold the document as unsigned. A
        // is the whole route, which makes either signature the final one.
        ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, mine), LoadOutcome::Loaded);
        ASSERT_EQ(loadWorkList(kind, {*other, messages, transport}, u"A"_qs, theirs), LoadOutcome::Loaded);
        tickAll(theirs);
        tickAll(mine);
        ASSERT_EQ(signOff(kind, {*other, messages, transport}, options, u"A"_qs, day(7), theirs).outcome,
                  SignOffOutcome::Saved);

        const SignOffResult result = signOff(kind, services(), options, u"A"_qs, day(9), mine);
        EXPECT_EQ(result.outcome, SignOffOutcome::Saved);
        const HeaderState h = header(kind, number, other.get());
        EXPECT_EQ(h.approved, 1);
        EXPECT_EQ(h.finalApprover, u"A"_qs);
        // The late sign-off reports Saved in both branches. With skipsApproved the approval
        // already stored wins and day 7 stays in the header and on the lines; without it the later
        // signature replaces the slot's date and the approval date with day 9.
        if (kind.skipsApproved) {
            EXPECT_TRUE(result.signedNumbers.empty());
            EXPECT_EQ(h.dates[0], 7);
            EXPECT_EQ(h.approvalDate, 7);
            EXPECT_EQ(lineStamps(number), QStringList({u"1/07/A"_qs, u"1/07/A"_qs}));
        } else {
            EXPECT_EQ(result.signedNumbers, std::vector<QString>{number});
            EXPECT_EQ(h.dates[0], 9);
            EXPECT_EQ(h.approvalDate, 9);
        }
    }
}

// Makes the stamping of overtime lines fail during the save. F0002 needs stamps and F0001 does
// not, which shows whether the two documents are saved together or not at all.
TEST_P(ApprovalChainTest, AFailedSaveKeepsEveryTableAsItWasAndSendsNoNotice)
{
    const KindDescriptor& kind = kindOf(DocumentKind::Overtime);
    store(kind, {u"F0001"_qs, {u"A"_qs, u"B"_qs}}); // signed, not final
    store(kind, {u"F0002"_qs, {u"A"_qs}});          // final: its lines are stamped
    storeLines(u"F0002"_qs);
    if (!data.postgres()) {
        // In SQLite, RAISE(ABORT) undoes only the refused statement and leaves the transaction
        // open, so header updates made earlier in it would survive unless the whole transaction is
        // rolled back.
        exec(u"CREATE TRIGGER VK.refuse_stamp BEFORE UPDATE ON OVERITEM BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    } else {
        exec(u"CREATE FUNCTION vk.refuse_stamp() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN RAISE EXCEPTION 'refused'; END$$"_qs);
        exec(u"CREATE TRIGGER refuse_stamp BEFORE UPDATE ON vk.overitem FOR EACH ROW EXECUTE FUNCTION vk.refuse_stamp()"_qs);
    }
    db::RowSet& list = workList(kind);
    ASSERT_EQ(loadWorkList(kind, services(), u"A"_qs, list), LoadOutcome::Loaded);
    ASSERT_EQ(list.rowCount(), 2);
    tickAll(list);
    // F0001 goes on to B and a server is set, so a successful save would have a notice to send.
    // The empty transport below is therefore due to the failure and not to missing settings.
    options.sendsNotices = true;
    options.mailServer.host = u"mail.example.com"_qs;
    messages.reset();

    const SignOffResult result = signOff(kind, services(), options, u"A"_qs, day(9), list);
    EXPECT_EQ(result.outcome, SignOffOutcome::Failed);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"存檔不成功,請重存!"_qs});
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(list.rowCount(), 0);
    // Nothing refuses F0001 by itself, as it has no lines to stamp; it must stay unsigned because
    // it was part of the same save as F0002.
    for (const char* number : {"F0001", "F0002"}) {
        const HeaderState h = header(kind, QString::fromLatin1(number));
        EXPECT_EQ(h.dates, (std::array<int, kSlots>{})) << number;
        EXPECT_EQ(h.approved, 0) << number;
    }
    EXPECT_EQ(lineStamps(u"F0002"_qs), QStringList({u"0//"_qs, u"0//"_qs}));
}

DERURIRO_ON_EVERY_ENGINE(ApprovalChainTest);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::approvals::testing
