/*
 * Writes a set of records as a formatted list into a new workbook, saves it and opens it in the
 * spreadsheet application. `eprint` drives the run: it parses the column descriptors, writes the
 * titles, then for each record writes a row, adds to the sums and closes a group when the key
 * changes, and `exceloff` adds the total and saves. Rows travel to `listdata` as text in
 * '#'-separated segments, which a hook may rewrite beforehand. `state.nrow` is the shared writing
 * position that each written row moves on. The first error is kept in `failure_`, even when a hook
 * ignores it.
 */
#include "output/spreadsheet_list.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "platform/db/row_set.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>

namespace deruriro::output {

namespace {

const QString kKaiti = u"標楷體"_qs;

// Any other digit gives an empty name, which the column heading replaces with `kKaiti`.
QString fontName(QChar digit)
{
    switch (digit.unicode()) {
    case u'1': return kKaiti;
    case u'2': return u"新細明體"_qs;
    case u'3': return u"GRAMAN"_qs;
    default: return {};
    }
}

bool fontDigit(QChar c) { return c == u'1' || c == u'2' || c == u'3'; }

// The number a text begins with, blanks in front skipped; 0 when it begins with none.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool digits = false;
    while (end < t.size() && t[end].isDigit()) {
        ++end;
        digits = true;
    }
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit()) {
            ++end;
            digits = true;
        }
    }
    // "-12.5abc" gives -12.5 and ".5" gives 0.5, while a lone sign or point counts as no number.
    // An exponent is not read, so "1e3" gives 1.
    return digits ? t.left(end).toDouble() : 0;
}

// The sheet's picture of a date in the installation's format; the Taiwan year has none, so it
// shows the Western year in the same order.
QString datePicture(core::DateFormat format)
{
    switch (format) {
    case core::DateFormat::MonthDayYear: return u"mm/dd/yyyy"_qs;
    case core::DateFormat::DayMonthYear: return u"dd/mm/yyyy"_qs;
    case core::DateFormat::YearMonthDay:
    case core::DateFormat::TaiwanYear: return u"yyyy/mm/dd"_qs;
    }
    return u"yyyy/mm/dd"_qs;
}

// Character fields stay text even when they hold digits; a General field leaves the cell empty.
sheet::CellValue cellValue(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Character:
    case db::FieldType::Memo: return v.toText();
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate();
    case db::FieldType::DateTime: return v.toDateTime();
    case db::FieldType::General: return {};
    }
    return {};
}

// The figure a field adds to a sum: text counts with its leading number, and dates and logicals
// count as 0.
double numberOf(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Character:
    case db::FieldType::Memo: return leadingNumber(v.toText());
    default: return 0;
    }
}

// The edges a line type draws on column c of `last`.
struct Edges {
    bool left = false, top = false, right = false, bottom = false;
};

// The sign is ignored here, and -99 draws nothing. Type 2 boxes the whole row: over five columns
// each cell gets top and bottom, but only column 1 a left edge and only column 5 a right one.
Edges edgesOf(int lineType, int c, int last)
{
    switch (lineType == -99 ? 0 : std::abs(lineType)) {
    case 1: return {true, false, true, false};
    case 2: return {c == 1, true, c == last, true};
    case 3: return {true, true, true, true};
    case 4: return {false, true, false, true};
    case 7: return {false, true, false, false};
    case 8: return {false, false, false, true};
    default: return {};
    }
}

db::Error listError(QString message) { return {db::ErrorKind::BadValue, std::move(message), {}}; }

// The letter is part of the status window's text.
QString malformedText(const QString& descriptor)
{
    return QCoreApplication::translate("output::spreadsheet_list", "W欄位設定格式錯誤!%1")
        .arg(descriptor);
}

// Pads to four places, so 7 becomes three blanks and "7"; a longer number is kept whole.
QString countText(int count) { return QString::number(count).rightJustified(4); }

} // namespace

