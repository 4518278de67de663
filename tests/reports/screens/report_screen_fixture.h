// What the report windows' tests share: a company on the test engine holding the reports' small
// example (the day shift A, employees E1 and E2 in departments D10 and D20, groups G1 and G2), the
// shipped layouts a test names copied into its folder, the output road printing to a PDF file, the
// reports registered, and the helpers that open, press and close a window.
#pragma once
#include "reports/screens/reports_screens.h"

#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "output/output_fixture.h"
#include "output/screens/report_output.h"
#include "output/screens/report_screen.h"
#include "platform/os/launcher.h"
#include "punches/store_fixture.h"
#include "support/english_texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace deruriro::reports::testing {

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

class ReportScreenFixture : public ::testing::Test {
protected:
    // `layouts`: name patterns of the shipped layouts the windows under test print with.
    explicit ReportScreenFixture(const QStringList& layouts)
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2026, 11, 18));
        settings.setMark(u"1", 31, 1, u"1");  // month/day/year
        settings.setMark(u"1", 257, 1, u"0"); // several shifts a day: the days are the schedule's
        (void)environment.init(2, settings);
        (void)changeLog.Crtzvlog();
        QDir(folder.path()).mkpath(u"rpt"_qs);
        QDir(folder.path()).mkpath(u"prg"_qs);
        for (const QString& name : QDir(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS)).entryList(layouts))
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
    }
    ~ReportScreenFixture() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Both employees on the day shift on 3 November, and E1's attendance line of 08:00 to 17:00.
    void putDayShiftDay()
    {
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate"},
            {{C("S00001"), N(1), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 3))},
             {C("S00001"), N(2), C("E2"), C("D20"), C("A"), D(QDate(2026, 11, 3))}});
        put("VK", "DAYITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime"},
            {{C("D00001"), N(1), C("E1"), C("D10"), C("A"), D(QDate(2026, 11, 3)), C("0800"), C("1700")}});
    }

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

    // Shows `s` as its menu item (or, without a position, the software clock) opens it.
    template <class S> S* show(S* s, std::optional<framework::MenuPosition> position)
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

} // namespace deruriro::reports::testing
