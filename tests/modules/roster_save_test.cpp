// The roster's save on both engines: what a save without changes, with changes, with employees
// removed and with every cell empty stores; its refusals; a change made elsewhere since the load; a
// failed write; and that the number is never one a stored document already has.
#include "core/scripted_messages.h"
#include "modules/roster_fixture.h"
#include "modules/roster_save.h"
#include "punches/attendance_store.h"
#include "shifts/shift_lookup.h"

namespace deruriro::modules::testing {
namespace {

class RosterSaveTest : public RosterFixture {
protected:
    RosterSaveTest()
    {
        // S2 also holds a row of October (its pkno 7), which the November roster never loads.
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "pkno"},
            {{C("S2"), N(3), C("C3"), C("N"), D(QDate(2026, 10, 2)), I(7)}});
        put("VK", "SETTIME", {"tradeno", "datadate", "imaxno"},
            {{C("S0"), D(QDate(2026, 10, 1)), I(1)}, {C("S1"), D(nov(1)), I(2)}, {C("S2"), D(nov(1)), I(7)}});
        settings.bringMarksToForm();
        settings.setMark(u"1", 253, 1, u"0");
        settings.setMark(u"1", 254, 1, u"S");
    }
    RosterSaveResult save(const Roster& roster) { return saveRoster(*db, messages, settings, roster, QDate(2027, 1, 5)); }
    // The stored rows of a document in line order: "line pkno employee day shift".
    QStringList document(const char* tradeno)
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT line_no, pkno, salesno, datadate, worktype, deptno FROM VK.STITEM "
                                         "WHERE tradeno = '%1' ORDER BY line_no"_qs.arg(QLatin1String(tradeno))))
            out << u"%1 %2 %3 %4 %5 %6"_qs.arg(int(r[0].toDouble())).arg(r[1], r[2], r[3], r[4], r[5]);
        return out;
    }
    QStringList headers()
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT tradeno, datadate, imaxno FROM VK.SETTIME ORDER BY tradeno"_qs))
            out << r.join(u' ');
        return out;
    }

    core::Settings settings;
    core::ScriptedMessages messages;
};

TEST_P(RosterSaveTest, ASaveReplacesTheLoadedRowsByOneNewDocument)
{
    auto roster = loaded();
    const RosterSaveResult saved = save(*roster);
    ASSERT_EQ(saved.outcome, RosterSaveOutcome::Saved) << saved.message.text.toStdString();
    EXPECT_EQ(saved.number, u"S00001"_qs);
    // By employee, then date, each keeping its date and taking the employee's present department.
    EXPECT_EQ(document("S00001"), (QStringList{u"1 1 1 20261102 N D10"_qs, u"2 2 A1 20261102 N D10"_qs,
                                               u"3 3 A1 20261102 M D10"_qs, u"4 4 A1 20261103 ABCD D10"_qs}));
    // S1 held only loaded rows; S2 keeps its October row, numbered from 1 with its pkno.
    EXPECT_EQ(headers(), (QStringList{u"S0 20261001 1"_qs, u"S00001 20270105 4"_qs, u"S2 20261101 7"_qs}));
    EXPECT_EQ(document("S2"), QStringList{u"1 7 C3 20261002 N "_qs});
    EXPECT_EQ(document(""), QStringList{u"1 0 1 20261109 M D10"_qs}); // a row without a document is not loaded

    // The stored schedule answers the roster's shifts, to the lookups and to a new load alike.
    punches::AttendanceStore store(*db);
    const shifts::ShiftCalendar calendar(store.shifts(), store.scheduleRows(), store.restDates(), {});
    for (auto [salesno, day, shift] : {std::tuple{"A1", 3, "ABCD"}, std::tuple{"1", 2, "N"}}) {
        const shifts::ScheduleRow* row = calendar.scheduledRow(QString::fromLatin1(salesno), nov(day));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->worktype, QLatin1String(shift));
        EXPECT_EQ(row->tradeno, u"S00001"_qs);
    }
    auto again = loaded();
    EXPECT_EQ(again->cell(again->rowOf(u"A1"), 2), u"M**"_qs);
    EXPECT_EQ(again->snapshot().size(), 4u);
}

