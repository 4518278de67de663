/*
 * Carries a stored overtime application into attendance lines: checks first, then reads, then
 * writes. transferContinuousOvertime runs the guards, asks before a repeat, and has readStored
 * collect the lines, the employee's incardno and each day's existing attendance. It then takes a
 * document number, builds the new lines in memory with continuousLine and hands them to
 * writeTransfer, which deletes, appends and marks the application under one lock. The reads must
 * precede the deletes, because the values taken over come from the very rows that are deleted. The
 * inner functions hand errors up as results, and transferContinuousOvertime turns them into
 * messages.
 */
#include "approvals/overtime_transfer.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/table_access.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"

#include <QCoreApplication>

#include <set>

namespace deruriro::approvals {
namespace {

const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

// On success `existing` runs parallel to `lines`: entry i belongs to line i and is empty when that
// day has no attendance, so the two must grow together.
struct Reads {
    std::vector<StoredOvertimeLine> lines;
    QString incardno;
    std::vector<std::optional<ExistingDay>> existing; // one per line
};

// Reads only and writes nothing. The first error ends it, so the caller gets either a complete set
// or none.
db::Result<Reads> readStored(db::Database& db, const TransferHeader& header)
{
    Reads r;
    db::Rows lines = db::Select(db, kAttendance, u"OVERITEM"_qs)
                         .fields({u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs, u"endtime"_qs,
                                  u"srday"_qs, u"srnote"_qs})
                         .equals(u"srno"_qs, db::Value::character(header.srno))
                         .orderBy(u"line_no"_qs)
                         .rows();
    // Positions follow the order of the fields asked for above: 0 is line_no, 1 is tradedate, 6 is
    // srnote. A change to that list must be made here too.
    for (const db::Row& row : lines)
        r.lines.push_back({row.number(0), row.value(1).toDate(), row.text(2), row.text(3), row.text(4), row.number(5),
                           row.text(6)});
    // Asked after the loop, since a read that breaks off ends the loop just as the last row does;
    // without this it would pass for a shorter application.
    if (!lines.ok())
        return lines.error();

    const db::Result<db::Value> card = db::firstValue(db, kPersonnel, u"SALES"_qs, u"salesno"_qs,
                                                      db::Value::character(header.salesno), u"incardno"_qs);
    if (!card)
        return card.error();
    r.incardno = card->toText();

    QStringList fields{u"sttime"_qs, u"holdchk"_qs, u"lateno"_qs, u"leftno"_qs};
    for (int i = 1; i <= 15; ++i)
        fields << u"pnote%1"_qs.arg(i);
    for (const StoredOvertimeLine& line : r.lines) {
        // The first line of the day in entry order, as the day-and-employee index gives it.
        const db::Result<std::optional<std::vector<db::Value>>> found =
            db::Select(db, kAttendance, u"DAYITEM"_qs)
                .fields(fields)
                .equals(u"datadate"_qs, db::Value::date(line.tradedate))
                .equals(u"salesno"_qs, db::Value::character(header.salesno))
                .first();
        if (!found)
            return found.error();
        if (!*found) {
            // A day without attendance still gets its entry, or the later lines would be paired
            // with the wrong days.
            r.existing.emplace_back();
            continue;
        }
        const std::vector<db::Value>& v = **found;
        ExistingDay day{v[0].toText(), int(v[1].toNumber()), int(v[2].toNumber()), int(v[3].toNumber()), {}};
        // The four named fields fill 0 to 3, so the notes start at 4: pnote1 is v[4] and pnote15
        // is v[18].
        for (int i = 0; i < 15; ++i)
            day.pnote[size_t(i)] = v[size_t(4 + i)].toNumber();
        r.existing.push_back(day);
    }
    return r;
}

// The attendance side and the application's number in the one transaction of the table lock.
db::Status writeTransfer(TransferServices& services, const TransferHeader& header,
                         const punches::BatchHeader& batch, const std::vector<punches::AttendanceLine>& lines)
{
    db::Result<core::TableLock> lock =
        core::takeLock(services.db, services.messages, core::LockKind::Table);
    if (!lock)
        return lock.error();
    db::Transaction& tx = lock->transaction();
    std::set<QDate> cleared;
    for (const punches::AttendanceLine& line : lines) {
        // Lines that share a day need one delete: for lines dated the 5th, 5th and 6th the second
        // is skipped and two deletes run. The count removed is not looked at, so a day with
        // nothing stored is no error.
        if (!cleared.insert(line.datadate).second)
            continue;
        // Every line of the day goes, whatever document holds it and whether payroll took it.
        const db::Result<int> removed = db::Delete(services.db, kAttendance, u"DAYITEM"_qs)
                                            .equals(u"datadate"_qs, db::Value::date(line.datadate))
                                            .equals(u"salesno"_qs, db::Value::character(header.salesno))
                                            .run(tx);
        if (!removed)
            return removed.error();
    }
    // Comes after all the deletes, as the new lines carry the same days and employee and would
    // otherwise go with the old ones.
    if (db::Status s = punches::BatchStore(services.db).write(tx, batch, lines); !s)
        return s;
    // Forced, as a save of the header is: whatever another workstation changed meanwhile.
    const db::Result<int> written = db::Update(services.db, kAttendance, u"OVERWORK"_qs)
                                        .set(u"tradeno"_qs, db::Value::character(batch.tradeno))
                                        .row(header.rowId)
                                        .run(tx);
    if (!written)
        return written.error();
    // Exactly one row must take the number. Any other count means the application's row is no
    // longer there, and the transfer must not stand without it.
    if (*written != 1)
        return db::errors::rowGone(u"OVERWORK"_qs);
    // Reached only when every step above has succeeded; the earlier returns leave without it.
    return lock->unlock();
}

} // namespace

TransferOptions transferOptionsFrom(const core::Settings& settings, bool browsing)
{
    TransferOptions o;
    o.browsing = browsing;
    // Only the value 1 grants the transfer; with any other the guard refuses.
    o.mayTransfer = settings.number(u"_xtransadd") == 1;
    o.serialBatches = settings.character(core::Mark::BatchNumbering) == u'0';
    o.batchPrefix = settings.character(core::Mark::BatchPrefix);
    return o;
}

bool takesOver(const StoredOvertimeLine& line)
{
    return line.lineNo == 1 || text::trimBlanks(line.srnote).startsWith(u'@');
}

punches::AttendanceLine continuousLine(const StoredOvertimeLine& line, const QString& tradeno, const QString& salesno,
                                       const QString& incardno, const QString& deptno,
                                       const std::optional<ExistingDay>& existing)
{
    punches::AttendanceLine a;
    a.tradeno = tradeno;
    a.line_no = line.lineNo;
    a.datadate = line.tradedate;
    a.salesno = salesno;
    a.incardno = incardno;
    a.deptno = deptno;
    a.worktype = line.worktype;
    a.sttime = line.sttime;
    a.endtime = line.endtime;
    a.addno = line.srday;
    a.nochk = punches::kCarriedOvertime;
    if (existing && takesOver(line)) {
        // With a stored start of "0830" and a line from "0900" to "1200", the new line starts at
        // "0830" and still ends at "1200": the end, the hours and the work type come from the
        // overtime line in every case.
        if (!text::trimBlanks(existing->sttime).isEmpty())
            a.sttime = existing->sttime;
        a.holdchk = existing->holdchk;
        a.lateno = existing->lateno;
        a.leftno = existing->leftno;
        std::copy(existing->pnote.begin(), existing->pnote.end(), a.pnote.begin());
    }
    return a;
}

TransferHeader transferHeaderOf(const db::RowSet& header)
{
    // The blank header has longmark 0, so a transfer tried without a current row is refused by the
    // guards and reaches no table.
    if (!header.hasCurrentRow())
        return {};
    return {header.rowId(),
            header.value("srno").toText(),
            header.value("salesno").toText(),
            header.value("deptno").toText(),
            int(header.value("longmark").toNumber()),
            header.value("tradeno").toText()};
}

TransferResult transferContinuousOvertime(TransferServices& services, const TransferOptions& options,
                                          const TransferHeader& header)
{
    const auto say = [&](core::MessageKind kind, const QString& text) { return core::msgbox(services.messages, kind, text); };
    // Checked from top to bottom and ended by the first failure, so one message is shown at most.
    // The texts are only marked for translation here and translated when shown, which needs the
    // same context name in both places.
    const std::pair<bool, const char*> guards[] = {
        {options.browsing, QT_TRANSLATE_NOOP("approvals::overtime_transfer", "本功能須於查詢狀態(已存檔)下方能執行!")},
        {header.longmark == 1, QT_TRANSLATE_NOOP("approvals::overtime_transfer", "本單非連續加班單,請確認!")},
        {options.mayTransfer, QT_TRANSLATE_NOOP("approvals::overtime_transfer", "無結轉權限,請洽系統權限管理員")},
        {options.serialBatches,
         QT_TRANSLATE_NOOP("approvals::overtime_transfer", "出勤記錄管理系統之出勤序號請設定為流水號")},
    };
    for (const auto& [passes, message] : guards)
        if (!passes) {
            say(core::MessageKind::Stop, QCoreApplication::translate("approvals::overtime_transfer", message));
            return {TransferOutcome::Refused, {}};
        }
    // The question is put only when a document number is already stored. Any answer but Yes ends
    // the run before a table is read or a number used up.
    if (!text::trimBlanks(header.tradeno).isEmpty()
        && say(core::MessageKind::YesNo,
               QCoreApplication::translate("approvals::overtime_transfer", "本連續加班單已經結轉,確定再次結轉"))
               != core::kYes)
        return {TransferOutcome::Declined, {}};

    // Read before anything is deleted, so two lines of one day take over the same values.
    const db::Result<Reads> stored = readStored(services.db, header);
    if (!stored) {
        say(core::MessageKind::Stop, stored.error().message);
        return {TransferOutcome::Failed, {}};
    }
    // Taken after the reads, so that a failed read uses up no number, and before writeTransfer
    // opens its transaction.
    const std::optional<QString> number = services.takeNumber(options.batchPrefix);
    if (!number)
        return {TransferOutcome::Failed, {}};

    const punches::BatchHeader batch{*number, services.clock.today(), 0, QString()};
    std::vector<punches::AttendanceLine> lines;
    for (size_t i = 0; i < stored->lines.size(); ++i)
        lines.push_back(continuousLine(stored->lines[i], *number, header.salesno, stored->incardno, header.deptno,
                                       stored->existing[i]));
    // The number goes back with the failure too, since it is taken by now although nothing is
    // stored under it.
    if (!writeTransfer(services, header, batch, lines)) {
        say(core::MessageKind::Information, QCoreApplication::translate("approvals::overtime_transfer", "存檔不成功,請重存!"));
        return {TransferOutcome::Failed, *number};
    }
    return {TransferOutcome::Transferred, *number};
}

} // namespace deruriro::approvals
