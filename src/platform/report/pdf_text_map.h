// The text map of a PDF the painted targets wrote, mended so that text extraction gives back the
// characters the pages show. A CJK font draws several code points with one glyph (工 and the radical
// ⼯, 長 and ⻑), and the PDF writer names the lowest of them in the font's character map (ToUnicode),
// so a search for 工 finds nothing. Each glyph named by a character the pages do not use, where one
// they use draws the same in one of the report's fonts, is named by that one instead. The mended maps
// are appended as an incremental update (new versions of those objects and a cross-reference section
// of their own), so nothing the file held moves; a map of another shape is left as it stands.
#pragma once
#include "platform/report/display_list.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QSet>

#include <optional>
#include <vector>

namespace deruriro::report {

// Which character the pages use for a glyph: the texts of the pages, in the fonts they are set in.
class UsedCharacters {
public:
    UsedCharacters(const Document& document, const std::vector<int>& pages);

    // The character of the pages drawn with the same glyph as `named` in one of their fonts, when
    // the pages never use `named` itself; nullopt when `named` stands as it is.
    std::optional<char32_t> insteadOf(char32_t named) const;

private:
    QSet<char32_t> used_;
    std::vector<QRawFont> fonts_;
    std::vector<QHash<quint32, char32_t>> byGlyph_; // per font: a glyph and the lowest used character drawing it
};

// The PDF with its text maps mended; nullopt when none needs it.
std::optional<QByteArray> mendTextMaps(const QByteArray& pdf, const UsedCharacters& used);

} // namespace deruriro::report
