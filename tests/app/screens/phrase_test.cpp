// The phrases from the menu of the sample company: numbers given as the "項次" cell is entered, a
// set number kept, twins and repeated numbers saved, a blank text dropped; then the phrase picker of
// the task groups' remark appends the phrase chosen, and an empty table gives nothing to pick.
#include "admin/screens/phrase_screen.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/text_inputs.h"
#include "personnel/screens/seek_windows.h"
#include "sample_program.h"
#include "shifts/screens/jobgp_screen.h"
#include "support/when_shown.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace deruriro::app {
namespace {

using deruriro::testing::whenShown;

// Drives two screens over the fixture's own copy of the sample company, so each test can empty
// RZ.PHRASE and fill it again with known rows. The first test edits the phrase table through the
// screen's row set and its grid, saves, then reads the table back with SQL. The second opens the
// task group screen and picks phrases into its remark from a pop-up window. Both reach their
// screen by triggering a menu item and looking it up among the open ones.
class PhraseTest : public testing::SampleProgram {
protected:
    admin::PhraseScreen* openPhrases()
    {
        menu->action(u"07.02"_qs)->trigger();
        // Null when the screen did not open or is of another type, so the caller checks it.
        return qobject_cast<admin::PhraseScreen*>(openScreens.find(u"phrase"_qs));
    }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        ASSERT_TRUE(stmt->run().ok());
    }
};

TEST_F(PhraseTest, NumbersAreGivenAsTheCellIsEnteredAndTheSaveKeepsTwins)
{
    exec(u"DELETE FROM RZ.PHRASE"_qs);
    exec(u"INSERT INTO RZ.PHRASE (phraseno, phrasename) VALUES ('00001', '請假'), ('00002', '加班')"_qs);
    admin::PhraseScreen* s = openPhrases();
    ASSERT_TRUE(s);
    s->editAction();
    db::RowSet& rows = s->actions().rows();
    // setValue() writes to the current row, so goTo() must come first.
    const auto put = [&rows](int position, const char* field, const char* value) {
        ASSERT_TRUE(rows.goTo(position));
        ASSERT_TRUE(rows.setValue(QLatin1StringView(field), db::Value::character(QString::fromUtf8(value))).ok());
    };
    for (int i = 2; i < 12; ++i) {
        rows.appendRow();
        put(i, "phrasename", i == 2 ? "加班" : "外出");
    }
    put(1, "phraseno", "00005");
    put(10, "phrasename", ""); // a number but no text: dropped
    framework::RowSetGrid* grid = s->lineGrid()->grid();
    grid->setFocus();
    // Column 1 is activated first so that column 0 is truly entered. The number follows the row's
    // position, not the highest number so far: row 11 gets 00012, and row 3, visited later, still
    // gets 00004.
    for (int row : {11, 1, 3}) {
        grid->activateCell(row, 1);
        QCoreApplication::processEvents();
        grid->activateCell(row, 0);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(rows.valueAt(11, rows.fieldIndex("phraseno")).toText(), "00012");
    EXPECT_EQ(rows.valueAt(1, rows.fieldIndex("phraseno")).toText(), "00005");
    EXPECT_EQ(rows.valueAt(3, rows.fieldIndex("phraseno")).toText(), "00004");
    put(2, "phraseno", "00004"); // a number another row has
    s->saveAction();
    EXPECT_EQ(messages.boxTexts().value(0), "存檔完畢!");
    // Twelve rows less the one with blank text. The local rows hides the fixture's query method,
    // hence this->.
    EXPECT_EQ(this->rows(u"SELECT count(*) FROM RZ.PHRASE"_qs), QStringList{"11"});
    EXPECT_EQ(this->rows(u"SELECT phraseno FROM RZ.PHRASE WHERE phrasename = '加班' ORDER BY phraseno"_qs),
              (QStringList{"00004", "00005"}));
    // 00004 comes back twice, from rows 2 and 3.
    EXPECT_EQ(this->rows(u"SELECT phraseno FROM RZ.PHRASE WHERE phraseno IN ('00004', '00012') ORDER BY phraseno"_qs),
              (QStringList{"00004", "00004", "00012"}));
}

TEST_F(PhraseTest, TheRemarkOfATaskGroupAppendsThePhrasePicked)
{
    exec(u"DELETE FROM RZ.PHRASE"_qs);
    exec(u"INSERT INTO RZ.PHRASE (phraseno, phrasename) VALUES ('00001', '支援'), ('00002', '夜班')"_qs);
    menu->action(u"01.04"_qs)->trigger();
    auto* groups = qobject_cast<shifts::JobgpScreen*>(openScreens.find(u"jobgp"_qs));
    ASSERT_TRUE(groups);
    groups->newAction();
    auto* remark = groups->form()->findChild<framework::TextGet*>(u"textget1"_qs);
    ASSERT_TRUE(remark);
    remark->setFocus();
    remark->setPlainText(u"輪值"_qs);
    // Set up before the double-click, because the picker is answered while doubleClicked() runs.
    // Row 1 is the second phrase, so 夜班 is added after 輪值.
    whenShown<personnel::SeekWindow>([](personnel::SeekWindow& w) {
        EXPECT_EQ(w.showGrid()->grid()->model()->rowCount(), 2);
        w.showGrid()->grid()->activateCell(1, 0);
        w.showGrid()->okButton()->click();
    });
    EXPECT_TRUE(remark->doubleClicked());
    EXPECT_EQ(remark->toPlainText(), "輪值夜班");

    // Emptied with the screen still open: the next picker must show the table as it is now.
    exec(u"DELETE FROM RZ.PHRASE"_qs);
    whenShown<personnel::SeekWindow>([](personnel::SeekWindow& w) {
        EXPECT_EQ(w.showGrid()->grid()->model()->rowCount(), 0);
        w.showGrid()->cancelButton()->click();
    });
    EXPECT_TRUE(remark->doubleClicked());
    EXPECT_EQ(remark->toPlainText(), "輪值夜班");
    // Ends the entry newAction() began, which is never saved.
    groups->undoAction();
}

} // namespace
} // namespace deruriro::app
