// The adjust buttons of the three kinds of screen (record toolbar, grid toolbar, report bar): hidden
// by 1:111 '1' and, under password control, by a '0' at position 7; pressed, they open the window
// "Scr_" + the form name through the catalogue, a record screen's without an argument and a report
// screen's with its form name. A print window opened without a menu position follows the adjust
// right of the screen that opens it.
#include "framework/grid_fixture.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/report_screen.h"

#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QVBoxLayout>

namespace deruriro::output {
namespace {

using framework::MenuPosition;
using framework::ScreenHost;

// The smallest record screen with a toolbar. The bar is in the form and the view is open before
// attachRecordControls runs, and the two screens below also attach last.
class TestRecord : public framework::RecordScreen {
public:
    explicit TestRecord(ScreenHost& host) : RecordScreen(host, u"testrec"_qs)
    {
        auto* bar = new framework::RecordToolbar(form());
        bar->setObjectName(u"cmdmenu1"_qs);
        bar->ptablename = u"HDR_V"_qs;
        // HDR_V is the only view opened here, so the toolbar is left without an item table.
        bar->pitemtable.clear();
        (new QVBoxLayout(form()))->addWidget(bar);
        db::testing::openView(session(), "HDR_V", db::Buffering::Row);
        attachRecordControls();
    }
};

class TestGrid : public framework::GridTableScreen {
public:
    explicit TestGrid(ScreenHost& host) : GridTableScreen(host, u"testgrid"_qs)
    {
        auto* bar = new framework::GridToolbar(form());
        bar->setObjectName(u"cmdmenu1"_qs);
        bar->ptablename = u"DEPT_V"_qs;
        bar->pdelkey = u"deptno"_qs;
        (new QVBoxLayout(form()))->addWidget(bar);
        db::testing::openView(session(), "DEPT_V", db::Buffering::Table);
        attachGridControls();
    }
};

// The form name "ptest" matters twice: it picks the window Scr_ptest and is also the argument
// handed to it.
class TestReport : public ReportScreen {
public:
    explicit TestReport(ScreenHost& host) : ReportScreen(host, u"ptest"_qs)
    {
        auto* bar = new ReportButtonBar(form());
        bar->setObjectName(u"prtseter1"_qs);
        (new QVBoxLayout(form()))->addWidget(bar);
        attachReportBar();
    }
    void runbtn(int, int, int, const QString&) override {}
};

// A window that notes what it was opened with and closes at once.
class NotingWindow : public framework::StdScreen {
public:
    NotingWindow(ScreenHost& host, const QString& name) : StdScreen(host, name)
    {
        // The release waits for the event loop, so it comes after construction and ends the window
        // once it is running, which lets the button's click return. Bound to this, the timer is
        // dropped if the window goes first.
        QTimer::singleShot(0, this, [this] { release(); });
    }
};

enum class Kind { Record, Grid, Report };

// Registers one adjust window for each kind of screen and notes every opening as name and
// arguments, such as "Scr_ptest(ptest)". A name missing from the catalogue would leave no entry in
// opened.
class AdjustButtonsTest : public ::testing::Test, public framework::testing::GridFixture {
protected:
    AdjustButtonsTest()
    {
        for (const char* name : {"Scr_testrec", "Scr_testgrid", "Scr_ptest"})
            catalogue.addDialog(QString::fromLatin1(name), [this, name](ScreenHost& h, const QStringList& arguments) {
                opened << QString::fromLatin1(name) + u'(' + arguments.join(u',') + u')';
                return new NotingWindow(h, QString::fromLatin1(name));
            });
    }
    // Without a menu position the screen is opened as if from outside the menu, so no rights cell
    // belongs to it.
    framework::StdScreen* open(Kind kind, std::optional<MenuPosition> at = std::nullopt)
    {
        framework::StdScreen* s = kind == Kind::Record ? static_cast<framework::StdScreen*>(new TestRecord(host))
                                  : kind == Kind::Grid ? static_cast<framework::StdScreen*>(new TestGrid(host))
                                                       : new TestReport(host);
        framework::showMainScreen(s, at);
        return s;
    }
    // The record and grid screens are recognised by their type, and whatever remains is cast to
    // TestReport unchecked. A fourth kind of screen needs its own branch before that cast.
    static QAbstractButton* adjustButton(framework::StdScreen* s)
    {
        if (auto* r = dynamic_cast<TestRecord*>(s))
            return r->toolbar()->button(framework::ToolbarButton::Adjust);
        if (auto* g = dynamic_cast<TestGrid*>(s))
            return g->toolbar()->button(framework::GridButton::Adjust);
        return static_cast<TestReport*>(s)->bar()->button(ReportButton::Adjust);
    }
    // Stores a fresh table each time, so the rights of an earlier case are gone and only the given
    // cell is filled.
    void rightsAt(int pad, int item, const QString& rights)
    {
        core::SettingTable table(60, 200);
        table.setCell(pad, item, rights);
        settings.set(u"_xur", table);
    }

