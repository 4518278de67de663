// The listing windows as a clerk meets them: the period listings' start values, type box and
// task-group range, the outside twin without a type box, the day lists' day at the working date,
// a print of each over the database, and the rights of their own items when opened without one.
#include "reports/screens/day_list_screen.h"
#include "reports/screens/period_listing_screen.h"
#include "reports/screens/reports_screens.h"
#include "reports/screens/shift_change_screen.h"

#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/leave_types.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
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

#include <functional>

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

class ListingScreenTest : public ::testing::Test {
protected:
    ListingScreenTest()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2026, 11, 18));
        settings.setMark(u"1", 31, 1, u"1");  // month/day/year
        settings.setMark(u"1", 257, 1, u"0"); // several shifts a day: the days are the schedule's
        (void)environment.init(2, settings);
        (void)changeLog.Crtzvlog();
        QDir(folder.path()).mkpath(u"rpt"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList({u"rpdsrest*.json"_qs, u"rpdouts*.json"_qs, u"rpdayio*.json"_qs, u"rpddi.json"_qs}))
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
    ~ListingScreenTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    template <class S> S* openFromMenu(S* s, std::optional<framework::MenuPosition> position)
    {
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

TEST_F(ListingScreenTest, ThePeriodListingStartsAtTheLinesAndOffersTheTypesSwitchedOn)
{
    put("VK", "SRITEM", {"srno", "salesno", "tradedate", "srtype", "srday"},
        {{C("L1"), C("E1"), D(QDate(2026, 11, 9)), C(u"事假"_qs), N(1)},
         {C("L2"), C("E2"), D(QDate(2026, 10, 2)), C(u"特休"_qs), N(1)}});
    settings.setMark(u"3", 1, 7, u"生日假1"); // custom type 1, switched on
    settings.setMark(u"3", 8, 7, u"颱風假0"); // custom type 2, switched off
    auto* s = openFromMenu(new PeriodListingScreen(host, ListingKind::Leave), framework::MenuPosition{2, 6});
    EXPECT_EQ(s->caption(), "期間請假明細列印");
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    EXPECT_EQ(dates->caption(), "請假日期 從");
    EXPECT_EQ(dates->beginInput()->text(), "10/02/2026");
    EXPECT_EQ(dates->endInput()->text(), "11/09/2026");
    auto* types = child<framework::Combo>(s, "Form1.Combo2");
    ASSERT_TRUE(types);
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    EXPECT_EQ(offered, QStringList{QString()} + core::leaveTypeList(settings));
    EXPECT_TRUE(offered.contains(u"生日假"_qs));
    EXPECT_FALSE(offered.contains(u"颱風假"_qs));

    auto* mode = child<framework::ChoiceGroup>(s, "Form1.Opkey1");
    auto* groups = child<output::RangeSelector>(s, "Form1.Pchoice_w3");
    EXPECT_EQ(mode->value(), 3);
    EXPECT_EQ(child<framework::ChoiceGroup>(s, "Form1.Opkey2")->value(), 2);
    EXPECT_TRUE(groups->isEnabled());
    for (const auto& [option, enabled] : {std::pair(2, false), std::pair(3, true), std::pair(1, false)}) {
        QTest::mouseClick(mode->option(option), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(groups->isEnabled(), enabled) << option;
    }
    types->setEditText(u" 特休 "_qs);
    const std::optional<ListingRequest> r = s->request();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leaveType, u"特休"_qs);
    EXPECT_EQ(r->mode, ListingMode::Once);
    EXPECT_EQ(r->from, QDate(2026, 10, 2));

    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(ListingScreenTest, TheOutsideTwinHasNoTypeBoxAndPrintsAnEmptyPeriod)
{
    auto* s = openFromMenu(new PeriodListingScreen(host, ListingKind::Outside), framework::MenuPosition{2, 7});
    EXPECT_EQ(s->caption(), "期間外出明細列印");
    EXPECT_EQ(child<framework::RangeChoice>(s, "Form1.Pchoice_x1")->caption(), "外出日期 從");
    EXPECT_EQ(s->object(u"Form1.Combo2"), nullptr);
    EXPECT_EQ(s->object(u"Form1.Slabel1"), nullptr);
    EXPECT_TRUE(child<QWidget>(s, "Form1.Slabel3"));
    // No outside work stored: the dates start empty, and typed ones print a report without lines.
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    dates->beginInput()->setText(u"11/01/2026"_qs);
    dates->endInput()->setText(u"11/30/2026"_qs);
    press(*s, ReportButton::Print);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_GE(output::testing::pdfPages(printed()), 1);
    close(s);
}

TEST_F(ListingScreenTest, TheDayListsStartAtTheWorkingDateAndPrintTheDay)
{
    put("VK", "BRCITEM", {"brcno", "line_no", "salesno", "datadate", "brtime"},
        {{C("B1"), N(1), C("E1"), D(QDate(2026, 11, 3)), C("0812")}});
    for (const DayListKind kind : {DayListKind::Status, DayListKind::Work}) {
        auto* s = openFromMenu(new DayListScreen(host, kind), std::nullopt);
        EXPECT_EQ(s->caption(), kind == DayListKind::Status ? u"當日出勤狀況表"_qs : u"每日到工人員一覽表"_qs);
        EXPECT_EQ(s->object(u"Form1.Slabel1") != nullptr, kind == DayListKind::Status);
        auto* day = child<framework::GetKey>(s, "Form1.GETKEY1");
        EXPECT_EQ(day->textBox()->text(), "11/18/2026");
        day->textBox()->clear();
        press(*s, ReportButton::Print);
        EXPECT_EQ(messages.boxTexts(), QStringList{"日期不可為空白!!!"});
        messages.reset();
        day->textBox()->setText(u"11/03/2026"_qs);
        QFile::remove(printed());
        press(*s, ReportButton::Print);
        EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
        EXPECT_GE(output::testing::pdfPages(printed()), 1);
        close(s);
    }
}

TEST_F(ListingScreenTest, TheShiftChangeListSaysWhenNothingIsListed)
{
    auto* s = openFromMenu(new ShiftChangeScreen(host), framework::MenuPosition{2, 8});
    auto* dates = child<framework::RangeChoice>(s, "Form1.Pchoice_x1");
    EXPECT_EQ(dates->beginInput()->text(), "");
    press(*s, ReportButton::Print);
    EXPECT_EQ(messages.boxTexts(), QStringList{"無任何調班異動資料"});
    close(s);
}

TEST_F(ListingScreenTest, TheMenuOpensThemModallyAndWithoutAPositionTheyTakeTheirOwnItemsRights)
{
    for (const char* name : {"pdsrest", "pdouts", "pddi", "pdayio", "pdayios"}) {
        EXPECT_TRUE(catalogue.has(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(catalogue.isModal(QString::fromLatin1(name))) << name;
    }
    settings.setMark(u"1", 40, 1, u"1"); // rights controlled
    core::SettingTable rights(60, 200);
    rights.setCell(5, 6, u"1011111111"_qs); // no print on (5, 6)
    settings.set(u"_xur", rights);
    for (const auto& [position, printShown] :
         {std::pair(std::optional<framework::MenuPosition>(), false),
          std::pair(std::optional<framework::MenuPosition>(framework::MenuPosition{5, 5}), true)}) {
        auto* s = openFromMenu(new DayListScreen(host, DayListKind::Status), position);
        EXPECT_EQ(s->bar()->button(ReportButton::Print)->isHidden(), !printShown);
        EXPECT_FALSE(s->bar()->button(ReportButton::Preview)->isHidden());
        close(s);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the windows are drawn there in both
// languages.
TEST_F(ListingScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString lang = english ? u"_en"_qs : u"_zh"_qs;
        const std::pair<std::function<framework::StdScreen*()>, QString> screens[] = {
            {[this] { return openFromMenu(new PeriodListingScreen(host, ListingKind::Leave), framework::MenuPosition{2, 6}); }, u"pdsrest"_qs},
            {[this] { return openFromMenu(new PeriodListingScreen(host, ListingKind::Outside), framework::MenuPosition{2, 7}); }, u"pdouts"_qs},
            {[this] { return openFromMenu(new ShiftChangeScreen(host), framework::MenuPosition{2, 8}); }, u"pddi"_qs},
            {[this] { return openFromMenu(new DayListScreen(host, DayListKind::Work), framework::MenuPosition{5, 5}); }, u"pdayio"_qs},
            {[this] { return openFromMenu(new DayListScreen(host, DayListKind::Status), framework::MenuPosition{5, 6}); }, u"pdayios"_qs},
        };
        for (const auto& [open, name] : screens) {
            framework::StdScreen* s = open();
            QTest::qWait(100);
            s->window()->grab().save(QDir(folderName).filePath(name + lang + u".png"_qs));
            close(s);
        }
    }
}

} // namespace
} // namespace deruriro::reports
