// The portable report file: the display list saved as it is, so the report opens again with the same
// pages on any workstation, without its layout or its rows. Binary: the magic "DRRP", a format
// number, then a QDataStream. XML: the same content as elements, for other programs to read.
#include "platform/report/targets.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace deruriro::report {

namespace {

constexpr char kMagic[] = "DRRP";
constexpr quint16 kFormat = 1;

db::Error notAReport(const QString& path, const QString& detail)
{
    return {db::ErrorKind::BadValue, QCoreApplication::translate("report::report_file", "%1 不是可開啟的報表檔 (%2)").arg(path, detail), detail};
}

enum Tag : quint8 { TextTag = 1, LineTag = 2, BoxTag = 3, PictureTag = 4 };

QByteArray binary(const Document& d, const std::vector<int>& pages)
{
    QByteArray out(kMagic, 4);
    QDataStream s(&out, QIODevice::Append);
    s.setVersion(QDataStream::Qt_6_4);
    s << kFormat << d.paper << quint32(d.fonts.size());
    for (const FontSpec& f : d.fonts)
        s << f.families << f.pointSize << f.bold << f.italic << f.underline;
    s << quint32(d.images.size());
    for (const QByteArray& image : d.images)
        s << image;
    s << quint32(pages.size());
    for (int index : pages) {
        const Page& p = d.pages[size_t(index)];
        s << qint32(p.number) << quint32(p.items.size());
        for (const Item& item : p.items) {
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

db::Result<Document> fromBinary(const QByteArray& bytes, const QString& path)
{
    QDataStream s(bytes.mid(4));
    s.setVersion(QDataStream::Qt_6_4);
    quint16 format = 0;
    s >> format;
    if (format != kFormat)
        return notAReport(path, u"format %1"_qs.arg(format));
    Document d;
    quint32 count = 0;
    s >> d.paper >> count;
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
                return notAReport(path, u"item %1"_qs.arg(tag));
            }
        }
        d.pages.push_back(std::move(p));
    }
    if (s.status() != QDataStream::Ok)
        return notAReport(path, u"cut short"_qs);
    return d;
}

QString number(double v) { return QString::number(v, 'g', 17); }

QByteArray xml(const Document& d, const std::vector<int>& pages)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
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
            w.writeTextElement(u"family"_qs, family);
        w.writeEndElement();
    }
    for (const QByteArray& image : d.images)
        w.writeTextElement(u"image"_qs, QString::fromLatin1(image.toBase64()));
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
                w.writeCharacters(t->text);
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

db::Result<Document> fromXml(const QByteArray& bytes, const QString& path)
{
    QXmlStreamReader r(bytes);
    Document d;
    Page* page = nullptr;
    FontSpec* font = nullptr;
    bool sawReport = false;
    bool bad = false;
    auto num = [&](const char* name) {
        bool ok = false;
        const double v = r.attributes().value(QLatin1StringView(name)).toDouble(&ok);
        bad = bad || !ok;
        return v;
    };
    auto rect = [&] { return QRectF(num("x"), num("y"), num("w"), num("h")); };
    auto flag = [&](const char* name) { return r.attributes().value(QLatin1StringView(name)) == u"1"; };
    while (!r.atEnd() && !bad) {
        if (!r.readNextStartElement()) {
            // Reading on past the root's end would be an error of its own.
            if (r.isEndElement() && r.name() == u"report")
                break;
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
            font->families << r.readElementText();
        } else if (name == u"image") {
            d.images.push_back(QByteArray::fromBase64(r.readElementText().toLatin1()));
        } else if (name == u"page") {
            d.pages.push_back(Page{int(num("number")), {}});
            page = &d.pages.back();
        } else if (page && name == u"text") {
            TextItem t;
            t.rect = rect();
            t.font = int(num("font"));
            t.align = HAlign(std::clamp(int(num("align")), 0, 2));
            t.wrap = flag("wrap");
            t.text = r.readElementText();
            page->items.emplace_back(t);
        } else if (page && name == u"line") {
            page->items.emplace_back(LineItem{QLineF(num("x1"), num("y1"), num("x2"), num("y2")), num("pen")});
        } else if (page && name == u"box") {
            const QStringView fill = r.attributes().value(u"fill"_qs);
            page->items.emplace_back(BoxItem{rect(), num("pen"), fill.isEmpty() ? QColor() : QColor::fromString(fill)});
        } else if (page && name == u"picture") {
            page->items.emplace_back(PictureItem{rect(), int(num("image")), flag("keepAspect")});
        } else {
            r.skipCurrentElement();
        }
    }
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
            if (const auto* t = std::get_if<TextItem>(&item); t && (t->font < 0 || size_t(t->font) >= d.fonts.size()))
                return false;
            if (const auto* pic = std::get_if<PictureItem>(&item);
                pic && (pic->image < 0 || size_t(pic->image) >= d.images.size()))
                return false;
        }
    return true;
}

} // namespace

db::Status saveReportFile(const Document& document, const QString& path, ReportFileFormat format,
                          const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    const QByteArray bytes = format == ReportFileFormat::Binary ? binary(document, pages) : xml(document, pages);
    QSaveFile file(path);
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
    auto d = bytes.startsWith(kMagic) ? fromBinary(bytes, path) : fromXml(bytes, path);
    if (d && !consistent(*d))
        return notAReport(path, u"index"_qs);
    return d;
}

} // namespace deruriro::report
