// A copy of the sample company the build writes, opened as the program opens it: its settings
// file, its data folder, the main window with the menu bar over a workspace as a maximised window
// has it on a 1280 x 800 desktop, and every subsystem's screens registered. ADMIN is logged in.
#pragma once
#include "app/screens/main_window.h"
#include "app/screens/subsystem_screens.h"
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/settings_start.h"
#include "core/temp_names.h"
#include "framework/screens/screen_catalogue.h"
#include "shell/screens/main_menu.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "sample_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace deruriro::app::testing {

// The height a window manager's title bar takes above a window.
inline constexpr int kTitleBar = 30;

class SampleProgram : public ::testing::Test {
protected:
    SampleProgram()
    {
        core::SettingsStartInput input;
        input.settingsFile = QDir(folder.path()).filePath(u"sysinit.ovl"_qs);
        input.today = QDate(2026, 11, 30);
        if (core::startSettings(settings, input).file != core::SettingsFileStatus::Ok)
            throw std::runtime_error("the sample's settings file cannot be read");
        (void)environment.init(1, settings);
        settings.set(u"_xnowuser", u"ADMIN"_qs);
        db = openSampleData(folder.path());
        services = std::make_unique<core::Services>(
            core::Services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher});
        host = std::make_unique<framework::ScreenHost>(
            framework::ScreenHost{*services, openScreens, nullptr, window.mdiArea(), &pickWindows, &catalogue});
        registerSubsystemScreens(*host, catalogue);
        menu = std::make_unique<shell::MainMenu>(window.menuBar(), *host, catalogue, shell::MenuCommands{});
        // Maximised under the window manager's title bar.
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(desktop.adjusted(0, kTitleBar, 0, 0));
        window.show();
        QApplication::processEvents();
    }
    ~SampleProgram() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every row of a query, its columns trimmed and joined by '|'.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        QStringList out;
        for (;;) {
            if (!stmt)
                return out;
            const db::Result<bool> more = stmt->next();
            if (!more || !*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c).trimmed();
            out << row.join(u'|');
        }
    }

    deruriro::testing::TempFolder temp;
    QString folderPath = copyOfSampleCompany(temp.path());
    QDir folder{folderPath};
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2026, 11, 30), QTime(9, 41))};
    core::Environment environment{folderPath, clock};
    std::unique_ptr<db::Database> db;
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folderPath, settings, clock, messages, core::Workstation{"PC01", "ADMIN"}, nullptr, 50};
    core::TempNames tempNames{QDir(folderPath).filePath(u"temp"_qs)};
    deruriro::testing::RecordingLauncher launcher;
    std::unique_ptr<core::Services> services;
    MainWindow window;
    framework::OpenScreens openScreens;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    std::unique_ptr<framework::ScreenHost> host;
    std::unique_ptr<shell::MainMenu> menu;
};

} // namespace deruriro::app::testing
