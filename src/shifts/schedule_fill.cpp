/*
 * Turns an employee filter or a CSV file into plain schedule rows for the open draft. Both imports
 * read the file into records, build a row for each usable entry and end in finish, which loads the
 * reference data, puts the rows in the draft's place and then runs the row checks on them. A wrong
 * month, a missing file or an unreadable line is refused before the draft is touched. The bulk
 * fill only returns its rows and leaves the draft to its caller. Nothing here writes to the
 * database.
 */
#include "shifts/schedule_fill.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "platform/text/csv_records.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace deruriro::shifts {
namespace {

// Pads to a field of width 10, measured as text width and not as QString length, because fromText
// finds the fields again by their position.
QString box(const QString& s)
{
    return text::padToWidth(s, 10);
}

// The rows of a file in file order take the draft's place: ids, departments, line numbers.
void takeRows(ScheduleDraft& draft, std::vector<ScheduleRow> rows, const ScheduleReferences& refs, bool rowTimes)
{
    // The old rows go, but the draft's id counter is not reset: with imaxno at 7 the first row of
    // the file gets id 8, so no id of a replaced row comes back.
    draft.rows = std::move(rows);
    double line = 0;
    for (ScheduleRow& r : draft.rows) {
        // All four own times are overwritten, not just blank ones; the rows come fresh from the
        // file and have none to lose. A shift code that is not known leaves them blank.
        if (rowTimes) {
            const DayTimes t = refs.times(r.worktype);
            r.sttime2 = t.start;
            r.endtime2 = t.end;
            r.addtime2 = t.overtimeIn;
            r.outtime2 = t.overtimeOut;
        }
        r.pkno = draft.nextId();
        // An employee number that is not known gives a blank department here; the row stays in the
        // draft and the check that follows reports the number.
        r.deptno = refs.department(r.salesno);
        r.line_no = ++line;
    }
}

// The file's records, or the refusal that leaves everything as it was.
std::optional<text::CsvRecords> readFile(const QString& path, const std::vector<int>& widths, ImportOutcome& refused)
{
    QFile file(path);
    // A blank path, a folder and a file that cannot be opened all get the same message.
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        refused.notes << noFileMessage();
        return std::nullopt;
    }
    text::CsvRecords read = text::readCsvRecords(file.readAll(), widths);
    // One unreadable line refuses the whole file, so a draft never holds just the readable part of
    // it.
    if (read.badLine) {
        refused.notes << unreadableLineMessage(*read.badLine);
        return std::nullopt;
    }
    return read;
}

// The common end of both imports. The references are read before the rows are replaced, so an
// error there leaves the old rows in place. The check reads draft.rows, since the rows passed in
// have been moved away by then.
db::Result<ImportOutcome> finish(db::Database& db, ScheduleDraft& draft, const QString& tradeno,
                                 std::vector<ScheduleRow> rows, const ImportOptions& options, CheckReport report)
{
    auto refs = loadScheduleReferences(db);
    if (!refs)
        return refs.error();
    takeRows(draft, std::move(rows), *refs, options.rowTimes);
    auto check = checkScheduleRows(db, *refs, draft.rows, tradeno);
    if (!check)
        return check.error();
    const QList<core::Message> notes = checkMessages(*check, report, options.dateFormat);
    // The import counts as done even when the check found missing employees or shifts; its
    // findings are only passed on as notes, and the rows stay for the user to correct.
    return ImportOutcome{true, notes};
}

} // namespace

QString BulkFillChoice::toText() const
{
    // Counted from 1, the fields begin at 1 (the mark), 2, 12, 22, 32, 42 (pay type), 43 and 53,
    // which are the positions fromText reads. A change of order or width must be made in both.
    return u'Y' + box(firstEmployee) + box(lastEmployee) + box(firstGrade) + box(lastGrade) + payType + box(deptno)
           + (punchingOnly ? u'1' : u'0');
}

std::optional<BulkFillChoice> BulkFillChoice::fromText(const QString& text)
{
    if (!text.startsWith(u'Y'))
        return std::nullopt;
    // Takes a field by its position counted from 1 and drops the padding that box added, so "A01"
    // comes back without its seven blanks.
    const auto part = [&](int position, int width) { return text::trimRight(text::midByWidth(text, position, width)); };
    BulkFillChoice c;
    c.firstEmployee = part(2, 10);
    c.lastEmployee = part(12, 10);
    c.firstGrade = part(22, 10);
    c.lastGrade = part(32, 10);
    const QString pay = part(42, 1);
    // The trimming turns a blank pay type into an empty text, which has no first character to
    // take; it becomes a blank again, and bulkFillRows sets no pay condition for that.
    c.payType = pay.isEmpty() ? u' ' : pay.at(0);
    c.deptno = part(43, 10);
    c.punchingOnly = part(53, 1) == u"1";
    return c;
}

