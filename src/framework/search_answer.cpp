/*
 * Maps each kind of answer to one text; the blank return after the switch serves NothingFound and
 * any value outside the enumeration.
 */
#include "framework/search_answer.h"

#include "platform/text/big5_width.h"

namespace deruriro::framework {

QString searchAnswerText(const SearchAnswer& answer, int width)
{
    switch (answer.kind) {
    case SearchAnswer::Kind::Number: return text::padToWidth(answer.number, width);
    case SearchAnswer::Kind::NothingFound: break;
    case SearchAnswer::Kind::Cancelled: return text::padToWidth(u"NOSHOW"_qs, width);
    }
    return QString(width, u' ');
}

} // namespace deruriro::framework
