// The import screens over a copy of the sample company: its settings (serial numbers, the fixed
// clock layout read from a chosen file, Taiwan-year dates), three employees with cards, and the
// attendance data the build gives the sample for them (shifts, schedule, calendars, a temporary card
// and the month's clock file). The screens are registered as the program does, with a stand-in for
// the shift pick window.
#pragma once
#include "app/tools/sample_attendance.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "core/temp_names.h"
#include "support/english_texts.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "platform/os/launcher.h"
#include "punches/screens/punches_screens.h"
#include "punches/store_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

// GoogleTest looks this up through the namespace of the argument's type. QString is global, so the
// function must stay outside the project's namespace; inside it, failures would print raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::punches::testing {

// The sample attendance is written for this month, so dates outside it have no schedule. A day
// beyond 30 gives an invalid date.
inline QDate nov(int d) { return QDate(2026, 11, d); }

// GoogleTest builds a new object for each test, so folder, database, settings and screens start
// fresh every time. The members are constructed before the constructor body runs, which then fills
// them.
class ImportFixture : public ::testing::Test {
protected:
    ImportFixture()
    {
        core::SettingsStartInput input;
        input.settingsFile = folder.file(u"none"_qs);
        core::startSettings(settings, input);
        (void)environment.init(1, settings);
        // Each value is one character wide. Derived fixtures and tests add to these marks or
        // replace them later, so what stands here is the common starting point.
        const std::pair<int, const char16_t*> marks[] = {
            {253, u"0"}, {254, u"S"}, {255, u"0"}, {256, u"D"}, {246, u"0"}, {247, u"T"},
            {300, u"0"}, {335, u"0"}, {31, u"0"},
        };
        for (const auto& [position, value] : marks)
            settings.setMark(u"1", position, 1, QStringView(value));
        // The same day as the fixed clock below, so both sources of the current date agree.
        settings.set(u"_xtoday", nov(30));
        // Written after the marks and the date so that the file contains them. Marks that a test
        // sets later stay in memory and do not reach the file.
        require(core::writeSettingsFile(QDir(folder.path()).filePath(QLatin1String(core::kSettingsFileName)), settings)
                        .ok()
                    ? db::Status()
                    : db::Status(db::Error{}));
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "incardno"},
            {{C("E001"), C(u"王小明"_qs), C("D01"), C("10001")},
             {C("E002"), C(u"李大同"_qs), C("D01"), C("10002")},
             {C("E003"), C(u"陳美玲"_qs), C("D02"), C("10003")}});
        // Returns an empty text on success and the reason otherwise. It is turned into an
        // exception because the ASSERT macros return from the function, which a constructor does
        // not allow.
        const QString written = app::writeSampleAttendance(*db, folder.path(), nov(1));
        if (!written.isEmpty())
            throw std::runtime_error(written.toStdString());
        // Answers a request for the shift window with A without showing anything, so F2 can be
        // tested with no user present.
        pickWindows.add(u"seekwt"_qs, [](const framework::PickRequest&) { return std::optional<QString>(u"A"_qs); });
        registerScreens(host, catalogue);
        area.resize(900, 600);
        area.show();
    }
    // Runs before the members are destroyed, so screens waiting for deletion go while the
    // database, settings and services they use still exist.
    ~ImportFixture() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The folder, file name and month must match those given to writeSampleAttendance in the
    // constructor, or the path leads to no file.
    QString clockFile() const
    {
        return QDir(folder.path()).filePath(QLatin1String(app::kSampleClockFolder) + u'/'
                                            + app::sampleClockFileName(nov(1)));
    }

    // The values of a row stand in the order of the field names. The rows share one transaction,
    // committed after the last of them.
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
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }
    // Every row of a query, its columns joined by '|'.
    QStringList rows(const QString& sql)
    {
        // Texts are trimmed, so padded character fields compare equal to short literals and a
        // blank column leaves nothing between its bars.
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        for (;;) {
            // There are three outcomes: an error stops the test through require, false ends the
            // rows, and true means that a row is ready. The error has to be checked before the
            // value is used.
            auto more = stmt->next();
            require(more ? db::Status() : db::Status(more.error()));
            if (!*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c).trimmed();
            out << row.join(u'|');
        }
    }
    QStringList texts() const { return messages.boxTexts(); }

    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Deletion left to the event loop is carried out at once, so the next screen does not meet the
    // old one. The pointer must not be used after this call.
    static void closeScreen(framework::StdScreen* s)
    {
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The screen gets no owner here; closeScreen ends it. The window is made active after showing,
    // since focus changes inside it depend on that.
    template <class Screen>
    Screen* openScreen(std::optional<framework::MenuPosition> position)
    {
        auto* s = new Screen(host);
        framework::showMainScreen(s, position);
        QApplication::setActiveWindow(&area);
        return s;
    }

    // Stands first because settings, environment, change log and temporary names take their paths
    // from it. Members are destroyed in reverse order, so the folder outlasts them.
    deruriro::testing::TempFolder folder; // the program folder
    core::Settings settings;
    core::FixedClock clock{QDateTime(nov(30), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    // Built from data and declared after it, so the database is closed before the test data goes.
    std::unique_ptr<db::Database> db = buildContainers(data);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    // Comes last because it refers to the services, the window area and both registries, which
    // must be constructed before it.
    framework::ScreenHost host{services, open, nullptr, &area, &pickWindows, &catalogue};
};

} // namespace deruriro::punches::testing
