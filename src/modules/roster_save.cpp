/*
 * Replaces the stored rows a roster was loaded from with its present detail, written as one new
 * document. The refusals come first, then the number is taken, and the rest runs in a single
 * transaction: compare the stored rows with the snapshot, remove them, tidy the documents they
 * came from, write the new one and commit. The order matters, because the removal relies on the
 * comparison and the tidying looks at what the removal left. A step that fails returns before the
 * commit.
 */
#include "modules/roster_save.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/db/data_session.h"
#include "platform/db/query.h"
#include "shifts/schedule_editing.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace deruriro::modules {
namespace {

const QString kVk = u"VK"_qs;

QString key(QStringView s) { return s.trimmed().toString(); }

// `unchangedSinceLoad` reads these by position, 0 to 10, so a change of order here must be made
// there too.
const QStringList kRowFields{"tradeno", "line_no", "salesno", "worktype", "datadate", "pkno",
                             "sttime2", "endtime2", "addtime2", "outtime2", "restmark"};

// The stored values a loaded row must still have; the department is left out, since the roster
// gives a loaded row the employee's present one.
QStringList comparable(const shifts::ScheduleRow& r)
{
    // Both sides of the comparison go through this list, so padding blanks do not count as a
    // change and dates and numbers meet in one text form.
    return {key(r.tradeno),    QString::number(r.line_no), key(r.salesno),  key(r.worktype),
            r.datadate.toString(Qt::ISODate), QString::number(r.pkno), key(r.sttime2), key(r.endtime2),
            key(r.addtime2),   key(r.outtime2), QString::number(r.restmark)};
}

// Whether the month's stored rows with a document number of these employees are exactly the snapshot.
db::Result<bool> unchangedSinceLoad(db::Database& db, const Roster& roster)
{
    // Employees come from the rows and from the snapshot, so one deleted from the roster since the
    // load is still checked; his stored rows are removed as well.
    QSet<QString> employees;
    for (const RosterRow& r : roster.rows())
        employees.insert(r.salesno);
    QHash<qint64, QStringList> loaded;
    for (const shifts::ScheduleRow& s : roster.snapshot()) {
        employees.insert(key(s.salesno));
        loaded.insert(s.rowId, comparable(s));
    }
    // Reads the whole month for update, so that the rows cannot be changed by others between this
    // check and their removal. The employees are sorted out in the loop below.
    db::Rows rows = db::Select(db, kVk, u"STITEM"_qs)
                        .fields(kRowFields)
                        .withRowId()
                        .between(u"datadate"_qs, db::Value::date(roster.firstDay()),
                                 db::Value::date(roster.dateOf(roster.lastDay())))
                        .forUpdate()
                        .rows();
    // Counts the matching stored rows to catch those deleted elsewhere. With 20 rows loaded and
    // one since deleted, the other 19 still compare equal, but 19 is not 20. An added row shows
    // itself by an id the snapshot lacks.
    qsizetype seen = 0;
    bool same = true;
    for (const db::Row& r : rows) {
        // Rows of other employees and rows without a document number are passed over: they neither
        // count nor make the answer false.
        if (!employees.contains(key(r.text(2))) || key(r.text(0)).isEmpty())
            continue;
        shifts::ScheduleRow s;
        s.tradeno = r.text(0);
        s.line_no = r.number(1);
        s.salesno = r.text(2);
        s.worktype = r.text(3);
        s.datadate = r.value(4, db::FieldType::Date).toDate();
        s.pkno = int(r.integer(5));
        s.sttime2 = r.text(6);
        s.endtime2 = r.text(7);
        s.addtime2 = r.text(8);
        s.outtime2 = r.text(9);
        s.restmark = int(r.integer(10));
        const auto l = loaded.constFind(r.rowId());
        if (l == loaded.cend() || *l != comparable(s))
            same = false;
        ++seen;
    }
    // Asked before the count is used, since a read that broke off would look like missing rows.
    if (!rows.ok())
        return rows.error();
    return same && seen == loaded.size();
}

// Deletes by the row ids of the snapshot, not by month or employee, so rows that were not loaded
// stay.
db::Status removeLoaded(db::DataSession& session, const Roster& roster, db::Transaction& tx)
{
    std::vector<qint64> ids;
    for (const shifts::ScheduleRow& s : roster.snapshot())
        ids.push_back(s.rowId);
    if (ids.empty())
        return {};
    db::Result<db::RowSet*> rows = session.openTable(kVk, u"STITEM"_qs, db::Buffering::Table,
                                                     db::RowsAsked::chosen(std::move(ids)));
    if (!rows)
        return rows.error();
    (*rows)->deleteAllRows();
    // The deletions gather in the buffered row set and are carried out by this write, inside the
    // caller's transaction.
    return (*rows)->write(tx, db::WriteMode::Forced);
}

// A document that lost rows: its header goes when none is left, else its rows are numbered anew in
// their line order, their pkno kept.
db::Status tidyDocuments(db::Database& db, const Roster& roster, db::Transaction& tx)
{
    std::map<QString, bool> documents; // ascending by number
    // Many snapshot rows can share a document; the map keeps each number once.
    for (const shifts::ScheduleRow& s : roster.snapshot())
        documents[key(s.tradeno)] = true;
    for (const auto& [tradeno, unused] : documents) {
        (void)unused;
        // The remaining lines are read to the end and the query closed with its block before rows
        // of the same table are updated.
        std::vector<std::pair<qint64, double>> left;
        {
            db::Rows rows = db::Select(db, kVk, u"STITEM"_qs)
                                .fields({u"line_no"_qs})
                                .withRowId()
                                .equals(u"tradeno"_qs, db::Value::character(tradeno))
                                .orderBy(u"line_no"_qs)
                                .rows();
            for (const db::Row& r : rows)
                left.emplace_back(r.rowId(), r.number(0));
            if (!rows.ok())
                return rows.error();
        }
        if (left.empty()) {
            db::Result<int> gone = db::Delete(db, kVk, u"SETTIME"_qs).equals(u"tradeno"_qs, db::Value::character(tradeno)).run(tx);
            if (!gone)
                return gone.error();
            continue;
        }
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i].second == double(i + 1))
                continue;
            db::Result<int> set = db::Update(db, kVk, u"STITEM"_qs)
                                      .set(u"line_no"_qs, db::Value::numeric(double(i + 1)))
                                      .row(left[i].first)
                                      .run(tx);
            if (!set)
                return set.error();
        }
    }
    return {};
}