TEST_P(RosterSaveTest, EditsRemovedEmployeesAndEmptyCellsAreStoredAsTheRosterHoldsThem)
{
    auto roster = loaded();
    roster->removeEmployee(u"A1");
    roster->detail()[0].worktype = u"M"_qs;
    ASSERT_EQ(save(*roster).outcome, RosterSaveOutcome::Saved);
    EXPECT_EQ(document("S00001"), QStringList{u"1 1 1 20261102 M D10"_qs});
    EXPECT_EQ(count("VK.STITEM"), 4); // the new row, S2's October row, C3's S0 row and the row without a document

    auto empty = loaded();
    empty->detail().clear();
    ASSERT_EQ(save(*empty).outcome, RosterSaveOutcome::Saved);
    EXPECT_TRUE(document("S00002").isEmpty());
    EXPECT_TRUE(headers().contains(u"S00002 20270105 0"_qs));
    EXPECT_FALSE(headers().contains(u"S00001 20270105 1"_qs)); // emptied by this save
}

TEST_P(RosterSaveTest, RefusalsStoreNothing)
{
    const auto stored = [&] { return rows(u"SELECT tradeno, line_no, salesno, datadate FROM VK.STITEM ORDER BY 1, 2"_qs); };
    const auto before = stored();
    auto roster = loaded();
    for (const char* key : {"1", "A1", "B2"})
        roster->removeEmployee(QString::fromLatin1(key));
    EXPECT_EQ(save(*roster).message.text, u"明細內無資料可存檔"_qs);

    auto typed = loaded();
    settings.setMark(u"1", 253, 1, u"1");
    EXPECT_EQ(save(*typed).message.text, u"排班單號不可為自行輸入，請重新設定"_qs);
    EXPECT_EQ(stored(), before);
}

TEST_P(RosterSaveTest, AChangeMadeElsewhereSinceTheLoadStopsTheSave)
{
    for (const char* change : {"add", "edit"}) {
        SCOPED_TRACE(change);
        auto roster = loaded();
        if (QLatin1String(change) == u"add") {
            // Another workstation: a connection of its own on the same data.
            std::unique_ptr<db::Database> other = data.connect(300);
            for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
                require(other->attach(*def, other->storageLocation(data.folder(), def->name)));
            auto ins = other->prepareInsert(u"VK"_qs, u"STITEM"_qs, {u"tradeno"_qs, u"line_no"_qs, u"salesno"_qs,
                                                                     u"worktype"_qs, u"datadate"_qs});
            require(ins ? db::Status() : db::Status(ins.error()));
            auto tx = other->begin();
            require(tx ? db::Status() : db::Status(tx.error()));
            const std::vector<db::Value> row{C("S9"), N(1), C("B2"), C("N"), D(nov(20))};
            require(ins->insert(*tx, row) ? db::Status() : db::Status(db::Error{}));
            require(tx->commit());
        } else {
            exec(u"UPDATE VK.STITEM SET worktype = 'M' WHERE tradeno = 'S1' AND salesno = '1'"_qs);
        }
        const auto before = rows(u"SELECT tradeno, line_no, salesno, worktype FROM VK.STITEM ORDER BY 1, 2, 3"_qs);
        const RosterSaveResult refused = save(*roster);
        EXPECT_EQ(refused.outcome, RosterSaveOutcome::ScheduleChanged);
        EXPECT_EQ(rows(u"SELECT tradeno, line_no, salesno, worktype FROM VK.STITEM ORDER BY 1, 2, 3"_qs), before);
    }
}

TEST_P(RosterSaveTest, AFailedWriteLeavesEverythingButTheCounter)
{
    auto roster = loaded();
    const auto before = rows(u"SELECT tradeno, line_no, salesno FROM VK.STITEM ORDER BY 1, 2, 3"_qs);
    refuseInserts(u"VK.SETTIME"_qs, u"1 = 1"_qs);
    const RosterSaveResult failed = save(*roster);
    EXPECT_EQ(failed.outcome, RosterSaveOutcome::Failed);
    EXPECT_EQ(failed.message.text, u"存檔失敗，請重存"_qs);
    EXPECT_EQ(rows(u"SELECT tradeno, line_no, salesno FROM VK.STITEM ORDER BY 1, 2, 3"_qs), before);
    EXPECT_EQ(roster->detail().size(), 4u);
    allowInserts(u"VK.SETTIME"_qs);
    EXPECT_EQ(save(*roster).number, u"S00002"_qs); // the first number stays used
}

TEST_P(RosterSaveTest, TheNumberIsNeverOneAStoredDocumentHas)
{
    put("VK", "SETTIME", {"tradeno", "datadate"}, {{C("S00005"), D(nov(1))}});
    auto roster = loaded();
    EXPECT_EQ(save(*roster).number, u"S00006"_qs);
}

DERURIRO_ON_EVERY_ENGINE(RosterSaveTest);

} // namespace
} // namespace deruriro::modules::testing
