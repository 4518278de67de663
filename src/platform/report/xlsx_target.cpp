// The xlsx target: the report's texts in the cells their places fall into.
#include "platform/report/targets.h"
#include "platform/sheet/workbook.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace deruriro::report {

namespace {

// Texts whose left edges lie this close share a column; tops this close share a row.
constexpr double kColumnMergeMm = 2.0;
constexpr double kRowMergeMm = 1.0;
// A column width in characters of the sheet's standard font, from millimetres.
constexpr double kMmPerCharacter = 1.9;

struct Band1D {
    std::vector<double> starts;

    static Band1D of(std::vector<double> values, double merge)
    {
        std::sort(values.begin(), values.end());
        Band1D b;
        for (double v : values)
            if (b.starts.empty() || v - b.starts.back() > merge)
                b.starts.push_back(v);
        return b;
    }
    // The cluster a value falls into: the last start at or below it.
    int index(double v) const
    {
        const auto it = std::upper_bound(starts.begin(), starts.end(), v + 1e-9);
        return std::max(0, int(it - starts.begin()) - 1);
    }
};

// A plain number as the report shows one, without thousands separators or a leading zero that
// would be part of a code ("007" stays text).
std::optional<int> plainNumber(const QString& text)
{
    static const QRegularExpression number(u"^-?(0|[1-9][0-9]*)(\\.([0-9]+))?$"_qs);
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return int(m.capturedLength(3));
}

// The spreadsheet's number of the paper, either way round; 0 for a paper it has no number for.
int paperNumber(const QSizeF& paper)
{
    struct Named {
        double width, height;
        int number;
    };
    static constexpr Named named[] = {{210, 297, 9}, {297, 420, 8}, {148, 210, 11}, {215.9, 279.4, 1}, {215.9, 355.6, 5}};
    const double shorter = std::min(paper.width(), paper.height());
    const double longer = std::max(paper.width(), paper.height());
    for (const Named& n : named)
        if (std::abs(n.width - shorter) < 1 && std::abs(n.height - longer) < 1)
            return n.number;
    return 0;
}

} // namespace

db::Status writeXlsx(const Document& document, const QString& path, const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    std::vector<double> lefts;
    for (int index : pages)
        for (const Item& item : document.pages[size_t(index)].items)
            if (const auto* t = std::get_if<TextItem>(&item))
                lefts.push_back(t->rect.left());
    const Band1D columns = Band1D::of(lefts, kColumnMergeMm);

    sheet::Workbook book;
    // Rows and columns of the sheet count from 1.
    int rowBase = 1;
    std::vector<double> widest(columns.starts.size(), 0);
    // Printed, the sheet takes the report's paper and the width of a page, each report page starting
    // a printed one.
    sheet::PageSetup setup;
    setup.paper = paperNumber(document.paper);
    setup.landscape = document.paper.width() > document.paper.height();
    setup.fitToWidth = true;
    for (int index : pages) {
        if (rowBase > 1)
            setup.breaksBefore << rowBase;
        const Page& page = document.pages[size_t(index)];
        std::vector<double> tops;
        for (const Item& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item))
                tops.push_back(t->rect.top());
        const Band1D rows = Band1D::of(tops, kRowMergeMm);
        std::map<std::pair<int, int>, std::pair<QString, const TextItem*>> cells;
        for (const Item& item : page.items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (!t || t->text.trimmed().isEmpty())
                continue;
            const int column = columns.index(t->rect.left());
            auto& cell = cells[{rows.index(t->rect.top()), column}];
            cell.first = cell.first.isEmpty() ? t->text.trimmed() : cell.first + u' ' + t->text.trimmed();
            cell.second = t;
            widest[size_t(column)] = std::max(widest[size_t(column)], t->rect.width());
        }
        for (const auto& [at, cell] : cells) {
            const TextItem& t = *cell.second;
            sheet::Cell& out = book.cell(rowBase + at.first, 1 + at.second);
            const FontSpec& font = document.fonts.at(size_t(t.font));
            if (!font.families.isEmpty())
                out.format.fontName = font.families.first();
            out.format.fontSize = font.pointSize;
            out.format.bold = font.bold;
            out.format.italic = font.italic;
            out.format.horizontal = t.align == HAlign::Right    ? sheet::HAlign::Right
                                    : t.align == HAlign::Center ? sheet::HAlign::Center
                                                                : sheet::HAlign::General;
            // A right-aligned plain number stays a number with its decimals; any other text stays text.
            if (const std::optional<int> decimals = t.align == HAlign::Right ? plainNumber(cell.first) : std::nullopt) {
                out.value = cell.first.toDouble();
                out.format.numberFormat = *decimals == 0 ? u"0"_qs : u"0."_qs + QString(*decimals, u'0');
            } else {
                out.value = cell.first;
            }
        }
        rowBase += int(rows.starts.size());
    }
    for (size_t c = 0; c < columns.starts.size(); ++c) {
        const double mm = c + 1 < columns.starts.size() ? columns.starts[c + 1] - columns.starts[c] : widest[c];
        book.setColumnWidth(int(c) + 1, std::max(2.0, mm / kMmPerCharacter));
    }
    book.setPageSetup(setup);
    // The workbook is written beside the target and put in its place, so a failure leaves no half file.
    const sheet::SaveResult saved = book.save(path);
    if (!saved.ok)
        return writeError(path, saved.detail);
    return {};
}

} // namespace deruriro::report