// Reads fixed positions up to the caption, then splits at the seventh comma.
// "N,2,12.5,11,10,00,Total,amt" gives type N, 2 decimals, width 12.5, style "11", size "10", space
// "00", caption "Total" and name "amt". With fewer than seven commas there is no column. The name
// may hold commas of its own, as in a function call, but the caption may not.
std::optional<ListColumn> parseColumnDescriptor(const QString& descriptor, int column)
{
    qsizetype seventh = -1;
    for (int commas = 0; commas < 7; ++commas) {
        seventh = descriptor.indexOf(u',', seventh + 1);
        if (seventh < 0)
            return std::nullopt;
    }
    ListColumn c;
    c.aftype = descriptor.isEmpty() ? QChar() : descriptor[0];
    c.afdec = int(leadingNumber(descriptor.mid(2, 1)));
    // Style and size are forced to exactly two characters: the headings index both style
    // characters, and `listdata` counts on a six-character prefix such as "11,10,".
    c.afstyle = descriptor.mid(9, 2).leftJustified(2, u' ', true);
    c.afsize = descriptor.mid(12, 2).leftJustified(2, u' ', true);
    c.afspace = descriptor.mid(15, 2);
    c.afcap = seventh > 18 ? descriptor.mid(18, seventh - 18) : QString();
    c.afname = descriptor.mid(seventh + 1);
    const QString width = descriptor.mid(4, 4).trimmed();
    // A blank, zero or unreadable width becomes 8.38.
    c.afcolwidth = c.hidden() ? u"0.01"_qs : leadingNumber(width) == 0 ? u"8.38"_qs : width;
    c.afcol = c.hidden() ? 0 : column;
    return c;
}

bool RowSetRecords::atEnd() const { return rows_.eof() || !rows_.hasCurrentRow(); }

void RowSetRecords::next() { rows_.skip(1); }

db::Result<db::Value> RowSetRecords::evaluate(const QString& expression) const
{
    // The expression is taken as a bare field name; nothing is calculated, and an unknown name is
    // an error.
    const int field = rows_.fieldIndex(expression.trimmed());
    if (field < 0)
        return listError(QCoreApplication::translate("output::spreadsheet_list", "欄位運算式無法計算:%1").arg(expression));
    return rows_.value(field);
}

SpreadsheetList::SpreadsheetList(ListContext context, ListRecords& records, ListHooks* hooks)
    : context_(context), records_(records), hooks_(hooks)
{
}

SpreadsheetList::~SpreadsheetList() = default;

