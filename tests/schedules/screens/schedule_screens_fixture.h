// The schedule windows on screen over the test's databases (SQLite): the services of a run in a
// program folder with the shipped layouts of the two prints, a workspace, the pick windows with the
// schedule windows and a stand-in `seekwt` that answers shift B, and an output road whose printer
// writes a PDF file. Shifts A and B, employees E1 (王小明) and E2 (李四), departments D10 and D20.
#pragma once
#include "core/change_log.h"
#include "support/english_texts.h"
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
#include "platform/os/launcher.h"
#include "punches/store_fixture.h"
#include "schedules/screens/schedules_screens.h"
#include "support/when_shown.h"

#include <optional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <ostream>

// GoogleTest finds this by the argument's namespace, and QString lives in the global one, so it
// has to stand outside the namespaces below. Failures then show the text itself, Chinese included,
// as UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::schedules::testing {

using deruriro::testing::whenShown;

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

// Answers every dialog as if the user had cancelled it, so no modal window can hold up a test.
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

// Builds a whole run for each test: the members below come first, in the order they are declared,
// then the constructor body fills in settings, layouts, windows and sample data. Derived fixtures
// add their documents and change marks after that, and repeat environment.init when a mark it
// reads has changed.
class ScheduleScreensTest : public ::testing::Test {
protected:
    ScheduleScreensTest()
    {
        (void)environment.init(1, settings);
        // The same day as the fixed clock below; the two have to be changed together.
        settings.set(u"_xtoday", QDate(2025, 1, 6));
        settings.setMark(u"1", 257, 1, u"0");
        (void)changeLog.Crtzvlog();
        // QFile::copy does not create folders, so rpt has to exist before the layouts are copied
        // into it.
        QDir(folder.path()).mkpath(u"rpt"_qs);
        for (const char* layout : {"rpsettime", "rpdsettim"})
            QFile::copy(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS "/%1.json").arg(QLatin1String(layout)),
                        folder.file(u"rpt/%1.json"_qs.arg(QLatin1String(layout))));
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        // Printing into a file needs no installed printer and lets the tests count the pages of
        // the result.
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        registerScreens(host, catalogue);
        // Whatever is typed, this pick answers B, so a test that opens it can expect B in the box.
        pickWindows.add(u"seekwt"_qs, [](const framework::PickRequest&) { return std::optional<QString>(u"B"_qs); });
        area.resize(1000, 700);
        area.show();

        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2200")}, {C("B"), C("0900"), C("1800"), C("1830"), C("2100")}});
        // Both employees belong to D20 while many stored rows say D10, so a department taken from
        // the employee can be told from one taken from a row.
        put("RZ", "SALES", {"salesno", "salesname", "deptno"},
            {{C("E1"), C(u"王小明"_qs), C("D20")}, {C("E2"), C(u"李四"_qs), C("D20")}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D10"), C(u"業務部"_qs)}, {C("D20"), C(u"管理部"_qs)}});
    }
    // Closed screens may still wait for their deferred delete. It is carried out here, in the
    // body, because the services, the area and the host they refer to are destroyed right after
    // it.
    ~ScheduleScreensTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Inserts the rows in one transaction through one prepared statement. The values of each row
    // must stand in the order of the fields, and every step's status goes through require.
    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows)
    {
        auto ins = db->prepareInsert(container, table, fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }
    // A document with rows of (employee, date, shift, department).
    void storeDocument(const QString& tradeno, const QDate& date,
                       const std::vector<std::tuple<const char*, QDate, const char*, const char*>>& rows, int chkmark = 0)
    {
        // The checker is E2 for every document, and chkmark 1 makes it an approved one.
        put("VK", "SETTIME", {"tradeno", "datadate", "checker", "chkmark"}, {{C(tradeno), D(date), C("E2"), N(chkmark)}});
        std::vector<std::vector<db::Value>> values;
        int line = 0;
        for (const auto& [salesno, day, worktype, deptno] : rows) {
            ++line;
            // The line number and pkno both count from 1 within each document, so pkno repeats
            // from one document to the next. The tuple has the shift before the department, while
            // the columns take them the other way round.
            values.push_back({C(tradeno), N(line), C(salesno), C(deptno), C(worktype), D(day), I(line)});
        }
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "pkno"}, values);
    }
    // The work tables left in the run's work container.
    int workTables()
    {
        // SQLite lists temporary tables per connection, so this sees only those made through db,
        // the connection the services use.
        auto stmt = db->prepare(u"SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'"_qs);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        (void)stmt->next();
        return int(stmt->integer(0));
    }

    // Keys as a person types them: each to the widget that has the focus then.
    static void type(const QString& text)
    {
        // The focus is looked up for each character, so typing follows a focus that moves on the
        // way. Something must have the focus first, and the narrowing to char limits the text to
        // plain ASCII.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    }
    static void settle()
    {
        // Work that one round sets off may be queued for the next, hence more than one.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        // emplace destroys the texts installed before it builds the new ones, so two languages are
        // never installed at once.
        installedLanguage_.emplace(english);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;
    static QString screenshotFolder() { return qEnvironmentVariable("DERURIRO_SCREENSHOTS"); }
    static void shoot(QWidget* screen, const QString& name)
    {
        // The wait keeps the event loop running, so pending layout and painting are done before
        // the picture is taken.
        QTest::qWait(150);
        screen->window()->grab().save(QDir(screenshotFolder()).filePath(name + u".png"_qs));
    }

    // The order of these members matters. Each is built from those above it and destroyed before
    // them: the folder outlives what works in it, data comes before the database built from it,
    // and services and host come after the objects they are given.
    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 6), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    // Collects the texts of message boxes for the tests to compare, and gives the answers a test
    // has scripted.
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
};

} // namespace deruriro::schedules::testing
