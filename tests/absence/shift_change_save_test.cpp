// The shift change document's save and delete over a small schedule, on both engines: which
// schedule row each line changes, what a save and a delete put back, and that a failed write
// leaves the document and the schedule as they were.
#include "absence/shift_change_lines.h"
#include "absence/shift_change_save.h"
#include "platform/db/data_session.h"
#include "punches/store_fixture.h"

#include <QDate>

namespace deruriro::absence::testing {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

// Day 0 gives a null date, which stands for a line whose date has not been entered yet.
QDate nov(int d) { return d == 0 ? QDate() : QDate(2026, 11, d); }

// Initialisers are positional: line number, employee, day of November 2026, old shift, new shift.
// {1, "E1", 3, "N", "D"} therefore moves E1's 3rd from N to D. The old shift is stored in
// oworktype and is what a later delete or edit puts back; the new one goes to worktype.
struct Line {
    double lineNo;
    const char* salesno;
    int day;
    const char* oldShift;
    const char* newShift;
};

// Schedule rows in stored order: E1's 4 November first (the row single-shift mode would take), then
// two rows of E1's 3rd (the earlier one is the day's row), then E2's 3rd. E1 has no row on the 5th.
class ShiftChangeSave : public punches::testing::StoreTest {
protected:
    // The schedule's shifts start as "N N M N", and the expected strings below are read against
    // that order. E1 has the default shift A and E2 an empty one, which the fill test at the end
    // relies on.
    ShiftChangeSave()
    {
        put("RZ", "SALES", {"salesno", "salesname", "worktype"}, {{C("E1"), C(u"王小明"_qs), C("A")}, {C("E2"), C(u"李四"_qs), C("")}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "sttime2", "restmark"},
            {{C("S1"), N(1), C("E1"), C("N"), D(nov(4)), C("0800"), I(0)},
             {C("S1"), N(2), C("E1"), C("N"), D(nov(3)), C("0800"), I(1)},
             {C("S2"), N(1), C("E1"), C("M"), D(nov(3)), C(""), I(0)},
             {C("S1"), N(3), C("E2"), C("N"), D(nov(3)), C(""), I(0)}});
        header = &opened(u"DITRAN_V"_qs, db::Buffering::Row);
        lines = &opened(u"DIITEM_V"_qs, db::Buffering::Table);
    }
    // The status is checked before the result is dereferenced, so a view that fails to open stops
    // the test here. The reference is kept for the whole test, long after the local result is
    // gone.
    db::RowSet& opened(const QString& view, db::Buffering buffering)
    {
        auto r = session.open(view, buffering);
        require(r ? db::Status() : db::Status(r.error()));
        return **r;
    }
    // Values are taken as given, including number 0, an empty employee or a null date, so a test
    // can enter lines that the save has to drop. The document number is not set here.
    void addLines(const std::vector<Line>& add)
    {
        for (const Line& l : add) {
            lines->appendRow();
            require(lines->setValue("line_no", N(l.lineNo)));
            require(lines->setValue("salesno", C(l.salesno)));
            require(lines->setValue("datadate", D(nov(l.day))));
            require(lines->setValue("oworktype", C(l.oldShift)));
            require(lines->setValue("worktype", C(l.newShift)));
        }
    }
    // The header gets its number before the lines are requeried, and only then are the new lines
    // appended, so the buffer does not still hold those of a document shown earlier.
    db::SaveOutcome saveNew(const char* dino, const std::vector<Line>& add, int approved = 0)
    {
        header->appendRow();
        require(header->setValue("dino", C(dino)));
        require(header->setValue("chkmark", N(approved)));
        require(lines->requery());
        addLines(add);
        return save(dino, true);
    }
    // Preparing comes first because the save works on the same line buffer. Tests that edit a
    // shown document pass adding as false; saveNew passes true.
    db::SaveOutcome save(const char* dino, bool adding)
    {
        prepareShiftChangeLines(*lines, dino);
        return saveShiftChange({session, *header, *lines}, dino, adding);
    }
    // The header must stand on the document before the lines are requeried. ASSERT_TRUE needs a
    // function returning void, and on failure it leaves only this helper, not the calling test.
    void show(const char* dino)
    {
        require(header->requery());
        ASSERT_TRUE(header->seek({C(dino)}));
        require(lines->requery());
    }
    // The shifts of the schedule rows, in stored order, and the fields the screen never writes.
    QString schedule() { return column("SELECT worktype FROM VK.STITEM ORDER BY _rid"); }
    QString untouched() { return column("SELECT sttime2 || '/' || restmark FROM VK.STITEM ORDER BY _rid"); }
    // Lines come in stored order, not by line number, as in "D00001:2:E1:D D00001:1:E2:E". Passing
    // the number through a double makes "1" and "1.0" print alike.
    QString storedLines()
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT dino, line_no, salesno, worktype FROM VK.DIITEM ORDER BY _rid"_qs))
            out << QStringList{r.at(0), QString::number(r.at(1).toDouble()), r.at(2), r.at(3)}.join(u':');
        return out.join(u' ');
    }
    QString column(const char* sql)
    {
        QStringList out;
        for (const QStringList& r : rows(QLatin1String(sql)))
            out << r.at(0);
        return out.join(u' ');
    }
    // Matches on the values now in the buffer, so a line whose date was just changed is found
    // under its new day. The first match wins, and a missing line throws rather than returning a
    // position that goTo could misuse.
    int position(const char* salesno, int day)
    {
        for (int p = 0; p < lines->rowCount(); ++p)
            if (lines->valueAt(p, lines->fieldIndex("salesno")).toText() == QLatin1String(salesno)
                && lines->valueAt(p, lines->fieldIndex("datadate")).toDate() == nov(day))
                return p;
        throw std::runtime_error("no such line");
    }

