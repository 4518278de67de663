/*
 * Opens a view for a grid screen, with a message if that fails, and hides two toolbar buttons.
 */
#include "personnel/screens/reference_grids.h"

#include "core/messages.h"

namespace deruriro::personnel {

bool openReferenceView(framework::GridTableScreen& screen, const QString& view)
{
    const db::Result<db::RowSet*> rows = screen.session().open(view, db::Buffering::Table);
    if (rows)
        return true;
    // Queued, so the message waits for the event loop and the caller goes on; the text is copied
    // because rows is gone by then.
    QMetaObject::invokeMethod(
        &screen,
        [&screen, text = rows.error().message] {
            core::msgbox(screen.services().messages, core::MessageKind::Stop, text);
        },
        Qt::QueuedConnection);
    return false;
}

void hideQueryAndPrint(framework::GridToolbar* bar)
{
    framework::hideForGood(bar->button(framework::GridButton::Query));
    framework::hideForGood(bar->button(framework::GridButton::Print));
}

} // namespace deruriro::personnel
