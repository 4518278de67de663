// The run a personnel screen opens in: the services over RZ, a workspace, the register of pick
// windows with the subsystem's own in it, and a way to act on a modal window once it shows.
#pragma once
#include "framework/screens/std_screen.h"
#include "support/english_texts.h"
#include "personnel/personnel_fixture.h"
#include "personnel/screens/personnel_screens.h"
#include "support/when_shown.h"

#include <optional>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <functional>

namespace deruriro::personnel::testing {

using deruriro::testing::whenShown;

struct ScreensFixture : PersonnelFixture {
    ScreensFixture()
    {
        area.resize(1000, 700);
        registerScreens(host, catalogue);
    }

    // Where screenshots go, when DERURIRO_SCREENSHOTS names a folder.
    static QString screenshotFolder() { return qEnvironmentVariable("DERURIRO_SCREENSHOTS"); }
    // The window of a screen, drawn into the folder.
    static void shoot(QWidget* screen, const QString& name)
    {
        QTest::qWait(150);
        screen->window()->grab().save(QDir(screenshotFolder()).filePath(name + u".png"_qs));
    }
    // The program's English comes with the setting, as the start installs it.
    void setEnglish(bool english)
    {
        deruriro::testing::setEnglishMark(settings, english);
        installedLanguage_.emplace(english);
    }
    std::optional<deruriro::testing::EnglishTexts> installedLanguage_;

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows windows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &windows};
};

} // namespace deruriro::personnel::testing
