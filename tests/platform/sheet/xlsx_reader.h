// Reads a written .xlsx back for the tests: a minimal zip reader (stored and deflated entries, by
// the central directory, with zlib) and the few parts of the sheet, the shared strings and the
// styles that show what a cell holds and how it looks. Only what the tests look at; anything it
// cannot read throws std::runtime_error, so a broken file fails the test loudly.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zlib.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace deruriro::sheet::testing {

// Finds the end record, walks the central directory it points to, and returns each entry's
// unpacked bytes under its name. The whole archive is held in memory, and positions are offsets
// from its first byte.
inline std::map<QString, QByteArray> unzip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const QByteArray zip = file.readAll();
    // Zip numbers are little-endian: the bytes 0x50 0x4b give 0x4b50. The cast to quint8 comes
    // first because char may be signed, and a byte from 0x80 up would otherwise spread its sign
    // over the higher bits.
    auto u16 = [&](qsizetype at) { return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };

    // The end record is 22 bytes long without its comment, so this is the last place it can start.
    // A comment moves it forward in the file, hence the search backwards; a file shorter than 22
    // bytes starts below zero and is refused.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && u32(end) != 0x06054b50)
        --end;
    if (end < 0)
        throw std::runtime_error("no end of central directory");
    const quint32 entries = u16(end + 10);
    qsizetype at = u32(end + 16);

    std::map<QString, QByteArray> parts;
    for (quint32 i = 0; i < entries; ++i) {
        if (u32(at) != 0x02014b50)
            throw std::runtime_error("bad central directory entry");
        const quint32 method = u16(at + 10);
        // Sizes come from the central directory because a local header may hold zeros when the
        // writer put them after the data.
        const quint32 packed = u32(at + 20);
        const quint32 size = u32(at + 24);
        const quint32 nameLength = u16(at + 28);
        const quint32 extra = u16(at + 30);
        const quint32 comment = u16(at + 32);
        const qsizetype local = u32(at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        // Steps to the next entry now, since a stored entry leaves the loop body early through
        // continue.
        at += 46 + nameLength + extra + comment;

        if (u32(local) != 0x04034b50)
            throw std::runtime_error("bad local header");
        // The local header is 30 bytes plus its own name and extra field, whose lengths are read
        // again here because the extra field may differ from the central one. With a 15-byte name
        // and no extra field, data starts 45 bytes on.
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        const QByteArray raw = zip.mid(data, packed);
        if (method == 0) {
            parts[name] = raw;
            continue;
        }
        if (method != 8)
            throw std::runtime_error("unknown compression");
        QByteArray out(qsizetype(size), '\0');
        z_stream z{};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        z.avail_in = uInt(raw.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        // Negative window bits tell zlib to expect raw deflate data, which is how zip stores it,
        // without a zlib header or checksum.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            throw std::runtime_error("inflateInit2");
        // All input and the full output buffer are ready, so one call must finish the stream.
        const int rc = inflate(&z, Z_FINISH);
        // Released before the result is checked, so the throw below does not leak zlib's state.
        inflateEnd(&z);
        // Both tests are needed: the stream must reach its end, and it must fill exactly the size
        // the directory promised.
        if (rc != Z_STREAM_END || z.total_out != size)
            throw std::runtime_error("cannot inflate " + name.toStdString());
        parts[name] = out;
    }
    return parts;
}

struct ReadFont {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

// Border styles as the file names them: "thin", "medium"; empty for none.
struct ReadBorder {
    QString left, top, right, bottom;
};

// Holds copies of the font and border, already looked up from the style tables, so a test needs no
// indexes.
struct ReadCell {
    QString type;  // "s" shared text, "b" logical, "" number, "str"/"inlineStr" other texts
    QString value; // the text, or the number as written
    ReadFont font;
    ReadBorder border;
    QString numberFormat; // "General", "@", or the picture
    QString horizontal, vertical;
    bool wrap = false;
};

struct ReadColumn {
    double width = 0;
    bool customWidth = false;
    bool hidden = false;
};

struct ReadSheet {
    std::map<std::pair<int, int>, ReadCell> cells; // (row, column) from 1
    std::map<int, ReadColumn> columns;
    QStringList merges; // "A1:C1"
    bool gridlines = true;

    // The pointer leads into the cells map and is valid only while this sheet lives; null means
    // the file has no such cell.
    const ReadCell* at(int row, int column) const
    {
        auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
    // An absent cell and an empty one both give an empty text; use at() to tell them apart.
    QString text(int row, int column) const
    {
        const ReadCell* c = at(row, column);
        return c ? c->value : QString();
    }
};

namespace detail {

// Splits a reference into row and column, reading the letters as base 26 with A as 1: "AB12" gives
// column 1 * 26 + 2 = 28 and row 12. Expects capital letters.
inline std::pair<int, int> place(QStringView ref)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].toLatin1() - 'A' + 1);
    return {ref.mid(i).toInt(), column};
}

// Ids other than these two come back as, say, "builtin:14", so a failed comparison shows which id
// the file used.
inline QString builtinFormat(int id)
{
    switch (id) {
    case 0: return u"General"_qs;
    case 49: return u"@"_qs;
    default: return u"builtin:%1"_qs.arg(id);
    }
}

struct Styles {
    std::vector<ReadFont> fonts;
    std::vector<ReadBorder> borders;
    std::map<int, QString> numFmts;
    // The three numbers point elsewhere: font and border are positions in the vectors above,
    // numFmt is an id looked up in numFmts.
    struct Xf {
        int font = 0, border = 0, numFmt = 0;
        QString horizontal, vertical;
        bool wrap = false;
    };
    std::vector<Xf> xfs;
};

// Collects the style tables in file order, because cells and formats refer to fonts, borders and
// xfs by position.
inline Styles readStyles(const QByteArray& xml)
{
    Styles s;
    QXmlStreamReader r(xml);
    // The same element names occur under several parents: xf stands in both cellStyleXfs and
    // cellXfs, and only the latter is what a cell's style number counts.
    QString section;
    ReadBorder* border = nullptr;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto n = r.name();
        const auto a = r.attributes();
        if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs" || n == u"numFmts")
            section = n.toString();
        else if (n == u"numFmt")
            s.numFmts[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (section == u"fonts" && n == u"font")
            s.fonts.emplace_back();
        else if (section == u"fonts" && n == u"b")
            s.fonts.back().bold = true;
        else if (section == u"fonts" && n == u"i")
            s.fonts.back().italic = true;
        else if (section == u"fonts" && n == u"sz")
            s.fonts.back().size = a.value(QLatin1String("val")).toDouble();
        else if (section == u"fonts" && n == u"name")
            s.fonts.back().name = a.value(QLatin1String("val")).toString();
        else if (section == u"borders" && n == u"border")
            border = &s.borders.emplace_back();
        else if (section == u"borders" && border && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom")) {
            const QString style = a.value(QLatin1String("style")).toString();
            (n == u"left" ? border->left : n == u"right" ? border->right : n == u"top" ? border->top : border->bottom) = style;
        } else if (section == u"cellXfs" && n == u"xf")
            s.xfs.push_back({a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("borderId")).toInt(), a.value(QLatin1String("numFmtId")).toInt(), {}, {}, false});
        else if (section == u"cellXfs" && n == u"alignment") {
            // An alignment is nested in its xf, so it belongs to the last one added; an xf without
            // one keeps empty alignments and no wrapping.
            s.xfs.back().horizontal = a.value(QLatin1String("horizontal")).toString();
            s.xfs.back().vertical = a.value(QLatin1String("vertical")).toString();
            s.xfs.back().wrap = a.value(QLatin1String("wrapText")) == u"1";
        }
    }
    // A parse error also ends the loop, so it has to be told apart from a normal end here.
    if (r.hasError())
        throw std::runtime_error("styles.xml: " + r.errorString().toStdString());
    return s;
}

