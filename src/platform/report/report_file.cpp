// The portable report file: the display list saved as it is, so the report opens again with the same
// pages on any workstation, without its layout or its rows. Binary: the magic "DRRP", a format
// number, then a QDataStream. XML: the same content as elements, for other programs to read; a text
// XML 1.0 cannot carry as it is (control characters, a carriage return, a lone surrogate) is written
// escaped and marked so, so that every saved report opens again as the same report. A file whose
// measures are not finite or lie off its paper is no report.
#include "platform/report/targets.h"

#include <QCoreApplication>
#include "platform/report/measures.h"
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <optional>

namespace deruriro::report {

namespace {

// The array is five bytes long with its terminator, so binary() takes the first four by count.
constexpr char kMagic[] = "DRRP";
// Both forms carry this number and both readers refuse a different one, so a change to the order
// or type of what is written needs a new number here.
constexpr quint16 kFormat = 1;

// The detail goes into the message and also stands by itself as the last part of the error. One
// arg() call fills both places, so a path that itself contains %2 is not filled in a second time.
db::Error notAReport(const QString& path, const QString& detail)
{
    return {db::ErrorKind::BadValue, QCoreApplication::translate("report::report_file", "%1 不是可開啟的報表檔 (%2)").arg(path, detail), detail};
}

// These numbers are in the saved files, so giving a kind another value would make existing files
// read wrongly. Zero is left free: it is what the reader gets when the stream ends where a tag
// should be.
enum Tag : quint8 { TextTag = 1, LineTag = 2, BoxTag = 3, PictureTag = 4 };

// Writes the fonts and pictures whole even when `pages` picks a few pages, because the items refer
// to them by index and the indexes must still hold in the file. The entries of `pages` are used
// unchecked and must lie within d.pages.
QByteArray binary(const Document& d, const std::vector<int>& pages)
{
    // The magic goes in as raw bytes, since the stream would put a length before it. Append then
    // makes the stream start behind these four bytes instead of over them.
    QByteArray out(kMagic, 4);
    QDataStream s(&out, QIODevice::Append);
    // Fixes how Qt's own types are laid out, whichever Qt the program is built with. fromBinary()
    // must set the same version.
    s.setVersion(QDataStream::Qt_6_4);
    // Counts are cast to 32 bits because size_t differs between platforms, and each list has its
    // count before it because the reader has no other mark of its end.
    s << kFormat << d.paper << quint32(d.fonts.size());
    for (const FontSpec& f : d.fonts)
        s << f.families << f.pointSize << f.bold << f.italic << f.underline;
    s << quint32(d.images.size());
    for (const QByteArray& image : d.images)
        s << image;
    s << quint32(pages.size());
    for (int index : pages) {
        const Page& p = d.pages[size_t(index)];
        // The page's own number is stored, not its place in the file, so pages saved from the
        // middle of a report keep their numbers.
        s << qint32(p.number) << quint32(p.items.size());
        for (const Item& item : p.items) {
            // The order and width of the fields after each tag must match the branch for that tag
            // in fromBinary(); the stream holds no names or lengths that would reveal a
            // difference.
            if (const auto* t = std::get_if<TextItem>(&item))
                s << quint8(TextTag) << t->rect << t->text << qint32(t->font) << quint8(t->align) << t->wrap;
            else if (const auto* l = std::get_if<LineItem>(&item))
                s << quint8(LineTag) << l->line << l->pen;
            else if (const auto* b = std::get_if<BoxItem>(&item))
                s << quint8(BoxTag) << b->rect << b->pen << b->fill;
            else if (const auto* pic = std::get_if<PictureItem>(&item))
                s << quint8(PictureTag) << pic->rect << qint32(pic->image) << pic->keepAspect;
        }
    }
    return out;
}

// Reads the fields in the order binary() wrote them. Indexes and measures are taken as they come,
// so the result is fit for painting only after consistent() and measured() have passed it, as
// openReportFile() sees to.
db::Result<Document> fromBinary(const QByteArray& bytes, const QString& path)
{
    // The caller has already matched the magic, so the stream starts at the fifth byte.
    QDataStream s(bytes.mid(4));
    s.setVersion(QDataStream::Qt_6_4);
    quint16 format = 0;
    s >> format;
    // Checked before anything else is read, because the layout of the rest depends on it. A file
    // that ends right after the magic gives 0 here and is refused as well.
    if (format != kFormat)
        return notAReport(path, u"format %1"_qs.arg(format));
    Document d;
    quint32 count = 0;
    s >> d.paper >> count;
    // The count comes from the file, so the loop also stops when the stream fails: a count of
    // 4000000000 in a short file ends at the first font that cannot be read. That half-read font
    // is still added, but the check at the end then drops the whole document.
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        FontSpec f;
        s >> f.families >> f.pointSize >> f.bold >> f.italic >> f.underline;
        d.fonts.push_back(f);
    }
    s >> count;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        QByteArray image;
        s >> image;
        d.images.push_back(image);
    }
    s >> count;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Page p;
        qint32 number = 0;
        quint32 items = 0;
        s >> number >> items;
        p.number = number;
        for (quint32 k = 0; k < items && s.status() == QDataStream::Ok; ++k) {
            quint8 tag = 0;
            s >> tag;
            if (tag == TextTag) {
                TextItem t;
                qint32 font = 0;
                quint8 align = 0;
                s >> t.rect >> t.text >> font >> align >> t.wrap;
                t.font = font;
                // A byte above 2 is held to 2, so 7 becomes 2 and no HAlign outside 0 to 2 arises.
                // The XML reader refuses such a value instead.
                t.align = HAlign(std::min<quint8>(align, 2));
                p.items.emplace_back(t);
            } else if (tag == LineTag) {
                LineItem l;
                s >> l.line >> l.pen;
                p.items.emplace_back(l);
            } else if (tag == BoxTag) {
                BoxItem b;
                s >> b.rect >> b.pen >> b.fill;
                p.items.emplace_back(b);
            } else if (tag == PictureTag) {
                PictureItem pic;
                qint32 image = 0;
                s >> pic.rect >> image >> pic.keepAspect;
                pic.image = image;
                p.items.emplace_back(pic);
            } else {
                // Items carry no length, so the start of the next one cannot be found after an
                // unknown tag and reading has to stop. A stream that ends just before a tag
                // arrives here too, as item 0.
                return notAReport(path, u"item %1"_qs.arg(tag));
            }
        }
        d.pages.push_back(std::move(p));
    }
    // The stream keeps its first failure, so this one test covers the reads above.
    if (s.status() != QDataStream::Ok)
        return notAReport(path, u"cut short"_qs);
    return d;
}

