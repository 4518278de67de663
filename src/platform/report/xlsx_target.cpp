// The xlsx target: the report's texts in the cells their places fall into.
#include "platform/report/targets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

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

    // Written under a fresh name beside the target and put in its place at the end, so a failure
    // leaves no half file. The writer makes the file itself, with the permissions any new file gets.
    QString scratchPath;
    {
        QTemporaryFile name(QFileInfo(path).absoluteDir().filePath(u".xlsx-XXXXXX"_qs));
        if (!name.open())
            return writeError(path, name.errorString());
        scratchPath = name.fileName();
    }
    const QByteArray scratchName = QFile::encodeName(scratchPath);

    lxw_workbook* book = workbook_new(scratchName.constData());
    if (!book)
        return writeError(path, u"xlsx"_qs);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    std::map<std::tuple<int, int, int>, lxw_format*> formats; // font, decimals (-1 text), right-aligned
    auto format = [&](const TextItem& t, int decimals) {
        lxw_format*& f = formats[{t.font, decimals, t.align == HAlign::Right ? 1 : 0}];
        if (!f) {
            f = workbook_add_format(book);
            const FontSpec& font = document.fonts.at(size_t(t.font));
            if (!font.families.isEmpty())
                format_set_font_name(f, font.families.first().toUtf8().constData());
            format_set_font_size(f, font.pointSize);
            if (font.bold)
                format_set_bold(f);
            if (font.italic)
                format_set_italic(f);
            if (t.align == HAlign::Right)
                format_set_align(f, LXW_ALIGN_RIGHT);
            else if (t.align == HAlign::Center)
                format_set_align(f, LXW_ALIGN_CENTER);
            if (decimals >= 0)
                format_set_num_format(f, decimals == 0 ? "0" : ("0." + QByteArray(decimals, '0')).constData());
        }
        return f;
    };

    lxw_error error = LXW_NO_ERROR;
    int rowBase = 0;
    std::vector<double> widest(columns.starts.size(), 0);
    for (int index : pages) {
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
            const lxw_row_t row = lxw_row_t(rowBase + at.first);
            const lxw_col_t col = lxw_col_t(at.second);
            const std::optional<int> decimals = cell.second->align == HAlign::Right ? plainNumber(cell.first) : std::nullopt;
            const lxw_error e = decimals
                ? worksheet_write_number(sheet, row, col, cell.first.toDouble(), format(*cell.second, *decimals))
                : worksheet_write_string(sheet, row, col, cell.first.toUtf8().constData(), format(*cell.second, -1));
            if (e != LXW_NO_ERROR && error == LXW_NO_ERROR)
                error = e;
        }
        rowBase += int(rows.starts.size());
    }
    for (size_t c = 0; c < columns.starts.size(); ++c) {
        const double mm = c + 1 < columns.starts.size() ? columns.starts[c + 1] - columns.starts[c] : widest[c];
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::max(2.0, mm / kMmPerCharacter), nullptr);
    }
    const lxw_error closed = workbook_close(book);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR) {
        QFile::remove(scratchPath);
        return writeError(path, QString::fromUtf8(lxw_strerror(error)));
    }
    // rename() puts the new file in place of an old one in one step.
    if (std::rename(scratchName.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(scratchPath);
        return writeError(path, reason);
    }
    return {};
}

} // namespace deruriro::report
