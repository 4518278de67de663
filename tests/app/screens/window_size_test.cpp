// Every screen the program can open fits the desktop it is made for: a main screen's window inside
// the workspace of the maximised main window, a dialog with its title bar inside the desktop, each
// at the default font. A screen larger than that has buttons or columns the clerk cannot reach.
// Its toolbar and navigator buttons keep their own size, as on every screen.
#include "core/screens/qt_messages.h"
#include "support/english_texts.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_windows.h"
#include "sample_program.h"
#include "shell/menu_table.h"
#include "shell/screens/start_form.h"

#include <QAction>
#include <QTimer>
#include <QToolButton>

namespace deruriro::app {
namespace {

using testing::kTitleBar;
using WindowSize = testing::SampleProgram;

// The values the menu opens a screen with; none for a screen no menu item opens.
std::vector<int> menuValues(const QString& screen)
{
    for (const shell::MenuItem* item : shell::menuFunctions())
        if (item->screen.compare(screen, Qt::CaseInsensitive) == 0)
            return item->values;
    return {};
}

std::optional<framework::MenuPosition> positionOf(const std::vector<int>& values)
{
    if (values.size() < 2)
        return std::nullopt;
    return framework::MenuPosition{values[0], values[1]};
}

std::string describe(const QRect& r)
{
    return u"%1 x %2 at (%3, %4)"_qs.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

class EveryScreen : public testing::SampleProgram, public ::testing::WithParamInterface<bool> {
protected:
    // The frame of a modal window with the window manager's title bar above it.
    static QRect withTitleBar(const QWidget& dialog) { return dialog.frameGeometry().adjusted(0, -kTitleBar, 0, 0); }
    // A modal window fits the desktop and is wide enough to show its whole title.
    static void expectFits(const QWidget& dialog, const QRect& desktop)
    {
        EXPECT_TRUE(desktop.contains(withTitleBar(dialog)))
            << describe(withTitleBar(dialog)) << " on a desktop of " << describe(desktop);
        EXPECT_GE(dialog.width(), core::QtMessageService::titleRoom(dialog.fontMetrics(), dialog.windowTitle()))
            << dialog.windowTitle().toStdString();
    }

    void tryMainScreen(const QString& name, const QRect& desktop, const QRect& workspace)
    {
        const std::vector<int> values = menuValues(name);
        framework::StdScreen* screen = catalogue.make(*host, name, values);
        ASSERT_TRUE(screen);
        if (catalogue.isModal(name)) {
            const std::unique_ptr<framework::ScreenDialog> dialog =
                framework::openModalWindow(screen, &window, positionOf(values));
            dialog->show();
            QApplication::processEvents();
            expectFits(*dialog, desktop);
            return;
        }
        framework::StdScreen* shown = framework::showMainScreen(screen, positionOf(values));
        QApplication::processEvents();
        const QRect frame = shown->frame()->geometry();
        EXPECT_TRUE(workspace.contains(frame)) << describe(frame) << " in a workspace of " << describe(workspace);
        // The toolbar's and the navigator's buttons keep the size of their caption and picture.
        for (const framework::ButtonRow* row : shown->findChildren<framework::ButtonRow*>()) {
            for (const QToolButton* b : row->findChildren<QToolButton*>()) {
                if (b->isVisibleTo(shown)) {
                    EXPECT_LE(b->width(), b->sizeHint().width() + 2) << b->objectName().toStdString();
                }
            }
        }
        shown->release();
    }

    void tryDialog(const QString& name, const QRect& desktop)
    {
        // An adjustment window is opened with the name of the screen it adjusts.
        const QString adjusted = name.startsWith(u"scr_") ? name.mid(4) : QString();
        const std::unique_ptr<framework::ScreenDialog> dialog =
            framework::openModalWindow(catalogue.makeDialog(*host, name, {adjusted}), &window);
        dialog->show();
        QApplication::processEvents();
        expectFits(*dialog, desktop);
    }
};

TEST_P(EveryScreen, OfTheCatalogueFitsA1280By800Desktop)
{
    deruriro::testing::setEnglishMark(settings, GetParam());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(desktop.size(), QSize(1280, 800)) << "the tests' own main lays the screens out on that desktop";
    const QRect workspace = window.mdiArea()->viewport()->rect();
    ASSERT_GT(workspace.height(), 600);
    const QStringList screens = catalogue.mainScreens();
    for (const QString& name : screens) {
        SCOPED_TRACE(name.toStdString());
        tryMainScreen(name, desktop, workspace);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QStringList dialogs = catalogue.dialogNames();
    for (const QString& name : dialogs) {
        SCOPED_TRACE(name.toStdString());
        tryDialog(name, desktop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(screens.contains(u"sales"_qs) && screens.contains(u"rstday"_qs) && screens.contains(u"pdsettim"_qs)
                && !dialogs.isEmpty())
        << (screens + dialogs).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EveryScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Chinese"; });

// A modal window opened from the menu or the start form is centred over the workspace when its
// `pxytype` says so, whatever size it takes once its controls are laid out.
TEST_F(WindowSize, ThePeriodSchedulePrintOpensCentredFromTheMenuAndFromTheStartForm)
{
    QWidget* workspace = window.mdiArea()->viewport();
    const QRect area(workspace->mapToGlobal(QPoint(0, 0)), workspace->size());
    std::vector<QPoint> offsets;
    const auto measureWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            auto* screen = dialog->findChild<framework::StdScreen*>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->pxytype, 5);
            offsets.push_back(dialog->frameGeometry().center() - area.center());
            screen->release();
        });
    };
    measureWhenShown();
    menu->action(u"01.05"_qs)->trigger();
    shell::StartForm start(*host, catalogue, {}, {}, workspace);
    start.create();
    measureWhenShown();
    start.pressScreenButton(u"pdsettim"_qs, 1, 5, false);
    ASSERT_EQ(offsets.size(), 2u);
    for (const QPoint& off : offsets)
        EXPECT_LE(off.manhattanLength(), 4) << off.x() << ", " << off.y();
}

} // namespace
} // namespace deruriro::app
