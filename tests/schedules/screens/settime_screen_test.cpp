// The schedule screen as a clerk uses it: a new serial document numbered above the stored ones, rows
// typed and checked at the save (unknown codes stop it with nothing stored), the grid's row buttons
// keeping ids unique, the cell hooks, the columns the settings show, the copy from another document,
// and the walk from a new document through the bulk fill, a save and a day import to the print.
#include "schedules/screens/bulk_fill_window.h"
#include "schedules/screens/schedule_import_window.h"
#include "schedules/screens/schedule_print_screen.h"
#include "schedules/screens/schedule_screens_fixture.h"
#include "schedules/screens/schedule_search.h"
#include "schedules/screens/schedule_windows.h"
#include "schedules/screens/settime_screen.h"

#include "core/messages.h"
#include "framework/screens/record_toolbar.h"
#include "platform/db/row_set.h"

namespace deruriro::schedules::testing {
namespace {

using framework::ToolbarButton;

class SettimeScreenTest : public ScheduleScreensTest {
protected:
    SettimeScreenTest()
    {
        settings.setMark(u"1", 113, 1, u"1"); // no question after a save
        settings.setMark(u"1", 253, 1, u"0"); // serial numbers
        settings.setMark(u"1", 254, 1, u"S");
        settings.setMark(u"1", 31, 1, u"2"); // year/month/day
        (void)environment.init(2, settings);
    }
    SettimeScreen* openScreen()
    {
        // As the menu opens it.
        auto* s = qobject_cast<SettimeScreen*>(catalogue.openMain(host, u"settime"_qs, {1, 3}));
        if (!s)
            throw std::runtime_error("the menu does not open settime");
        QApplication::setActiveWindow(s->window());
        settle();
        return s;
    }
    static void close(SettimeScreen* s)
    {
        static_cast<framework::StdScreen*>(s)->release();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void press(SettimeScreen* s, ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        settle();
    }
    static void click(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void goToCell(SettimeScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        settle();
    }
    // A row added to the buffers as a clerk's typing leaves it: line number entered first.
    static void addRow(SettimeScreen* s, const char* salesno, const char* worktype, QDate day = {})
    {
        db::RowSet& rows = *s->rows();
        rows.appendRow();
        settle();
        const int at = rows.rowCount() - 1;
        goToCell(s, at, kLineColumn);
        rows.goTo(at);
        ASSERT_TRUE(rows.setValue("salesno", C(salesno)));
        ASSERT_TRUE(rows.setValue("worktype", C(worktype)));
        if (day.isValid()) {
            ASSERT_TRUE(rows.setValue("datadate", D(day)));
        }
    }
    static QString cell(SettimeScreen* s, int row, const char* field)
    {
        const db::RowSet& m = *s->rows();
        const db::Value v = m.valueAt(row, m.fieldIndex(field));
        switch (v.type()) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer: return QString::number(v.toNumber());
        case db::FieldType::Date: return v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString();
        default: return v.toText().trimmed();
        }
    }
    std::vector<QStringList> query(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        std::vector<QStringList> out;
        for (;;) {
            const db::Result<bool> more = stmt->next();
            if (!more || !*more)
                break;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c).trimmed();
            out.push_back(row);
        }
        return out;
    }
    QString messagesSaid() const { return messages.boxTexts().join(u'|'); }
};

TEST_F(SettimeScreenTest, ANewDocumentTakesTheNumberAboveTheStoredOnesAndItsSaveStopsOnUnknownCodes)
{
    storeDocument(u"S00120"_qs, QDate(2025, 1, 2), {{"E1", QDate(2025, 1, 2), "A", "D10"}});
    SettimeScreen* s = openScreen();
    EXPECT_EQ(s->form()->windowTitle(), u"排班資料管理系統"_qs);
    EXPECT_TRUE(s->navigatorBar()->button(framework::NavigatorButton::Browse)->isHidden());
    EXPECT_FALSE(s->bulkFillButton()->isEnabled()); // browsing
    press(s, ToolbarButton::New);
    EXPECT_EQ(s->numberInput()->textBox()->text().trimmed(), u"S00121"_qs);
    EXPECT_FALSE(s->numberInput()->isEnabled());
    EXPECT_TRUE(s->bulkFillButton()->isEnabled());
    ASSERT_TRUE(s->header()->setValue("datadate", D(QDate(2025, 1, 2))));
    s->binder().refresh();

    addRow(s, "E99", "ZZ", QDate(2025, 1, 2));
    addRow(s, "E2", "B", QDate(2025, 1, 2));
    EXPECT_EQ(cell(s, 0, "line_no"), u"1"_qs);
    EXPECT_EQ(cell(s, 0, "pkno"), u"1"_qs);
    EXPECT_EQ(cell(s, 1, "pkno"), u"2"_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"員工編號E99,不存在請檢查"_qs, u"班別代號ZZ,不存在請檢查"_qs}));
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Adding));
    EXPECT_EQ(query(u"SELECT tradeno FROM VK.STITEM WHERE tradeno <> 'S00120'"_qs).size(), 0u);
    EXPECT_EQ(s->rows()->rowCount(), 2);

    // The row mended: the save goes on after saying the day is already in another document.
    messages.reset();
    s->rows()->goTo(0);
    ASSERT_TRUE(s->rows()->setValue("salesno", C("E1")));
    ASSERT_TRUE(s->rows()->setValue("worktype", C("A")));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"當月份已匯入過，請確認"_qs});
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messagesSaid().toStdString();
    // The number the failed save took is used up.
    EXPECT_EQ(query(u"SELECT tradeno, line_no, salesno, worktype, pkno FROM VK.STITEM WHERE tradeno <> 'S00120' "
                    "ORDER BY line_no"_qs),
              (std::vector<QStringList>{{"S00122", "1.0", "E1", "A", "1"}, {"S00122", "2.0", "E2", "B", "2"}}));
    EXPECT_EQ(query(u"SELECT imaxno FROM VK.SETTIME WHERE tradeno = 'S00122'"_qs), std::vector<QStringList>{{"2"}});
    close(s);
}

