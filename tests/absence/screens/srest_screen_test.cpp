// The leave screen walked through on a copy of the sample company: the next free number, the cells
// of the grid typed into (the shift from the schedule, the days and the total from the times, the
// hours from the days), the order the save gives the lines, a document made from punch lines saved
// unchanged, the refusals of a save, the hours column by its basis, and the opening for one day.
#include "srest_fixture.h"

#include "absence/screens/absence_screens.h"
#include "core/document_kinds.h"
#include "core/document_number.h"
#include "framework/screens/screen_windows.h"

namespace deruriro::absence::testing {
namespace {

class SrestScreenTest : public SrestFixture {};

TEST_F(SrestScreenTest, NewShowsTheNextFreeNumberPastOneTheConversionTook)
{
    // The punch lines' conversion took L00001 from the counter; a document typed as L00002 stands too.
    ASSERT_EQ(core::takeDocumentNumber(*db, messages, settings, core::DocumentKind::Leave).value(), "L00001");
    put("VK", "SREST", {"srno"}, {{C("L00001")}, {C("L00002")}});
    SrestScreen* s = openSrest();
    press(s, ToolbarButton::New);
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "L00003");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
}

TEST_F(SrestScreenTest, TheCellsFollowAndTheSaveOrdersTheLinesByDate)
{
    SrestScreen* s = openSrest();
    press(s, ToolbarButton::New);
    typeInto(box(s, "Form1.fgetkey2.text1"), u"E001"_qs);
    EXPECT_EQ(s->employeeName()->text(), "王大明");
    EXPECT_EQ(s->departmentName()->text(), "管理部");
    s->leaveTypeBox()->setCurrentText(u"事假"_qs);

    // The 3rd: the shift from E001's schedule, then its times, and the days from them.
    typeIntoCell(s, 0, SrestScreen::kDateColumn, date(nov(3)));
    EXPECT_EQ(shown(s, 0, SrestScreen::kLineNoColumn), "1.0");
    EXPECT_EQ(shown(s, 0, SrestScreen::kShiftColumn), "A");
    key(Qt::Key_Tab); // the shift cell left: its start and end
    EXPECT_EQ(shown(s, 0, SrestScreen::kStartColumn), "0800");
    EXPECT_EQ(shown(s, 0, SrestScreen::kEndColumn), "1700");
    typeIntoCell(s, 0, SrestScreen::kEndColumn, u"1200"_qs);
    EXPECT_EQ(shown(s, 0, SrestScreen::kDaysColumn), "0.50");
    EXPECT_EQ(box(s, "Form1.getkey3.text1")->text(), "0.50");
    goToCell(s, 0, SrestScreen::kDaysColumn);
    key(Qt::Key_Tab); // a new line's hours follow its days
    EXPECT_EQ(shown(s, 0, SrestScreen::kHoursColumn), "4.00");

    // The 1st, the 3rd again and the 2nd.
    db::RowSet& lines = s->lineRows();
    for (const auto& [day, days] : {std::pair{1, 1.0}, {3, 0.25}, {2, 1.0}}) {
        lines.appendRow();
        ASSERT_TRUE(lines.setValue("line_no", N(lines.rowCount())).ok());
        ASSERT_TRUE(lines.setValue("tradedate", D(nov(day))).ok());
        ASSERT_TRUE(lines.setValue("worktype", C("A")).ok());
        ASSERT_TRUE(lines.setValue("srday", N(days)).ok());
    }
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(rows("SELECT srno, salesno, deptno, srtype, srtday, srbdate, sredate FROM VK.SREST"),
              QStringList{u"L00001|E001|A01|事假|2.75|20261101|20261103"_qs});
    EXPECT_EQ(rows("SELECT line_no, tradedate, srday, srhour, srno, salesno, srtype FROM VK.SRITEM ORDER BY line_no"),
              (QStringList{u"1.0|20261101|1.0|8.0|L00001|E001|事假"_qs, u"2.0|20261102|1.0|8.0|L00001|E001|事假"_qs,
                           u"3.0|20261103|0.5|4.0|L00001|E001|事假"_qs, u"4.0|20261103|0.25|2.0|L00001|E001|事假"_qs}));

    // Opened again, the document stands as saved.
    static_cast<framework::StdScreen*>(s)->release();
    settle();
    SrestScreen* again = openSrest();
    EXPECT_EQ(box(again, "Form1.fgetkey1.text1")->text(), "L00001");
    ASSERT_EQ(again->lineRows().rowCount(), 4);
    EXPECT_EQ(shown(again, 3, SrestScreen::kDaysColumn), "0.25");
    EXPECT_EQ(again->leaveTypeBox()->currentText(), "事假");
    EXPECT_EQ(again->employeeName()->text(), "王大明");
}

TEST_F(SrestScreenTest, ADocumentMadeFromPunchLinesKeepsItsHoursWhenSavedUnchanged)
{
    storeConverted("L00009");
    SrestScreen* s = openSrest();
    EXPECT_EQ(shown(s, 0, SrestScreen::kDaysColumn), "0.25");
    EXPECT_EQ(shown(s, 1, SrestScreen::kDaysColumn), "0.38");
    EXPECT_EQ(box(s, "Form1.getkey3.text1")->text(), "0.63");
    press(s, ToolbarButton::Edit);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2);
    EXPECT_EQ(rows("SELECT srtday FROM VK.SREST"), QStringList{"0.63"});
    EXPECT_EQ(rows("SELECT srday, srhour FROM VK.SRITEM ORDER BY line_no"), (QStringList{"0.25|2.0", "0.38|3.0"}));
}