    framework::OpenScreens screens;
    QMdiArea area;
    framework::ScreenCatalogue catalogue;
    // The host is built from the members above it, so they must be declared first. The catalogue
    // is still empty at this point; the constructor body fills it.
    ScreenHost host{services, screens, nullptr, &area, nullptr, &catalogue};
    QStringList opened;
};

const Kind kKinds[] = {Kind::Record, Kind::Grid, Kind::Report};

TEST_F(AdjustButtonsTest, TheButtonOpensTheScreensOwnWindowARecordScreenWithoutAnArgument)
{
    for (Kind kind : kKinds) {
        framework::StdScreen* s = open(kind);
        ASSERT_TRUE(adjustButton(s)->isVisibleTo(s));
        adjustButton(s)->click();
    }
    // The brackets show the arguments: the record and grid windows get none, the report window
    // gets its form name.
    EXPECT_EQ(opened, (QStringList{"Scr_testrec()", "Scr_testgrid()", "Scr_ptest(ptest)"}));
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_F(AdjustButtonsTest, HiddenBySettingForEveryoneAndByTheAdjustRightUnderPasswordControl)
{
    struct Case {
        const char* name;
        char passwordControl;
        char hideAdjust;     // 1:111
        const char* rights;  // at the menu position the screen is opened with
        bool shown;
    };
    // Positions count from 1, so "1111110111" has its 0 at position 7, the adjust right, and
    // "1111101111" has it at position 6, which must not matter. The third and fourth cases use the
    // same rights and differ only in password control.
    const Case cases[] = {
        {"1:111 hides it whatever the rights", '0', '1', "1111111111", false},
        {"1:111 hides it under password control too", '1', '1', "1111111111", false},
        {"a 0 at position 7 hides it", '1', ' ', "1111110111", false},
        {"without password control no right is tested", '0', ' ', "1111110111", true},
        {"a 0 elsewhere leaves it", '1', ' ', "1111101111", true},
    };
    for (const Case& c : cases) {
        for (Kind kind : kKinds) {
            SCOPED_TRACE(::testing::Message() << c.name << ", kind " << int(kind));
            // Mark 1:40 switches password control on. Both marks are written on every pass, so no
            // case inherits them from the one before.
            settings.setMark(u"1", 40, 1, QString(QChar(c.passwordControl)));
            settings.setMark(u"1", 111, 1, QString(QChar(c.hideAdjust)));
            rightsAt(4, 2, QString::fromLatin1(c.rights));
            // Starts each pass with an empty list of open screens, so a screen from an earlier
            // pass cannot affect this one.
            screens = framework::OpenScreens{};
            framework::StdScreen* s = open(kind, MenuPosition{4, 2});
            // isVisibleTo asks whether the button would show if the screen did, so the result does
            // not depend on the window really being on display.
            EXPECT_EQ(adjustButton(s)->isVisibleTo(s), c.shown);
            s->release();
        }
    }
}

// The print window has no menu position of its own, so the rights at {4, 1} can reach it only
// through the opener. The two strings differ at position 7 alone.
TEST_F(AdjustButtonsTest, APrintWindowFollowsTheAdjustRightOfTheScreenThatOpensIt)
{
    settings.setMark(u"1", 40, 1, u"1");
    for (const char* rights : {"1111110111", "1111111111"}) {
        rightsAt(4, 1, QString::fromLatin1(rights));
        screens = framework::OpenScreens{};
        framework::StdScreen* opener = open(Kind::Record, MenuPosition{4, 1});
        // Stays without a value if the check below never runs, and then equals neither true nor
        // false, so the test fails instead of passing unnoticed.
        std::optional<bool> adjustShown;
        bool othersShown = true;
        auto* print = new TestReport(host);
        // Queued first because execPrintWindow blocks until the window is released. The check runs
        // inside that call, which keeps the locals it captures by reference alive.
        QTimer::singleShot(0, print, [&] {
            adjustShown = print->bar()->button(ReportButton::Adjust)->isVisibleTo(print);
            // Only the adjust button follows this right; one hidden button among these turns the
            // flag false for good.
            for (ReportButton b : {ReportButton::Print, ReportButton::Preview, ReportButton::Export})
                othersShown &= print->bar()->button(b)->isVisibleTo(print);
            // Ends the blocking call below; without it the test would hang.
            print->release();
        });
        framework::execPrintWindow(print, *opener);
        // Index 6 is position 7 counted from 1.
        EXPECT_EQ(adjustShown, rights[6] == '1') << rights;
        EXPECT_TRUE(othersShown) << rights;
        opener->release();
    }
}

} // namespace
} // namespace deruriro::output
