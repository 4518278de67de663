/*
 * Drives the screen that turns stored punches into an attendance batch, from its inputs through
 * the confirm button to the saved rows. Tests first store punches in BRCITEM, then open the
 * screen, narrow its ranges or shift and confirm. The outcome is read in two places: the message
 * box, and the DAYIN header with its DAYITEM lines. Refusals are checked as closely as successes,
 * since a refused run must leave no batch behind and use no number.
 */
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/range_choice.h"
#include "import_fixture.h"
#include "output/screens/range_selector.h"
#include "platform/db/data_session.h"
#include "punches/screens/clock_import_screen.h"

#include <QLineEdit>

namespace deruriro::punches {
namespace {

using testing::C;
using testing::D;
using testing::N;
using testing::nov;

class ClockImportScreenTest : public testing::ImportFixture {
protected:
    // The opener returns a more general type, hence the cast. The window is made active because
    // the input tests depend on where the keyboard focus goes.
    ClockImportScreen* openImport()
    {
        auto* s = qobject_cast<ClockImportScreen*>(openClockImport(host));
        QApplication::setActiveWindow(&area);
        return s;
    }

    // Puts one punch under the fixed document number B00001, without a BRCARD header. The caller
    // supplies the line number.
    void punch(int line, const char* employee, const char* card, const QDate& date, const char* time)
    {
        put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno", "datadate", "brtime"},
            {{C("B00001"), N(line), C(card), C(employee), D(date), C(time)}});
    }
    // The inputs hold Taiwan-year text, so dates are converted before they are typed in: 2026 less
    // 1911 is 115, and 30 November reads 0115.11.30.
    static void setRange(ClockImportScreen* s, const QDate& from, const QDate& to)
    {
        s->dateRange()->beginInput()->setText(core::formatDate(from, core::DateFormat::TaiwanYear));
        s->dateRange()->endInput()->setText(core::formatDate(to, core::DateFormat::TaiwanYear));
    }
    // Gives an empty text when the counter table has no row, so a before-and-after comparison
    // works in that case too.
    QString counter() { return rows(u"SELECT dayseqno FROM VK.SEQNO1"_qs).value(0); }
};

// Checks the opening values first: the employee range spans the first to the last employee, and
// the dates end on the current day. Each bad input is then tried by itself.
TEST_F(ClockImportScreenTest, TheInputsRefuseABadCutoffAndAnUnknownShift)
{
    punch(1, "E001", "10001", nov(30), "0758");
    punch(2, "E001", "10001", nov(30), "1705");
    ClockImportScreen* s = openImport();
    EXPECT_EQ(s->form()->windowTitle(), u"出勤匯入處理"_qs);
    EXPECT_EQ(s->employeeRange()->beginInput()->text().trimmed(), u"E001"_qs);
    EXPECT_EQ(s->employeeRange()->endInput()->text().trimmed(), u"E003"_qs);
    EXPECT_EQ(s->dateRange()->endInput()->text(), u"0115.11.30"_qs);

    // Eight o'clock typed without its zero reads "800 " and is refused before anything is read.
    s->cutoffBox()->setFocus();
    QTest::keyClicks(s->cutoffBox(), u"8x00"_qs);
    EXPECT_EQ(s->cutoffBox()->text(), u"800"_qs); // digits only
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"終止時間不正確"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYIN"_qs), QStringList{u"0"_qs});
    // The bad cut-off is removed so that it plays no part in the shift checks that follow.
    s->cutoffBox()->clear();

    // A shift code WITEM does not hold stays in its input with the refusal; the window's choice is taken.
    messages.reset();
    QLineEdit* shift = s->shiftFilter()->textBox();
    QTest::mouseClick(shift, Qt::LeftButton);
    QTest::keyClicks(shift, u"ZZ"_qs);
    // Tab tries to leave the input. The refusal puts the focus back, which may need the event
    // loop, so events are processed before the focus is read.
    QTest::keyClick(shift, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), shift);
    EXPECT_EQ(texts(), QStringList{u"此資料不在檔內"_qs});
    shift->clear();
    QTest::keyClick(shift, Qt::Key_F2);
    EXPECT_EQ(shift->text(), u"A"_qs);
    QTest::keyClick(shift, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), shift);
    EXPECT_EQ(texts(), QStringList{u"此資料不在檔內"_qs});
    closeScreen(s);
}

// The punches are good but belong to a day-shift employee, so the night filter leaves nothing. The
// counter is read just before confirming and must be the same afterwards, so the number is taken
// after the lines are known.
TEST_F(ClockImportScreenTest, AFilterThatLeavesNoLineTakesNoNumber)
{
    punch(1, "E001", "10001", nov(30), "0758");
    punch(2, "E001", "10001", nov(30), "1705");
    ClockImportScreen* s = openImport();
    s->shiftFilter()->textBox()->setText(u"N"_qs); // E001 works the day shift
    const QString before = counter();
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"傳輸資料有誤或無資料，請再確認##1"_qs});
    EXPECT_EQ(counter(), before);
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYIN"_qs), QStringList{u"0"_qs});
    closeScreen(s);
}

