// Conversion between the program's UTF-16 text and the code pages of outside files (code page 950 by
// default; "GBK" for simplified Chinese). Bad bytes are reported, never silently turned into text.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace deruriro::text {

inline constexpr const char* kBig5CodePage = "windows-950";
// Code page 936, simplified Chinese.
inline constexpr const char* kGbCodePage = "GBK";

struct Decoded {
    QString text;                       // best-effort text; bad bytes become U+FFFD
    std::optional<qsizetype> badOffset; // offset of the first byte the code page cannot read
};

// Decodes bytes in the named ICU code page. An unknown code page name is a programming error and
// throws std::invalid_argument.
Decoded decode(const QByteArray& bytes, const char* codePage = kBig5CodePage);

// Encodes text in the named code page; every character it cannot hold becomes one '?' (a pair of
// surrogates is one character), the invisible ones too.
QByteArray encode(const QString& text, const char* codePage = kBig5CodePage);

// Code page 950 bytes of a text laid out by Big5 widths (a device's fixed rows): a character the
// code page cannot hold becomes '?' and a blank, the two bytes big5Width counts for it, so every
// byte after it stays where the layout put it.
QByteArray encodeKeepingWidths(const QString& text);

} // namespace deruriro::text
