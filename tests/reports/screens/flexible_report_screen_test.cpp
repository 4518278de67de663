// The flexible-hours report window as a clerk meets it: its start values (the month of the working
// date, the tables' lowest and highest numbers, the group print, employee then day, all days, fixed
// shifts left out), the group range enabled only for the group print, the inputs as the run reads
// them, a print over the database, and the menu opening it modally.
#include "reports/screens/flexible_report_screen.h"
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

class FlexibleReportScreenTest : public ::testing::Test {
protected:
    FlexibleReportScreenTest()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2026, 11, 18));
        settings.setMark(u"1", 31, 1, u"1");  // month/day/year
        settings.setMark(u"1", 257, 1, u"0"); // several shifts a day: the days are the schedule's
        (void)environment.init(2, settings);
        (void)changeLog.Crtzvlog();
        QDir(folder.path()).mkpath(u"rpt"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"rpwork*.json"_qs}))
            QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/") + name, folder.file(u"rpt/"_qs + name));
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        registerScreens(host, catalogue);
        area.resize(1000, 700);
        area.show();

        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("0500")}});
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime", "unchk",
                            "untime", "unhour"},
            {{C("F"), C("0830"), C("1800"), C("1200"), C("1300"), N(1), N(8), C("0500"), N(1), C("0930"), N(1)}});
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock"},
            {{C("E1"), C(u"王小明"_qs), C("D10"), L(true)}, {C("E2"), C(u"李四"_qs), C("D20"), L(true)}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D10"), C(u"業務部"_qs)}, {C("D20"), C(u"管理部"_qs)}});
        put("RZ", "JOBGP", {"jbgpno"}, {{C("G2")}, {C("G1")}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C("E1"), C("D10"), C("F"), D(QDate(2026, 11, 3))},
             {C("S00001"), N(2), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3))}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C("E1"), C("D10"), C("F"), D(QDate(2026, 11, 3)), C("1000"), C("1800")}});
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C("G1"), N(1), C("E1"), D(QDate(2026, 11, 1)), D(QDate(2026, 11, 30))}});
    }
    ~FlexibleReportScreenTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    FlexibleReportScreen* openFromMenu(std::optional<framework::MenuPosition> position = framework::MenuPosition{6, 14})
    {
        auto* s = new FlexibleReportScreen(host);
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
    template <class W> static W* child(FlexibleReportScreen* s, const char* path)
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

TEST_F(FlexibleReportScreenTest, TheInputsStartAsTheReportAsksAndTheGroupRangeIsEnabledOnlyForTheGroupPrint)
{
    FlexibleReportScreen* s = openFromMenu();
    EXPECT_EQ(s->caption(), "彈性工時出勤狀況日報表");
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
    EXPECT_EQ(mode->value(), 3);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.opkey2")->value(), 2);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.opkey3")->value(), 1);
    EXPECT_FALSE(child<QCheckBox>(s, "Form1.chkbox1")->isChecked());
    EXPECT_TRUE(groups->isEnabled());
    for (const auto& [option, enabled] : {std::pair(1, false), std::pair(3, true), std::pair(2, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isEnabled(), enabled) << option;
        EXPECT_FALSE(groups->isHidden());
    }

    QTest::mouseClick(child<framework::ChoiceGroup>(s, "Form1.opkey3")->option(2), Qt::LeftButton, {}, QPoint(5, 5));
    child<QCheckBox>(s, "Form1.chkbox1")->setChecked(true);
    const std::optional<FlexibleReportPrint> p = s->choice();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->print.request.from, QDate(2026, 11, 1));
    EXPECT_EQ(p->print.request.salesTo.trimmed(), "E2");
    EXPECT_EQ(p->print.mode, DailyPrintMode::ByDepartment);
    EXPECT_EQ(p->print.order, DailyOrder::EmployeeDay);
    EXPECT_TRUE(p->exceptionsOnly);
    EXPECT_TRUE(p->withFixedShifts);
    close(s);
}

TEST_F(FlexibleReportScreenTest, TheMenuOpensItModallyAndItPrintsByGroupOrSaysAnEmptyRange)
{
    EXPECT_TRUE(catalogue.has(u"pwork"_qs));
    EXPECT_TRUE(catalogue.isModal(u"pwork"_qs));

    FlexibleReportScreen* s = openFromMenu();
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

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the window is drawn there in both
// languages.
TEST_F(FlexibleReportScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        FlexibleReportScreen* s = openFromMenu();
        QTest::qWait(150);
        s->window()->grab().save(QDir(folderName).filePath(english ? u"pwork_en.png"_qs : u"pwork_zh.png"_qs));
        close(s);
    }
}

} // namespace
} // namespace deruriro::reports