TEST_F(SrestScreenTest, WhatASaveRefuses)
{
    const struct {
        const char* name;
        bool typedNumbers;
        const char* type;
        const char* number; // typed over the proposal; nullptr keeps it
        const char* said;
    } cases[] = {
        {"no leave type, and no number is taken", false, "", nullptr, "假別未輸入請檢查"},
        {"a blank typed number", true, "事假", "", "單號不可空白,請輸入單號"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setMark(core::Mark::LeaveNumbering, c.typedNumbers ? u"1" : u"0");
        messages.reset();
        SrestScreen* s = openSrest();
        press(s, ToolbarButton::New);
        if (c.typedNumbers) {
            EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "L00001") << "typed numbers are proposed too";
            EXPECT_TRUE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
            QLineEdit* number = box(s, "Form1.fgetkey1.text1");
            number->setFocus();
            number->selectAll();
            key(Qt::Key_Delete);
            type(QString::fromUtf8(c.number));
            key(Qt::Key_Tab);
        }
        s->leaveTypeBox()->setCurrentText(QString::fromUtf8(c.type));
        s->lineRows().appendRow();
        ASSERT_TRUE(s->lineRows().setValue("line_no", N(1)).ok());
        ASSERT_TRUE(s->lineRows().setValue("tradedate", D(nov(3))).ok());
        press(s, ToolbarButton::Save);
        EXPECT_EQ(messages.boxTexts().value(0), QString::fromUtf8(c.said));
        EXPECT_EQ(s->condflag(), 1);
        EXPECT_EQ(rows("SELECT count(*) FROM VK.SREST"), QStringList{"0"});
        EXPECT_EQ(rows("SELECT count(*) FROM VK.SEQNO1 WHERE srnoseqno <> ''"), QStringList{"0"})
            << "the counter never advanced";
        press(s, ToolbarButton::Undo);
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

TEST_F(SrestScreenTest, TheHoursColumnShowsByItsBasisAndTheHoursAreStoredEitherWay)
{
    const struct {
        const char* basis;
        bool shown;
        const char* hours;
    } cases[] = {{"0", false, "2.0"}, {"1", true, "1.88"}};
    settings.setMark(core::Mark::HoursPerDay, u"7.5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis);
        settings.setMark(core::Mark::LeaveHoursBasis, QString::fromLatin1(c.basis));
        exec("DELETE FROM VK.SREST");
        exec("DELETE FROM VK.SRITEM");
        exec("DELETE FROM VK.SEQNO1");
        SrestScreen* s = openSrest();
        EXPECT_EQ(!s->lineGrid()->grid()->isColumnHidden(SrestScreen::kHoursColumn - 1), c.shown);
        press(s, ToolbarButton::New);
        typeInto(box(s, "Form1.fgetkey2.text1"), u"E001"_qs);
        s->leaveTypeBox()->setCurrentText(u"特休"_qs);
        typeIntoCell(s, 0, SrestScreen::kDateColumn, date(nov(4)));
        typeIntoCell(s, 0, SrestScreen::kDaysColumn, u"0.25"_qs);
        press(s, ToolbarButton::Save);
        EXPECT_EQ(rows("SELECT srday, srhour FROM VK.SRITEM"), QStringList{u"0.25|"_qs + QString::fromLatin1(c.hours)});
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }
}

TEST_F(SrestScreenTest, ATimeCellTakes2400AndRefusesWhatIsNoTime)
{
    SrestScreen* s = openSrest();
    press(s, ToolbarButton::New);
    typeInto(box(s, "Form1.fgetkey2.text1"), u"E001"_qs);
    typeIntoCell(s, 0, SrestScreen::kDateColumn, date(nov(3)));
    typeIntoCell(s, 0, SrestScreen::kEndColumn, u"2400"_qs);
    EXPECT_EQ(shown(s, 0, SrestScreen::kEndColumn), "2400");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    for (const char* bad : {"2460", "2500", "8"}) {
        SCOPED_TRACE(bad);
        messages.reset();
        typeIntoCell(s, 0, SrestScreen::kEndColumn, QString::fromLatin1(bad));
        EXPECT_EQ(messages.boxTexts().value(0), "時間格式不合請確認(2400)");
        QWidget* editor = s->lineGrid()->grid()->openEditor();
        ASSERT_NE(editor, nullptr);
        qobject_cast<QLineEdit*>(editor)->setText(u"2400"_qs);
        key(Qt::Key_Tab);
        EXPECT_EQ(shown(s, 0, SrestScreen::kEndColumn), "2400");
    }
}

TEST_F(SrestScreenTest, OpenedForOneDayItBeginsANewDocumentWithThatDaysLine)
{
    const struct {
        const char* name;
        const char* timesSource; // 2:42
        QDate day;
        const char* times;
    } cases[] = {
        {"the shift's own times", "0", nov(30), "0800|1700"},
        {"the schedule row's times, and no row that day", "1", QDate(2026, 12, 1), "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setMark(core::Mark::TimesFromSchedule, QString::fromLatin1(c.timesSource));
        auto* s = new SrestScreen(host, LeaveDayOpening{u"E001"_qs, c.day, u"A"_qs});
        const std::unique_ptr<framework::ScreenDialog> dialog =
            framework::openModalWindow(s, &area, framework::MenuPosition{2, 2});
        EXPECT_EQ(s->condflag(), 1);
        EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "L00001");
        EXPECT_EQ(s->header().value("salesno").toText(), "E001");
        EXPECT_EQ(s->header().value("deptno").toText(), "A01");
        EXPECT_EQ(s->header().value("datadate").toDate(), settings.date(u"_xtoday"));
        EXPECT_TRUE(s->header().value("srtype").toText().isEmpty());
        ASSERT_EQ(s->lineRows().rowCount(), 1);
        const auto field = [s](const char* name) { return s->lineRows().valueAt(0, s->lineRows().fieldIndex(name)); };
        EXPECT_EQ(field("line_no").toNumber(), 1);
        EXPECT_EQ(field("tradedate").toDate(), c.day);
        EXPECT_EQ(field("worktype").toText(), "A");
        EXPECT_EQ(field("sttime").toText() + u'|' + field("endtime").toText(), c.times);
        EXPECT_EQ(field("srday").toNumber(), 0);
        static_cast<framework::StdScreen*>(s)->release();
        settle();
    }

    // The one call: modal over its opener (the roster's cell window) until the clerk leaves it.
    auto* opener = new framework::StdScreen(host, u"workarrangei"_qs);
    framework::showMainScreen(opener);
    bool wasModal = false;
    whenShown<SrestScreen>([&wasModal](SrestScreen& s) {
        wasModal = s.window()->isModal();
        QTest::mouseClick(s.toolbar()->button(ToolbarButton::Undo), Qt::LeftButton);
        QTest::mouseClick(s.toolbar()->button(ToolbarButton::Close), Qt::LeftButton);
    });
    openLeaveForDay(*opener, u"E001"_qs, nov(30), u"A"_qs);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(rows("SELECT count(*) FROM VK.SREST"), QStringList{"0"});
}

} // namespace
} // namespace deruriro::absence::testing
