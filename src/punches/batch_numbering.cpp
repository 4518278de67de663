#include "punches/batch_numbering.h"

#include "core/document_number.h"
#include "core/messages.h"

namespace deruriro::punches {

TakeNumber batchNumbering(db::Database& db, core::MessageService& messages, bool english)
{
    return [&db, &messages, english](QChar prefix) -> std::optional<QString> {
        core::CounterRequest request;
        request.table = QStringLiteral("seqno1");
        request.field = QStringLiteral("dayseqno");
        request.prefix = prefix;
        request.mode = u'1';
        const db::Result<QString> number = core::getbotno(db, messages, english, request);
        if (!number) {
            core::msgbox(messages, english, u'W' + number.error().text(english));
            return std::nullopt;
        }
        return number.value();
    };
}

} // namespace deruriro::punches
