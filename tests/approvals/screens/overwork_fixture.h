// The overtime application screen on the test's databases: the batch editor's examples (shift A
// with its overtime window 17:30 to 22:00, E1 王小明 of D10 scheduled on A on 4 March 2024, E2 李四 of
// D20), the two departments, a clerk logged in with an overtime route, serial numbers prefixed W with
// two hour decimals, and the approval screens registered as the program does.
#pragma once
#include "approvals/screens/approvals_screens.h"
#include "approvals/screens/overwork_screen.h"
#include "daily/batch_fixture.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_scripts.h"
#include "framework/screens/screen_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace deruriro::approvals::testing {

using daily::testing::C;
using daily::testing::D;
using daily::testing::day;
using daily::testing::I;
using daily::testing::N;

class OverworkFixture : public ::testing::Test, public daily::testing::BatchFixture {
protected:
    OverworkFixture()
    {
        settings.setMark(u"1", 262, 1, u"0"); // serial application numbers
        settings.setMark(u"1", 263, 1, u"W");
        settings.setMark(u"1", 274, 1, u"2");
        settings.setMark(u"1", 40, 1, u"1");  // password control: the clerk's route
        settings.set(u"_xnowuser", core::SettingValue(u"clerk"_qs));
        settings.set(u"_xsmmark", 1);
        settings.set(u"_xtransadd", 1);
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D10"), C(u"管理部"_qs)}, {C("D20"), C(u"業務部"_qs)}});
        put("VK", "USERMARK", {"logno", "salesno", "asalesno1", "asalesno2"}, {{C("clerk"), C("E2"), C("E2"), C("E9")}});
        registerScreens(host, catalogue);
        area.resize(1200, 760);
        area.show();
    }

    OverworkScreen* openScreen(const QString& number = {})
    {
        auto* s = new OverworkScreen(host, number);
        framework::showMainScreen(s, framework::MenuPosition{6, 9});
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static void closeScreen(framework::StdScreen* s)
    {
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static void press(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void press(OverworkScreen* s, framework::ToolbarButton b) { press(s->toolbar()->button(b)); }
    static QLineEdit* box(OverworkScreen* s, const char* input)
    {
        return qobject_cast<QLineEdit*>(s->object(u"Form1."_qs + QString::fromLatin1(input) + u".text1"_qs));
    }
    // Types into a header box and leaves it for the next one, as a clerk tabs on.
    static void typeInto(OverworkScreen* s, const char* input, const QString& text, const char* next)
    {
        QLineEdit* b = box(s, input);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
        box(s, next)->setFocus();
        settle();
    }
    // The grid's cell (row, column from 1) made current with the focus in the grid.
    static void goToCell(OverworkScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    // Runs `act` on the modal window of type W once it shows.
    template <class W>
    static void onModal(const std::function<void(W&)>& act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<framework::ScreenDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* w = qobject_cast<W*>(dialog->screen());
            ASSERT_NE(w, nullptr);
            act(*w);
        });
    }
    void storeApplication(const QString& srno, const QString& salesno, int longmark = 0)
    {
        put("VK", "OVERWORK", {"srno", "salesno", "deptno", "longmark", "datadate"},
            {{C(srno), C(salesno), C("D20"), I(longmark), D(day(1))}});
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::HostedScreenScripts scripts{services};
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, &scripts, &area, &pickWindows, &catalogue};
};

} // namespace deruriro::approvals::testing
