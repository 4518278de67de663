// The sample company the build writes, copied for one test, with the services of a run over it and
// every screen of the program registered in one catalogue, as the program registers them.
#pragma once
#include "app/screens/subsystem_screens.h"
#include "core/change_log.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "framework/screens/screen_windows.h"
#include "platform/db/database.h"
#include "platform/os/launcher.h"
#include "schema/schema_parser.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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

    // The build's sample company, copied whole into the test's folder.
    static QString copySample(const deruriro::testing::TempFolder& folder)
    {
        const QDir sample(QCoreApplication::applicationDirPath() + u"/../../../SMP"_qs);
        if (!sample.exists(u"data/RZ.db"_qs))
            throw std::runtime_error("the program_folders target writes " + sample.absolutePath().toStdString());
        QDirIterator files(sample.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = QDir(folder.path()).filePath(sample.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            if (!QFile::copy(from, to))
                throw std::runtime_error("cannot copy " + from.toStdString());
        }
        for (const char* empty : {"temp", "bak", "upd", "prg", "jpg"})
            QDir(folder.path()).mkpath(QString::fromLatin1(empty));
        return folder.path();
    }
    static std::unique_ptr<db::Database> openData(const QString& program)
    {
        const QString data = QDir(program).filePath(u"data"_qs);
        auto opened = db::Database::openData(data);
        if (!opened)
            throw std::runtime_error(opened.error().detail.toStdString());
        std::unique_ptr<db::Database> db = std::move(opened).value();
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            if (db::Status s = db->attach(*def, db->storageLocation(data, def->name)); !s)
                throw std::runtime_error(s.error().detail.toStdString());
        return db;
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
    QString program = copySample(folder);
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2025, 1, 6), QTime(9, 30))};
    core::Environment environment{program, clock};
    std::unique_ptr<db::Database> db = openData(program);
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
