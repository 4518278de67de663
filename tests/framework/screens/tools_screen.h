// A record screen laid out in a .ui form with the help bar beside its toolbar and every framework
// class that no screen of the system places, over the test document's header view and a view with
// a picture field; its launcher records what it was asked to run.
#pragma once
#include "framework/photo_container.h"
#include "support/english_texts.h"
#include "framework/record_fixture.h"
#include "support/recording_launcher.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_windows.h"

#include "ui_test_tools.h"

#include <optional>
#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include <functional>

namespace deruriro::framework::testing {

class ToolsScreen : public RecordScreen {
public:
    explicit ToolsScreen(ScreenHost& host) : RecordScreen(host, u"testtools"_qs)
    {
        ui.setupUi(form());
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        db::testing::openView(session(), "PHOTO_V", db::Buffering::Row);
        attachRecordControls();
    }
    Ui::TestTools ui;
};

class ToolsScreenTest : public ::testing::Test, public ServicesFixture {
protected:
    ToolsScreenTest() { attachPhotos(*db, folder.path()); }

    ToolsScreen* openScreen()
    {
        auto* screen = new ToolsScreen(host);
        showMainScreen(screen);
        return screen;
    }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        installedLanguage_.emplace(english);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;

    // Runs `act`; a modal window that shows meanwhile is handed to `look` and then closed. Answers
    // whether one showed while `act` had not yet returned.
    static bool whileModal(const std::function<void()>& act, const std::function<void(QWidget*)>& look = {})
    {
        bool shown = false;
        bool returned = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll.stop();
            shown = !returned;
            if (look)
                look(modal);
            modal->close();
        });
        poll.start();
        act();
        returned = true;
        poll.stop();
        return shown;
    }

    deruriro::testing::RecordingLauncher recordingLauncher;
    core::Services recorded{settings, environment, *db, messages, changeLog, clock, tempNames, recordingLauncher};
    OpenScreens open;
    QMdiArea area;
    ScreenHost host{recorded, open, nullptr, &area};
};

} // namespace deruriro::framework::testing
