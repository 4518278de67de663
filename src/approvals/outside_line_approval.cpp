/*
 * Loads unstamped outside-work lines into a list and stamps the ticked ones. The load reads the
 * whole result into memory before it touches the list, then rebuilds the list row by row. The
 * confirm first reduces the list to its ticked rows, then finds each stored line again by number
 * and line and updates it under one record lock. The list's copy of `oshour` links the two steps:
 * the load sets it to 1 and the confirm reads 0 as unticked. Both report to the user themselves
 * and return an outcome.
 */
#include "approvals/outside_line_approval.h"

#include "core/messages.h"
#include "core/table_access.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

QString translated(const char* source)
{
    return QCoreApplication::translate("approvals::outside_line_approval", source);
}

// QT_TRANSLATE_NOOP only marks these texts for the translation tools; the lookup happens in
// translated() when a message is shown, so both must name the same context.
const char* const kNothingWaits = QT_TRANSLATE_NOOP("approvals::outside_line_approval", "無未核准請假單");
const char* const kNothingTicked = QT_TRANSLATE_NOOP("approvals::outside_line_approval", "無需核準資料");
const char* const kNotSaved = QT_TRANSLATE_NOOP("approvals::outside_line_approval", "存檔不成功,請重存!");
const char* const kSaved = QT_TRANSLATE_NOOP("approvals::outside_line_approval", "資料已更新完成");

const QString kContainer = u"VK"_qs;
const QString kLines = u"OUTSITEM"_qs;
const QString kTick = u"oshour"_qs;

bool blank(const db::Value& v) { return text::trimBlanks(v.toText()).isEmpty(); }

} // namespace

OutsideLoadOutcome loadOutsideLines(db::Database& db, core::MessageService& messages, db::RowSet& workList,
                                    const std::function<bool()>& replaceList)
{
    const int number = workList.fieldIndex(u"outsno");
    // The order of the tests matters: the row count guards valueAt, and the question comes last so
    // that it is asked only when needed. A missing callback counts as consent.
    if (workList.rowCount() > 0 && !blank(workList.valueAt(0, number)) && replaceList && !replaceList())
        return OutsideLoadOutcome::Declined;

    // The query asks for the list's own fields in the list's order, so value i of a row belongs to
    // field i of the list. The copy loop below relies on it.
    QStringList fields;
    for (const db::ViewField& f : workList.fields())
        fields << f.base.name;
    db::Rows rows = db::Select(db, kContainer, kLines)
                        .fields(fields)
                        .equals(u"sender"_qs, db::Value::character(QString()))
                        .equals(u"chkdate"_qs, db::Value::date(QDate()))
                        .orderBy(u"outsno"_qs)
                        .orderBy(u"line_no"_qs)
                        .rows();
    // The rows are gathered here first so that a failed read or an empty result leaves the list as
    // it was.
    std::vector<std::vector<db::Value>> found;
    for (const db::Row& row : rows)
        found.push_back(row.values());
    const auto fail = [&](const db::Error& error) {
        core::msgbox(messages, core::MessageKind::Stop, error.message);
        return OutsideLoadOutcome::Failed;
    };
    // Must come before the test for an empty result: a read that failed at once also finds no rows
    // and would be reported as nothing waiting.
    if (!rows.ok())
        return fail(rows.error());
    if (found.empty()) {
        core::msgbox(messages, core::MessageKind::Information, translated(kNothingWaits));
        return OutsideLoadOutcome::NothingWaits;
    }

    workList.deleteAllRows();
    const int tick = workList.fieldIndex(kTick);
    for (const std::vector<db::Value>& values : found) {
        workList.appendRow();
        // Every field is copied except the tick: a line stored with 7.5 hours shows 1 here, and
        // its real hours stay only in the database.
        for (int i = 0; i < int(values.size()); ++i)
            if (db::Status s = workList.setValue(i, i == tick ? db::Value::numeric(1) : values[size_t(i)]); !s)
                return fail(s.error());
    }
    workList.top();
    return OutsideLoadOutcome::Loaded;
}

OutsideConfirmOutcome confirmOutsideLines(db::Database& db, core::MessageService& messages, const QString& approver,
                                          const QDate& date, db::RowSet& workList)
{
    const int tick = workList.fieldIndex(kTick);
    // Runs backwards because a deletion moves the later rows up. With rows 1 and 2 both unticked,
    // a forward loop would delete row 1 and then step past the old row 2.
    for (int p = workList.rowCount() - 1; p >= 0; --p)
        if (workList.valueAt(p, tick).toNumber() == 0) {
            workList.goTo(p);
            (void)workList.deleteRow();
        }
    workList.top();
    if (workList.rowCount() == 0) {
        core::msgbox(messages, core::MessageKind::Information, translated(kNothingTicked));
        return OutsideConfirmOutcome::NothingTicked;
    }

    const int number = workList.fieldIndex(u"outsno");
    const int line = workList.fieldIndex(u"line_no");
    const auto stamp = [&]() -> db::Status {
        // The lock supplies the transaction for all the updates. Each error return below leaves
        // without calling unlock(), so the confirm reports success only when every line went
        // through and unlock() itself succeeded.
        auto lock = core::takeLock(db, messages, core::LockKind::Record);
        if (!lock)
            return lock.error();
        for (int p = 0; p < workList.rowCount(); ++p) {
            const db::Value& outsno = workList.valueAt(p, number);
            if (blank(outsno))
                continue;
            auto stored = db::Select(db, kContainer, kLines)
                              .fields({u"outsno"_qs})
                              .withRowId()
                              .equals(u"outsno"_qs, outsno)
                              .equals(u"line_no"_qs, workList.valueAt(p, line))
                              .limit(1)
                              .forUpdate()
                              .rows();
            // Zero stands for no stored line; a line removed since the load is passed over and
            // does not fail the whole confirm.
            qint64 rowId = 0;
            for (const db::Row& row : stored)
                rowId = row.rowId();
            if (!stored.ok())
                return stored.error();
            if (rowId == 0)
                continue;
            auto written = db::Update(db, kContainer, kLines)
                               .set(u"sender"_qs, db::Value::character(approver))
                               .set(u"chkdate"_qs, db::Value::date(date))
                               .row(rowId)
                               .run(lock->transaction());
            if (!written)
                return written.error();
        }
        return lock->unlock();
    };
    // Whatever step failed, the user gets the same text; the error's own message is not shown.
    if (!stamp()) {
        core::msgbox(messages, core::MessageKind::Information, translated(kNotSaved));
        return OutsideConfirmOutcome::Failed;
    }
    workList.top();
    core::msgbox(messages, core::MessageKind::Information, translated(kSaved));
    return OutsideConfirmOutcome::Saved;
}

} // namespace deruriro::approvals
