// The per-employee record, the half-month cross-tab and the overtime report windows as a clerk
// meets them: their start values and the inputs as the runs read them, F4 pressed while the record
// prints, the month key refilled and its period shown, a key that names no month said, the
// overtime report's empty period said, and how the menu opens each.
#include "reports/screens/employee_attendance_screen.h"
#include "reports/screens/month_crosstab_screen.h"
#include "reports/screens/overtime_report_screen.h"
#include "reports/screens/reports_screens.h"
#include "reports/screens/month_key_input.h"
#include "reports/screens/stop_key.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "output/output_fixture.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/os/launcher.h"
#include "punches/store_fixture.h"
#include "support/english_texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTest>

#include <QKeyEvent>

namespace deruriro::reports {
namespace {

using output::ReportButton;
using punches::testing::C;
using punches::testing::D;
using punches::testing::L;
using punches::testing::N;
using punches::testing::require;

class NoDialogs : public output::OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openReportFile(QWidget*) override { return std::nullopt; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
};

class NoMail : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override { return {}; }
};

class AttendanceScreensTest : public ::testing::Test {
protected:
    AttendanceScreensTest()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2026, 11, 18));
        settings.setMark(u"1", 31, 1, u"1");  // month/day/year
        settings.setMark(u"1", 257, 1, u"0"); // several shifts a day: the days are the schedule's
        (void)environment.init(2, settings);
        (void)changeLog.Crtzvlog();
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QDir(folder.path()).mkpath(u"prg"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"*.json"_qs}))
            QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/") + name, folder.file(u"rpt/"_qs + name));
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        registerScreens(host, catalogue);
        area.resize(1000, 700);
        area.show();

        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("0500")}});
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock"},
            {{C("E1"), C(u"王小明"_qs), C("D10"), L(true)}, {C("E2"), C(u"李四"_qs), C("D20"), L(true)}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D10"), C(u"業務部"_qs)}, {C("D20"), C(u"管理部"_qs)}});
        put("RZ", "JOBGP", {"jbgpno"}, {{C("G2")}, {C("G1")}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 3))},
             {C("S00001"), N(2), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3))}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 3)), C("0800"), C("1700")}});
    }
    ~AttendanceScreensTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows)
    {
        auto ins = db->prepareInsert(container, table, fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }

    template <class S> S* openFromMenu(int item)
    {
        auto* s = new S(host);
        framework::showMainScreen(s, framework::MenuPosition{5, item});
        QApplication::setActiveWindow(s->window());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return s;
    }
    // The window goes at once, so the next one of its name is a window of its own.
    static void close(framework::StdScreen* s)
    {
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class W> static W* child(framework::StdScreen* s, const char* path)
    {
        return qobject_cast<W*>(s->object(QString::fromLatin1(path)));
    }
    static void press(output::ReportScreen& s, ReportButton b) { QTest::mouseClick(s.bar()->button(b), Qt::LeftButton); }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        installedLanguage_.emplace(english);
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2026, 11, 18), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &pickWindows, &catalogue};
    output::testing::FakePrograms programs;
    output::testing::FakeOpener opener;
    NoMail mail;
    NoDialogs dialogs;
    output::ReportOutput* road = nullptr;
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;
};

TEST_F(AttendanceScreensTest, F4PressedWhileTheRecordPrintsEndsItAfterThatEmployee)
{
    put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock"},
        {{C("E3"), C(u"張三"_qs), C("D10"), L(true)}, {C("E4"), C(u"趙四"_qs), C("D10"), L(true)},
         {C("E5"), C(u"錢五"_qs), C("D10"), L(true)}});
    for (const char* e : {"E2", "E3", "E4", "E5"})
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(2), C(e), C("D10"), C("A"), D(QDate(2026, 11, 4)), C("0800"), C("1700")}});
    QFile program(folder.file(u"prg/ex_psalday.js"_qs));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    auto* s = openFromMenu<EmployeeAttendanceScreen>(2);
    EXPECT_EQ(s->caption(), "人員出勤記錄列印");
    EXPECT_EQ(child<framework::RangeChoice>(s, "Form1.pchoice_x1")->beginInput()->text(), "11/01/2026");
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<EmployeeAttendanceRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->leaveInHours);
    EXPECT_EQ(r->to, QDate(2026, 11, 30));

    // The key is pressed while the second of five employees is output.
    int asked = 0;
    s->stopProbe = [&] {
        if (++asked == 2) {
            QCoreApplication::postEvent(s->window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier));
            QCoreApplication::postEvent(s->window(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier));
        }
        return takeStopKey();
    };
    press(*s, ReportButton::Export);
    EXPECT_EQ(programs.runs.size(), 2);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(takeStopKey()); // nothing left behind

    // Another key meanwhile stops nothing and types nothing.
    asked = 0;
    programs.runs.clear();
    s->stopProbe = [&] {
        QCoreApplication::postEvent(child<QCheckBox>(s, "Form1.chkbox1"),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_qs));
        ++asked;
        return takeStopKey();
    };
    press(*s, ReportButton::Export);
    EXPECT_EQ(programs.runs.size(), 5);
    EXPECT_TRUE(child<QCheckBox>(s, "Form1.chkbox1")->isChecked());
    close(s);
}