// Builds one query from the filter: both ranges always apply and include their ends, while the
// other conditions are added only when they are set. The loop below reads the columns by index, so
// the field list must keep its order.
db::Result<std::vector<ScheduleRow>> bulkFillRows(db::Database& db, const BulkFillChoice& choice,
                                                  const QDate& documentDate)
{
    db::Select select(db, u"RZ"_qs, u"SALES"_qs);
    select.fields({u"salesno"_qs, u"deptno"_qs, u"worktype"_qs})
        .between(u"salesno"_qs, db::Value::character(choice.firstEmployee),
                 db::Value::character(choice.lastEmployee))
        .between(u"jobno"_qs, db::Value::character(choice.firstGrade),
                 db::Value::character(choice.lastGrade))
        .orderBy(u"salesno"_qs);
    // An empty leaving date means still employed. With a document date of 10 May, someone who left
    // on 10 May is left out and someone leaving on 11 May is kept.
    if (documentDate.isValid())
        select.whereAny({{u"leftdate"_qs, db::Compare::Equal, db::Value::date(QDate())},
                         {u"leftdate"_qs, db::Compare::Greater, db::Value::date(documentDate)}});
    if (!text::trimRight(choice.deptno).isEmpty())
        select.equals(u"deptno"_qs, db::Value::character(choice.deptno));
    // The digit becomes a number for the query, '3' giving 3. Other values, such as '5' for
    // everyone, add no condition.
    if (choice.payType >= u'1' && choice.payType <= u'4')
        select.equals(u"salarytype"_qs, db::Value::numeric(choice.payType.unicode() - u'0'));
    if (choice.punchingOnly)
        select.equals(u"kclock"_qs, db::Value::logical(true));
    std::vector<ScheduleRow> rows;
    db::Rows employees = select.rows();
    for (const db::Row& employee : employees) {
        ScheduleRow r;
        r.salesno = text::trimRight(employee.value(0).toText());
        r.deptno = text::trimRight(employee.value(1).toText());
        r.worktype = text::trimRight(employee.value(2).toText());
        r.line_no = double(rows.size() + 1);
        rows.push_back(std::move(r));
    }
    // Asked after the loop, so that a read that broke off midway gives its error and not a
    // shortened list.
    if (!employees.ok())
        return employees.error();
    return rows;
}

db::Result<ImportOutcome> importDayFile(db::Database& db, ScheduleDraft& draft, const QString& tradeno,
                                        const QString& path, const ImportOptions& options)
{
    ImportOutcome refused;
    // The four columns are employee, name, date and shift; the name in record[1] is never used.
    const std::optional<text::CsvRecords> read = readFile(path, {10, 60, 10, 10}, refused);
    if (!read)
        return refused;
    std::vector<ScheduleRow> rows;
    for (const QStringList& record : read->records) {
        ScheduleRow r;
        // Rows without an employee number, such as blank lines at the end, are skipped without a
        // message.
        r.salesno = text::trimBlanks(record[0]);
        if (r.salesno.isEmpty())
            continue;
        // Text that is no date gives an empty date.
        r.datadate = core::parseDate(text::trimBlanks(record[2]), options.dateFormat).value_or(QDate());
        r.worktype = text::cutToWidth(text::trimBlanks(record[3]), 4);
        rows.push_back(std::move(r));
    }
    return finish(db, draft, tradeno, std::move(rows), options, CheckReport::DayImport);
}

db::Result<ImportOutcome> importMonthFile(db::Database& db, ScheduleDraft& draft, const QString& tradeno,
                                          const QString& path, const QString& monthKey, const ImportOptions& options)
{
    // The month is settled before the file is opened, so a wrong key is reported even when the
    // path is wrong too.
    const std::optional<QDate> month = core::monthFirstDay(monthKey, options.taiwanMonthKey);
    if (!month)
        return ImportOutcome{false, {badMonthMessage()}};
    ImportOutcome refused;
    std::vector<int> widths{10, 60};
    // Adds 31 columns of width 10, one for each possible day, which makes 33 with employee and
    // name.
    widths.insert(widths.end(), 31, 10);
    const std::optional<text::CsvRecords> read = readFile(path, widths, refused);
    if (!read)
        return refused;
    std::vector<ScheduleRow> rows;
    const int days = month->daysInMonth();
    for (const QStringList& record : read->records) {
        const QString salesno = text::trimBlanks(record[0]);
        if (salesno.isEmpty())
            continue;
        // Day 1 stands in record[2] and day 31 in record[32]. The loop ends with the month, so for
        // April the column of day 31 is ignored whatever it holds.
        for (int day = 1; day <= days; ++day) {
            // The shift codes are taken as read, blanks and all.
            const QString& code = record[1 + day];
            if (text::trimBlanks(code).isEmpty())
                continue;
            ScheduleRow r;
            r.salesno = salesno;
            r.datadate = QDate(month->year(), month->month(), day);
            // Leading blanks count towards the four: " ABCD" is stored as " ABC". The trimmed copy
            // above only decides whether the day has a shift at all.
            r.worktype = text::cutToWidth(code, 4);
            rows.push_back(std::move(r));
        }
    }
    return finish(db, draft, tradeno, std::move(rows), options, CheckReport::MonthImport);
}

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks of the callers, or the translation
// is not found and the source text is shown.
core::Message said(core::MessageKind kind, const char* text)
{
    return {kind, QCoreApplication::translate("shifts::schedule_fill", text)};
}

} // namespace

core::Message nobodyMessage() { return said(core::MessageKind::Information, QT_TRANSLATE_NOOP("shifts::schedule_fill", "查無資料")); }

core::Message noFileMessage()
{
    return said(core::MessageKind::Information, QT_TRANSLATE_NOOP("shifts::schedule_fill", "檔案不存在,請檢查"));
}

core::Message badMonthMessage()
{
    return said(core::MessageKind::Information, QT_TRANSLATE_NOOP("shifts::schedule_fill", "匯入月份不正確,請確認!!"));
}

core::Message hasRowsQuestion()
{
    return said(core::MessageKind::YesNo, QT_TRANSLATE_NOOP("shifts::schedule_fill", "明細中已有資料,是否匯入?"));
}

core::Message unreadableLineMessage(int line)
{
    core::Message m = said(core::MessageKind::Information,
                           QT_TRANSLATE_NOOP("shifts::schedule_fill", "匯入檔第%1行含有無法辨識的字元,請確認!!"));
    // The line number is put in after the translation, because the lookup needs the text with its
    // %1 unchanged.
    m.text = m.text.arg(line);
    return m;
}

} // namespace deruriro::shifts
