/*
 * Fills a work list with the documents whose route has reached one approver, and later signs the
 * rows ticked in it. The load takes a deliberately wide set of candidates from the store and
 * narrows it with the route rules; the sign-off applies the same rules to routes rebuilt from the
 * list's own columns. Ticked rows are copied out first, then written under one record lock, and
 * only a save that succeeded reaches the notices. Once past the date check, a sign-off empties the
 * list whatever its outcome, so another one needs a new load.
 */
#include "approvals/approval_chain.h"

#include "approvals/approval_route.h"
#include "approvals/approval_store.h"
#include "core/messages.h"
#include "core/table_access.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

// A ticked row of the work list, copied before the list goes.
struct TickedRow {
    NoticeRow notice;
    Route route;
};

// Relies on the candidate's values running parallel to the header's fields, which is the order the
// store selects them in, so one index serves both. Slots count from 1 and the arrays from 0: for
// leave, `rsalesno3` goes to approvers[2] and `rsdate3` to dates[2].
Route routeOfCandidate(const KindDescriptor& kind, const db::TableDef& header, const Candidate& c)
{
    Route route;
    for (size_t i = 0; i < header.fields.size(); ++i)
        for (int k = 1; k <= kSlots; ++k) {
            if (header.fields[i].name.compare(kind.slot(k), Qt::CaseInsensitive) == 0)
                route.approvers[size_t(k - 1)] = c.values[i].toText();
            else if (header.fields[i].name.compare(kind.date(k), Qt::CaseInsensitive) == 0)
                route.dates[size_t(k - 1)] = c.values[i].toDate();
        }
    return route;
}

Route routeOfListRow(const KindDescriptor& kind, const db::RowSet& list, int position)
{
    Route route;
    for (int k = 1; k <= kSlots; ++k) {
        route.approvers[size_t(k - 1)] = list.valueAt(position, list.fieldIndex(kind.slot(k))).toText();
        route.dates[size_t(k - 1)] = list.valueAt(position, list.fieldIndex(kind.date(k))).toDate();
    }
    return route;
}

std::vector<TickedRow> tickedRows(const KindDescriptor& kind, const db::RowSet& list)
{
    const int tick = list.fieldIndex(u"chkmk");
    const int key = list.fieldIndex(kind.key);
    const int salesno = list.fieldIndex(u"salesno");
    const int email = list.fieldIndex(u"email");
    std::vector<TickedRow> rows;
    for (int p = 0; p < list.rowCount(); ++p) {
        if (list.valueAt(p, tick).toNumber() != 1)
            continue;
        rows.push_back({{list.valueAt(p, key).toText(), list.valueAt(p, salesno).toText(), list.valueAt(p, email).toText()},
                        routeOfListRow(kind, list, p)});
    }
    return rows;
}

// Signs the rows in one write transaction; the rows signed, or the failure with nothing kept.
db::Result<std::vector<NoticeRow>> saveSignatures(const KindDescriptor& kind, ChainServices services,
                                                  ApprovalStore& store, const QString& approver, const QDate& date,
                                                  const std::vector<TickedRow>& rows)
{
    // One lock spans the whole batch, and its transaction is passed to every write. Each error
    // return below leaves before `unlock`, and that keeps a partly signed batch from being stored.
    auto lock = core::takeLock(services.db, services.messages, core::LockKind::Record);
    if (!lock)
        return lock.error();
    std::vector<NoticeRow> signedRows;
    for (const TickedRow& row : rows) {
        const int k = waitingSlot(row.route, approver);
        if (k == 0)
            continue;
        // Read again under the lock, because the header may have been deleted or approved since
        // the load. It also supplies the row id that the update needs.
        auto header = store.findHeader(kind, row.notice.number);
        if (!header)
            return header.error();
        // The first test is on the inner optional, empty when no header has this number; a failed
        // read has already returned above.
        if (!*header || (kind.skipsApproved && (*header)->approved))
            continue;
        // The final approver stays unset unless this signature ends the route. With slots 1 to 3
        // filled, signing slot 2 gives a next slot of 3 and writes the date alone; signing slot 3
        // gives 0, and the number in slot 3 also becomes the final approver.
        Signature signature{k, date, std::nullopt};
        if (nextSlot(row.route, k) == 0)
            signature.finalApprover = row.route.approvers[size_t(k - 1)];
        if (db::Status s = store.sign(lock->transaction(), kind, (*header)->rowId, signature); !s)
            return s.error();
        // Goes through the same transaction as the header, so a document and its lines become
        // approved together. Kinds with an empty `stampedLines` skip it.
        if (signature.finalApprover && !kind.stampedLines.isEmpty())
            if (db::Status s = store.stampLines(lock->transaction(), kind, row.notice.number, approver, date); !s)
                return s.error();
        signedRows.push_back(row.notice);
    }
    // The signed rows are returned only if this succeeds; otherwise the caller would send notices
    // for signatures that were not kept.
    if (db::Status s = lock->unlock(); !s)
        return s.error();
    return signedRows;
}

} // namespace

