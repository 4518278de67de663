// The daily report window as a clerk meets it: its start values (the month of the working date,
// the lowest and highest employee, department and group), the group range shown only for the group
// print and keeping its values while hidden, the inputs as the run reads them, a print over the
// database, an empty period said, and the rights of its own menu item when the clock opens it.
#include "reports/screens/daily_report_screen.h"
#include "reports/screens/reports_screens.h"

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

class DailyReportScreenTest : public ::testing::Test {
protected:
    DailyReportScreenTest()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2026, 11, 18));
        settings.setMark(u"1", 31, 1, u"1");  // month/day/year
        settings.setMark(u"1", 257, 1, u"0"); // several shifts a day: the days are the schedule's
        (void)environment.init(2, settings);
        (void)changeLog.Crtzvlog();
        QDir(folder.path()).mkpath(u"rpt"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"rpdaywk*.json"_qs}))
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
    ~DailyReportScreenTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    DailyReportScreen* openFromMenu(std::optional<framework::MenuPosition> position = framework::MenuPosition{5, 1})
    {
        auto* s = new DailyReportScreen(host);
        framework::showMainScreen(s, position);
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
    template <class W> static W* child(DailyReportScreen* s, const char* path)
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

TEST_F(DailyReportScreenTest, TheInputsStartAtTheMonthAndTheTablesEndsAndTheGroupRangeFollowsTheMode)
{
    DailyReportScreen* s = openFromMenu();
    EXPECT_EQ(s->caption(), "人員出勤狀況日報表");
    auto* dates = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    EXPECT_EQ(dates->beginInput()->text(), "11/01/2026");
    EXPECT_EQ(dates->endInput()->text(), "11/30/2026");
    const struct {
        const char* range;
        const char* first;
        const char* last;
    } ends[] = {{"Form1.pchoice_w1", "E1", "E2"}, {"Form1.pchoice_w2", "D10", "D20"}, {"Form1.pchoice_w3", "G1", "G2"}};
    for (const auto& e : ends) {
        auto* range = child<output::RangeSelector>(s, e.range);
        ASSERT_TRUE(range) << e.range;
        EXPECT_EQ(range->beginInput()->text().trimmed(), e.first) << e.range;
        EXPECT_EQ(range->endInput()->text().trimmed(), e.last) << e.range;
    }

    auto* mode = child<framework::ChoiceGroup>(s, "Form1.opkey1");
    auto* groups = child<output::RangeSelector>(s, "Form1.pchoice_w3");
    EXPECT_EQ(mode->value(), 1);
    EXPECT_TRUE(groups->isHidden());
    groups->endInput()->setText(u"G1"_qs);
    for (const auto& [option, shown] : {std::pair(3, true), std::pair(2, false), std::pair(3, true), std::pair(1, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isHidden(), !shown) << option;
    }
    EXPECT_EQ(groups->endInput()->text().trimmed(), "G1"); // kept while hidden

    QTest::mouseClick(mode->option(3), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey2")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<DailyReportPrint> p = s->choice();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->request.from, QDate(2026, 11, 1));
    EXPECT_EQ(p->request.to, QDate(2026, 11, 30));
    EXPECT_EQ(p->request.salesFrom.trimmed(), "E1");
    EXPECT_EQ(p->request.deptTo.trimmed(), "D20");
    EXPECT_TRUE(p->request.exceptionsOnly);
    EXPECT_EQ(p->mode, DailyPrintMode::ByGroup);
    EXPECT_EQ(p->order, DailyOrder::EmployeeDay);
    EXPECT_EQ(p->groupFrom.trimmed(), "G1");
    EXPECT_EQ(p->groupTo.trimmed(), "G1");

    // A date that is no date is said, and the run reads nothing.
    dates->beginInput()->setText(u"13/45/2026"_qs);
    EXPECT_FALSE(s->choice().has_value());
    EXPECT_EQ(messages.boxTexts().size(), 1);
    close(s);
}

TEST_F(DailyReportScreenTest, PrintPrintsThePeriodAndAnEmptyPeriodIsSaidWithNothingPrinted)
{
    DailyReportScreen* s = openFromMenu();
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);

    QFile::remove(printed());
    auto* dates = child<framework::RangeChoice>(s, "Form1.pchoice_x1");
    dates->beginInput()->setText(u"01/01/2020"_qs);
    dates->endInput()->setText(u"01/31/2020"_qs);
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"此範圍無任何資料"});
    EXPECT_FALSE(QFile::exists(printed()));
    close(s);
}

TEST_F(DailyReportScreenTest, TheMenuOpensItModelessAndWithoutAPositionItTakesTheRightsOfItsOwnItem)
{
    EXPECT_TRUE(catalogue.has(u"pdaywk"_qs));
    EXPECT_FALSE(catalogue.isModal(u"pdaywk"_qs));
    framework::StdScreen* fromMenu = catalogue.openMain(host, u"pdaywk"_qs, {5, 1});
    ASSERT_NE(fromMenu, nullptr);
    close(fromMenu);

    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    core::SettingTable rights(60, 200);
    rights.setCell(5, 1, u"1011111111"_qs); // no print on (5, 1)
    settings.set(u"_xur", rights);
    for (const auto& [position, printShown] :
         {std::pair(std::optional<framework::MenuPosition>(), false),
          std::pair(std::optional<framework::MenuPosition>(framework::MenuPosition{5, 2}), true)}) {
        DailyReportScreen* s = openFromMenu(position);
        EXPECT_EQ(s->bar()->button(ReportButton::Print)->isHidden(), !printShown);
        EXPECT_FALSE(s->bar()->button(ReportButton::Preview)->isHidden());
        close(s);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the window is drawn there in both
// languages.
TEST_F(DailyReportScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        DailyReportScreen* s = openFromMenu();
        QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey1")->option(3), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(150);
        s->window()->grab().save(QDir(folderName).filePath(english ? u"pdaywk_en.png"_qs : u"pdaywk_zh.png"_qs));
        close(s);
    }
}

} // namespace
} // namespace deruriro::reports
