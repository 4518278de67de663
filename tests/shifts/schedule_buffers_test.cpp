// The schedule document's save on its own views: the buffers prepared and checked, stored rows kept
// by their ids, and a refused save leaving the buffers prepared and nothing stored.
#include "shifts/schedule_buffers.h"

#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "punches/store_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::shifts {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

// The texts of messages that are every one an information box.
QStringList informationTexts(const QList<core::Message>& messages)
{
    QStringList texts;
    for (const core::Message& m : messages) {
        // An EXPECT does not stop the loop, so a message of another kind fails the test and its
        // text is still returned for the comparison.
        EXPECT_EQ(m.kind, core::MessageKind::Information) << m.text.toStdString();
        texts << m.text;
    }
    return texts;
}

// Each test starts from document S00001 with two stored lines, whose ids in pkno are 1 and 3. The
// highest id given so far, 3, is in the header's imaxno.
class ScheduleSaveTest : public punches::testing::StoreTest {
protected:
    ScheduleSaveTest()
    {
        // A is the only shift, and E01 and E02 are the only employees. Any other code in a test
        // counts as missing.
        put("RZ", "WITEM", {"worktype"}, {{C("A")}});
        put("RZ", "SALES", {"salesno", "deptno"}, {{C("E01"), C("D10")}, {C("E02"), C("D20")}});
        put("VK", "SETTIME", {"tradeno", "datadate", "imaxno"}, {{C("S00001"), D(QDate(2024, 2, 5)), I(3)}});
        // Id 2 is left out on purpose of the numbering: the next id has to be 4, from imaxno, and
        // not 3, from the number of rows. The line of S00002 is there to clash with E02 on the
        // 6th.
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "pkno"},
            {{C("S00001"), N(1), C("E01"), C("A"), D(QDate(2024, 2, 5)), I(1)},
             {C("S00001"), N(2), C("E02"), C("A"), D(QDate(2024, 2, 5)), I(3)},
             {C("S00002"), N(1), C("E02"), C("A"), D(QDate(2024, 2, 6)), I(1)}});
        header = open("SETTIME_V", db::Buffering::Row);
        lines = open("STITEM_V", db::Buffering::Table);
    }
    db::RowSet* open(const char* view, db::Buffering b)
    {
        auto r = session.open(view, b);
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    // The document number is read from the header's current row, so a test has to place the
    // header, and for a new document set its tradeno, before calling this.
    PreparedSave prepare(const QDate& date, bool oneDay)
    {
        auto r = prepareScheduleSave(*db, *header, *lines, header->value("tradeno").toText(), date, oneDay,
                                     core::DateFormat::TaiwanYear);
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    // The row id comes first in each text, so a row that was deleted and inserted again can be
    // told from one updated in place.
    QStringList stored()
    {
        QStringList out;
        for (const QStringList& r : rows("SELECT _rid, line_no, salesno, datadate, pkno FROM VK.STITEM "
                                         "WHERE tradeno = 'S00001' ORDER BY line_no"))
            out << r.join(u'|');
        return out;
    }
    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
};

TEST_P(ScheduleSaveTest, EditedRowsKeepTheirStoredRowsAndNewOnesGetTheNextIds)
{
    ScheduleDraft draft = readDraft(*header, *lines);
    ASSERT_EQ(draft.rows.size(), 2u);
    insertRow(draft, 0);                 // id 4, between the two
    // The inserted row needs a known employee and shift, or the code checks would stop the save.
    draft.rows[1].salesno = "E02";
    draft.rows[1].worktype = "A";
    draft.rows.push_back(ScheduleRow{}); // added by moving past the last row: line 0, dropped
    draft.rows.back().salesno = "E01";
    // The draft is a separate value. Until it is applied, the buffers that prepare and the save
    // work on still hold the old rows.
    require(applyDraft(*header, *lines, draft));

    // With the one-day flag set, the date given goes onto all the lines: both stored rows move
    // from the 5th to the 6th.
    const PreparedSave prepared = prepare(QDate(2024, 2, 6), true);
    // E02 on the 6th is stored in S00002: said, and saved all the same.
    EXPECT_EQ(informationTexts(prepared.notes), QStringList{"當月份已匯入過，請確認"});
    EXPECT_FALSE(prepared.stopsSave);
    ASSERT_TRUE(db::Document::withLines(*header, {lines}).save().committed());
    EXPECT_EQ(stored(), QStringList({"1|1.0|E01|20240206|1", "4|2.0|E02|20240206|4", "2|3.0|E02|20240206|3"}));
    // One id was given out, so imaxno goes from 3 to 4. The dropped row used none.
    EXPECT_EQ(rows("SELECT imaxno FROM VK.SETTIME WHERE tradeno = 'S00001'").at(0).at(0), "4");
}

TEST_P(ScheduleSaveTest, MissingCodesStopTheSaveWithTheBuffersPreparedAndNothingStored)
{
    ScheduleDraft draft = readDraft(*header, *lines);
    // One wrong code in each row, an employee and a shift. Both are reported in one go, so the
    // check does not end at the first.
    draft.rows[0].salesno = "E99";
    draft.rows[1].worktype = "ZZ";
    require(applyDraft(*header, *lines, draft));
    const PreparedSave prepared = prepare({}, false);
    EXPECT_EQ(informationTexts(prepared.notes), QStringList({"員工編號E99,不存在請檢查", "班別代號ZZ,不存在請檢查"}));
    EXPECT_TRUE(prepared.stopsSave);
    EXPECT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(rowAt(*lines, 0).salesno, "E99"); // the buffers are kept
    // This reads the table and not the buffers, so the old employee and ids show that nothing was
    // written.
    EXPECT_EQ(stored(), QStringList({"1|1.0|E01|20240205|1", "2|2.0|E02|20240205|3"}));
}

TEST_P(ScheduleSaveTest, AHeaderAloneSavesWithoutChecks)
{
    header->appendRow();
    require(header->setValue("tradeno", C("S00009")));
    // Read again once the header has its new number, so the lines of S00001 are gone from the
    // buffer and the save has no rows to check.
    require(lines->requery());
    EXPECT_EQ(lines->rowCount(), 0);
    const PreparedSave prepared = prepare({}, true);
    EXPECT_TRUE(prepared.notes.isEmpty());
    EXPECT_FALSE(prepared.stopsSave);
    ASSERT_TRUE(db::Document::withLines(*header, {lines}).save().committed());
    // S00001 from the fixture and the new S00009.
    EXPECT_EQ(count("VK.SETTIME"), 2);
}

// GoogleTest runs TEST_P bodies only for the parameters a suite is instantiated with, so the tests
// above depend on this line.
DERURIRO_ON_EVERY_ENGINE(ScheduleSaveTest);

} // namespace
} // namespace deruriro::shifts
