#include "absence/shift_change_save.h"

#include "core/document_lines.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "shifts/shift_lookup.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace deruriro::absence {
namespace {

const QString kScheduleView = u"STITEM"_qs; // as the session opens the table

// One change a line asks of its day's schedule row, in the order they are applied.
struct ScheduleChange {
    QString salesno;
    QDate date;
    QString worktype;
};

// The stored lines of a document, in stored order: what a save puts back.
db::Result<std::vector<ScheduleChange>> storedRestores(db::Database& db, const QString& dino)
{
    std::vector<ScheduleChange> changes;
    db::Rows rows = db::Select(db, punches::kAttendanceContainer, u"DIITEM"_qs)
                        .fields({u"salesno"_qs, u"datadate"_qs, u"oworktype"_qs})
                        .equals(u"dino"_qs, db::Value::character(dino))
                        .rows();
    for (const db::Row& r : rows)
        changes.push_back({r.text(0), r.value(1, db::FieldType::Date).toDate(), r.text(2)});
    if (!rows.ok())
        return rows.error();
    return changes;
}

// The lines shown, in line order, with the field each change takes.
std::vector<ScheduleChange> shownLines(const db::RowSet& lines, const char* shiftField)
{
    const int lineField = lines.fieldIndex("line_no");
    const int salesField = lines.fieldIndex("salesno");
    const int dateField = lines.fieldIndex("datadate");
    const int shift = lines.fieldIndex(shiftField);
    std::vector<int> order(size_t(lines.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lines.valueAt(a, lineField).toNumber() < lines.valueAt(b, lineField).toNumber();
    });
    std::vector<ScheduleChange> changes;
    for (int p : order)
        changes.push_back({lines.valueAt(p, salesField).toText(), lines.valueAt(p, dateField).toDate(),
                           lines.valueAt(p, shift).toText()});
    return changes;
}

// Puts the buffers back as a failed document save leaves them, for a failure before its transaction.
db::SaveOutcome failedBeforeWriting(const ShiftChangeViews& views, const db::Error& error)
{
    db::SaveOutcome out;
    out.word = db::SaveWord::Revert;
    out.failureCode[0] = u'0';
    out.errors.push_back(error);
    views.header.revert();
    views.lines.revertAll();
    views.header.bottom();
    if (db::Status s = views.lines.requery(); !s)
        out.errors.push_back(s.error());
    return out;
}

// The schedule rows the changes name, held in a row set of just those rows, with each change
// applied in order; an empty shift changes nothing (a line saved before its day had a shift).
class ScheduleChanges {
public:
    explicit ScheduleChanges(db::DataSession& session) : session_(session) {}
    ~ScheduleChanges()
    {
        if (rows_)
            session_.close(kScheduleView);
    }
    ScheduleChanges(const ScheduleChanges&) = delete;
    ScheduleChanges& operator=(const ScheduleChanges&) = delete;

    db::Status open(const std::vector<ScheduleChange>& changes)
    {
        // The schedule row of (employee, date) is the first stored row of the pair, whatever the
        // shift mode: the calendar's first row of the day, over that employee's rows of the day.
        punches::AttendanceStore store(session_.database());
        QHash<std::pair<QString, qint64>, qint64> found; // (employee, day) -> row id
        std::vector<qint64> ids;
        for (const ScheduleChange& c : changes) {
            const QString salesno = text::trimRight(c.salesno);
            if (!c.date.isValid()) {
                targets_.push_back(0);
                continue;
            }
            const std::pair<QString, qint64> pair{salesno, c.date.toJulianDay()};
            auto known = found.constFind(pair);
            if (known == found.constEnd()) {
                const shifts::ShiftCalendar day({}, store.scheduleRowsOf(salesno, c.date), {}, {});
                if (store.failure())
                    return *store.failure();
                const shifts::ScheduleRow* row = day.firstRowOfDay(salesno, c.date);
                known = found.insert(pair, row ? row->rowId : 0);
            }
            const qint64 id = *known;
            targets_.push_back(id);
            if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
        auto rows = session_.openTable(punches::kAttendanceContainer, u"STITEM"_qs, db::Buffering::Table,
                                       db::RowsAsked::chosen(std::move(ids)));
        if (!rows)
            return rows.error();
        rows_ = *rows;
        return {};
    }

    void apply(const std::vector<ScheduleChange>& changes)
    {
        for (size_t i = 0; i < changes.size(); ++i) {
            if (targets_[i] == 0 || text::trimRight(changes[i].worktype).isEmpty())
                continue;
            if (rows_->findRowId(targets_[i]) && rows_->value("worktype").toText() != changes[i].worktype)
                (void)rows_->setValue("worktype", db::Value::character(changes[i].worktype));
        }
    }

    db::RowSet* rows() const { return rows_; }

private:
    db::DataSession& session_;
    db::RowSet* rows_ = nullptr;
    std::vector<qint64> targets_; // the row each change goes to, 0 for none
};

} // namespace

void prepareShiftChangeLines(db::RowSet& lines, const QString& dino)
{
    core::dropAndNumberLines(lines, "dino", dino);
}

db::SaveOutcome saveShiftChange(const ShiftChangeViews& views, const QString& dino, bool adding)
{
    std::vector<ScheduleChange> changes;
    if (!adding) {
        auto restores = storedRestores(views.session.database(), dino);
        if (!restores)
            return failedBeforeWriting(views, restores.error());
        changes = std::move(*restores);
    }
    for (ScheduleChange& c : shownLines(views.lines, "worktype"))
        changes.push_back(std::move(c));

    ScheduleChanges schedule(views.session);
    if (db::Status s = schedule.open(changes); !s)
        return failedBeforeWriting(views, s.error());
    schedule.apply(changes);
    return db::Document::withLines(views.header, {&views.lines}).alsoWriting({schedule.rows()}).save();
}

db::SaveOutcome deleteShiftChange(const ShiftChangeViews& views)
{
    const std::vector<ScheduleChange> changes = shownLines(views.lines, "oworktype");
    ScheduleChanges schedule(views.session);
    if (db::Status s = schedule.open(changes); !s)
        return failedBeforeWriting(views, s.error());
    schedule.apply(changes);
    return db::Document::withLines(views.header, {&views.lines}).alsoWriting({schedule.rows()}).remove();
}

} // namespace deruriro::absence