    // Member initialisers run before the constructor's body, so the session already exists when
    // the body opens the two views through it.
    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
};

TEST_P(ShiftChangeSave, ANewDocumentWritesEachLinesDayAndItsDeletePutsTheOldShiftsBack)
{
    const struct {
        const char* name;
        std::vector<Line> lines;
        int approved;
        const char* saved; // the schedule's shifts after the save
    } cases[] = {
        {"a day without a row", {{1, "E1", 5, "N", "D"}}, 0, "N N M N"},
        {"of two rows of a day only the first", {{1, "E1", 3, "N", "D"}}, 0, "N D M N"},
        {"not the row of another date", {{1, "E2", 3, "N", "D"}}, 0, "N N M D"},
        {"two lines of one day: the later wins", {{1, "E1", 4, "N", "D"}, {2, "E1", 4, "N", "E"}}, 0, "E N M N"},
        {"line order, not entry order", {{2, "E1", 4, "N", "D"}, {1, "E1", 4, "N", "E"}}, 0, "D N M N"},
        {"approved alike", {{1, "E1", 3, "N", "D"}}, 1, "N D M N"},
    };
    // Every case reuses D00001 and expects the starting schedule, so each depends on the delete of
    // the one before. The ASSERT checks end the whole test when a save or delete fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const db::SaveOutcome saved = saveNew("D00001", c.lines, c.approved);
        ASSERT_TRUE(saved.committed()) << saved.failureCode.toStdString();
        EXPECT_EQ(schedule(), QLatin1String(c.saved));
        EXPECT_EQ(untouched(), u"0800/0 0800/1 /0 /0"_qs);
        show("D00001");
        const db::SaveOutcome deleted = deleteShiftChange({session, *header, *lines});
        ASSERT_TRUE(deleted.committed());
        EXPECT_TRUE(deleted.passedLastRow);
        EXPECT_EQ(schedule(), u"N N M N"_qs);
        EXPECT_EQ(count("VK.DITRAN") + count("VK.DIITEM"), 0);
    }
}

// The lines numbered 0 and without an employee both carry X, which must not reach the schedule.
// The remaining numbers 3 and 1 become 2 and 1: their relative order is kept and the gap closes.
TEST_P(ShiftChangeSave, LinesNumberedZeroOrWithoutEmployeeGoAndTheRestAreNumberedFromOne)
{
    ASSERT_TRUE(saveNew("D00001", {{3, "E1", 4, "N", "D"}, {0, "E2", 3, "N", "X"}, {2, "", 3, "N", "X"}, {1, "E2", 3, "N", "E"}})
                    .committed());
    EXPECT_EQ(storedLines(), u"D00001:2:E1:D D00001:1:E2:E"_qs);
    EXPECT_EQ(schedule(), u"D N M E"_qs);
}

// Restoring has to go by the stored lines, not the edited ones: "D E M F" first returns to "N N M
// N", including the row of the deleted E2 line. Writing the shown lines then puts D on E1's 3rd,
// while E finds no row on the 5th, giving "N D M N".
TEST_P(ShiftChangeSave, AnEditPutsBackWhatTheStoredLinesChangedThenWritesTheLinesShown)
{
    ASSERT_TRUE(saveNew("D00001", {{1, "E1", 4, "N", "D"}, {2, "E1", 3, "N", "E"}, {3, "E2", 3, "N", "F"}}).committed());
    ASSERT_EQ(schedule(), u"D E M F"_qs);
    show("D00001");
    // E2's line goes; E1's line of the 3rd moves to the 5th (no row) and that of the 4th to the 3rd,
    // keeping its old shift.
    lines->goTo(position("E2", 3));
    require(lines->deleteRow());
    // The line of the 3rd has to move away before that of the 4th takes its day; otherwise two
    // lines would match E1's 3rd and position could return the wrong one.
    lines->goTo(position("E1", 3));
    require(lines->setValue("datadate", D(nov(5))));
    lines->goTo(position("E1", 4));
    require(lines->setValue("datadate", D(nov(3))));
    ASSERT_TRUE(save("D00001", false).committed());
    EXPECT_EQ(schedule(), u"N D M N"_qs);
    EXPECT_EQ(storedLines(), u"D00001:1:E1:D D00001:2:E1:E"_qs);
}

