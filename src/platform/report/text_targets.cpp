// The text targets: plain text and HTML.
#include "platform/report/fonts.h"
#include "platform/report/painter.h"
#include "platform/report/targets.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <map>

namespace deruriro::report {

namespace {

// The plain text's grid: ten columns to the inch; a line is a sixth of an inch high.
constexpr double kColumnMm = 2.54;
constexpr double kLineMm = 25.4 / 6;

// Takes the finished bytes, so nothing is half built when the file is opened. An earlier file at
// the path stays until commit() succeeds.
db::Status save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return writeError(path, file.errorString());
    return {};
}

// The page's texts on the grid. A text off the paper is left out, as the painted targets show
// none of it, and the others are placed within the paper, so no place in the list can make the
// file longer than the paper's grid and the texts themselves.
QString pageText(const Page& page, const QSizeF& paper)
{
    auto onPaper = [&](const QRectF& r) {
        // A text partly on the paper counts as on it: with paper 210 mm wide, a left edge at 209
        // is kept and one at 210 is left out.
        return r.left() < paper.width() && r.top() < paper.height() && r.right() >= 0 && r.bottom() >= 0;
    };
    // 25.4 mm is column 10. Holding the place within the paper bounds the column too: 210 mm gives
    // 83 at most.
    auto columnAt = [&](double mm) { return qRound(std::clamp(mm, 0.0, paper.width()) / kColumnMm); };
    struct Piece {
        int column;
        QString text;
    };
    struct Line {
        double top;
        std::vector<Piece> pieces;
    };
    std::vector<std::pair<double, Piece>> all;
    for (const Item& item : page.items) {
        const auto* t = std::get_if<TextItem>(&item);
        if (!t)
            continue;
        // A wrapped text keeps its line breaks only; the grid has no room for wrapping.
        const QString text = text::trimRight(QString(t->text).replace(u'\n', u' '));
        // A text of blanks alone would otherwise open a line of its own and change the spacing.
        if (text.trimmed().isEmpty() || !onPaper(t->rect))
            continue;
        const int width = text::big5Width(text);
        int start = columnAt(t->rect.left());
        // Right and centred texts are placed by their width in columns: a right edge at 101.6 mm
        // is column 40, so a text six columns wide starts at 34.
        if (t->align == HAlign::Right)
            start = columnAt(t->rect.right()) - width;
        else if (t->align == HAlign::Center)
            start = columnAt(t->rect.center().x()) - width / 2;
        // A text wider than the room to its left would start below zero, so it is moved to column
        // 0.
        all.push_back({std::max(0.0, t->rect.top()), {std::max(0, start), text}});
    }
    // The grouping below needs the tops in rising order; the stable sort keeps texts of equal
    // height in the order of the list.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Texts whose tops lie within a millimetre share a line.
    std::vector<Line> lines;
    for (auto& [top, piece] : all) {
        // Measured from the first text of the line, not the last one added, so small steps cannot
        // add up: with tops at 10, 10.8 and 11.5, the second joins the first and the third starts
        // a new line.
        if (lines.empty() || top - lines.back().top > 1.0)
            lines.push_back({top, {}});
        lines.back().pieces.push_back(std::move(piece));
    }
    QString out;
    // Tops 12.7 mm apart are three line heights, which gives two blank lines. The room above the
    // first line is not written.
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank lines stand for the room between lines beyond one line's height.
        if (i > 0)
            for (int blank = qRound((lines[i].top - lines[i - 1].top) / kLineMm); blank > 1; --blank)
                out += u"\r\n"_qs;
        std::vector<Piece>& pieces = lines[i].pieces;
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.column < b.column; });
        QString line;
        int width = 0;
        for (const Piece& p : pieces) {
            // A text that would meet or overlap the one before it starts one blank after it.
            const int column = width > 0 && p.column <= width ? width + 1 : p.column;
            // `width` is the number of columns filled so far. If it is 12, a text meant for column
            // 12 starts at 13; the difference cannot be negative, so the padding is a valid
            // length.
            line += QString(column - width, u' ');
            line += p.text;
            // Counted in columns rather than characters, since a double-byte character fills two.
            width = column + text::big5Width(p.text);
        }
        out += text::trimRight(line) + u"\r\n"_qs;
    }
    return out;
}