TEST_F(ClockImportScreenTest, ASavedBatchHasNoFileNameAndNoPunchStateAndLeavesTheOpenerAlone)
{
    punch(1, "E001", "10001", nov(30), "0758");
    punch(2, "E001", "10001", nov(30), "1705");
    punch(3, "E003", "10003", nov(30), "0802");
    punch(4, "E003", "10003", nov(30), "1930");
    // The opener's own view of the punch lines, on its second row.
    db::DataSession opener(*db);
    auto lines = opener.openTable(u"VK"_qs, u"BRCITEM"_qs, db::Buffering::Row);
    ASSERT_TRUE(lines);
    ASSERT_TRUE((*lines)->goTo(1));

    ClockImportScreen* s = openImport();
    s->shiftFilter()->textBox()->setText(u"A"_qs);
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
    // The empty last column is the file name: this batch comes from stored punches and not from a
    // file.
    EXPECT_EQ(rows(u"SELECT tradeno, tradedate, importfile FROM VK.DAYIN"_qs),
              QStringList{u"D00001|20261130|"_qs});
    EXPECT_EQ(rows(u"SELECT salesno, sttime, endtime, nochk FROM VK.DAYITEM ORDER BY line_no"_qs),
              (QStringList{u"E001|0758|1705|0"_qs, u"E003|0802|1930|0"_qs}));
    closeScreen(s);
    // The import read the same table, yet the other session keeps its row, its four lines and its
    // value. Sharing a cursor between the two would show up here.
    EXPECT_EQ((*lines)->position(), 1);
    EXPECT_EQ((*lines)->rowCount(), 4);
    EXPECT_EQ((*lines)->value("brtime").toText().trimmed(), u"1705"_qs);
}

// The night shift N (22:00 to 06:00, cut-off 10:00) of E002, end to end on the database.
TEST_F(ClockImportScreenTest, NightsAtTheEdges)
{
    // The message endings tell two refusals apart. With ##1 no line came about at all, as when a
    // forgotten in-punch is not allowed; with ##2 a line came about but was dropped as incomplete.
    // So the empty window gives ##1 for chkin 0 and ##2 for chkin 1 with incomplete "0".
    const struct {
        const char* name;
        QDate from, to;
        const char* incomplete; // 2:14
        int chkin;
        const char* message;
        QStringList lines; // date, in, out
    } cases[] = {
        // The range's last date: the morning after lies outside the selection.
        {"night on the last date, incomplete kept", nov(27), nov(27), "1", 0, "匯入存檔成功!",
         {u"20261127|2155|0800"_qs}},
        {"night on the last date, incomplete dropped", nov(27), nov(27), "0", 0,
         "傳輸資料有誤或無資料，請再確認##2", {}},
        {"the morning inside the range", nov(27), nov(28), "1", 0, "匯入存檔成功!", {u"20261127|2155|0603"_qs}},
        // 26 November: its only punch is at 09:00, before the cut-off, so its window holds none.
        {"empty window, forgotten in-punch allowed", nov(26), nov(26), "1", 1, "匯入存檔成功!",
         {u"20261126||0800"_qs}},
        {"empty window, forgotten in-punch not allowed", nov(26), nov(26), "1", 0,
         "傳輸資料有誤或無資料，請再確認##1", {}},
        {"empty window, incomplete dropped", nov(26), nov(26), "0", 1, "傳輸資料有誤或無資料，請再確認##2", {}},
    };
    // The same three punches serve all cases; the date range, the mark and the shift's chkin make
    // the difference. With the range ending on the 27th the 0603 punch is not seen, and with the
    // 28th included it closes the night.
    punch(1, "E002", "10002", nov(26), "0900");
    punch(2, "E002", "10002", nov(27), "2155");
    punch(3, "E002", "10002", nov(28), "0603");
    // This is the out time a kept incomplete line receives, which is why 0800 appears in the
    // expected rows although nobody punched then.
    settings.setMark(u"2", 15, 4, u"0800");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines of the case before would otherwise be counted again. Shift, mark and messages are
        // likewise set anew before the screen is opened.
        exec(u"DELETE FROM VK.DAYITEM"_qs);
        exec(u"UPDATE RZ.WITEM SET chkin = %1 WHERE worktype = 'N'"_qs.arg(c.chkin));
        settings.setMark(u"2", 14, 1, QString::fromLatin1(c.incomplete));
        messages.reset();
        ClockImportScreen* s = openImport();
        setRange(s, c.from, c.to);
        // Narrowed to E002 so that the result holds that employee's night alone.
        s->employeeRange()->beginInput()->setText(u"E002"_qs);
        s->employeeRange()->endInput()->setText(u"E002"_qs);
        press(s->confirmButton());
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(rows(u"SELECT datadate, sttime, endtime FROM VK.DAYITEM"_qs), c.lines);
        closeScreen(s);
    }
}

} // namespace
} // namespace deruriro::punches