LoadOutcome loadWorkList(const KindDescriptor& kind, ChainServices services, const QString& approver,
                         db::RowSet& workList, const std::function<bool()>& replaceList)
{
    // Text longer than ten characters is cut here, so the query and the route rules below both
    // work with the same shortened number.
    const QString a = text::padToWidth(approver, kNumberWidth);
    if (text::trimBlanks(a).isEmpty()) {
        core::msgbox(services.messages, core::MessageKind::Information, QCoreApplication::translate("approvals::approval_chain", "核准人員未輸入"));
        return LoadOutcome::ApproverMissing;
    }
    if (replaceList && !replaceList())
        return LoadOutcome::Declined;

    ApprovalStore store(services.db);
    const auto fail = [&](const db::Error& error) {
        core::msgbox(services.messages, core::MessageKind::Stop, error.message);
        return LoadOutcome::Failed;
    };
    auto found = store.candidates(kind, a);
    if (!found)
        return fail(found.error());
    // This message is for no candidate at all. If the approver stands in slot 2 of one document
    // whose slot 1 is unsigned, there is a candidate but nothing is kept, and the load ends as
    // Loaded with an empty list.
    if (found->empty()) {
        core::msgbox(services.messages, core::MessageKind::Information, kindText(kind.nothingWaits));
        return LoadOutcome::NothingWaits;
    }

    // The dereference holds because `candidates` has already returned an error if the header table
    // is not defined.
    const db::TableDef& header = *store.headerTable(kind);
    // The pointers point into `found`, which must stay unchanged until the list has been filled.
    std::vector<std::pair<const Candidate*, QString>> kept; // with the next approver's address
    for (const Candidate& c : *found) {
        const Route route = routeOfCandidate(kind, header, c);
        const int k = waitingSlot(route, a);
        if (k == 0)
            continue;
        const int next = nextSlot(route, k);
        // Slot 3 as the next one takes emails[2]. A signature that would end the route has no next
        // slot, so the address stays empty and no notice will follow.
        kept.emplace_back(&c, next ? c.emails[size_t(next - 1)] : QString());
    }

    // Maps each header field to its column in the list once, before the rows are filled. A field
    // the list does not have gets a negative index and is passed over below.
    std::vector<int> columns;
    for (const db::FieldDef& f : header.fields)
        columns.push_back(workList.fieldIndex(f.name));
    const int email = workList.fieldIndex(u"email");
    workList.deleteAllRows();
    for (const auto& [candidate, address] : kept) {
        workList.appendRow();
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] >= 0)
                if (db::Status s = workList.setValue(columns[i], candidate->values[i]); !s)
                    return fail(s.error());
        if (db::Status s = workList.setValue(email, db::Value::character(address)); !s)
            return fail(s.error());
    }
    workList.top();
    return LoadOutcome::Loaded;
}

SignOffResult signOff(const KindDescriptor& kind, ChainServices services, const ApprovalOptions& options,
                      const QString& approver, const QDate& date, db::RowSet& workList)
{
    // The outcome starts as NothingTicked, so the return for an empty selection needs no
    // assignment.
    SignOffResult result;
    const auto say = [&](const QString& text) { core::msgbox(services.messages, core::MessageKind::Information, text); };
    if (!date.isValid()) {
        say(QCoreApplication::translate("approvals::approval_chain", "核准日期未輸入"));
        result.outcome = SignOffOutcome::DateMissing;
        return result;
    }
    const std::vector<TickedRow> rows = tickedRows(kind, workList);
    const auto emptyList = [&] {
        workList.deleteAllRows();
        workList.top();
    };
    if (rows.empty()) {
        say(QCoreApplication::translate("approvals::approval_chain", "無需核準資料"));
        emptyList();
        return result;
    }

    ApprovalStore store(services.db);
    auto saved = saveSignatures(kind, services, store, approver, date, rows);
    if (!saved) {
        // A notice would ask the next approver for a document that is not yet his.
        say(QCoreApplication::translate("approvals::approval_chain", "存檔不成功,請重存!"));
        result.outcome = SignOffOutcome::Failed;
        emptyList();
        return result;
    }
    say(QCoreApplication::translate("approvals::approval_chain", "資料已更新完成"));
    result.outcome = SignOffOutcome::Saved;
    for (const NoticeRow& row : *saved)
        result.signedNumbers.push_back(row.number);
    // Runs after the lock's scope has ended, so slow mail does not hold up other writers. A notice
    // that fails is noted in the report and leaves the outcome at Saved.
    if (options.sendsNotices)
        result.notices = sendNotices(kind, *saved, store, options, services.messages, services.transport);
    emptyList();
    return result;
}

} // namespace deruriro::approvals
