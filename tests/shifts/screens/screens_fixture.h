// The run a shift screen opens in: the services of ShiftsFixture with a workspace, the register of
// open screens and of pick windows with the employee and shift folders' windows in it, and a way to
// act on a modal window once it shows.
#pragma once
#include "framework/screens/screen_windows.h"
#include "support/english_texts.h"
#include "framework/screens/std_screen.h"
#include "personnel/screens/personnel_screens.h"
#include "shifts/screens/shifts_screens.h"
#include "shifts/shifts_fixture.h"
#include "support/when_shown.h"

#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace deruriro::shifts::testing {

using deruriro::testing::whenShown;

struct ScreensFixture : ShiftsFixture {
    ScreensFixture()
    {
        area.resize(1100, 760);
        personnel::registerScreens(host, catalogue);
        registerScreens(host, catalogue);
    }


    // Shows a main screen in the workspace at its menu position.
    template <class S> S* openMain(S* screen, int pad, int item)
    {
        area.resize(1220, 700);
        area.show();
        framework::showMainScreen(screen, framework::MenuPosition{pad, item});
        QApplication::setActiveWindow(&area);
        return screen;
    }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Keys as a person types them: each to the widget that has the focus then.
    static void type(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Into a box: the focus, the text typed, then Tab.
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        settle();
        type(text);
        key(Qt::Key_Tab);
    }

    static QString screenshotFolder() { return qEnvironmentVariable("DERURIRO_SCREENSHOTS"); }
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

} // namespace deruriro::shifts::testing
