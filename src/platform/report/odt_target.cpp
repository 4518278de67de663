// The ODT target: an OpenDocument text whose pages are the report's, every item in a frame anchored
// to its page at its place, so a word processor shows the report as it prints.
#include "platform/report/painter.h"
#include "platform/report/targets.h"
#include "platform/report/zip_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QSaveFile>

#include <map>

namespace deruriro::report {

namespace {

// Fixed notation with two decimals, so lengths are cut to hundredths of a millimetre and no
// exponent can appear: 210 becomes 210.00mm. QString::number writes a decimal point whatever the
// locale, as the XML needs.
QString mm(double v) { return QString::number(v, 'f', 2) + u"mm"_qs; }

// Text as ODF paragraphs hold it: runs of blanks, tabs and line breaks as their elements, since
// the format folds white space.
QString odfText(const QString& text)
{
    // Blanks are counted first and written when the next other character or the end of the text
    // comes, because only then is the length of the run known. "a", two blanks and "b" give
    // a<text:s text:c="2"/>b.
    QString out;
    int blanks = 0;
    // A literal > is escaped to &gt;, so output ending in > ends in an element such as a tab or a
    // line break. A blank after one of these counts as leading and needs text:s as well.
    auto flush = [&] {
        if (blanks == 0)
            return;
        // A single blank between words is kept as it is; one at the start or a run needs text:s.
        if (blanks == 1 && !out.isEmpty() && !out.endsWith(u'>'))
            out += u' ';
        else
            out += u"<text:s text:c=\"%1\"/>"_qs.arg(blanks);
        blanks = 0;
    };
    for (const QChar c : text) {
        if (c == u' ') {
            ++blanks;
            continue;
        }
        // The waiting blanks go out before the character that ended them, which keeps the order of
        // the text.
        flush();
        // Each character takes one branch. The last one drops the control characters below 0x20
        // that XML 1.0 does not allow, since one of them would make the whole content.xml
        // unreadable. The halves of a surrogate pair pass through one after the other and stay
        // joined.
        if (c == u'\n')
            out += u"<text:line-break/>"_qs;
        else if (c == u'\t')
            out += u"<text:tab/>"_qs;
        else if (c == u'<')
            out += u"&lt;"_qs;
        else if (c == u'>')
            out += u"&gt;"_qs;
        else if (c == u'&')
            out += u"&amp;"_qs;
        else if (c == u'"')
            out += u"&quot;"_qs;
        else if (c.unicode() >= 0x20 || c == u'\r')
            out += c;
    }
    // Blanks at the end of the text have no following character to write them.
    flush();
    return out;
}

// For values inside double-quoted attributes: escapes the angle brackets, the ampersand and the
// double quote.
QString attr(const QString& s) { return s.toHtmlEscaped(); }

// Goes on the root element of both content.xml and styles.xml, together with the format version at
// its end.
const char* kNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.2\"";

// Every frame stands on its page, in front of the text, at an absolute place.
const char* kPlaced = "style:wrap=\"run-through\" style:run-through=\"foreground\" style:vertical-pos=\"from-top\" "
                      "style:vertical-rel=\"page\" style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\"";

} // namespace

// Gathers styles and shapes in separate strings while walking the pages, then puts the XML parts
// together, packs them and writes the file in one go at the end. Until then nothing touches the
// disk, so an early return leaves the path as it was.
db::Status writeOdt(const Document& document, const QString& path, const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    // Nothing is painted here; the painter only decodes pictures, so that their proportions are
    // known when frames are laid out.
    PagePainter sizes(document);
    ZipWriter zip;
    // An ODF package must have this entry first and uncompressed, so that a reader can tell the
    // type from the first bytes. It has to stay ahead of every other add.
    zip.add(u"mimetype"_qs, "application/vnd.oasis.opendocument.text", false);

    // Styles: one text style per font, one graphic style per pen and fill, three paragraph aligns.
    QString styles;
    // The style name carries the font's index: an item with font 2 refers to style T2. The
    // numbering must follow document.fonts.
    for (size_t i = 0; i < document.fonts.size(); ++i) {
        const FontSpec& f = document.fonts[i];
        // Only the first family is named; value(0) gives an empty string when the list is empty.
        const QString family = attr(f.families.value(0));
        const QString size = QString::number(f.pointSize) + u"pt"_qs;
        // All six values are put in by one arg call, so a percent sign in a family name is not
        // taken for a placeholder.
        styles += u"<style:style style:name=\"T%1\" style:family=\"text\"><style:text-properties fo:font-family=\"%2\" "_qs
                  "style:font-family-asian=\"%2\" fo:font-size=\"%3\" style:font-size-asian=\"%3\"%4%5%6/></style:style>"_qs
                      .arg(QString::number(i), family, size,
                           f.bold ? u" fo:font-weight=\"bold\" style:font-weight-asian=\"bold\""_qs : QString(),
                           f.italic ? u" fo:font-style=\"italic\" style:font-style-asian=\"italic\""_qs : QString(),
                           f.underline ? u" style:text-underline-style=\"solid\""_qs : QString());
    }
    // The three names are the same words the text items choose from below, so a change here needs
    // the same change there.
    for (const char* align : {"start", "center", "end"})
        styles += u"<style:style style:name=\"P%1\" style:family=\"paragraph\"><style:paragraph-properties "_qs
                  "fo:text-align=\"%1\" fo:margin=\"0mm\"/></style:style>"_qs.arg(QLatin1StringView(align));
    // Each paragraph in this style begins a new page; the pages after the first come from these.
    styles += u"<style:style style:name=\"Pbreak\" style:family=\"paragraph\"><style:paragraph-properties "_qs
              "fo:break-before=\"page\"/></style:style>"_qs;
    // Shared by text frames and picture frames, which have neither line nor fill of their own.
    styles += u"<style:style style:name=\"Fr\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"none\" "_qs
              "draw:fill=\"none\" fo:padding=\"0mm\" fo:border=\"none\" %1/></style:style>"_qs.arg(QLatin1StringView(kPlaced));
    std::map<std::pair<QString, QString>, QString> graphics; // (pen, fill) -> style name
    // Returns the style for a pen and fill and writes it on first use. The key holds the pen as
    // text with two decimals, so 0.251 and 0.249 share the style for 0.25. An invalid colour means
    // no fill, and a pen of zero no outline.
    auto graphic = [&](double pen, const QColor& fill) {
        const QString penText = QString::number(pen, 'f', 2);
        const QString fillText = fill.isValid() ? fill.name() : QString();
        // A missing key is inserted here with an empty name, which marks it as new. It is
        // therefore already counted by size() below, and the first style is G1. A reference into a
        // std::map stays valid.
        QString& name = graphics[{penText, fillText}];
        if (name.isEmpty()) {
            name = u"G%1"_qs.arg(graphics.size());
            styles += u"<style:style style:name=\"%1\" style:family=\"graphic\"><style:graphic-properties %2 %3 %4/></style:style>"_qs.arg(
                name,
                pen > 0 ? u"draw:stroke=\"solid\" svg:stroke-color=\"#000000\" svg:stroke-width=\"%1mm\""_qs.arg(penText)
                        : u"draw:stroke=\"none\""_qs,
                fill.isValid() ? u"draw:fill=\"solid\" draw:fill-color=\"%1\""_qs.arg(fillText) : u"draw:fill=\"none\""_qs,
                QLatin1StringView(kPlaced));
        }
        return name;
    };

    QString shapes;
    // Image index to file name inside the package; the manifest is written from it later.
    std::map<int, QString> pictureFiles;
    // Counts the pages of this file, not of the report: when pages 3 to 5 are exported they are
    // anchored to 1, 2 and 3.
    int pageNo = 0;
    // Runs on across the pages, so items stack in display-list order, a later one above an earlier
    // one.
    int z = 0;
    for (int index : pages) {
        ++pageNo;
        const QString anchor = u"text:anchor-type=\"page\" text:anchor-page-number=\"%1\""_qs.arg(pageNo);
        for (const Item& item : document.pages[size_t(index)].items) {
            const QString order = u" draw:z-index=\"%1\""_qs.arg(z++);
            if (const auto* t = std::get_if<TextItem>(&item)) {
                const char* align = t->align == HAlign::Right ? "end" : (t->align == HAlign::Center ? "center" : "start");
                // Nine values in a single arg call: text already put in is not searched again, so
                // a report text such as "%1" stays as written.
                shapes += u"<draw:frame draw:style-name=\"Fr\" %1%2 svg:x=\"%3\" svg:y=\"%4\" svg:width=\"%5\" svg:height=\"%6\">"_qs
                          "<draw:text-box><text:p text:style-name=\"P%7\"><text:span text:style-name=\"T%8\">%9</text:span>"
                          "</text:p></draw:text-box></draw:frame>\n"_qs.arg(
                              anchor, order, mm(t->rect.left()), mm(t->rect.top()), mm(t->rect.width()),
                              mm(t->rect.height()), QLatin1StringView(align), QString::number(t->font), odfText(t->text));
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                // The call to graphic may append to styles, a different string from the one being
                // extended here.
                shapes += u"<draw:line draw:style-name=\"%1\" %2%3 svg:x1=\"%4\" svg:y1=\"%5\" svg:x2=\"%6\" svg:y2=\"%7\"/>\n"_qs.arg(
                    graphic(l->pen, QColor()), anchor, order, mm(l->line.x1()), mm(l->line.y1()), mm(l->line.x2()),
                    mm(l->line.y2()));
            } else if (const auto* b = std::get_if<BoxItem>(&item)) {
                shapes += u"<draw:rect draw:style-name=\"%1\" %2%3 svg:x=\"%4\" svg:y=\"%5\" svg:width=\"%6\" svg:height=\"%7\"/>\n"_qs.arg(
                    graphic(b->pen, b->fill), anchor, order, mm(b->rect.left()), mm(b->rect.top()), mm(b->rect.width()),
                    mm(b->rect.height()));
            } else if (const auto* p = std::get_if<PictureItem>(&item)) {
                // An image used by several items or pages is packed once. The entry is empty at
                // first use and keeps the file name from then on.
                QString& file = pictureFiles[p->image];
                if (file.isEmpty()) {
                    // QBuffer wants a pointer it could write through, so it gets a copy of the
                    // const document's bytes. The format is read from the content and becomes the
                    // extension; unrecognised data is named png.
                    QByteArray bytes = document.images[size_t(p->image)];
                    QBuffer buffer(&bytes);
                    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
                    file = u"Pictures/image%1.%2"_qs.arg(p->image).arg(QString::fromLatin1(format.isEmpty() ? "png" : format));
                    zip.add(file, document.images[size_t(p->image)], false);
                }
                // The picture's pixel size serves only as a ratio against the box in millimetres.
                // A picture that cannot be decoded has an empty size and takes the whole box.
                const QRectF r = pictureRect(p->rect, sizes.image(p->image).size(), p->keepAspect);
                shapes += u"<draw:frame draw:style-name=\"Fr\" %1%2 svg:x=\"%3\" svg:y=\"%4\" svg:width=\"%5\" svg:height=\"%6\">"_qs
                          "<draw:image xlink:href=\"%7\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                          "</draw:frame>\n"_qs.arg(anchor, order, mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()), file);
            }
        }
    }
    // One paragraph per page, so that the page numbers the frames are anchored to exist: the first
    // stands on page 1 and the loop, starting at 1, adds the others. Three pages give one start
    // and two breaks.
    QString paragraphs = u"<text:p text:style-name=\"Pstart\"/>"_qs;
    for (size_t i = 1; i < pages.size(); ++i)
        paragraphs += u"<text:p text:style-name=\"Pbreak\"/>"_qs;

    // Put together only now, because graphic added styles until the last item was handled. The
    // page-anchored shapes stand in front of the paragraphs.
    const QString content = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %1>"
                            "<office:automatic-styles>%2</office:automatic-styles><office:body><office:text>\n%3%4"
                            "</office:text></office:body></office:document-content>\n"_qs.arg(
                                QLatin1StringView(kNamespaces), styles, shapes, paragraphs);
    // Square paper counts as portrait.
    const bool landscape = document.paper.width() > document.paper.height();
    // The page margins are zero because item positions count from the corner of the paper.
    const QString pageStyles = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %1>"
                               "<office:automatic-styles><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
                               "fo:page-width=\"%2\" fo:page-height=\"%3\" style:print-orientation=\"%4\" fo:margin-top=\"0mm\" "
                               "fo:margin-bottom=\"0mm\" fo:margin-left=\"0mm\" fo:margin-right=\"0mm\"/></style:page-layout>"
                               "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Standard\" "
                               "style:page-layout-name=\"pm1\"/></office:master-styles></office:document-styles>\n"_qs.arg(
                                   QLatin1StringView(kNamespaces), mm(document.paper.width()), mm(document.paper.height()),
                                   landscape ? u"landscape"_qs : u"portrait"_qs);
    QString manifest = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
                       "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
                       "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                       "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
                       "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
                       "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"_qs;
    // The extension is the part after the last point: Pictures/image3.png gives image/png. The
    // registered media type for jpg is image/jpeg, hence the exception.
    for (const auto& [image, file] : pictureFiles)
        manifest += u"<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"image/%2\"/>\n"_qs.arg(
            file, file.section(u'.', -1) == u"jpg" ? u"jpeg"_qs : file.section(u'.', -1));
    manifest += u"</manifest:manifest>\n"_qs;
    zip.add(u"content.xml"_qs, content.toUtf8());
    zip.add(u"styles.xml"_qs, pageStyles.toUtf8());
    zip.add(u"META-INF/manifest.xml"_qs, manifest.toUtf8());

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed open,
    // short write or failed commit leaves an existing file unchanged. The conditions run in that
    // order and stop at the first failure.
    QSaveFile out(path);
    const QByteArray bytes = zip.finish();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return writeError(path, out.errorString());
    return {};
}

} // namespace deruriro::report
