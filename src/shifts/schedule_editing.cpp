/*
 * Holds the editing rules of a schedule draft: rows are inserted, copied, deleted and numbered in
 * memory, filled from reference tables and checked. The references are loaded once and passed to
 * the fill and check functions, which then look codes up without a query for each row. For a save,
 * prepareForSave drops unusable rows and gives ids and line numbers; checkScheduleRows compares
 * rows with the references and other stored documents, and checkMessages words what it found.
 */
#include "shifts/schedule_editing.h"

#include "core/document_kinds.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <limits>

namespace deruriro::shifts {
namespace {

// Trailing blanks are dropped on both sides of a comparison, so a blank-padded stored code equals
// the typed one; leading blanks still count.
QString key(const QString& code)
{
    return text::trimRight(code);
}

} // namespace

db::Result<QString> scheduleNumber(db::Database& db, core::MessageService& messages, QChar prefix, QChar mode)
{
    return core::getbotno(db, messages, core::counterRequest(core::DocumentKind::Schedule, prefix, mode));
}

db::Result<SaveNumber> numberForSave(db::Database& db, core::MessageService& messages, bool serial, QChar prefix,
                                     bool adding, const QString& shown)
{
    core::Numbering numbering;
    numbering.serial = serial;
    numbering.prefix = prefix;
    auto number = core::numberForSave(db, messages, core::DocumentKind::Schedule, numbering, adding, shown);
    if (!number)
        return number.error();
    // A result other than Blank or InUse counts as Ready. The number is handed back with the two
    // refusals as well.
    const SaveNumberVerdict verdict = number->check == core::NewNumberCheck::Blank ? SaveNumberVerdict::Blank
                                      : number->check == core::NewNumberCheck::InUse ? SaveNumberVerdict::InUse
                                                                                     : SaveNumberVerdict::Ready;
    return SaveNumber{number->number, verdict};
}

// Numbers follow the order in the vector, whatever they were before: 2, 5, 9 becomes 1, 2, 3.
void ScheduleDraft::renumber()
{
    double n = 0;
    for (ScheduleRow& r : rows)
        r.line_no = ++n;
}

qsizetype insertRow(ScheduleDraft& draft, qsizetype current)
{
    // A valid current row puts the new one behind it; -1 or an index past the end appends. With
    // three rows and current 0, the new row gets index 1 and line number 2, and the two below
    // become 3 and 4.
    const qsizetype at = current >= 0 && current < qsizetype(draft.rows.size()) ? current + 1 : qsizetype(draft.rows.size());
    ScheduleRow blank;
    blank.pkno = draft.nextId();
    draft.rows.insert(draft.rows.begin() + at, blank);
    draft.renumber();
    return at;
}

qsizetype copyRow(ScheduleDraft& draft, qsizetype current)
{
    if (current < 0 || current >= qsizetype(draft.rows.size()))
        return -1;
    ScheduleRow copy = draft.rows[size_t(current)];
    // A fresh id is needed because applyDraft matches buffered rows by id; with the source's id,
    // the copy would be matched to the source's buffered row.
    copy.pkno = draft.nextId();
    copy.line_no = draft.rows.back().line_no + 1;
    draft.rows.push_back(copy);
    return qsizetype(draft.rows.size()) - 1;
}

// Without renumbering the gap stays: deleting the second of 1, 2, 3 leaves 1, 3, otherwise 1, 2.
// An index outside the rows changes nothing.
void deleteRow(ScheduleDraft& draft, qsizetype current, bool renumber)
{
    if (current < 0 || current >= qsizetype(draft.rows.size()))
        return;
    draft.rows.erase(draft.rows.begin() + current);
    if (renumber)
        draft.renumber();
}

// Fills in just what is still 0: index 2 gets line number 3, while a typed number or an existing
// id stays.
void enterLineNumber(ScheduleDraft& draft, qsizetype row)
{
    if (row < 0 || row >= qsizetype(draft.rows.size()))
        return;
    ScheduleRow& r = draft.rows[size_t(row)];
    if (r.line_no == 0)
        r.line_no = double(row + 1);
    if (r.pkno == 0)
        r.pkno = draft.nextId();
}

bool ScheduleReferences::hasEmployee(const QString& salesno) const
{
    return departmentOf.contains(key(salesno));
}

bool ScheduleReferences::hasShift(const QString& worktype) const
{
    return shiftTimes.contains(key(worktype));
}

// An unknown employee gives an empty text, the same as one stored without a department;
// hasEmployee tells the two apart.
QString ScheduleReferences::department(const QString& salesno) const
{
    return departmentOf.value(key(salesno));
}

DayTimes ScheduleReferences::times(const QString& worktype) const
{
    return shiftTimes.value(key(worktype));
}

db::Result<ScheduleReferences> loadScheduleReferences(db::Database& db)
{
    ScheduleReferences refs;
    // In entry order, so that the first stored row of a code answers, as a lookup would.
    db::Rows employees = db::Select(db, u"RZ"_qs, u"SALES"_qs).fields({u"salesno"_qs, u"deptno"_qs}).rows();
    for (const db::Row& row : employees) {
        const QString code = key(row.text(0));
        // The test above is needed because a second insert would replace the first row's
        // department.
        if (!refs.departmentOf.contains(code))
            refs.departmentOf.insert(code, key(row.text(1)));
    }
    // Checked after the loop, since a read that failed partway would otherwise leave existing
    // employees looking unknown.
    if (!employees.ok())
        return employees.error();
    db::Rows shifts = db::Select(db, u"RZ"_qs, u"WITEM"_qs)
                          .fields({u"worktype"_qs, u"sttime"_qs, u"endtime"_qs, u"addtime"_qs, u"outtime"_qs})
                          .rows();
    for (const db::Row& row : shifts) {
        const QString code = key(row.text(0));
        if (!refs.shiftTimes.contains(code))
            refs.shiftTimes.insert(code, DayTimes{key(row.text(1)), key(row.text(2)), key(row.text(3)), key(row.text(4))});
    }
    if (!shifts.ok())
        return shifts.error();
    return refs;
}

// A department already entered stays, even when the employee was changed; an unknown employee
// leaves the field empty.
void employeeLeft(ScheduleRow& row, const ScheduleReferences& refs)
{
    if (key(row.deptno).isEmpty())
        row.deptno = refs.department(row.salesno);
}

void fillBlankTimes(ScheduleRow& row, const ScheduleReferences& refs)
{
    const DayTimes shift = refs.times(row.worktype);
    // The four times are judged one by one, so a row with its own start can still take the shift's
    // end. The pairs hold pointers so that the loop writes into the row itself.
    for (auto [own, from] : {std::pair{&row.sttime2, &shift.start}, std::pair{&row.endtime2, &shift.end},
                             std::pair{&row.addtime2, &shift.overtimeIn}, std::pair{&row.outtime2, &shift.overtimeOut}})
        if (key(*own).isEmpty())
            *own = *from;
}

db::Result<ScheduleCheck> checkScheduleRows(db::Database& db, const ScheduleReferences& refs,
                                            const std::vector<ScheduleRow>& rows, const QString& tradeno)
{
    ScheduleCheck check;
    if (rows.empty())
        return check;
    QSet<QString> employeesSeen, shiftsSeen;
    // The limits start crossed over, so first <= last holds only once a dated row was seen;
    // without one, the span query is skipped.
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    bool blankDate = false;
    for (const ScheduleRow& r : rows) {
        const QString employee = key(r.salesno);
        // Each unknown code is listed once, in the order of its first row.
        if (!refs.hasEmployee(employee) && !employeesSeen.contains(employee)) {
            employeesSeen.insert(employee);
            check.missingEmployees << text::trimBlanks(employee);
        }
        const QString shift = key(r.worktype);
        if (!refs.hasShift(shift) && !shiftsSeen.contains(shift)) {
            shiftsSeen.insert(shift);
            check.missingShifts << text::trimBlanks(shift);
        }
        if (r.datadate.isValid()) {
            first = std::min(first, r.datadate.toJulianDay());
            last = std::max(last, r.datadate.toJulianDay());
        } else {
            blankDate = true;
        }
    }

    // The other documents' rows of the dates the document holds: one read of the dated span, and one
    // of the blank date when a row has none.
    QSet<std::pair<QString, qint64>> elsewhere;
    // Gives both reads a new query on the same base, to which they add their own date condition.
    // Leaving out tradeno keeps a stored document from clashing with its own rows when it is saved
    // again.
    const auto others = [&] {
        return db::Select(db, u"VK"_qs, u"STITEM"_qs)
            .fields({u"salesno"_qs, u"datadate"_qs})
            .where(u"tradeno"_qs, db::Compare::NotEqual, db::Value::character(tradeno));
    };
    const auto read = [&](const db::Select& select) {
        db::Rows stored = select.rows();
        for (const db::Row& row : stored) {
            const QDate date = row.value(1).toDate();
            // Day 0 stands for a blank date here and in the lookup below; the two must agree for
            // undated rows to match.
            elsewhere.insert({key(row.text(0)), date.isValid() ? date.toJulianDay() : 0});
        }
        return stored.status();
    };
    // The span can take in dates the document lacks: rows of 3 and 20 June also read 10 June. The
    // lookup by employee and date below leaves those out.
    if (first <= last) {
        const db::Status s = read(others().between(u"datadate"_qs, db::Value::date(QDate::fromJulianDay(first)),
                                                   db::Value::date(QDate::fromJulianDay(last))));
        if (!s)
            return s.error();
    }
    if (blankDate) {
        const db::Status s = read(others().equals(u"datadate"_qs, db::Value::date(QDate())));
        if (!s)
            return s.error();
    }
    QSet<std::pair<QString, qint64>> named;
    for (const ScheduleRow& r : rows) {
        const std::pair<QString, qint64> k{key(r.salesno), r.datadate.isValid() ? r.datadate.toJulianDay() : 0};
        // A clash is named once even if several rows share it. Repeats within the given rows are
        // not looked for, as the set holds other documents' rows.
        if (elsewhere.contains(k) && !named.contains(k)) {
            named.insert(k);
            check.elsewhere.push_back({k.first, r.datadate});
        }
    }
    return check;
}

QList<core::Message> checkMessages(const ScheduleCheck& check, CheckReport report, core::DateFormat dateFormat)
{
    // A comma follows the last code too: A1 and B2 are listed as A1,B2, in the message.
    const auto listed = [](const QStringList& codes) {
        QString list;
        for (const QString& c : codes)
            list += c + u',';
        return list;
    };
    const auto said = [](const QString& text) { return core::Message{core::MessageKind::Information, text}; };
    QList<core::Message> out;
    if (!check.missingEmployees.isEmpty())
        out << said(QCoreApplication::translate("shifts::schedule_editing", "員工編號%1不存在請檢查")
                        .arg(listed(check.missingEmployees)));
    if (!check.missingShifts.isEmpty())
        out << said(QCoreApplication::translate("shifts::schedule_editing", "班別代號%1不存在請檢查")
                        .arg(listed(check.missingShifts)));
    if (!check.elsewhere.empty()) {
        // The day import names the employee and date of each clash; other reports get one general
        // sentence.
        if (report == CheckReport::DayImport) {
            QString pairs;
            for (const auto& [employee, date] : check.elsewhere)
                pairs += u'(' + text::trimBlanks(employee) + u',' + core::formatDate(date, dateFormat) + u"),"_qs;
            out << said(QCoreApplication::translate("shifts::schedule_editing", "已重覆排班%1請檢查").arg(pairs));
        } else {
            out << said(QCoreApplication::translate("shifts::schedule_editing", "當月份已匯入過，請確認"));
        }
    }
    return out;
}

core::Message emptyScheduleMessage()
{
    return {core::MessageKind::Information, QCoreApplication::translate("shifts::schedule_editing", "此排班表無資料")};
}

core::Message replaceRowsQuestion()
{
    return {core::MessageKind::YesNo,
            QCoreApplication::translate("shifts::schedule_editing", "此排班表已有資料,是否刪除重新抓入")};
}

void prepareForSave(ScheduleDraft& draft, const QString& tradeno, const QDate& documentDate, bool oneDay)
{
    std::erase_if(draft.rows, [](const ScheduleRow& r) { return r.line_no == 0 || key(r.salesno).isEmpty(); });
    double line = 0;
    for (ScheduleRow& r : draft.rows) {
        r.tradeno = tradeno;
        if (oneDay)
            r.datadate = documentDate;
        // Existing ids stay, as applyDraft uses them to find the buffered row.
        if (r.pkno == 0)
            r.pkno = draft.nextId();
        r.line_no = ++line;
    }
}

db::Result<std::vector<ScheduleRow>> rowsToCopy(db::Database& db, const QString& tradeno)
{
    db::Rows stored = db::Select(db, u"VK"_qs, u"STITEM"_qs)
                          .fields({u"line_no"_qs, u"salesno"_qs, u"deptno"_qs, u"worktype"_qs})
                          .equals(u"tradeno"_qs, db::Value::character(tradeno))
                          .orderBy(u"line_no"_qs)
                          .rows();
    std::vector<ScheduleRow> rows;
    for (const db::Row& row : stored) {
        // Four columns are carried over; the id, date and times keep ScheduleRow's own defaults
        // and do not come from the source document.
        ScheduleRow r;
        r.line_no = row.number(0);
        r.salesno = row.text(1);
        r.deptno = row.text(2);
        r.worktype = row.text(3);
        rows.push_back(std::move(r));
    }
    if (!stored.ok())
        return stored.error();
    return rows;
}

// Replaces the rows and leaves imaxno as it was; the source's line numbers stay until the next
// renumbering.
void replaceByCopy(ScheduleDraft& draft, std::vector<ScheduleRow> copied)
{
    draft.rows = std::move(copied);
}

} // namespace deruriro::shifts