// One string per si element, in file order, since cells refer to them by position. Text split into
// several t runs is joined into one string.
inline QStringList readStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            strings.append(QString());
        else if (r.isStartElement() && r.name() == u"t")
            strings.back() += r.readElementText();
    }
    return strings;
}

} // namespace detail

// Unpacks the file, reads styles and shared strings first, then walks the first sheet and resolves
// each cell's references against them as it is met.
inline ReadSheet readXlsx(const QString& path)
{
    const auto parts = unzip(path);
    // A missing part gives empty bytes here; for the sheet itself that is turned into an error
    // below.
    auto part = [&](const char* name) {
        auto it = parts.find(QString::fromLatin1(name));
        return it == parts.end() ? QByteArray() : it->second;
    };
    const detail::Styles styles = detail::readStyles(part("xl/styles.xml"));
    const QStringList strings = detail::readStrings(part("xl/sharedStrings.xml"));
    const QByteArray sheetXml = part("xl/worksheets/sheet1.xml");
    if (sheetXml.isEmpty())
        throw std::runtime_error("no first sheet");

    ReadSheet sheet;
    QXmlStreamReader r(sheetXml);
    // The cell a following v element belongs to. Adding to a std::map does not move its entries,
    // so the pointer holds.
    ReadCell* cell = nullptr;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto n = r.name();
        const auto a = r.attributes();
        if (n == u"sheetView")
            sheet.gridlines = a.value(QLatin1String("showGridLines")) != u"0";
        else if (n == u"col") {
            // One col element can cover a run of columns: min 2 and max 4 fill entries 2, 3 and 4
            // alike.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                sheet.columns[c] = {a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("customWidth")) == u"1",
                                    a.value(QLatin1String("hidden")) == u"1"};
        } else if (n == u"mergeCell")
            sheet.merges.append(a.value(QLatin1String("ref")).toString());
        else if (n == u"c") {
            cell = &sheet.cells[detail::place(a.value(QLatin1String("r")))];
            cell->type = a.value(QLatin1String("t")).toString();
            // A cell without a style attribute reads as 0 and so takes the first xf.
            const size_t xf = size_t(a.value(QLatin1String("s")).toInt());
            if (xf < styles.xfs.size()) {
                const auto& x = styles.xfs[xf];
                if (size_t(x.font) < styles.fonts.size())
                    cell->font = styles.fonts[size_t(x.font)];
                if (size_t(x.border) < styles.borders.size())
                    cell->border = styles.borders[size_t(x.border)];
                // Formats defined in the file are tried first; only an id missing there is treated
                // as built in.
                auto custom = styles.numFmts.find(x.numFmt);
                cell->numberFormat = custom != styles.numFmts.end() ? custom->second : detail::builtinFormat(x.numFmt);
                cell->horizontal = x.horizontal;
                cell->vertical = x.vertical;
                cell->wrap = x.wrap;
            }
        } else if (n == u"v" && cell) {
            const QString v = r.readElementText();
            // For type "s" the element holds a position in the shared strings, so "3" means the
            // fourth; otherwise the text is kept as written.
            cell->value = cell->type == u"s" ? strings.value(v.toInt()) : v;
        }
    }
    if (r.hasError())
        throw std::runtime_error("sheet1.xml: " + r.errorString().toStdString());
    return sheet;
}

} // namespace deruriro::sheet::testing
