#include "punches/batch_numbering.h"

#include "core/document_kinds.h"
#include "core/messages.h"

namespace deruriro::punches {

TakeNumber batchNumbering(db::Database& db, core::MessageService& messages, bool english)
{
    return [&db, &messages, english](QChar prefix) -> std::optional<QString> {
        const db::Result<QString> number = core::getbotno(
            db, messages, english, core::counterRequest(core::DocumentKind::AttendanceBatch, prefix, u'1'));
        if (!number) {
            core::msgbox(messages, english, u'W' + number.error().text(english));
            return std::nullopt;
        }
        return number.value();
    };
}

} // namespace deruriro::punches