// Runs one whole list. A malformed descriptor only shows a status and returns before a workbook
// exists, leaving the hooks in `params` as they were; other errors leave through `fail`.
ListOutcome SpreadsheetList::eprint()
{
    const int n = params.nfieldn();
    columns.clear();
    failure_.reset();
    state = ListState{};
    state.nejectrow = context_.settings.countOrFallback(core::Mark::SpreadsheetRowsPerPage);
    // A leading number of 1 or more turns grouping on and says how many columns from the left are
    // blanked on a group's repeated rows. The group itself changes with column 1 alone.
    const int k = int(leadingNumber(params.cSubmark));
    const bool grouping = k >= 1;

    for (int c = 1; c <= n; ++c) {
        std::optional<ListColumn> column = parseColumnDescriptor(params.cFldtype[c - 1], c);
        if (!column) {
            columns.clear();
            context_.messages.showStatus(malformedText(params.cFldtype[c - 1]), true);
            return {ListEnd::Malformed, {}};
        }
        columns.push_back(*column);
    }
    // The title lines stand in `nmidcol`; without it there is no cell to write them to.
    if ((params.cTitleprg.isEmpty() || params.cFuncprg.isEmpty()) && params.nmidcol < 1)
        return fail(listError(tr("清單參數 nmidcol 未設定")));

    core::msgbox(context_.messages, core::MessageKind::Status,
                 tr("MS.Excel資料轉檔中,請稍待..........."));
    // `excelon`: a new workbook without gridlines. It can be shown only once it is saved, so the
    // spreadsheet application sees it at the end whatever 1:77 says.
    book_ = std::make_unique<sheet::Workbook>();
    book_->setGridlinesShown(false);
    // Workbook columns count from 1, the vector from 0.
    for (size_t c = 0; c < columns.size(); ++c)
        book_->setColumnWidth(int(c) + 1, columns[c].hidden() ? 0.01 : leadingNumber(columns[c].afcolwidth));

    // With no columns or no record left the key is an empty value, not an error, so an empty set
    // still gets its titles and its total.
    auto keyAt = [&]() -> db::Result<db::Value> {
        if (n == 0 || records_.atEnd())
            return db::Value();
        return records_.evaluate(columns[0].afname);
    };
    db::Result<db::Value> key = keyAt();
    if (!key)
        return fail(key.error());
    state.csubprint = true;

    listtitle();
    // The error text is in `failure_`, where `runHook` left it; the returned bool does not carry
    // it.
    if (failure_)
        return fail(*failure_);

    while (!records_.atEnd()) {
        // Tested before the record is counted or printed, so the record that meets the condition
        // is not in the list. The result must be logical; with `RowSetRecords` that means the name
        // of a logical field.
        if (!params.cEndstatus.trimmed().isEmpty()) {
            db::Result<db::Value> end = records_.evaluate(params.cEndstatus);
            if (!end)
                return fail(end.error());
            if (end->type() != db::FieldType::Logical)
                return fail(listError(tr("結束條件不是邏輯運算式:%1").arg(params.cEndstatus)));
            if (end->toBool())
                break;
        }
        ++state.ncounter;
        ++state.nsubcounter;

        QString row = u"#"_qs;
        for (int c = 1; c <= n; ++c) {
            const ListColumn& column = columns[size_t(c - 1)];
            const bool blank = grouping && !state.csubprint && c <= k;
            // With two grouped columns, a repeated row reads "#11,10,NULL#11,10,NULL#11,10,amt#":
            // the first two cells get no value and the third is evaluated from the record.
            row += column.afstyle + u',' + column.afsize + u',' + (blank ? u"NULL"_qs : column.afname) + u'#';
        }
        if (!params.cPlistprg.isEmpty()) {
            // The hook gets the row through `csavedata` and may change it there; what it leaves is
            // what is written.
            state.csavedata = row;
            if (db::Status s = runHook(params.cPlistprg); !s)
                return fail(s.error());
            row = state.csavedata;
        }
        if (db::Status s = listdata(n, row, params.nlinetype); !s)
            return fail(s.error());
        // Runs after the row is written, so `nrow` already points at the line below it, while the
        // record is still the current one.
        if (!params.cListprg.isEmpty())
            if (db::Status s = runHook(params.cListprg); !s)
                return fail(s.error());

        // Must come before `next`, since the values are read from the current record.
        for (ListColumn& column : columns) {
            if (!column.summed())
                continue;
            db::Result<db::Value> v = records_.evaluate(column.afname);
            if (!v)
                return fail(v.error());
            // Each value is rounded before it is added: two values of 0.126 with 2 decimals sum to
            // 0.26, not 0.25.
            const double rounded = text::roundHalfAway(numberOf(*v), column.afdec);
            column.asubsum += rounded;
            column.atotsum += rounded;
        }

        records_.next();
        if (grouping) {
            // A group's end shows only once the next record is reached, and the end of the records
            // closes the last group too.
            bool ended = records_.atEnd();
            if (!ended) {
                db::Result<db::Value> now = keyAt();
                if (!now)
                    return fail(now.error());
                ended = !(*now == *key);
            }
            if (ended) {
                ++state.nsubno;
                // The sums and `nsubcounter` are cleared only after this call, because the
                // subtotal line prints them.
                if (db::Status s = subtotal(); !s)
                    return fail(s.error());
                key = keyAt();
                if (!key)
                    return fail(key.error());
                state.csubprint = true;
                for (ListColumn& column : columns)
                    if (column.summed())
                        column.asubsum = 0;
                state.nsubcounter = 0;
            } else {
                state.csubprint = false;
            }
        }
        // Leaves the loop after the current record is finished; the total, the saving and the
        // opening still follow.
        if (state.cexitmark)
            break;
    }

    ListOutcome outcome;
    const db::Status ended = exceloff(outcome);
    state.cexitmark = false;
    if (!ended) {
        ListOutcome failed = fail(ended.error());
        // When the file was saved but could not be opened, the failed outcome still names it.
        failed.file = outcome.file;
        return failed;
    }
    return outcome;
}

// "*" asks for the built-in line, any other text names a hook, and an empty one prints nothing.
db::Status SpreadsheetList::subtotal()
{
    if (params.cSubtotprg == u"*")
        return eprint_s();
    if (!params.cSubtotprg.isEmpty())
        return runHook(params.cSubtotprg);
    return {};
}

// Writes one cell at the current row and then moves to the next row, so anything else that row
// needs must be set before the call.
void SpreadsheetList::writeTitleCell(int column, const QString& text, const QString& font, bool bold, double size,
                                     bool centred)
{
    sheet::Cell& cell = book_->cell(state.nrow, column);
    cell.value = text;
    cell.format.fontName = font;
    cell.format.bold = bold;
    cell.format.italic = false;
    cell.format.fontSize = size;
    if (centred)
        cell.format.horizontal = sheet::HAlign::Center;
    ++state.nrow;
    ++state.npgrow;
}