// Seventeen significant digits are enough for a double to come back from its text as exactly the
// same value; 0.1 is written as 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 17); }

// Whether XML 1.0 can carry the text as it is: not the control characters below U+0020 but tab and
// line feed, not a carriage return (a reader turns it into a line feed), not a surrogate without
// its pair, not U+FFFE or U+FFFF.
bool xmlHolds(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A high and a low surrogate together are one character XML can carry, so both are passed
        // over at once. Taken singly, each half would fail the test below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n') || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

// A text XML cannot carry, in the form an element marked escaped="1" holds: a backslash doubled,
// each code unit XML cannot carry as \u and four hex digits.
QString escaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode());
        // A whole pair is copied as it stands; looked at one unit at a time, both halves would be
        // escaped.
        if (pair) {
            out += text[i];
            out += text[++i];
        } else if (c == u'\\') {
            out += u"\\\\"_qs;
        } else if (xmlHolds(QString(QChar(c)))) {
            out += QChar(c);
        } else {
            // U+000D gives "d", padded to "000d" and raised to "000D". The upper case applies to
            // the digits alone; the u before them must stay small, as unescaped() looks for it so.
            out += u"\\u"_qs + QString::number(c, 16).rightJustified(4, u'0').toUpper();
        }
    }
    return out;
}

// The reverse of escaped(). Gives nothing when a backslash is followed by neither a second
// backslash nor a u with four hex digits, and fromXml() then refuses the file.
std::optional<QString> unescaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'\\') {
            out += u'\\';
            ++i;
            continue;
        }
        // The last digit stands at i + 5, so that place must exist: with the backslash at 0 the
        // text needs at least six characters.
        if (i + 5 >= text.size() || text[i + 1] != u'u')
            return std::nullopt;
        char16_t unit = 0;
        for (qsizetype k = i + 2; k < i + 6; ++k) {
            const int digit = QStringView(u"0123456789ABCDEF").indexOf(text[k].toUpper());
            if (digit < 0)
                return std::nullopt;
            // Each digit moves the earlier ones up by one hex place: 00E9 runs through 0, 0, 14
            // and ends at 14 * 16 + 9 = 233.
            unit = char16_t(unit * 16 + digit);
        }
        out += QChar(unit);
        // Five here and one from the loop pass the six characters of the sequence.
        i += 5;
    }
    return out;
}