TEST_F(SettimeScreenTest, AMonthLongDocumentSavedInOneDayModeKeepsTheDatesNobodyChanged)
{
    settings.setMark(u"3", 44, 1, u"0"); // one date per document
    std::vector<std::tuple<const char*, QDate, const char*, const char*>> month;
    for (int d = 1; d <= 30; ++d)
        for (const char* employee : {"E1", "E2"})
            month.emplace_back(employee, QDate(2025, 1, d), "A", "D20");
    storeDocument(u"S00001"_qs, QDate(2025, 1, 1), month);
    const QString dates = u"SELECT count(DISTINCT datadate) FROM VK.STITEM WHERE tradeno = 'S00001'"_qs;

    SettimeScreen* s = openScreen();
    press(s, ToolbarButton::Edit);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messagesSaid().toStdString();
    EXPECT_EQ(query(dates), std::vector<QStringList>{{"30"}});

    // An edited row takes the document's date; the others keep theirs.
    press(s, ToolbarButton::Edit);
    s->rows()->goTo(9); // E2 on the 5th
    ASSERT_TRUE(s->rows()->setValue("worktype", C("B")));
    press(s, ToolbarButton::Save);
    EXPECT_EQ(query(u"SELECT salesno, worktype FROM VK.STITEM WHERE datadate = '20250105'"_qs),
              (std::vector<QStringList>{{"E1", "A"}}));
    EXPECT_EQ(query(u"SELECT datadate FROM VK.STITEM WHERE worktype = 'B'"_qs), std::vector<QStringList>{{"20250101"}});
    EXPECT_EQ(query(dates), std::vector<QStringList>{{"30"}});

    // A new date for the document moves every row onto it.
    press(s, ToolbarButton::Edit);
    ASSERT_TRUE(s->header()->setValue("datadate", D(QDate(2025, 1, 2))));
    s->binder().refresh();
    press(s, ToolbarButton::Save);
    EXPECT_EQ(query(u"SELECT DISTINCT datadate FROM VK.STITEM WHERE tradeno = 'S00001'"_qs),
              std::vector<QStringList>{{"20250102"}});
    close(s);
}