// Writes the title, the function line, the head lines and the column headings in that order, each
// built in or left to its hook. It needs an open workbook and throws without one. False means a
// hook failed or a descriptor was malformed.
bool SpreadsheetList::listtitle()
{
    if (!book_)
        throw std::logic_error("listtitle outside a list");
    const core::Settings& s = context_.settings;
    state.npgrow = 0;
    if (params.cTitleprg.isEmpty()) {
        writeTitleCell(params.nmidcol, s.text(u"_xtitle").trimmed(), kKaiti, true, 18, true);
        if (!s.text(u"_xaddress").trimmed().isEmpty()) {
            const QString blanks(5, u' ');
            writeTitleCell(params.nmidcol,
                           s.text(u"_xaddress").trimmed() + blanks + u"TEL:"_qs + s.text(u"_xtel").trimmed() + blanks
                               + u"FAX:"_qs + s.text(u"_xfax").trimmed(),
                           kKaiti, false, 9, true);
        }
        writeTitleCell(1,
                       tr("列印日期:%1/頁次:%2").arg(core::formatDate(s.date(u"_xtoday"), context_.dateFormat),
                                                     QString::number(state.npage)),
                       kKaiti, false, 10, false);
    } else if (db::Status r = runHook(params.cTitleprg); !r) {
        return false;
    }

    if (params.cFuncprg.isEmpty())
        writeTitleCell(params.nmidcol, params.cfunction, kKaiti, true, 14, true);
    else if (db::Status r = runHook(params.cFuncprg); !r)
        return false;

    if (params.nheadline() > 0) {
        for (const QString& line : params.cHead) {
            const bool wrapped = line.startsWith(u'!');
            sheet::Cell& cell = book_->cell(state.nrow, 1);
            // The text format and the wrapping are set first because `writeTitleCell` moves
            // `nrow`. A line "!Note" is written as "Note" with wrapping on.
            cell.format.numberFormat = u"@"_qs;
            cell.format.wrap = wrapped;
            writeTitleCell(1, wrapped ? line.mid(1) : line, kKaiti, false, 11, false);
        }
    } else if (!params.cHeadprg.isEmpty()) {
        if (db::Status r = runHook(params.cHeadprg); !r)
            return false;
    }

    if (params.ncontentline > 0) {
        for (int c = 1; c <= params.nfieldn(); ++c) {
            const std::optional<ListColumn> column = parseColumnDescriptor(params.cFldtype[c - 1], c);
            if (!column) {
                context_.messages.showStatus(malformedText(params.cFldtype[c - 1]), true);
                return false;
            }
            sheet::Cell& cell = book_->cell(state.nrow, c);
            cell.value = column->afcap;
            const QString font = fontName(column->afstyle[0]);
            cell.format.fontName = font.isEmpty() ? kKaiti : font;
            cell.format.bold = column->afstyle[1] == u'2';
            cell.format.italic = column->afstyle[1] == u'3';
            const double size = leadingNumber(column->afsize);
            // A blank or zero size becomes 11.
            cell.format.fontSize = size == 0 ? 11 : size;
            cell.format.top = cell.format.bottom = sheet::Border::Medium;
            cell.format.left = cell.format.right = sheet::Border::Thin;
        }
        ++state.nrow;
        ++state.npgrow;
    } else if (!params.cContentprg.isEmpty()) {
        if (db::Status r = runHook(params.cContentprg); !r)
            return false;
    }
    return true;
}