// QString::number() writes a decimal point in every locale, as CSS needs.
QString mm(double v) { return QString::number(v, 'f', 2) + u"mm"_qs; }

// A quote inside a family name would end the CSS string early, so it becomes a blank. The generic
// family comes last and unquoted, and stands alone when the font names no family.
QString familyList(const FontSpec& f)
{
    QStringList names;
    for (const QString& family : f.families)
        names << u'\'' + QString(family).replace(u'\'', u' ') + u'\'';
    names << u"sans-serif"_qs;
    return names.join(u',');
}

// Tells the type from the bytes themselves and gives the part after "image/" in the data URL.
// Bytes of no known format are labelled png.
QString imageType(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    return format.isEmpty() ? u"png"_qs : QString::fromLatin1(format == "jpg" ? QByteArray("jpeg") : format);
}

} // namespace

db::Status writeText(const Document& document, const QString& path, const PageRange& range, const char* codePage)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    QString text;
    bool first = true;
    for (int index : pages) {
        // The form feed goes before each page but the first, so none follows the last.
        if (!first)
            text += u'\f';
        first = false;
        text += pageText(document.pages[size_t(index)], document.paper);
    }
    return save(path, codePage ? text::encode(text, codePage) : text.toUtf8());
}

// Builds the whole page in one string: a style class per font, then a positioned block per page
// with its items inside. The items keep the order of the list, which matters because later ones
// are drawn over earlier ones.
db::Status writeHtml(const Document& document, const QString& path, const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    QString h;
    h += u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_qs;
    h += QFileInfo(path).completeBaseName().toHtmlEscaped();
    h += u"</title>\n<style>\nbody{background:#808080;margin:0;padding:8mm 0}\n"_qs;
    // A browser prints on the report's own paper, each sheet one printed page; the margins are in
    // the places of the items already.
    const QString width = mm(document.paper.width());
    const QString height = mm(document.paper.height());
    h += u"@page{size:%1 %2;margin:0}\n"_qs.arg(width, height);
    // The last sheet is exempt from the page break, which could otherwise print an empty page at
    // the end.
    h += u".page{position:relative;overflow:hidden;background:#fff;margin:0 auto 8mm;width:%1;height:%2;"_qs
         "page-break-after:always;break-after:page}\n.page:last-child{page-break-after:auto;break-after:auto}\n"_qs.arg(
             width, height);
    h += u".page>*{position:absolute;box-sizing:border-box;margin:0}\n.t{white-space:pre;overflow:hidden;line-height:1.2}\n"_qs
         ".w{white-space:pre-wrap}\n@media print{body{background:none;padding:0}.page{margin:0}}\n"_qs;
    for (size_t i = 0; i < document.fonts.size(); ++i) {
        const FontSpec& f = document.fonts[i];
        // The class number is the font's index, by which the texts refer to it. The later values
        // go in by one arg() call, so a percent sign and digit in a family name are left alone.
        h += u".f%1{font-family:%2;font-size:%3pt;font-weight:%4;font-style:%5;text-decoration:%6}\n"_qs.arg(i).arg(
            familyList(f), QString::number(f.pointSize), f.bold ? u"bold"_qs : u"normal"_qs,
            f.italic ? u"italic"_qs : u"normal"_qs, f.underline ? u"underline"_qs : u"none"_qs);
    }
    h += u"</style></head>\n<body>\n"_qs;
    std::map<int, QString> images; // data URLs, made once per picture
    // Serves here only to give the pixel sizes of the pictures.
    PagePainter sizes(document);
    for (int index : pages) {
        h += u"<div class=\"page\">\n"_qs;
        for (const Item& item : document.pages[size_t(index)].items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                const char* align = t->align == HAlign::Right ? "right" : (t->align == HAlign::Center ? "center" : "left");
                // The eight values are filled in one pass, so a report text that contains %1 comes
                // out as it is.
                h += u"<div class=\"t f%1%2\" style=\"left:%3;top:%4;width:%5;height:%6;text-align:%7\">%8</div>\n"_qs.arg(
                    QString::number(t->font), t->wrap ? u" w"_qs : QString(), mm(t->rect.left()), mm(t->rect.top()),
                    mm(t->rect.width()), mm(t->rect.height()), QLatin1StringView(align), t->text.toHtmlEscaped());
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                const QLineF& line = l->line;
                // A level or upright line becomes a block with one border; a line of no length
                // counts as level.
                if (line.dy() == 0 || line.dx() == 0) {
                    const bool across = line.dy() == 0;
                    // The block is moved back by half the pen so the stroke is centred on the
                    // line: a pen of 0.5 mm at y 100 starts at 99.75.
                    h += u"<div style=\"left:%1;top:%2;width:%3;height:%4;border-%5:%6 solid #000\"></div>\n"_qs.arg(
                        mm(std::min(line.x1(), line.x2()) - (across ? 0 : l->pen / 2)),
                        mm(std::min(line.y1(), line.y2()) - (across ? l->pen / 2 : 0)), mm(across ? std::abs(line.dx()) : 0),
                        mm(across ? 0 : std::abs(line.dy())), across ? u"top"_qs : u"left"_qs, mm(l->pen));
                } else {
                    // The line may run left or up, so the box is normalized and the ends are taken
                    // relative to it: from (50, 20) to (10, 40) gives a box at (10, 20), 40 by 20,
                    // with ends (40, 0) and (0, 20). The viewBox has the size in millimetres, so
                    // these numbers and the pen need no scaling.
                    const QRectF box = QRectF(line.p1(), line.p2()).normalized();
                    h += u"<svg style=\"left:%1;top:%2;overflow:visible\" width=\"%3\" height=\"%4\" viewBox=\"0 0 %5 %6\">"_qs
                         "<line x1=\"%7\" y1=\"%8\" x2=\"%9\" y2=\"%10\" stroke=\"#000\" stroke-width=\"%11\"/></svg>\n"_qs
                             .arg(mm(box.left()), mm(box.top()), mm(box.width()), mm(box.height()))
                             .arg(box.width())
                             .arg(box.height())
                             .arg(line.x1() - box.left())
                             .arg(line.y1() - box.top())
                             .arg(line.x2() - box.left())
                             .arg(line.y2() - box.top())
                             .arg(l->pen);
                }
            } else if (const auto* b = std::get_if<BoxItem>(&item)) {
                // The style sheet's border-box sizing keeps the border inside the stated width and
                // height. A pen of 0 gives no border, an invalid colour no background.
                h += u"<div style=\"left:%1;top:%2;width:%3;height:%4;%5%6\"></div>\n"_qs.arg(
                    mm(b->rect.left()), mm(b->rect.top()), mm(b->rect.width()), mm(b->rect.height()),
                    b->pen > 0 ? u"border:%1 solid #000;"_qs.arg(mm(b->pen)) : QString(),
                    b->fill.isValid() ? u"background:%1"_qs.arg(b->fill.name()) : QString());
            } else if (const auto* p = std::get_if<PictureItem>(&item)) {
                // The entry is empty at first use and filled then, so a picture shown on many
                // pages is encoded once.
                QString& url = images[p->image];
                const QByteArray& bytes = document.images[size_t(p->image)];
                if (url.isEmpty())
                    url = u"data:image/%1;base64,%2"_qs.arg(imageType(bytes), QString::fromLatin1(bytes.toBase64()));
                // The block is given its final place here, worked out from the picture's own size,
                // so the browser does no fitting.
                const QRectF r = pictureRect(p->rect, sizes.image(p->image).size(), p->keepAspect);
                h += u"<img alt=\"\" style=\"left:%1;top:%2;width:%3;height:%4\" src=\"%5\">\n"_qs.arg(
                    mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()), url);
            }
        }
        h += u"</div>\n"_qs;
    }
    h += u"</body></html>\n"_qs;
    // UTF-8 must match the charset stated in the head.
    return save(path, h.toUtf8());
}

} // namespace deruriro::report