TEST_F(SettimeScreenTest, TheRowButtonsKeepIdsUniqueAndTheCellsFillDepartmentAndBlankTimes)
{
    settings.setMark(u"2", 42, 1, u"1"); // row-times mode
    settings.setMark(u"1", 26, 1, u"0"); // renumber after a delete
    SettimeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    s->dateInput()->textBox()->setFocus(); // an empty date takes the working date
    settle();
    EXPECT_EQ(s->dateInput()->textBox()->text(), u"2025/01/06"_qs);
    addRow(s, "E1", "A");
    goToCell(s, 0, kEmployeeColumn);
    goToCell(s, 0, kShiftColumn);
    goToCell(s, 0, kDeptColumn); // the employee and shift cells left
    EXPECT_EQ(cell(s, 0, "deptno"), u"D20"_qs);
    EXPECT_EQ(cell(s, 0, "sttime2"), u"0800"_qs);
    EXPECT_EQ(cell(s, 0, "outtime2"), u"2200"_qs);
    // A changed shift keeps the times; a cleared one is refilled.
    s->rows()->goTo(0);
    ASSERT_TRUE(s->rows()->setValue("worktype", C("B")));
    ASSERT_TRUE(s->rows()->setValue("endtime2", C("")));
    goToCell(s, 0, kShiftColumn);
    goToCell(s, 0, kDeptColumn);
    EXPECT_EQ(cell(s, 0, "sttime2"), u"0800"_qs);
    EXPECT_EQ(cell(s, 0, "endtime2"), u"1800"_qs);

    s->rows()->goTo(0);
    click(s->lineGrid()->button(framework::LineButton::Copy)); // id 2 at the end
    s->rows()->goTo(0);
    click(s->lineGrid()->button(framework::LineButton::Insert)); // id 3 after the first
    ASSERT_EQ(s->rows()->rowCount(), 3);
    QStringList ids, lines;
    for (int r = 0; r < 3; ++r) {
        ids << cell(s, r, "pkno");
        lines << cell(s, r, "line_no");
    }
    EXPECT_EQ(ids, (QStringList{"1", "3", "2"}));
    EXPECT_EQ(lines, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cell(s, 2, "sttime2"), u"0800"_qs); // the copy carries every field
    s->rows()->goTo(1);
    click(s->lineGrid()->button(framework::LineButton::Delete));
    ASSERT_EQ(s->rows()->rowCount(), 2);
    EXPECT_EQ(cell(s, 1, "line_no"), u"2"_qs);
    s->rows()->goTo(1);
    click(s->lineGrid()->button(framework::LineButton::Copy));
    EXPECT_EQ(cell(s, 2, "pkno"), u"4"_qs); // above every id ever handed out
    close(s);
}

TEST_F(SettimeScreenTest, TheColumnsFollowTheSettings)
{
    const struct {
        const char *shiftMode, *documentDates, *rowTimes, *restFromRows;
        bool dateHidden, timesEditable, restShown;
    } cases[] = {
        {"0", "1", "1", "1", false, true, true},
        {"1", "1", "1", "0", true, false, false}, // single shift: no row times
        {"0", "0", "0", "0", true, false, false}, // one-day documents
    };
    for (const auto& c : cases) {
        settings.setMark(u"1", 257, 1, QString::fromLatin1(c.shiftMode));
        settings.setMark(u"3", 44, 1, QString::fromLatin1(c.documentDates));
        settings.setMark(u"2", 42, 1, QString::fromLatin1(c.rowTimes));
        settings.setMark(u"2", 43, 1, QString::fromLatin1(c.restFromRows));
        SettimeScreen* s = openScreen();
        framework::RowSetGrid* g = s->lineGrid()->grid();
        EXPECT_EQ(g->isColumnHidden(kDateColumn), c.dateHidden) << c.shiftMode << c.documentDates;
        EXPECT_EQ(g->isColumnHidden(kRestColumn), !c.restShown);
        EXPECT_EQ(s->lineGrid()->pbrowmark.mid(kStartColumn, 4), c.timesEditable ? u"1111"_qs : u"0000"_qs);
        EXPECT_EQ(s->lineGrid()->pbrowmark.mid(kNameColumn, 1), u"0"_qs);
        EXPECT_EQ(s->lineGrid()->pbrowmark.mid(kCardColumn, 1), u"0"_qs);
        close(s);
    }
}

