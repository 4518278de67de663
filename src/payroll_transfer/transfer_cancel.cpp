/*
 * Sets clsmark back to 0 on the lines of a period and employee range. cancelTransfer checks the
 * dates, asks the user, then calls clearMarks for one or both tables inside one transaction and
 * commits; every way out is told apart by the outcome it returns.
 */
#include "payroll_transfer/transfer_cancel.h"

#include "payroll_transfer/payroll_save.h"
#include "punches/period_lines.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::payroll_transfer {
namespace {

constexpr int kEmployeeNumberWidth = 10; // salesno

QString said(const char* text)
{
    return QCoreApplication::translate("payroll_transfer::transfer_cancel", text);
}

// Cuts before trimming, since the cut can itself leave trailing blanks: `A12`, seven blanks and
// `99` is cut to ten columns and ends as `A12`.
QString rangeEnd(const QString& typed)
{
    return text::trimRight(text::cutToWidth(typed, kEmployeeNumberWidth));
}

db::Status clearMarks(db::Database& db, db::Transaction& tx, const QString& table, const QString& dateField,
                      const TransferRequest& request)
{
    db::Update update(db, kLinesContainer, table);
    // Both ends of both ranges are included, so equal dates clear that one day. The old mark is
    // not tested, so lines already at 0 are simply written again.
    update.set(u"clsmark"_qs, db::Value::numeric(0))
        .where(dateField, db::Compare::AtLeast, db::Value::date(request.from))
        .where(dateField, db::Compare::AtMost, db::Value::date(request.to))
        .where(u"salesno"_qs, db::Compare::AtLeast, db::Value::character(rangeEnd(request.employeeFrom)))
        .where(u"salesno"_qs, db::Compare::AtMost, db::Value::character(rangeEnd(request.employeeTo)));
    auto written = update.run(tx);
    if (!written)
        return written.error();
    return {};
}

} // namespace

CancelResult cancelTransfer(db::Database& db, core::MessageService& messages, const TransferRequest& request)
{
    if (!request.from.isValid() || !request.to.isValid()) {
        core::msgbox(messages, core::MessageKind::Information,
                     said(QT_TRANSLATE_NOOP("payroll_transfer::transfer_cancel", "期間不可為空白")));
        return {CancelOutcome::BlankPeriod, {}};
    }
    // Asked before the transaction begins, so nothing is held open while the user decides; any
    // answer but yes counts as declined.
    if (core::msgbox(messages, core::MessageKind::YesNo,
                     said(QT_TRANSLATE_NOOP("payroll_transfer::transfer_cancel",
                                            "取消結轉註記,可再次結轉,但需先行刪除薪資之出勤資料"))) != core::kYes)
        return {CancelOutcome::Declined, {}};

    // The user sees a general message, while the database's own words go back to the caller in
    // `detail`.
    auto failed = [&](const db::Error& e) {
        core::msgbox(messages, core::MessageKind::Information,
                     said(QT_TRANSLATE_NOOP("payroll_transfer::transfer_cancel", "存檔不成功,請重存!")));
        return CancelResult{CancelOutcome::Failed, punches::readFailureText(e)};
    };
    auto tx = db.begin();
    if (!tx)
        return failed(tx.error());
    // The two tables keep the line's date under different names, datadate here and tradedate in
    // SRITEM, hence the field argument.
    if (!request.leaveOnly)
        if (db::Status s = clearMarks(db, *tx, u"DAYITEM"_qs, u"datadate"_qs, request); !s)
            return failed(s.error());
    if (db::Status s = clearMarks(db, *tx, u"SRITEM"_qs, u"tradedate"_qs, request); !s)
        return failed(s.error());
    // A failed commit is reported like a failed update, so the completion message appears only
    // once the cleared marks are stored.
    if (db::Status s = tx->commit(); !s)
        return failed(s.error());
    core::msgbox(messages, core::MessageKind::Information,
                 said(QT_TRANSLATE_NOOP("payroll_transfer::transfer_cancel", "取消完成")));
    return {CancelOutcome::Cancelled, {}};
}

} // namespace deruriro::payroll_transfer
