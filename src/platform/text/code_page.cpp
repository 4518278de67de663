#include "platform/text/code_page.h"

#include "platform/text/big5_width.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace deruriro::text {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const char* codePage)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open(codePage, &status));
    if (U_FAILURE(status))
        throw std::invalid_argument(std::string("unknown code page ") + codePage);
    return conv;
}

QString toUnicode(UConverter* conv, const QByteArray& bytes, UErrorCode& status)
{
    // Converted straight into the text: a clock file is megabytes, and a second copy costs as
    // much as the conversion.
    QString out(bytes.size() * 2 + 16, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    bytes.constData(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.truncate(n);
    out.squeeze(); // shrinks in place; the text may be kept
    return out;
}

// Offset of the first byte that the converter refuses, found by converting growing prefixes line by
// line; only called once a strict conversion has failed.
qsizetype firstBadOffset(const char* codePage, const QByteArray& bytes)
{
    Converter conv = openConverter(codePage);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    std::vector<UChar> buffer(64);
    const char* source = bytes.constData();
    const char* const limit = source + bytes.size();
    while (source < limit) {
        UChar* target = buffer.data();
        status = U_ZERO_ERROR;
        const char* before = source;
        ucnv_toUnicode(conv.get(), &target, buffer.data() + buffer.size(), &source, limit, nullptr, true,
                       &status);
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status)) {
            // The converter consumed the offending bytes; step back over what it reports invalid.
            char invalid[8];
            int8_t len = sizeof invalid;
            UErrorCode ignore = U_ZERO_ERROR;
            ucnv_getInvalidChars(conv.get(), invalid, &len, &ignore);
            return (source - bytes.constData()) - len;
        }
        if (source == before)
            break;
    }
    return bytes.size();
}

// Code page 950 maps the bytes 0x80 and 0xFF to characters only so that any byte round-trips; they
// are neither Big5 lead nor trail bytes, so in a Big5 file they mark a damaged or foreign file.
std::optional<qsizetype> strayBig5Byte(const char* codePage, const QByteArray& bytes)
{
    if (qstrcmp(codePage, kBig5CodePage) != 0)
        return std::nullopt;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x80 || b == 0xFF)
            return i;
    }
    return std::nullopt;
}

bool isPlainAscii(const QByteArray& bytes)
{
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// ICU's own substitute callback writes nothing for a default-ignorable character (soft hyphen,
// zero-width space, byte-order mark ...); here every character the code page cannot hold leaves
// its '?', so a text keeps one mark per character and nothing vanishes unseen.
void substituteEvery(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                     UConverterCallbackReason reason, UErrorCode* err)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return; // reset, close and clone
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(args, 0, err);
}

} // namespace

Decoded decode(const QByteArray& bytes, const char* codePage)
{
    Converter strict = openConverter(codePage);
    // Both code pages keep plain ASCII as it is, and a clock file is mostly nothing else: such bytes
    // are read without the converter, several times faster.
    if ((qstrcmp(codePage, kBig5CodePage) == 0 || qstrcmp(codePage, kGbCodePage) == 0) && isPlainAscii(bytes))
        return {QString::fromLatin1(bytes), std::nullopt};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(strict.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    QString text = toUnicode(strict.get(), bytes, status);
    const bool strictOk = U_SUCCESS(status);
    const std::optional<qsizetype> stray = strayBig5Byte(codePage, bytes);
    if (strictOk && !stray)
        return {text, std::nullopt};

    Converter lenient = openConverter(codePage);
    status = U_ZERO_ERROR;
    ucnv_setToUCallBack(lenient.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    ucnv_setSubstString(lenient.get(), u"\uFFFD", 1, &status);
    status = U_ZERO_ERROR;
    text = toUnicode(lenient.get(), bytes, status);
    qsizetype bad = strictOk ? bytes.size() : firstBadOffset(codePage, bytes);
    if (stray && *stray < bad)
        bad = *stray;
    return {text, bad};
}

QByteArray encode(const QString& text, const char* codePage)
{
    Converter conv = openConverter(codePage);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(conv.get(), "?", 1, &status);
    ucnv_setFromUCallBack(conv.get(), substituteEvery, nullptr, nullptr, nullptr, &status);
    QByteArray out(text.size() * 2 + 16, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(conv.get(), out.data(), static_cast<int32_t>(out.size()),
                                      reinterpret_cast<const UChar*>(text.utf16()),
                                      static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.truncate(n);
    return out;
}

QByteArray encodeKeepingWidths(const QString& text)
{
    QString held;
    held.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || big5Holds(u)) {
            held += QChar(u);
            continue;
        }
        // A surrogate pair is one character, two bytes wide like any other that Big5 lacks.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        held += u"? "_qs;
    }
    return encode(held, kBig5CodePage);
}

} // namespace deruriro::text