TEST_F(SettimeScreenTest, ACopyAsksOverNamedRowsAndTakesLineEmployeeDepartmentAndShiftOnly)
{
    storeDocument(u"S00001"_qs, QDate(2025, 1, 2), {{"E1", QDate(2025, 1, 2), "A", "D10"}, {"E2", QDate(2025, 1, 3), "B", "D20"}});
    put("VK", "SETTIME", {"tradeno"}, {{C("S00002")}});
    SettimeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    const auto copyFrom = [&](const char* number) {
        whenShown<ScheduleSearch>([number](ScheduleSearch& d) {
            d.numberBox()->setText(QString::fromLatin1(number));
            d.ok();
        });
        click(s->copyButton());
    };
    copyFrom("S00002");
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此排班表無資料"_qs});
    copyFrom("S00001");
    ASSERT_EQ(s->rows()->rowCount(), 2);
    EXPECT_EQ(cell(s, 1, "salesno"), u"E2"_qs);
    EXPECT_EQ(cell(s, 1, "deptno"), u"D20"_qs);
    EXPECT_EQ(cell(s, 1, "worktype"), u"B"_qs);
    EXPECT_EQ(cell(s, 1, "line_no"), u"2"_qs);
    EXPECT_TRUE(cell(s, 1, "datadate").isEmpty());
    // Rows that name an employee are replaced only on Yes.
    messages.reset();
    messages.script(core::kNo);
    copyFrom("S00002");
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此排班表已有資料,是否刪除重新抓入"_qs});
    EXPECT_EQ(s->rows()->rowCount(), 2);
    close(s);
}

// The search moves to the number chosen, to the first document when nothing was found, and stays
// where it was when cancelled.
TEST_F(SettimeScreenTest, TheSearchGoesToItsAnswerAndACancelStaysOnTheDocument)
{
    storeDocument(u"S00001"_qs, QDate(2025, 1, 2), {{"E1", QDate(2025, 1, 2), "A", "D10"}});
    storeDocument(u"S00002"_qs, QDate(2025, 1, 3), {{"E1", QDate(2025, 1, 3), "B", "D10"}});
    storeDocument(u"S00003"_qs, QDate(2025, 1, 4), {});
    SettimeScreen* s = openScreen();
    const struct {
        const char* number;   // typed in the number box, or
        const char* employee; // the employee searched for
        bool cancel;
        const char* shown;
        int rows;
    } cases[] = {
        {"S00002", "", false, "S00002", 1},
        {"", "E1", true, "S00002", 1},   // cancelled: stays
        {"", "E2", false, "S00001", 1},  // nothing found: the first document
        {"S00003", "", false, "S00003", 0},
    };
    for (const auto& c : cases) {
        whenShown<ScheduleSearch>([&c](ScheduleSearch& d) {
            d.numberBox()->setText(QString::fromLatin1(c.number));
            d.employeeBox()->setText(QString::fromLatin1(c.employee));
            if (c.cancel)
                d.cancel();
            else
                d.ok();
        });
        press(s, ToolbarButton::Query);
        EXPECT_EQ(s->header()->value("tradeno").toText().trimmed(), QString::fromLatin1(c.shown)) << c.number << c.employee;
        EXPECT_EQ(s->rows()->rowCount(), c.rows) << c.shown;
    }
    close(s);
}

