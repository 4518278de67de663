/*
 * Builds the callback that draws a batch number: each call runs getbotno with the given prefix,
 * and an error is shown in a message box and becomes nullopt, so the caller only tests the
 * optional.
 */
#include "punches/batch_numbering.h"

#include "core/document_kinds.h"
#include "core/messages.h"

namespace deruriro::punches {

TakeNumber batchNumbering(db::Database& db, core::MessageService& messages)
{
    return [&db, &messages](QChar prefix) -> std::optional<QString> {
        const db::Result<QString> number =
            core::getbotno(db, messages, core::counterRequest(core::DocumentKind::AttendanceBatch, prefix, u'1'));
        if (!number) {
            core::msgbox(messages, core::MessageKind::Stop, number.error().message);
            return std::nullopt;
        }
        return number.value();
    };
}

} // namespace deruriro::punches