// Writes one row from its '#'-separated segments. A segment is two characters of font and style, a
// comma, two of size, a comma, then the value: '$' leads a number, '@' literal text, '!' a date,
// NULL means no value, and anything else is evaluated on the current record. An error returns
// before `nrow` moves.
db::Status SpreadsheetList::listdata(int columnCount, const QString& row, int lineType)
{
    if (!book_)
        throw std::logic_error("listdata outside a list");
    const int r = state.nrow;
    for (int c = 1; c <= columnCount; ++c) {
        // The c-th segment lies between the c-th and the (c+1)-th '#'.
        qsizetype open = -1;
        // In "#@#10,11,x#" the second segment opens at index 2 and closes at 10, which gives
        // "10,11,x".
        for (int i = 0; i < c; ++i) {
            open = row.indexOf(u'#', open + 1);
            if (open < 0)
                break;
        }
        const qsizetype close = open < 0 ? -1 : row.indexOf(u'#', open + 1);
        const QString segment = close < 0 ? QString() : row.mid(open + 1, close - open - 1);
        // A missing or empty segment ends the row: the columns after it get neither values nor
        // borders.
        if (segment.isEmpty())
            break;

        sheet::Cell& cell = book_->cell(r, c);
        // A lone "@" leaves the cell's content and format alone, but the borders below are still
        // drawn.
        if (segment != u"@") {
            const QString value = segment.mid(6);
            if (value != u"NULL") {
                sheet::CellValue v;
                if (value.startsWith(u'$')) {
                    v = leadingNumber(value.mid(1));
                } else if (value.startsWith(u'@')) {
                    v = value.mid(1);
                } else if (value.startsWith(u'!')) {
                    const std::optional<QDate> d = core::parseDate(value.mid(1), context_.dateFormat);
                    // A date that cannot be read leaves the value empty.
                    if (d && d->isValid())
                        v = *d;
                } else {
                    db::Result<db::Value> e = records_.evaluate(value);
                    if (!e) {
                        // Kept even though the error is also returned: a hook may ignore the
                        // status, and `runHook` then still finds it here.
                        if (!failure_)
                            failure_ = e.error();
                        return e.error();
                    }
                    v = cellValue(*e);
                }
                if (std::holds_alternative<QString>(v))
                    cell.format.numberFormat = u"@"_qs; // digits keep their leading zeros
                else if (std::holds_alternative<QDate>(v))
                    cell.format.numberFormat = datePicture(context_.dateFormat);
                cell.value = std::move(v);
                const QChar font = segment.size() > 0 ? segment[0] : QChar();
                const QChar style = segment.size() > 1 ? segment[1] : QChar();
                // Both digits must be 1 to 3, so the prefix "10,11," leaves font, style and size
                // untouched.
                if (fontDigit(font) && fontDigit(style)) {
                    cell.format.fontName = fontName(font);
                    cell.format.bold = style == u'2';
                    cell.format.italic = style == u'3';
                    cell.format.fontSize = leadingNumber(segment.mid(3, 2));
                }
            }
            // A negative type wraps the text and sets it at the top; -99 does this without drawing
            // lines.
            if (lineType < 0) {
                cell.format.wrap = true;
                cell.format.vertical = sheet::VAlign::Top;
            }
        }
        if (lineType != 0 && lineType != -99) {
            const Edges e = edgesOf(lineType, c, columnCount);
            if (e.left)
                cell.format.left = sheet::Border::Thin;
            if (e.top)
                cell.format.top = sheet::Border::Thin;
            if (e.right)
                cell.format.right = sheet::Border::Thin;
            if (e.bottom)
                cell.format.bottom = sheet::Border::Thin;
            // A filled neighbour keeps long text in the last column from running on past the list.
            if (c == columnCount)
                book_->cell(r, c + 1).value = u" "_qs;
        }
    }
    ++state.nrow;
    ++state.npgrow;
    return {};
}

// Builds the same six-character prefix that `listdata` cuts off; the value must bring its own '$'
// or '@' marker, or be NULL.
QString SpreadsheetList::builtInSegment(const ListColumn& column, const QString& value) const
{
    return column.afstyle + u',' + column.afsize + u',' + value;
}

// The caption takes column 2, so a sum in column 2 is not shown. A sum of 12.5 with 2 decimals
// travels as '$' and "12.50" padded to 14 places, and `listdata` reads it back as a number. The
// line is boxed unless the list draws no lines.
db::Status SpreadsheetList::eprint_s()
{
    const QString caption = tr("小計:共%1 筆").arg(countText(state.nsubcounter));
    QString row = u"#"_qs;
    for (size_t c = 1; c <= columns.size(); ++c) {
        const ListColumn& column = columns[c - 1];
        if (c == 1)
            row += u'@';
        else if (c == 2)
            row += builtInSegment(column, u'@' + caption);
        else if (column.summed())
            row += builtInSegment(column, u'$' + text::formatFixed(column.asubsum, column.afdec).rightJustified(14));
        else
            row += builtInSegment(column, u"NULL"_qs);
        row += u'#';
    }
    return listdata(int(columns.size()), row, params.nlinetype == 0 ? 0 : 2);
}