// New, the bulk fill, a save, the document read again, a day import over it and the print.
TEST_F(SettimeScreenTest, AWalkFromANewDocumentThroughTheFillsToThePrint)
{
    SettimeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    ASSERT_TRUE(s->header()->setValue("datadate", D(QDate(2025, 1, 6))));
    s->binder().refresh();
    whenShown<BulkFillWindow>([](BulkFillWindow& w) {
        EXPECT_EQ(w.window()->windowTitle(), u"員工資料整批代入"_qs);
        w.payType()->button(5)->setChecked(true); // every pay type
        w.ok();
        EXPECT_EQ(w.answer().size(), 53); // as a site's program reads it
    });
    click(s->bulkFillButton());
    ASSERT_EQ(s->rows()->rowCount(), 2) << messagesSaid().toStdString();
    EXPECT_EQ(cell(s, 0, "salesno"), u"E1"_qs);
    EXPECT_EQ(cell(s, 1, "deptno"), u"D20"_qs);
    // The bulk fill's rows carry the employees' one-character default shift, which the sample
    // employees leave blank: give them shifts before saving.
    for (int r = 0; r < 2; ++r) {
        s->rows()->goTo(r);
        ASSERT_TRUE(s->rows()->setValue("worktype", C("A")));
        ASSERT_TRUE(s->rows()->setValue("datadate", D(QDate(2025, 1, 6 + r))));
    }
    press(s, ToolbarButton::Save);
    ASSERT_EQ(s->condflag(), int(framework::ScreenState::Browsing)) << messagesSaid().toStdString();
    const QString number = s->numberInput()->textBox()->text().trimmed();
    EXPECT_EQ(number, u"S00001"_qs);
    s->navigator().showKey(number);
    EXPECT_EQ(s->rows()->rowCount(), 2);

    // A day import: the missing file keeps the window open, the file's rows replace the document's.
    QFile csv(folder.file(u"day.csv"_qs));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("no,name,date,shift\r\nE2,x,2025/01/09,B\r\n\"E1\",y,2025/01/10,AAAAA\r\n");
    csv.close();
    press(s, ToolbarButton::Edit);
    messages.reset();
    whenShown<ScheduleImportWindow>([this](ScheduleImportWindow& w) {
        EXPECT_EQ(w.window()->windowTitle(), u"日匯入"_qs);
        EXPECT_TRUE(w.pathBox()->text().startsWith(environment.folders().temp));
        w.pathBox()->setText(folder.file(u"none.csv"_qs));
        w.runImport();
        EXPECT_FALSE(w.releasing());
        w.pathBox()->setText(folder.file(u"day.csv"_qs));
        w.runImport();
    });
    click(s->dayImportButton());
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"明細中已有資料,是否匯入?"_qs, u"檔案不存在,請檢查"_qs,
                                                u"班別代號AAAA,不存在請檢查"_qs}));
    ASSERT_EQ(s->rows()->rowCount(), 2);
    EXPECT_EQ(cell(s, 0, "salesno"), u"E2"_qs);
    EXPECT_EQ(cell(s, 0, "pkno"), u"3"_qs);
    EXPECT_EQ(cell(s, 1, "worktype"), u"AAAA"_qs);
    press(s, ToolbarButton::Undo);
    EXPECT_EQ(s->rows()->rowCount(), 2);
    EXPECT_EQ(cell(s, 0, "salesno"), u"E1"_qs);

    QString shown;
    whenShown<SchedulePrintScreen>([&](SchedulePrintScreen& p) {
        shown = p.tradeno();
        QTest::mouseClick(p.bar()->button(output::ReportButton::Print), Qt::LeftButton);
        QTest::mouseClick(p.bar()->button(output::ReportButton::Exit), Qt::LeftButton);
    });
    press(s, ToolbarButton::Print);
    EXPECT_EQ(shown, u"S00001"_qs);
    EXPECT_EQ(output::testing::pdfPages(printed()), 1);

    // The delete, once confirmed, takes the header and all its rows.
    messages.script(core::kYes);
    press(s, ToolbarButton::Delete);
    EXPECT_EQ(query(u"SELECT tradeno FROM VK.SETTIME"_qs).size(), 0u) << messagesSaid().toStdString();
    EXPECT_EQ(query(u"SELECT tradeno FROM VK.STITEM"_qs).size(), 0u);
    close(s);
}

