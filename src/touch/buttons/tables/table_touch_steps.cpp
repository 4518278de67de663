/*
 * Carries out the guard, selection and gathering steps through the host basics alone. What must
 * outlast a touch, the selected key and the gathered list, is kept in the host, while the button
 * carries only its border.
 */
#include "touch/buttons/tables/table_touch_steps.h"

#include "core/messages.h"

#include <QCoreApplication>

namespace deruriro::touch::buttons::tables {
namespace {

QString say(const char* text) { return QCoreApplication::translate("touch::tables", text); }

constexpr const char* kClearFirst = QT_TRANSLATE_NOOP("touch::tables", "請先清桌後,再行點餐!");

} // namespace

bool refusedWhilePaid(const TableButton& b, TableHostBasics& host)
{
    if (b.tbnowcond.trimmed() != kPaid || host.commandMode() == int(CommandMode::Clear))
        return false;
    core::msgbox(host.messages(), core::MessageKind::Information, say(kClearFirst));
    return true;
}

bool selectForSetup(TableButton& b, TableHostBasics& host)
{
    if (host.resizingTables() || host.movingTables())
        return false;
    // Key 0 means nothing is selected. The old border is cleared before the new one is set, so
    // touching the selected table again leaves it marked.
    if (const qint64 previous = host.setupSelection(); previous != 0)
        if (TableButton* before = host.button(previous))
            before->border = Selection::None;
    b.border = Selection::Setup;
    host.setSetupSelection(b.ppkno);
    return true;
}

bool gatherOne(TableButton& b, TableHostBasics& host, const QString& alreadyGathered)
{
    // Marked before the list is checked, so a table refused as a duplicate still shows the command
    // border.
    b.border = Selection::Command;
    const QString list = host.gathered();
    if (listHolds(list, b.ppkno)) {
        core::msgbox(host.messages(), core::MessageKind::Stop, alreadyGathered);
        return false;
    }
    host.setGathered(list + u","_qs + keyText(b.ppkno));
    return true;
}

} // namespace deruriro::touch::buttons::tables
