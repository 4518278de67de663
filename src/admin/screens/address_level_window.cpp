/*
 * Shows one level of the address tree in a modal choice list and turns the line chosen into an
 * AddressNode. The rows are read into a work table that lives as long as the call, and the list
 * and the final read share that one row set.
 */
#include "admin/screens/address_level_window.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "personnel/screens/choice_list.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {

std::optional<AddressNode> pickAddressNode(framework::ScreenHost& host, const QString& parentKey, QWidget* parent)
{
    db::DataSession session(host.services.database);
    // Declared after the session it works in, so it is destroyed first.
    core::ScopedWorkTable table(session);
    const db::Result<db::RowSet*> rows = table.open(fillAddressLevel(host.services.database, table.name(), parentKey));
    if (!rows) {
        core::msgbox(host.services.messages, core::MessageKind::Stop, rows.error().message);
        return std::nullopt;
    }
    auto* list = new personnel::ChoiceList(
        host,
        {u"seekcity1"_qs, QCoreApplication::translate("admin::address_level_window", "縣市資料瀏覽"),
         {u"name"_qs, u"scoop"_qs},
         {QCoreApplication::translate("admin::address_level_window", "縣市名稱"),
          QCoreApplication::translate("admin::address_level_window", "備註")}},
        **rows);
    // An accepted list can still be without a current row, and then there is no node to read.
    if (!personnel::openChoiceList(list, parent) || !(*rows)->hasCurrentRow())
        return std::nullopt;
    // The grid moved the rows to the line chosen.
    const db::RowSet& chosen = **rows;
    return AddressNode{text::trimRight(chosen.value("name").toText()), text::trimRight(chosen.value("serno").toText()),
                       text::trimRight(chosen.value("areano").toText())};
}

} // namespace deruriro::admin
