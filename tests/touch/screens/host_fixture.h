// The test hosts over a point-of-sale container of their own: the framework's services over the
// attendance program's settings, and beside them the host program's own settings, decimals, working
// date and reads (HostKit), as a host hands them to its tiles.
#pragma once
#include "core/change_log.h"
#include "support/english_texts.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/settings_start.h"
#include "core/temp_names.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "host_kit.h"
#include "platform/os/launcher.h"
#include "schema/container_builder.h"
#include "support/temp_folder.h"
#include "support/test_engines.h"
#include "touch/posdata/pos_schema.h"

#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace deruriro::touch::testing {

inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error(s.error().message.toStdString() + " " + s.error().detail.toStdString());
}

// The host's container as these hosts keep it: with the views their lookup inputs check customer
// and goods numbers in (a lookup finds its keys in a view that reads one whole table).
inline db::ContainerDef hostContainer()
{
    db::ContainerDef def = posdata::posSchema();
    for (const char* table : {"ctm", "goods", "outp", "rent"}) {
        db::ViewDef lookup;
        lookup.name = QString::fromLatin1(table) + u"_lookup"_qs;
        lookup.baseTable = QString::fromLatin1(table);
        def.views.push_back(lookup);
    }
    return def;
}

class HostFixture : public ::testing::Test {
protected:
    HostFixture()
    {
        core::SettingsStartInput input;
        input.settingsFile = folder.file(u"none"_qs);
        core::startSettings(settings, input);
        (void)environment.init(1, settings);
        settings.setMark(u"1", 113, 1, u"1"); // no question whether to go on after a save
        class Quiet final : public schema::StatusSink {
        public:
            void show(const QString&) override {}
        } quiet;
        require(schema::buildContainer(*db, hostContainer(), data.folder(), quiet, core::DateFormat::TaiwanYear));
        kit.settings.bringMarksToForm();
        kit.today = QDate(2024, 6, 15);
        kit.localReads = posdata::PosReads::local(*db, QString::fromLatin1(posdata::kPosContainer));
        area.resize(1000, 700);
        area.show();
    }
    ~HostFixture() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class Host>
    Host* openHost()
    {
        auto* s = new Host(host, kit);
        framework::showMainScreen(s, std::nullopt);
        QApplication::setActiveWindow(&area);
        return s;
    }
    static void closeHost(framework::StdScreen* s)
    {
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void press(framework::RecordScreen* s, framework::ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
    }
    // Every row of a query, its columns joined by '|'.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        for (const db::Row& row : stmt->rows()) {
            QStringList cells;
            for (int c = 0; c < stmt->columnCount(); ++c)
                cells << row.text(c).trimmed();
            out << cells.join(u'|');
        }
        return out;
    }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        installedLanguage_.emplace(english);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;
    // Rows of a table of the touch container on the local road, the listed fields in order.
    void putLocal(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows)
    {
        auto insert = db->prepareInsert(QString::fromLatin1(posdata::kPosContainer), table, fields);
        require(insert ? db::Status() : db::Status(insert.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = insert->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }
    static QString screenshotFolder() { return qEnvironmentVariable("DERURIRO_SCREENSHOTS"); }
    // The screen's own window, at the size its form asks for.
    static void shoot(QWidget* screen, const QString& name)
    {
        QWidget* window = screen->parentWidget() ? screen->parentWidget() : screen;
        window->resize(window->sizeHint());
        QTest::qWait(150);
        window->grab().save(QDir(screenshotFolder()).filePath(name + u".png"_qs));
    }

    deruriro::testing::TempFolder folder; // the program folder
    core::Settings settings;              // the attendance program's, which the framework reads
    core::FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(11, 30))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = data.connect(300);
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
    HostKit kit;
};

} // namespace deruriro::touch::testing