db::Result<int> writeDocument(db::Database& db, const Roster& roster, const QString& number, const QDate& today,
                              db::Transaction& tx)
{
    // Sorts a copy, as the roster must stay as it is. Employees are ordered by the database
    // layer's own comparison, then by date; the stable sort keeps rows of the same employee and
    // day in their roster order.
    std::vector<shifts::ScheduleRow> rows = roster.detail();
    std::stable_sort(rows.begin(), rows.end(), [](const shifts::ScheduleRow& a, const shifts::ScheduleRow& b) {
        const int byEmployee = db::compare(db::Value::character(a.salesno), db::Value::character(b.salesno));
        return byEmployee != 0 ? byEmployee < 0 : a.datadate < b.datadate;
    });
    // The values in the loop below must follow this column order.
    db::Result<db::RowInserter> lines = db.prepareInsert(
        kVk, u"STITEM"_qs,
        {u"tradeno"_qs, u"line_no"_qs, u"pkno"_qs, u"salesno"_qs, u"deptno"_qs, u"worktype"_qs, u"datadate"_qs,
         u"sttime2"_qs, u"endtime2"_qs, u"addtime2"_qs, u"outtime2"_qs, u"restmark"_qs});
    if (!lines)
        return lines.error();
    int line = 0;
    for (const shifts::ScheduleRow& r : rows) {
        // In a new document `line_no` and `pkno` start out equal, counting from 1; only a later
        // renumbering sets them apart.
        ++line;
        const std::vector<db::Value> values{
            db::Value::character(number),     db::Value::numeric(line),          db::Value::integer(line),
            db::Value::character(r.salesno),  db::Value::character(r.deptno),    db::Value::character(r.worktype),
            db::Value::date(r.datadate),      db::Value::character(r.sttime2),   db::Value::character(r.endtime2),
            db::Value::character(r.addtime2), db::Value::character(r.outtime2), db::Value::integer(r.restmark)};
        db::Result<qint64> in = lines->insert(tx, values);
        if (!in)
            return in.error();
    }
    // Written after the lines because it carries the last line number. A roster with employees but
    // no detail rows gets a header with 0.
    db::Result<db::RowInserter> header
        = db.prepareInsert(kVk, u"SETTIME"_qs, {u"tradeno"_qs, u"datadate"_qs, u"imaxno"_qs});
    if (!header)
        return header.error();
    const std::vector<db::Value> values{db::Value::character(number), db::Value::date(today), db::Value::integer(line)};
    db::Result<qint64> in = header->insert(tx, values);
    if (!in)
        return in.error();
    return line;
}

} // namespace

