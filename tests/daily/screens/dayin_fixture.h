// The batch editor on screen over the test's databases: the services of BatchFixture with a
// workspace, the register of open screens, the pick windows and the daily screens registered in
// them, and helpers that press buttons and type into the grid as a person would.
#pragma once
#include "daily/batch_fixture.h"
#include "daily/cell_rules.h"
#include "daily/screens/daily_screens.h"
#include "daily/screens/dayin_screen.h"
#include "framework/screens/screen_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace deruriro::daily::testing {

class DayinFixture : public ::testing::Test, public BatchFixture {
protected:
    DayinFixture() { registerScreens(host, catalogue); }

    DayinScreen* openScreen()
    {
        area.resize(1100, 600);
        area.show();
        auto* screen = new DayinScreen(host);
        framework::showMainScreen(screen, framework::MenuPosition{3, 3});
        QApplication::setActiveWindow(&area);
        return screen;
    }
    // Releases the screen and lets it go, as its window does once the event loop runs.
    static void closeScreen(framework::StdScreen* s)
    {
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void press(DayinScreen* s, framework::ToolbarButton b) { press(s->toolbar()->button(b)); }
    static QLineEdit* box(DayinScreen* s, const char* path)
    {
        return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path)));
    }
    // The grid's cell (row, column from 1) made current with the focus in the grid.
    static void goToCell(DayinScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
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
    // The cell rules run once the grid has settled.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static QString cell(DayinScreen* s, int row, const char* field)
    {
        const db::RowSet& lines = s->lineRows();
        const db::Value& v = lines.valueAt(row, lines.fieldIndex(field));
        return v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber());
    }

    framework::OpenScreens open;
    QMdiArea area;
    framework::PickWindows pickWindows;
    framework::ScreenCatalogue catalogue;
    framework::ScreenHost host{services, open, nullptr, &area, &pickWindows};
};

} // namespace deruriro::daily::testing
