/*
 * Corrects the ToUnicode maps of a finished PDF, so that copied or searched text gives the
 * characters the report holds. Fonts may draw two characters with one glyph, and the map may then
 * name the one the report never used. UsedCharacters records the painted characters and the glyphs
 * they take in each font; mendTextMaps follows the file's cross-reference table to the maps and
 * has mendedMap rename such glyphs. The new maps are appended as an incremental update. A file of
 * another structure gives nullopt, and callers keep their original.
 */
#include "platform/report/pdf_text_map.h"

#include "platform/report/fonts.h"

#include <QRegularExpression>

#include <map>

namespace deruriro::report {

namespace {

char32_t firstCodePoint(const QString& s)
{
    // Gives 0 for an empty text and for one of several characters, such as the letters of a
    // ligature, so that the caller leaves those names alone.
    if (s.size() == 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s.size() == 1 ? s[0].unicode() : 0;
}

QString textOf(char32_t c) { return QString::fromUcs4(&c, 1); }

quint32 glyphOf(const QRawFont& font, char32_t c)
{
    // Glyph 0 is the font's sign for a missing character, so it also serves as "none" here.
    const QList<quint32> glyphs = font.glyphIndexesForString(textOf(c));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

} // namespace

UsedCharacters::UsedCharacters(const Document& document, const std::vector<int>& pages)
{
    QSet<int> fontIndexes;
    for (int index : pages)
        for (const Item& item : document.pages[size_t(index)].items)
            if (const auto* t = std::get_if<TextItem>(&item)) {
                fontIndexes.insert(t->font);
                // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is recorded as one
                // code point.
                for (char32_t c : t->text.toUcs4())
                    used_.insert(c);
            }
    QSet<QString> seen;
    for (int index : fontIndexes) {
        const FontSpec& spec = document.fonts.at(size_t(index));
        // Each family is looked up on its own, because text may be drawn from a later family when
        // the first lacks a character. The size of 12 does not affect glyph numbers.
        for (const QString& family : spec.families) {
            QFont font = toQFont(spec, 12);
            font.setFamilies({family});
            const QRawFont raw = QRawFont::fromFont(font);
            // The key comes from the font actually found, not the name asked for: several names
            // can lead to the same font, which is then examined once.
            const QString key = raw.familyName() + u'\n' + raw.styleName();
            if (!raw.isValid() || seen.contains(key))
                continue;
            seen.insert(key);
            QHash<quint32, char32_t> byGlyph;
            // When several used characters share a glyph the lowest code point wins, so the
            // outcome does not depend on the order in which the set is walked.
            for (char32_t c : used_)
                if (const quint32 g = glyphOf(raw, c); g != 0 && (!byGlyph.contains(g) || c < byGlyph[g]))
                    byGlyph.insert(g, c);
            fonts_.push_back(raw);
            byGlyph_.push_back(std::move(byGlyph));
        }
    }
}

std::optional<char32_t> UsedCharacters::insteadOf(char32_t named) const
{
    // A name the report really uses is left alone. Otherwise the first font in which that
    // character shares a glyph with a used one decides. If a map names U+2F00 while the report
    // holds U+4E00 and both have the same glyph, the answer is U+4E00.
    if (used_.contains(named))
        return std::nullopt;
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (const quint32 g = glyphOf(fonts_[i], named); g != 0)
            if (const auto it = byGlyph_[i].constFind(g); it != byGlyph_[i].constEnd())
                return *it;
    return std::nullopt;
}

namespace {

// Where each object of the file starts, from its last cross-reference table; empty when the file
// has none of that kind (a cross-reference stream).
std::map<int, qsizetype> objectOffsets(const QByteArray& pdf, qsizetype xref)
{
    std::map<int, qsizetype> out;
    static const QRegularExpression section(u"\\G\\s*(\\d+)\\s+(\\d+)\\s*\\n"_qs);
    static const QRegularExpression entry(u"\\G(\\d{10}) (\\d{5}) ([nf])\\s{1,2}"_qs);
    // Latin-1 turns each byte into one character, so positions in the text are byte positions. \G
    // in the patterns ties each match to the current place, so nothing is skipped over.
    const QString text = QString::fromLatin1(pdf.mid(xref));
    if (!text.startsWith(u"xref"))
        return {};
    // Starts behind the word xref. The loop ends at the first thing that is not a section heading,
    // normally the trailer.
    qsizetype at = 4;
    for (;;) {
        const QRegularExpressionMatch s = section.match(text, at);
        if (!s.hasMatch())
            break;
        at = s.capturedEnd();
        const int first = s.captured(1).toInt();
        const int count = s.captured(2).toInt();
        // A heading "3 2" describes objects 3 and 4. Free entries are not recorded but still use
        // up a number. One malformed entry gives up the whole table, since the offsets after it
        // could not be relied on.
        for (int i = 0; i < count; ++i) {
            const QRegularExpressionMatch e = entry.match(text, at);
            if (!e.hasMatch())
                return {};
            at = e.capturedEnd();
            if (e.captured(3) == u"n")
                out[first + i] = e.captured(1).toLongLong();
        }
    }
    return out;
}

// The generation is kept because the replacement object must carry the same one.
struct Stream {
    QByteArray data;
    int generation = 0;
};

// An uncompressed stream object with a direct length, as the writer puts its text maps.
std::optional<Stream> plainStream(const QByteArray& pdf, qsizetype offset, int object)
{
    static const QRegularExpression head(u"\\G(\\d+)\\s+(\\d+)\\s+obj\\s*<<([^<>]*)>>\\s*stream\\r?\\n"_qs);
    // The object's heading has to fit in 512 bytes and its dictionary may hold no nested one;
    // anything else does not match and is left alone.
    const QString text = QString::fromLatin1(pdf.mid(offset, 512));
    const QRegularExpressionMatch m = head.match(text);
    // Comparing the number guards against an offset that leads to a different object.
    if (!m.hasMatch() || m.captured(1).toInt() != object)
        return std::nullopt;
    const QString dictionary = m.captured(3);
    static const QRegularExpression length(u"/Length\\s+(\\d+)(?!\\s+\\d+\\s+R)"_qs);
    const QRegularExpressionMatch l = length.match(dictionary);
    // A filtered stream is refused, because the map is searched as plain text.
    if (!l.hasMatch() || dictionary.contains(u"/Filter"))
        return std::nullopt;
    return Stream{pdf.mid(offset + m.capturedEnd(), l.captured(1).toLongLong()), m.captured(2).toInt()};
}

QString hexText(const QString& hex)
{
    QString out;
    // Four digits make one UTF-16 unit, so D840DC00 becomes a surrogate pair; leftover digits at
    // the end are ignored.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        out += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
    return out;
}

// Pads to the four digits a two-byte code needs: 0x2F gives 002F.
QByteArray hex4(uint v) { return QByteArray::number(v, 16).rightJustified(4, '0').toUpper(); }

// A two-byte character map written again with the glyphs renamed; nullopt when none is, or when
// the map is of another kind than the writer's.
std::optional<QByteArray> mendedMap(const QByteArray& map, const UsedCharacters& used)
{
    const QString text = QString::fromLatin1(map);
    const qsizetype space = text.indexOf(u"endcodespacerange"_qs);
    if (space < 0 || !text.left(space).contains(u"<0000> <FFFF>"_qs))
        return std::nullopt;
    // Glyph code to its text. The map is ordered, so the codes are written out ascending.
    std::map<uint, QString> names;
    static const QRegularExpression ranges(u"beginbfrange(.*?)endbfrange"_qs, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression range(u"<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]{4})>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"_qs);
    static const QRegularExpression chars(u"beginbfchar(.*?)endbfchar"_qs, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression one(u"<([0-9A-Fa-f]{4})>\\s*<([0-9A-Fa-f]+)>"_qs);
    static const QRegularExpression listed(u"<([0-9A-Fa-f]+)>"_qs);
    for (const QRegularExpressionMatch& block : ranges.globalMatch(text)) {
        for (const QRegularExpressionMatch& r : range.globalMatch(block.captured(1))) {
            const uint from = r.captured(1).toUInt(nullptr, 16);
            const uint to = r.captured(2).toUInt(nullptr, 16);
            if (r.hasCaptured(3)) {
                // With a single start text, each following glyph takes the next character: <0003>
                // <0005> <0041> names 3, 4 and 5 as A, B and C. Only the last unit is raised, and
                // the test for an empty text keeps back() from being called on nothing.
                QString first = hexText(r.captured(3));
                for (uint g = from; g <= to && !first.isEmpty(); ++g) {
                    names[g] = first;
                    first.back() = QChar(char16_t(first.back().unicode() + 1));
                }
            } else {
                // With a list in brackets each glyph has its own text; entries beyond the end of
                // the range are ignored.
                uint g = from;
                for (const QRegularExpressionMatch& v : listed.globalMatch(r.captured(4)))
                    if (g <= to)
                        names[g++] = hexText(v.captured(1));
            }
        }
    }
    // Read after the ranges, so a single entry replaces what a range said about the same glyph.
    for (const QRegularExpressionMatch& block : chars.globalMatch(text))
        for (const QRegularExpressionMatch& c : one.globalMatch(block.captured(1)))
            names[c.captured(1).toUInt(nullptr, 16)] = hexText(c.captured(2));

    bool changed = false;
    // firstCodePoint gives 0 for names that are not one character, and those keep their text.
    for (auto& [glyph, name] : names)
        if (const char32_t c = firstCodePoint(name))
            if (const std::optional<char32_t> instead = used.insteadOf(c)) {
                name = textOf(*instead);
                changed = true;
            }
    if (!changed)
        return std::nullopt;

    // The head of the map is kept up to the end of its code space, and everything after it is
    // written anew. sizeof counts the closing zero of the literal, hence the minus one.
    QByteArray out = map.left(space + qsizetype(sizeof("endcodespacerange") - 1)) + '\n';
    auto entry = names.begin();
    while (entry != names.end()) {
        QByteArray block;
        int n = 0;
        // A block may hold at most 100 entries, and its count stands in front, so the lines are
        // gathered first: 250 glyphs give blocks of 100, 100 and 50.
        for (; entry != names.end() && n < 100; ++entry, ++n) {
            block += '<' + hex4(entry->first) + "> <";
            for (QChar u : entry->second)
                block += hex4(u.unicode());
            block += ">\n";
        }
        out += QByteArray::number(n) + " beginbfchar\n" + block + "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

} // namespace

std::optional<QByteArray> mendTextMaps(const QByteArray& pdf, const UsedCharacters& used)
{
    static const QRegularExpression startxref(u"startxref\\s+(\\d+)\\s+%%EOF\\s*$"_qs);
    // startxref stands at the very end of the file, so the last 64 bytes are enough to find it.
    const QString tail = QString::fromLatin1(pdf.right(64));
    const QRegularExpressionMatch last = startxref.match(tail);
    if (!last.hasMatch())
        return std::nullopt;
    const qsizetype xref = last.captured(1).toLongLong();
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype dictionaryEnd = pdf.lastIndexOf(">>", pdf.lastIndexOf("startxref"));
    // The trailer must follow the table that startxref names, and its dictionary must close
    // between the two words. A file without a classic trailer stops here.
    if (trailerAt < xref || dictionaryEnd < trailerAt)
        return std::nullopt;
    const std::map<int, qsizetype> offsets = objectOffsets(pdf, xref);

    static const QRegularExpression reference(u"^\\s+(\\d+)\\s+\\d+\\s+R"_qs);
    std::map<int, std::pair<int, QByteArray>> mended; // object -> generation, new map
    for (qsizetype key = pdf.indexOf("/ToUnicode"); key >= 0; key = pdf.indexOf("/ToUnicode", key + 1)) {
        // The 10 skips "/ToUnicode" itself. From "/ToUnicode 12 0 R" the object number is 12.
        const QRegularExpressionMatch m = reference.match(QString::fromLatin1(pdf.mid(key + 10, 32)));
        if (!m.hasMatch())
            continue;
        const int object = m.captured(1).toInt();
        const auto at = offsets.find(object);
        // Fonts may share one map; once it has been mended it is not handled again.
        if (mended.count(object) || at == offsets.end())
            continue;
        const std::optional<Stream> stream = plainStream(pdf, at->second, object);
        if (!stream)
            continue;
        if (std::optional<QByteArray> map = mendedMap(stream->data, used))
            mended[object] = {stream->generation, *map};
    }
    if (mended.empty())
        return std::nullopt;

    // The original bytes stay in place, so every offset already in the file still holds. The new
    // objects follow, and readers take the last entry for an object.
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    QByteArray table = "xref\n";
    for (const auto& [object, update] : mended) {
        const QByteArray generation = QByteArray::number(update.first);
        // The row is written before the object is appended, because out.size() is at that moment
        // the object's offset. The row must be exactly 20 bytes: ten digits, a blank, five digits,
        // a blank, n, a blank and a line feed.
        table += QByteArray::number(object) + " 1\n" + QByteArray::number(out.size()).rightJustified(10, '0') + ' '
                 + generation.rightJustified(5, '0') + " n \n";
        out += QByteArray::number(object) + ' ' + generation + " obj\n<< /Length "
               + QByteArray::number(update.second.size()) + " >>\nstream\n" + update.second + "\nendstream\nendobj\n";
    }
    // The trailer of the update is the file's own, pointing back at the table it follows.
    QByteArray dictionary = pdf.mid(trailerAt + 7, dictionaryEnd - trailerAt - 7).trimmed();
    // Any earlier /Prev is removed, since one naming the old table is added below. The cut began
    // behind the 7 letters of "trailer" and stopped ahead of the closing brackets, which are
    // therefore written again.
    dictionary = QString::fromLatin1(dictionary).remove(QRegularExpression(u"/Prev\\s+\\d+"_qs)).toLatin1();
    // Taken after the objects and before the table is appended, so the final startxref points at
    // the new table.
    const qsizetype tableAt = out.size();
    out += table + "trailer\n" + dictionary + "\n/Prev " + QByteArray::number(xref) + "\n>>\nstartxref\n"
           + QByteArray::number(tableAt) + "\n%%EOF\n";
    return out;
}

} // namespace deruriro::report
