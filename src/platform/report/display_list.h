// The rendered report: pages of positioned texts, lines, boxes and pictures, in millimetres from the
// paper's top left corner. Every target (screen, printer, PDF, pictures, text, HTML, xlsx, ODT and the
// portable report file) is made from this one list, so they all show the same pages. Nothing painted
// is kept: a page is a few hundred small items, and pictures are kept once per file, as its bytes.
#pragma once
#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace deruriro::report {

struct FontSpec {
    QStringList families; // in the order they are tried; the first is the one found installed
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class HAlign { Left, Center, Right };

struct TextItem {
    QRectF rect;
    QString text;
    int font = 0; // index into Document::fonts
    HAlign align = HAlign::Left;
    bool wrap = false;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

struct LineItem {
    QLineF line;
    double pen = 0.25; // mm

    friend bool operator==(const LineItem&, const LineItem&) = default;
};

struct BoxItem {
    QRectF rect;
    double pen = 0.25; // mm; 0 draws no frame
    QColor fill;       // invalid: not filled

    friend bool operator==(const BoxItem&, const BoxItem&) = default;
};

struct PictureItem {
    QRectF rect;
    int image = 0; // index into Document::images
    bool keepAspect = true;

    friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

using Item = std::variant<TextItem, LineItem, BoxItem, PictureItem>;

struct Page {
    int number = 1;          // the page number the report printed on it
    std::vector<Item> items; // in painting order

    friend bool operator==(const Page&, const Page&) = default;
};

struct Document {
    QSizeF paper{210, 297}; // mm
    std::vector<FontSpec> fonts;
    std::vector<QByteArray> images; // picture files as read
    std::vector<Page> pages;

    int pageTotal() const { return int(pages.size()); }
    // The number printed on the last page (0 without pages); less than the total when a group
    // starts its pages again from 1.
    int lastPageNumber() const { return pages.empty() ? 0 : pages.back().number; }

    friend bool operator==(const Document&, const Document&) = default;
};

// Pages first to last, counted from 1; 0 in either means every page. A range past the report is
// cut to it; a reversed range holds no page (the callers decide whether to swap).
struct PageRange {
    int first = 0;
    int last = 0;

    bool all() const { return first == 0 || last == 0; }
    // The indexes (from 0) of the document's pages in the range, in order.
    std::vector<int> indexes(const Document& document) const;
};

} // namespace deruriro::report