// The two refusals that need no database work stand before the number is taken, so they use none
// up.
RosterSaveResult saveRoster(db::Database& db, core::MessageService& messages, const core::Settings& settings,
                            const Roster& roster, const QDate& today)
{
    using core::MessageKind;
    RosterSaveResult result;
    if (settings.character(core::Mark::ScheduleNumbering) == u'1') {
        result.outcome = RosterSaveOutcome::TypedNumbering;
        result.message = {MessageKind::Information, QCoreApplication::translate("modules::roster_save", "排班單號不可為自行輸入，請重新設定")};
        return result;
    }
    if (roster.rows().empty()) {
        result.outcome = RosterSaveOutcome::NothingToSave;
        result.message = {MessageKind::Information, QCoreApplication::translate("modules::roster_save", "明細內無資料可存檔")};
        return result;
    }
    // Leaves a number already taken in the result, so the caller can still see it.
    const auto failed = [&] {
        result.outcome = RosterSaveOutcome::Failed;
        result.message = {MessageKind::Information, QCoreApplication::translate("modules::roster_save", "存檔失敗，請重存")};
        return result;
    };
    // Taken in the counter's own short transaction, before the save's.
    db::Result<QString> number = shifts::scheduleNumber(db, messages, settings.character(core::Mark::SchedulePrefix), u'1');
    if (!number) {
        result.outcome = RosterSaveOutcome::Failed;
        result.message = {MessageKind::Stop, number.error().message};
        return result;
    }
    // Set before the transaction begins, so it is reported whatever becomes of the save.
    result.number = *number;

    // The loaded rows are removed through a row set of their ids only; it lives until the commit.
    db::DataSession session(db);
    db::Result<db::Transaction> tx = db.begin();
    if (!tx)
        return failed();
    // Has to run inside the transaction and before the removal; checked earlier, the rows could
    // change in between.
    db::Result<bool> same = unchangedSinceLoad(db, roster);
    if (!same)
        return failed();
    if (!*same) {
        tx->rollback();
        result.outcome = RosterSaveOutcome::ScheduleChanged;
        result.message = {MessageKind::Stop, QCoreApplication::translate("modules::roster_save", "此月份的排班資料已被其他使用者異動，請重新代入資料後再存檔")};
        return result;
    }
    if (db::Status s = removeLoaded(session, roster, *tx); !s)
        return failed();
    if (db::Status s = tidyDocuments(db, roster, *tx); !s)
        return failed();
    if (db::Result<int> written = writeDocument(db, roster, *number, today, *tx); !written)
        return failed();
    // Success is reported only after this has gone through, as until then the removal and the new
    // document are not final.
    if (db::Status s = tx->commit(); !s)
        return failed();
    result.outcome = RosterSaveOutcome::Saved;
    result.message = {MessageKind::Information, QCoreApplication::translate("modules::roster_save", "存檔成功")};
    return result;
}

} // namespace deruriro::modules
