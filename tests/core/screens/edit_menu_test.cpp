/*
 * Checks the edit menu built for a given widget and the popup that opens over the focused input.
 * The first two tests trigger the actions without showing the menu, on a line edit, a button and
 * an input already deleted. The last works through a timer, because the popup call returns only
 * after the menu closes.
 */
#include "core/screens/edit_menu.h"
#include "support/english_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace deruriro::core {
namespace {

// The caption must match exactly, inner blanks included: one in 全 選, two in 覆  製. Callers use the
// result unchecked.
QAction* actionNamed(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

TEST(EditMenu, CommandsActOnTheTargetInput)
{
    QLineEdit input(u"員工A01"_qs);
    const std::unique_ptr<QMenu> menu(makeEditMenu(&input, toolMenuCaptions()));
    ASSERT_EQ(menu->actions().size(), 4);
    QApplication::clipboard()->clear();

    // The order matters: copy and cut need this selection, and cut leaves its text on the
    // clipboard for the two pastes, which is why A01 ends up there twice.
    actionNamed(*menu, u"全 選"_qs)->trigger();
    EXPECT_EQ(input.selectedText(), u"員工A01"_qs);
    actionNamed(*menu, u"覆  製"_qs)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"員工A01"_qs);
    actionNamed(*menu, u"剪  下"_qs)->trigger();
    EXPECT_EQ(input.text(), QString());
    actionNamed(*menu, u"貼 上"_qs)->trigger();
    actionNamed(*menu, u"貼 上"_qs)->trigger();
    EXPECT_EQ(input.text(), u"員工A01員工A01"_qs);
}

TEST(EditMenu, AControlWithoutTheCommandsOrAnInputGoneIsLeftAlone)
{
    const testing::EnglishTexts english;
    QPushButton button(u"存檔"_qs);
    const std::unique_ptr<QMenu> menu(makeEditMenu(&button, toolMenuCaptions()));
    for (QAction* action : menu->actions())
        action->trigger(); // a button has no such commands: nothing happens
    EXPECT_EQ(button.text(), u"存檔"_qs);

    auto* input = new QLineEdit(u"x"_qs);
    const std::unique_ptr<QMenu> orphan(makeEditMenu(input, toolMenuCaptions()));
    // The menu outlives its target here, so the action must notice that the input is gone.
    delete input;
    actionNamed(*orphan, u"Select All"_qs)->trigger(); // must not touch a deleted input
}

TEST(ToolMenuModel, ShowsTheMenuOverTheFocusedInput)
{
    QLineEdit input(u"abc"_qs);
    input.show();
    input.activateWindow();
    input.setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != &input)
        GTEST_SKIP() << "the platform gives no focus";
    QStringList shown;
    // Runs inside the popup's own event loop; without close() the call below would not return.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            shown << action->text();
        actionNamed(*menu, u"全 選"_qs)->trigger();
        menu->close();
    });
    tool_menu_model();
    EXPECT_EQ(shown, toolMenuCaptions());
    EXPECT_EQ(input.selectedText(), u"abc"_qs);
}

} // namespace
} // namespace deruriro::core
