// The sample company the build writes, copied for one test, with the services of a run over it and
// every screen of the program registered in one catalogue, as the program registers them.
#pragma once
#include "app/screens/subsystem_screens.h"
#include "core/change_log.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "framework/screens/screen_windows.h"
#include "platform/os/launcher.h"
#include "sample_folder.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace deruriro::app::testing {

class SampleCompany : public ::testing::Test {
protected:
    SampleCompany()
    {
        (void)environment.init(1, settings); // the company's sysinit.ovl
        registerSubsystemScreens(host, catalogue);
        area.resize(1280, 800);
        area.show();
    }
    ~SampleCompany() override
    {
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* s = qobject_cast<framework::StdScreen*>(w->widget()))
                s->release();
        settle();
    }

    // What the menu hands the screen (pad, item, and for some a third); nothing for one no item opens.
    static std::vector<int> menuValues(const QString& screen)
    {
        for (const shell::MenuItem* item : shell::menuFunctions())
            if (item->action == shell::MenuAction::OpenScreen && item->screen.compare(screen, Qt::CaseInsensitive) == 0)
                return item->values;
        return {};
    }
    static std::optional<framework::MenuPosition> positionOf(const std::vector<int>& values)
    {
        if (values.size() < 2)
            return std::nullopt;
        return framework::MenuPosition{values[0], values[1]};
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        ASSERT_TRUE(stmt->run().ok());
    }

    deruriro::testing::TempFolder folder;
    QString program = copyOfSampleCompany(folder.path());
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 6), QTime(9, 30))};
    core::Environment environment{program, clock};
    std::unique_ptr<db::Database> db = openSampleData(program);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{program, settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{QDir(program).filePath(u"temp"_qs)};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows picks;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &picks, &catalogue};
};

} // namespace deruriro::app::testing