// Here the caption stands in column 1, so sums show from column 2 on, and the line is boxed
// whatever the list's line type.
db::Status SpreadsheetList::eprint_e()
{
    const QString caption = tr("總計:共%1 筆").arg(countText(state.ncounter));
    QString row = u"#"_qs;
    for (size_t c = 1; c <= columns.size(); ++c) {
        const ListColumn& column = columns[c - 1];
        if (c == 1)
            row += builtInSegment(column, u'@' + caption);
        else if (column.summed())
            row += builtInSegment(column, u'$' + text::formatFixed(column.atotsum, column.afdec).rightJustified(14));
        else
            row += builtInSegment(column, u"NULL"_qs);
        row += u'#';
    }
    return listdata(int(columns.size()), row, 2);
}

// Only column 2 gets a value, `ctmname` of the current record. There are seven segments, so a
// wider list is written no further than column 7.
db::Status SpreadsheetList::eprint_l()
{
    return listdata(int(columns.size()), u"#@#10,11,ctmname#@#@#@#@#@#"_qs, 2);
}

// Fails when no hooks were given, when the hook reports an error, or when a row written inside it
// failed. The first error stays in `failure_`, and later ones do not replace it.
db::Status SpreadsheetList::runHook(const QString& name)
{
    if (!hooks_) {
        if (!failure_)
            failure_ = listError(tr("清單程式無法執行:%1").arg(name));
        return *failure_;
    }
    db::Status s = hooks_->run(name, *this);
    if (!s) {
        if (!failure_)
            failure_ = s.error();
        return s;
    }
    // A row the hook wrote may have failed though the hook went on.
    if (failure_)
        return *failure_;
    return {};
}

// Ends the list: total line, saving, opening. The total must come first, since it needs the
// workbook and the columns that are dropped after saving.
db::Status SpreadsheetList::exceloff(ListOutcome& outcome)
{
    db::Status total;
    if (params.cEndprg == u"*")
        total = eprint_e();
    else if (!params.cEndprg.isEmpty())
        total = runHook(params.cEndprg);
    // Cleared before the total's result is looked at, so a failing total also leaves no hooks for
    // the next list.
    clearHooks();
    if (!total)
        return total;

    const QString file = context_.tempNames.tempfile(u'F') + u".xlsx"_qs;
    const sheet::SaveResult saved = book_->save(file);
    book_.reset();
    columns.clear();
    if (!saved.ok)
        return listError(QCoreApplication::translate("output::spreadsheet_list", "試算表檔案無法寫入:%1 %2").arg(file, saved.detail));
    // Set as soon as the file is on disk, so the caller learns its name even if opening fails.
    outcome.file = file;
    context_.messages.clearStatus();
    QString detail;
    if (!sheet::openWithDefaultApplication(context_.starter, file, &detail))
        return listError(QCoreApplication::translate("output::spreadsheet_list", "試算表程式無法開啟檔案:%1 %2").arg(file, detail));
    return {};
}

// `cSubmark` goes too, so the next list is ungrouped unless it is set again. `cPlistprg`,
// `cListprg` and `cEndstatus` are kept.
void SpreadsheetList::clearHooks()
{
    for (QString* name : {&params.cTitleprg, &params.cFuncprg, &params.cHeadprg, &params.cContentprg, &params.cbelowprg,
                          &params.cSubtotprg, &params.cSubmark, &params.cEndprg})
        name->clear();
}

// `error` may refer to `failure_` itself, so that must not be reset before the message is shown;
// `eprint` resets it when the next list starts.
ListOutcome SpreadsheetList::fail(const db::Error& error)
{
    context_.messages.clearStatus();
    core::msgbox(context_.messages, core::MessageKind::Stop, error.message);
    if (book_)
        clearHooks(); // the list had begun: the next one starts without this one's hooks
    book_.reset();
    columns.clear();
    return {ListEnd::Failed, {}};
}

bool excelopen(os::Launcher& starter, const QString& file, QString* detail)
{
    return sheet::openWithDefaultApplication(starter, file, detail);
}

bool wordopen(os::Launcher& starter, const QString& file, QString* detail)
{
    return sheet::openWithDefaultApplication(starter, file, detail);
}

} // namespace deruriro::output
