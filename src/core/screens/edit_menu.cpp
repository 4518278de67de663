/*
 * Builds a menu whose actions look up the target's slots by name when triggered, so it serves
 * different kinds of input without knowing their classes. tool_menu_model applies it to the
 * control in focus and discards it after use.
 */
#include "core/screens/edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMetaMethod>
#include <QMenu>
#include <QPointer>
#include <memory>

namespace deruriro::core {

QMenu* makeEditMenu(QWidget* target, const QStringList& captions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(u"editMenu"_qs);
    // The order must match the captions, which are paired by index. The signatures are written in
    // the form indexOfSlot compares with.
    static const char* const kSlots[] = {"cut()", "copy()", "paste()", "selectAll()"};
    // The input may be gone by the time a command runs; then the command does nothing.
    const QPointer<QWidget> input(target);
    for (int i = 0; i < 4; ++i) {
        QAction* action = menu->addAction(captions.value(i));
        const char* slot = kSlots[i];
        QObject::connect(action, &QAction::triggered, menu, [input, slot] {
            if (!input)
                return;
            const int index = input->metaObject()->indexOfSlot(slot);
            if (index >= 0)
                input->metaObject()->method(index).invoke(input.data());
        });
    }
    return menu;
}

QStringList toolMenuCaptions()
{
    return {QCoreApplication::translate("core::edit_menu", "剪  下"),
            QCoreApplication::translate("core::edit_menu", "覆  製"),
            QCoreApplication::translate("core::edit_menu", "貼 上"),
            QCoreApplication::translate("core::edit_menu", "全 選")};
}

void tool_menu_model()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    // Without a parent the menu belongs to this pointer; exec blocks until it closes, so it
    // outlives its own commands.
    const std::unique_ptr<QMenu> menu(makeEditMenu(focused, toolMenuCaptions()));
    menu->exec(QCursor::pos());
}

} // namespace deruriro::core