// The month window starts at the working month as a Taiwan-year key; a month outside 1 to 12 keeps
// it open with the rows as they were, and February of a leap year gives day 29 and no later day.
TEST_F(SettimeScreenTest, TheMonthImportRefusesABadMonthAndFillsTheDaysOfTheMonthTyped)
{
    settings.setMark(u"1", 31, 1, u"0"); // Taiwan year
    (void)environment.init(2, settings);
    QFile csv(folder.file(u"month.csv"_qs));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    QByteArray line = "E1,x";
    for (int day = 1; day <= 31; ++day)
        line += day == 2 ? "," : ",A";
    csv.write("header\r\n" + line + "\r\n");
    csv.close();
    SettimeScreen* s = openScreen();
    press(s, ToolbarButton::New);
    QString started;
    whenShown<ScheduleImportWindow>([&](ScheduleImportWindow& w) {
        EXPECT_EQ(w.window()->windowTitle(), u" 月匯入"_qs);
        started = w.monthBox()->text();
        w.pathBox()->setText(folder.file(u"month.csv"_qs));
        w.monthBox()->setText(u"011313"_qs);
        w.runImport();
        EXPECT_FALSE(w.releasing());
        w.monthBox()->setText(u"011302"_qs); // February 2024
        w.runImport();
    });
    click(s->monthImportButton());
    EXPECT_EQ(started, u"011401"_qs);
    EXPECT_EQ(messages.boxTexts().value(0), u"匯入月份不正確,請確認!!"_qs);
    ASSERT_EQ(s->rows()->rowCount(), 28); // days 1 and 3 to 29
    EXPECT_EQ(cell(s, 0, "datadate"), u"20240201"_qs);
    EXPECT_EQ(cell(s, 27, "datadate"), u"20240229"_qs);
    EXPECT_EQ(cell(s, 27, "deptno"), u"D20"_qs);
    EXPECT_EQ(cell(s, 27, "line_no"), u"28"_qs);
    close(s);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the screen and its three windows are
// drawn there in both languages.
TEST_F(SettimeScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    settings.setMark(u"2", 43, 1, u"1");
    storeDocument(u"S00001"_qs, QDate(2025, 1, 6),
                  {{"E1", QDate(2025, 1, 6), "A", "D20"}, {"E2", QDate(2025, 1, 6), "B", "D20"}, {"E1", QDate(2025, 1, 7), "A", "D20"}});
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        SettimeScreen* s = openScreen();
        shoot(s, u"settime"_qs + suffix);
        press(s, ToolbarButton::Edit);
        whenShown<BulkFillWindow>([suffix](BulkFillWindow& w) {
            w.window()->resize(w.window()->sizeHint());
            shoot(&w, u"getallsett"_qs + suffix);
            w.cancel();
        });
        click(s->bulkFillButton());
        for (const bool month : {false, true}) {
            messages.script(core::kYes);
            whenShown<ScheduleImportWindow>([suffix, month](ScheduleImportWindow& w) {
                w.window()->resize(w.window()->sizeHint());
                shoot(&w, (month ? u"getmonsett"_qs : u"getdaysett"_qs) + suffix);
                w.cancel();
            });
            click(month ? s->monthImportButton() : s->dayImportButton());
        }
        press(s, ToolbarButton::Undo);
        close(s);
    }
}

} // namespace
} // namespace deruriro::schedules::testing
