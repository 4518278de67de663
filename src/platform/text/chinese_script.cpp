#include "platform/text/chinese_script.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace deruriro::text {
namespace {

// A transliterator is not to be shared between threads, and building one compiles its rules, so
// each thread builds each direction once.
std::unique_ptr<const icu::Transliterator> makeTransliterator(const char* id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<const icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t)
        throw std::runtime_error(std::string("ICU transliterator ") + id + " is missing: " + u_errorName(status));
    return t;
}

QString apply(const icu::Transliterator& t, QStringView s)
{
    if (s.isEmpty())
        return {};
    icu::UnicodeString text(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
    t.transliterate(text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString toSimplified(QStringView s)
{
    thread_local const auto t = makeTransliterator("Hant-Hans");
    return apply(*t, s);
}

QString toTraditional(QStringView s)
{
    thread_local const auto t = makeTransliterator("Hans-Hant");
    return apply(*t, s);
}

} // namespace deruriro::text
