/*
 * Writes a clock punch as a new line of the day's document, creating the document's header when it
 * has none. The document is looked up once to see whether a new number is needed and again after
 * the transaction has begun, and the second answer decides where the line goes. Header and line
 * are written under one transaction, so they are kept or dropped together. Read and write errors
 * end in one failure message, while a failure to obtain a number shows its own.
 */
#include "modules/clock_punch.h"

#include "core/document_kinds.h"
#include "core/document_number.h"
#include "platform/db/query.h"
#include "punches/batch_store.h"

#include <QCoreApplication>

namespace deruriro::modules {
namespace {

const QString kLines = u"BRCITEM"_qs;
const QString kHeaders = u"BRCARD"_qs;

db::Value C(const QString& s) { return db::Value::character(s); }

// The highest line number of a document; 0 without a line.
db::Result<double> highestLine(db::Database& db, const QString& brcno)
{
    db::Select lines(db, punches::kAttendanceContainer, kLines);
    const auto row = lines.fields({u"line_no"_qs}).equals(u"brcno"_qs, C(brcno)).orderBy(u"line_no"_qs, true).first();
    if (!row)
        return row.error();
    return *row ? (**row)[0].toNumber() : 0;
}

db::Status storeLine(db::Database& db, db::Transaction& tx, const QString& brcno, const ClockPunch& punch,
                     double& lineNo)
{
    db::Select header(db, punches::kAttendanceContainer, kHeaders);
    const db::Result<qint64> headers = header.equals(u"brcno"_qs, C(brcno)).count();
    if (!headers)
        return headers.error();
    // A document numbered just now has no header yet, while one found through its lines may have
    // one already; counting first avoids a second header.
    if (*headers == 0) {
        auto insert = db.prepareInsert(punches::kAttendanceContainer, kHeaders, {u"brcno"_qs, u"brdate"_qs});
        if (!insert)
            return insert.error();
        const std::vector<db::Value> values{C(brcno), db::Value::date(punch.date)};
        if (auto r = insert->insert(tx, values); !r)
            return r.error();
    }
    const db::Result<double> highest = highestLine(db, brcno);
    if (!highest)
        return highest.error();
    lineNo = *highest + 1;
    auto insert = db.prepareInsert(punches::kAttendanceContainer, kLines,
                                   {u"brcno"_qs, u"line_no"_qs, u"incardno"_qs, u"salesno"_qs, u"salesname"_qs,
                                    u"datadate"_qs, u"brtime"_qs});
    if (!insert)
        return insert.error();
    // The values must stand in the order of the field names given to prepareInsert above.
    const std::vector<db::Value> values{C(brcno),          db::Value::numeric(lineNo), C(punch.card.left(10)),
                                        C(punch.salesno),  C(punch.salesname),         db::Value::date(punch.date),
                                        C(punch.time)};
    if (auto r = insert->insert(tx, values); !r)
        return r.error();
    return {};
}

} // namespace

QString punchNotStoredText()
{
    return QCoreApplication::translate("modules::ClockPunch", "存檔不成功,請重來!");
}

db::Result<QString> documentOfDay(db::Database& db, const QDate& date)
{
    db::Select lines(db, punches::kAttendanceContainer, kLines);
    lines.fields({u"brcno"_qs, u"line_no"_qs}).equals(u"datadate"_qs, db::Value::date(date)).orderBy(u"line_no"_qs, true);
    db::Rows rows = lines.rows();
    QString brcno;
    double highest = 0;
    bool any = false;
    // Lines of one number come in entry order, so the last of them is the line stored last.
    for (const db::Row& row : rows) {
        const double number = row.number(1);
        // With line numbers 9, 9, 8 the loop reads both nines, stops at the 8 and returns the
        // second nine's document. `any` keeps the first row from being compared with the initial
        // 0.
        if (any && number != highest)
            break;
        any = true;
        highest = number;
        brcno = row.text(0);
    }
    // Tested after the loop, since a failed read also yields no rows and would otherwise pass for
    // a day without a document, which makes the caller take a new number.
    if (!rows.ok())
        return rows.error();
    return brcno.trimmed();
}

PunchRecorded recordClockPunch(db::Database& db, core::MessageService& messages, const ClockPunch& punch,
                               QChar prefix)
{
    PunchRecorded out;
    // Returns `out` as it stands: stored is still false, but brcno and lineNo may already name the
    // intended place, so callers must go by stored.
    const auto failed = [&]() {
        core::msgbox(messages, core::MessageKind::Information, punchNotStoredText());
        return out;
    };
    QString taken; // a number taken for a new document, used up whatever follows
    // A new number is never taken inside a transaction: when the day has no document yet, the
    // number is taken first; should another terminal make the day's document meanwhile, the line
    // goes there and the number stays unused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (taken.isEmpty()) {
            const db::Result<QString> before = documentOfDay(db, punch.date);
            if (!before)
                return failed();
            if (before->isEmpty()) {
                const db::Result<QString> number = core::getbotno(
                    db, messages, core::counterRequest(core::DocumentKind::PunchRecord, prefix, u'1'));
                // Leaves at once without a second attempt, and shows the counter's own message
                // instead of the general one.
                if (!number) {
                    core::msgbox(messages, core::MessageKind::Stop, number.error().message);
                    return out;
                }
                taken = *number;
            }
        }
        db::Result<db::Transaction> tx = db.begin();
        if (!tx)
            return failed();
        const db::Result<QString> chosen = documentOfDay(db, punch.date);
        if (!chosen)
            return failed();
        if (chosen->isEmpty() && taken.isEmpty())
            continue; // the day's lines went meanwhile: take a number outside the transaction
        // A document found inside the transaction wins over the number taken, so the day's lines
        // stay together.
        out.brcno = chosen->isEmpty() ? taken : *chosen;
        if (db::Status s = storeLine(db, *tx, out.brcno, punch, out.lineNo); !s) {
            tx->rollback();
            return failed();
        }
        if (db::Status s = tx->commit(); !s)
            return failed();
        // Set only after the commit has succeeded; until then the line does not count as stored.
        out.stored = true;
        return out;
    }
    // Reached when the day's document was seen before the transaction and gone inside it on both
    // attempts.
    return failed();
}

} // namespace deruriro::modules