// An element of text, escaped when XML could not carry it as it is.
void writeTextElement(QXmlStreamWriter& w, const QString& name, const QString& text)
{
    w.writeStartElement(name);
    if (xmlHolds(text)) {
        w.writeCharacters(text);
    } else {
        // The mark has to come before the characters, because the writer takes attributes only
        // until the element has content.
        w.writeAttribute(u"escaped"_qs, u"1"_qs);
        w.writeCharacters(escaped(text));
    }
    w.writeEndElement();
}

// Writes the same content as binary(), with fonts and pictures again whole so that the indexes in
// the items hold. The attribute names must match those fromXml() asks for.
QByteArray xml(const Document& d, const std::vector<int>& pages)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    // The line breaks and indents this puts between elements do not matter on reading, as
    // fromXml() moves from tag to tag.
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(u"report"_qs);
    w.writeAttribute(u"format"_qs, QString::number(kFormat));
    w.writeAttribute(u"width"_qs, number(d.paper.width()));
    w.writeAttribute(u"height"_qs, number(d.paper.height()));
    for (const FontSpec& f : d.fonts) {
        w.writeStartElement(u"font"_qs);
        w.writeAttribute(u"size"_qs, number(f.pointSize));
        w.writeAttribute(u"bold"_qs, f.bold ? u"1"_qs : u"0"_qs);
        w.writeAttribute(u"italic"_qs, f.italic ? u"1"_qs : u"0"_qs);
        w.writeAttribute(u"underline"_qs, f.underline ? u"1"_qs : u"0"_qs);
        for (const QString& family : f.families)
            writeTextElement(w, u"family"_qs, family);
        w.writeEndElement();
    }
    // Picture bytes are not text XML could hold, so they travel as Base64.
    for (const QByteArray& image : d.images)
        w.writeTextElement(u"image"_qs, QString::fromLatin1(image.toBase64()));
    // Adds attributes to the element just opened, so it must be called before any content of that
    // element is written.
    auto rect = [&](const QRectF& r) {
        w.writeAttribute(u"x"_qs, number(r.x()));
        w.writeAttribute(u"y"_qs, number(r.y()));
        w.writeAttribute(u"w"_qs, number(r.width()));
        w.writeAttribute(u"h"_qs, number(r.height()));
    };
    for (int index : pages) {
        const Page& p = d.pages[size_t(index)];
        w.writeStartElement(u"page"_qs);
        w.writeAttribute(u"number"_qs, QString::number(p.number));
        for (const Item& item : p.items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                w.writeStartElement(u"text"_qs);
                rect(t->rect);
                w.writeAttribute(u"font"_qs, QString::number(t->font));
                w.writeAttribute(u"align"_qs, QString::number(int(t->align)));
                w.writeAttribute(u"wrap"_qs, t->wrap ? u"1"_qs : u"0"_qs);
                // The same choice writeTextElement() makes, repeated here because that function
                // opens its own element and leaves no place for the attributes above.
                if (xmlHolds(t->text)) {
                    w.writeCharacters(t->text);
                } else {
                    w.writeAttribute(u"escaped"_qs, u"1"_qs);
                    w.writeCharacters(escaped(t->text));
                }
                w.writeEndElement();
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                w.writeStartElement(u"line"_qs);
                w.writeAttribute(u"x1"_qs, number(l->line.x1()));
                w.writeAttribute(u"y1"_qs, number(l->line.y1()));
                w.writeAttribute(u"x2"_qs, number(l->line.x2()));
                w.writeAttribute(u"y2"_qs, number(l->line.y2()));
                w.writeAttribute(u"pen"_qs, number(l->pen));
                w.writeEndElement();
            } else if (const auto* b = std::get_if<BoxItem>(&item)) {
                w.writeStartElement(u"box"_qs);
                rect(b->rect);
                w.writeAttribute(u"pen"_qs, number(b->pen));
                // No attribute stands for no fill; fromXml() turns its absence back into an
                // invalid colour. HexArgb keeps the opacity, as in #80ff0000.
                if (b->fill.isValid())
                    w.writeAttribute(u"fill"_qs, b->fill.name(QColor::HexArgb));
                w.writeEndElement();
            } else if (const auto* pic = std::get_if<PictureItem>(&item)) {
                w.writeStartElement(u"picture"_qs);
                rect(pic->rect);
                w.writeAttribute(u"image"_qs, QString::number(pic->image));
                w.writeAttribute(u"keepAspect"_qs, pic->keepAspect ? u"1"_qs : u"0"_qs);
                w.writeEndElement();
            }
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Walks the tags once, with `page` and `font` marking the element being filled. The helpers below
// note a wrong value in `bad` instead of returning an error, so the loop stops at its next turn
// and the file is refused after it. Indexes and measures still need the checks in
// openReportFile().
db::Result<Document> fromXml(const QByteArray& bytes, const QString& path)
{
    QXmlStreamReader r(bytes);
    Document d;
    // Both point into vectors of `d`, whose elements may move when one is added, so they are taken
    // again after each push_back and cleared at the end tag.
    Page* page = nullptr;
    FontSpec* font = nullptr;
    bool sawReport = false;
    bool bad = false;
    // A missing attribute reads as empty text, which is no number, so it makes the file bad just
    // as a misspelt value does.
    auto num = [&](const char* name) {
        bool ok = false;
        const double v = r.attributes().value(QLatin1StringView(name)).toDouble(&ok);
        bad = bad || !ok;
        return v;
    };
    // A whole number within its range, or the file is bad: a double past the int range has no int.
    auto whole = [&](const char* name, int low, int high) {
        const double v = num(name);
        // Put as a negated test so that NaN, which fails both comparisons, is refused too. 2.5 is
        // refused because trunc gives 2; the low bound returned then only fills the place in a
        // document that is dropped.
        if (!(v >= low && v <= high) || v != std::trunc(v)) {
            bad = true;
            return low;
        }
        return int(v);
    };
    auto rect = [&] { return QRectF(num("x"), num("y"), num("w"), num("h")); };
    // Unlike num(), this takes a missing attribute, or a value other than "1", as no and does not
    // make the file bad.
    auto flag = [&](const char* name) { return r.attributes().value(QLatin1StringView(name)) == u"1"; };
    // The element's text, taken back from its escaped form when it is marked so.
    auto text = [&] {
        // Asked for before the text is read, because readElementText() moves the reader to the end
        // tag, where the attributes are gone.
        const bool isEscaped = flag("escaped");
        const QString read = r.readElementText();
        if (!isEscaped)
            return read;
        const std::optional<QString> plain = unescaped(read);
        bad = bad || !plain;
        return plain.value_or(QString());
    };
    while (!r.atEnd() && !bad) {
        // False means an end tag or an error. End tags close the current page or font; after an
        // error atEnd() is true and the loop ends.
        if (!r.readNextStartElement()) {
            // Reading on past the root's end would be an error of its own.
            if (r.isEndElement() && r.name() == u"report")
                break;
            // Without this, a text standing between two pages would be added to the page before
            // it.
            if (r.isEndElement() && r.name() == u"page")
                page = nullptr;
            if (r.isEndElement() && r.name() == u"font")
                font = nullptr;
            continue;
        }
        const QStringView name = r.name();
        if (name == u"report") {
            sawReport = true;
            if (r.attributes().value(u"format"_qs) != QString::number(kFormat))
                return notAReport(path, u"format"_qs);
            d.paper = QSizeF(num("width"), num("height"));
        } else if (!sawReport) {
            // The root is some other element. Leaving with sawReport still false leads to the
            // refusal below the loop.
            break;
        } else if (name == u"font") {
            FontSpec f;
            f.pointSize = num("size");
            f.bold = flag("bold");
            f.italic = flag("italic");
            f.underline = flag("underline");
            d.fonts.push_back(f);
            font = &d.fonts.back();
        } else if (name == u"family" && font) {
            font->families << text();
        } else if (name == u"image") {
            d.images.push_back(QByteArray::fromBase64(r.readElementText().toLatin1()));
        } else if (name == u"page") {
            d.pages.push_back(Page{whole("number", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), {}});
            page = &d.pages.back();
        } else if (page && name == u"text") {
            TextItem t;
            // The attributes must be read before text() is called, which leaves the reader at the
            // end of the element.
            t.rect = rect();
            t.font = whole("font", 0, std::numeric_limits<int>::max());
            t.align = HAlign(whole("align", 0, 2));
            t.wrap = flag("wrap");
            t.text = text();
            page->items.emplace_back(t);
        } else if (page && name == u"line") {
            // The element is not read to its end here; the next readNextStartElement() stops at
            // its end tag and the loop goes on.
            page->items.emplace_back(LineItem{QLineF(num("x1"), num("y1"), num("x2"), num("y2")), num("pen")});
        } else if (page && name == u"box") {
            const QStringView fill = r.attributes().value(u"fill"_qs);
            // A missing fill becomes an invalid QColor, which xml() in turn writes as no
            // attribute.
            page->items.emplace_back(BoxItem{rect(), num("pen"), fill.isEmpty() ? QColor() : QColor::fromString(fill)});
        } else if (page && name == u"picture") {
            page->items.emplace_back(PictureItem{rect(), whole("image", 0, std::numeric_limits<int>::max()), flag("keepAspect")});
        } else {
            // Skips an unknown element with its content, so additions by another program do not
            // spoil the file. Without it, a text element nested inside would be taken as an item
            // of the page.
            r.skipCurrentElement();
        }
    }
    // Asked first so that a fault in the XML is reported in the parser's own words.
    if (r.hasError())
        return notAReport(path, r.errorString());
    if (!sawReport || bad)
        return notAReport(path, u"XML"_qs);
    return d;
}

// Indexes into the fonts and pictures must hold, or painting the file would read past them.
bool consistent(const Document& d)
{
    for (const Page& p : d.pages)
        for (const Item& item : p.items) {
            // The binary form can hold a negative index, so that is tested as well as the upper
            // end. With two fonts 0 and 1 pass and 2 fails; with none, a document with a text item
            // is refused.
            if (const auto* t = std::get_if<TextItem>(&item); t && (t->font < 0 || size_t(t->font) >= d.fonts.size()))
                return false;
            if (const auto* pic = std::get_if<PictureItem>(&item);
                pic && (pic->image < 0 || size_t(pic->image) >= d.images.size()))
                return false;
        }
    return true;
}

// Every measure finite and within its bounds, every item on its paper (as the renderer places
// them), so no target is asked for a page or a letter of any size.
bool measured(const Document& d)
{
    const double w = d.paper.width();
    const double h = d.paper.height();
    // The bounds are stated as what must hold and then negated, so NaN fails them; the tests below
    // follow the same pattern.
    if (!(w > 0 && w <= kMaxPaperMm && h > 0 && h <= kMaxPaperMm))
        return false;
    for (const FontSpec& f : d.fonts)
        if (!(f.pointSize > 0 && f.pointSize <= kMaxFontPoints))
            return false;
    // A millimetre of slack for the rounding of a file another program wrote.
    auto across = [&](double v) { return v >= -1 && v <= w + 1; };
    auto down = [&](double v) { return v >= -1 && v <= h + 1; };
    // A width below zero would put the right edge left of the left one. On paper 210 mm wide, a
    // text at 150 may be 61 wide, ending at 211 within the slack, but not 62.
    auto onPaper = [&](const QRectF& r) {
        return r.width() >= 0 && r.height() >= 0 && across(r.left()) && across(r.right()) && down(r.top())
               && down(r.bottom());
    };
    // Zero is allowed: a box may have no border.
    auto pen = [](double v) { return v >= 0 && v <= kMaxPaperMm; };
    for (const Page& p : d.pages)
        for (const Item& item : p.items) {
            if (const auto* t = std::get_if<TextItem>(&item); t && !onPaper(t->rect))
                return false;
            if (const auto* l = std::get_if<LineItem>(&item);
                l && !(across(l->line.x1()) && across(l->line.x2()) && down(l->line.y1()) && down(l->line.y2()) && pen(l->pen)))
                return false;
            if (const auto* b = std::get_if<BoxItem>(&item); b && !(onPaper(b->rect) && pen(b->pen)))
                return false;
            if (const auto* pic = std::get_if<PictureItem>(&item); pic && !onPaper(pic->rect))
                return false;
        }
    return true;
}

} // namespace

// The bytes are complete in memory before the file is opened, and an empty range returns before
// the path is touched.
db::Status saveReportFile(const Document& document, const QString& path, ReportFileFormat format,
                          const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    const QByteArray bytes = format == ReportFileFormat::Binary ? binary(document, pages) : xml(document, pages);
    QSaveFile file(path);
    // QSaveFile writes beside the target and puts the new file in its place at commit(), so a
    // failure in any of the three steps leaves an earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return writeError(path, file.errorString());
    return {};
}

db::Result<Document> openReportFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notAReport(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // Whatever does not begin with the magic goes to the XML reader, which refuses it if it is no
    // XML either.
    auto d = bytes.startsWith(kMagic) ? fromBinary(bytes, path) : fromXml(bytes, path);
    // Both checks run for both forms, after the reading. They are passed over when reading has
    // failed, so that the reader's own error is returned.
    if (d && !consistent(*d))
        return notAReport(path, u"index"_qs);
    if (d && !measured(*d))
        return notAReport(path, u"measure"_qs);
    return d;
}

} // namespace deruriro::report