// An empty old shift means there is nothing to restore, not that the row should be blanked.
// Removing E1's line leaves D on the 4th, and the final delete restores only E2's N.
TEST_P(ShiftChangeSave, AnEmptyOldShiftLeavesItsRowAsItIs)
{
    ASSERT_TRUE(saveNew("D00001", {{1, "E1", 4, "", "D"}, {2, "E2", 3, "N", "E"}}).committed());
    show("D00001");
    lines->goTo(position("E1", 4));
    require(lines->deleteRow());
    ASSERT_TRUE(save("D00001", false).committed());
    EXPECT_EQ(schedule(), u"D N M E"_qs) << "the removed line had no old shift to give back";
    show("D00001");
    ASSERT_TRUE(deleteShiftChange({session, *header, *lines}).committed());
    EXPECT_EQ(schedule(), u"D N M N"_qs);
}

TEST_P(ShiftChangeSave, AFailedScheduleWriteLeavesTheDocumentAndTheScheduleAsTheyWere)
{
    ASSERT_TRUE(saveNew("D00001", {{1, "E1", 4, "N", "D"}}).committed());
    refuseUpdates(u"VK.STITEM"_qs, u"NEW.worktype = 'Z'"_qs);

    // A new document: nothing of it is stored, the buffers are reverted.
    db::SaveOutcome out = saveNew("D00002", {{1, "E2", 3, "N", "E"}, {2, "E1", 3, "N", "Z"}});
    EXPECT_FALSE(out.committed());
    EXPECT_EQ(out.failureCode, u"11011111111"_qs);
    EXPECT_EQ(schedule(), u"D N M N"_qs);
    EXPECT_EQ(storedLines(), u"D00001:1:E1:D"_qs);
    EXPECT_EQ(header->value("dino").toText(), u"D00001"_qs) << "the header goes to its last row";
    EXPECT_EQ(lines->rowCount(), 1);

    // An edit whose restore of the 4th would succeed but whose write of the 3rd is refused.
    show("D00001");
    // Had the edit gone through, the 4th would return to N and the 3rd become Z. The refused Z
    // must also undo that restore, so the 4th still reads D.
    lines->goTo(0);
    require(lines->setValue("datadate", D(nov(3))));
    require(lines->setValue("worktype", C("Z")));
    EXPECT_FALSE(save("D00001", false).committed());
    EXPECT_EQ(schedule(), u"D N M N"_qs);
    EXPECT_EQ(storedLines(), u"D00001:1:E1:D"_qs);

    // A delete whose restore is refused keeps the document and the new shift.
    allowUpdates(u"VK.STITEM"_qs);
    // The delete has to put N back on E1's 4th, so refusing N hits its restore step. The earlier
    // refusal of Z is lifted first, leaving this as the only one in force.
    refuseUpdates(u"VK.STITEM"_qs, u"NEW.worktype = 'N'"_qs);
    show("D00001");
    const db::SaveOutcome deleted = deleteShiftChange({session, *header, *lines});
    EXPECT_FALSE(deleted.committed());
    EXPECT_EQ(schedule(), u"D N M N"_qs);
    EXPECT_EQ(storedLines(), u"D00001:1:E1:D"_qs);
    EXPECT_EQ(count("VK.DITRAN"), 1);
}

// One line is taken through the entry steps by hand, without any save. It stays the current row
// throughout, so setValue and position 0 address the same line.
TEST_P(ShiftChangeSave, TheOldShiftIsFilledFromTheDefaultShiftThenFromTheScheduleNeverOverASetOne)
{
    header->appendRow();
    require(lines->requery());
    ShiftChangeLines cells(*db, *lines);
    const auto oldShift = [&] { return lines->valueAt(0, lines->fieldIndex("oworktype")).toText(); };
    addLines({{0, "E1", 0, "", ""}});
    // The line was entered with number 0, and this step turns it into 1.
    cells.lineNumberEntered(0);
    EXPECT_EQ(lines->valueAt(0, lines->fieldIndex("line_no")).toNumber(), 1);
    cells.employeeLeft(0);
    EXPECT_EQ(oldShift(), u"A"_qs) << "the default shift first";
    require(lines->setValue("oworktype", C("")));
    // The old shift was cleared and employeeLeft is not called again, so from here a value can
    // come only from the schedule. Without a date there is no day to look up.
    cells.scheduleStep(0);
    EXPECT_EQ(oldShift(), u""_qs) << "no date yet";
    cells.dateEntered(0, nov(3));
    cells.scheduleStep(0);
    EXPECT_EQ(oldShift(), u"N"_qs) << "the first row of the day";
    require(lines->setValue("datadate", D(nov(4))));
    // E2 has neither a default shift nor a row on the 4th, so the N that remains can only be the
    // value already set. Once it is cleared, the same two steps find nothing.
    require(lines->setValue("salesno", C("E2")));
    cells.employeeLeft(0);
    cells.scheduleStep(0);
    EXPECT_EQ(oldShift(), u"N"_qs) << "a set old shift stays";
    require(lines->setValue("oworktype", C("")));
    cells.employeeLeft(0);
    cells.scheduleStep(0);
    EXPECT_EQ(oldShift(), u""_qs) << "E2 has no default shift and no row on the 4th";
}

// Each test above runs once per engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, ShiftChangeSave, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::absence::testing