TEST_F(AttendanceScreensTest, TheCrossTabShowsTheKeysHalfAndSaysAKeyThatNamesNoMonth)
{
    auto* s = openFromMenu<MonthCrossTabScreen>(3);
    auto* key = child<MonthKeyInput>(s, "Form1.getkey1");
    auto* period = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->textBox()->text(), "202611"); // a Western year under 1:31 '1'
    EXPECT_EQ(period->beginInput()->text(), "11/01/2026");
    EXPECT_EQ(period->endInput()->text(), "11/15/2026");
    EXPECT_TRUE(period->beginInput()->isReadOnly());
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(period->beginInput()->text(), "11/16/2026");
    EXPECT_EQ(period->endInput()->text(), "11/30/2026");

    key->textBox()->setText(u"202402"_qs);
    key->left();
    EXPECT_EQ(period->endInput()->text(), "02/29/2024");
    const std::optional<CrossTabRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->half, MonthHalf::Second);
    EXPECT_EQ(r->from, QDate(2024, 2, 16));
    EXPECT_EQ(r->salesTo.trimmed(), "E2");

    key->textBox()->clear();
    key->entered();
    EXPECT_EQ(key->textBox()->text(), "202611");

    key->textBox()->setText(u"202613"_qs);
    key->left();
    EXPECT_EQ(period->beginInput()->text(), "");
    QFile::remove(printed());
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"出勤年月不正確,請確認!!"_qs});
    EXPECT_FALSE(QFile::exists(printed()));

    messages.reset();
    key->textBox()->setText(u"202611"_qs);
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(AttendanceScreensTest, TheOvertimeReportReadsItsModeAndSaysAnEmptyPeriod)
{
    auto* s = openFromMenu<OvertimeReportScreen>(4);
    EXPECT_EQ(s->caption(), "人員加班記錄列印");
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    const std::optional<OvertimeReportRequest> r = s->choice();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mode, OvertimePrintMode::ByDepartment);
    EXPECT_EQ(r->deptFrom.trimmed(), "D10");
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此期間資料!!"_qs});

    messages.reset();
    put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime", "addno"},
        {{C("D00001"), N(3), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 5)), C("0800"), C("1900"), N(2)}});
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(AttendanceScreensTest, TheMenuOpensTheRecordModelessAndTheOthersModal)
{
    for (const auto& [name, modal] : {std::pair("psalday", false), std::pair("pdaywkm", true), std::pair("psalot", true)}) {
        EXPECT_TRUE(catalogue.has(QString::fromLatin1(name))) << name;
        EXPECT_EQ(catalogue.isModal(QString::fromLatin1(name)), modal) << name;
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the windows are drawn there in both
// languages, and each report is printed there as PDF over a few days of lines.
TEST_F(AttendanceScreensTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    put("VK", "DAYITEM",
        {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime", "addno", "holdchk"},
        {{C("D00001"), N(2), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 4)), C("0815"), C("1930"), N(2.5), N(0)},
         {C("D00001"), N(3), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 7)), C("0900"), C("1500"), N(6), N(1)},
         {C("D00001"), N(4), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3)), C("0800"), C("1600"), N(0), N(0)},
         {C("D00001"), N(5), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 5)), C("0800"), C(""), N(0), N(0)}});
    put("VK", "SRITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "sttime", "endtime", "srday", "srtype"},
        {{C("L00001"), C("E1"), N(1), D(QDate(2026, 11, 10)), C("A"), C("0800"), C("1200"), N(0.5), C(u"事假"_qs)}});
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        framework::StdScreen* screens[] = {openFromMenu<EmployeeAttendanceScreen>(2), openFromMenu<MonthCrossTabScreen>(3),
                                           openFromMenu<OvertimeReportScreen>(4)};
        for (framework::StdScreen* s : screens) {
            QTest::qWait(150);
            s->window()->grab().save(QDir(folderName).filePath(s->objectName() + suffix + u".png"_qs));
            road->printer().setOutputFileName(QDir(folderName).filePath(s->objectName() + suffix + u".pdf"_qs));
            press(*static_cast<output::ReportScreen*>(s), ReportButton::Print);
            close(s);
        }
    }
}

} // namespace
} // namespace deruriro::reports
