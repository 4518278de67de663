#include "touch/buttons/tables/table_commands.h"

#include "core/messages.h"
#include "framework/tile_rules.h"
#include "touch/buttons/tables/table_touch.h"
#include "touch/posdata/pos_schema.h"

#include <QCoreApplication>

namespace deruriro::touch::buttons::tables {
namespace {

QString say(const char* text) { return QCoreApplication::translate("touch::tables", text); }

constexpr const char* kChangeRefused = QT_TRANSLATE_NOOP("touch::tables", "本桌%1,無法執行換桌作業!");
constexpr const char* kChangeMerged = QT_TRANSLATE_NOOP("touch::tables", "本桌已併桌,無法執行換桌作業!");
constexpr const char* kNoOrder = QT_TRANSLATE_NOOP("touch::tables", "本桌無點餐資料,不須執行換桌作業!");
constexpr const char* kTargetNotEmpty = QT_TRANSLATE_NOOP("touch::tables", "本桌不是空桌,無法執行換桌作業,請重新點選");
constexpr const char* kTargetMerged = QT_TRANSLATE_NOOP("touch::tables", "本桌已併桌,無法執行換桌作業,請重新點選");
constexpr const char* kChangeAsk = QT_TRANSLATE_NOOP("touch::tables", "確定換桌至%1?");
constexpr const char* kChanged = QT_TRANSLATE_NOOP("touch::tables", "換桌完成!");
constexpr const char* kSourceUnread = QT_TRANSLATE_NOOP("touch::tables", "無法建立通道,請重新進入系統x");
constexpr const char* kSplitGone = QT_TRANSLATE_NOOP("touch::tables", "本桌已撤桌無法執行拆桌作業,請重新選擇");
constexpr const char* kSplitMerged = QT_TRANSLATE_NOOP("touch::tables", "本桌已併桌,無法再執行拆桌作業,請重新選擇");
constexpr const char* kSplitReserved = QT_TRANSLATE_NOOP("touch::tables", "本桌保留中,無法執行拆桌作業,請重新選擇");
constexpr const char* kUndoDining = QT_TRANSLATE_NOOP("touch::tables", "本桌用餐中,無法取消拆桌作業,請重新選擇");
constexpr const char* kUndoOnMother = QT_TRANSLATE_NOOP("touch::tables", "還原拆桌請點選主桌,請重新選擇");
constexpr const char* kUndoAsk = QT_TRANSLATE_NOOP("touch::tables", "確定執行還原拆桌處理?");
constexpr const char* kUndoMemberDining = QT_TRANSLATE_NOOP("touch::tables", "桌位%1用餐中無法取消拆桌!");
constexpr const char* kUndone = QT_TRANSLATE_NOOP("touch::tables", "桌位併桌已取消完成!");
constexpr const char* kSplitAbandoned = QT_TRANSLATE_NOOP("touch::tables", "放棄拆桌作業");
constexpr const char* kSplitDone = QT_TRANSLATE_NOOP("touch::tables", "%1拆桌作業完成!");
constexpr const char* kMergeRefused = QT_TRANSLATE_NOOP("touch::tables", "本桌%1無法執行併桌作業,請重新選擇");
constexpr const char* kMergeGone = QT_TRANSLATE_NOOP("touch::tables", "本桌已撤桌無法執行併桌作業,請重新選擇");
constexpr const char* kMergeMerged = QT_TRANSLATE_NOOP("touch::tables", "本桌已併桌,無法再執行併桌作業,請重新選擇");

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

void stop(TableMapHost& host, const QString& text) { core::msgbox(host.messages(), core::MessageKind::Stop, text); }

bool yes(TableMapHost& host, const QString& question)
{
    return core::msgbox(host.messages(), core::MessageKind::YesNo, question) == core::kYes;
}

bool noConnection(TableMapHost& host, const core::Message& message = framework::noConnectionMessage())
{
    core::msgbox(host.messages(), message);
    return false;
}

// "The end of the command".
bool endCommand(TableMapHost& host)
{
    host.setCommandMode(int(CommandMode::Order));
    host.setTimerEnabled(true);
    return true;
}

bool refuseCommand(TableMapHost& host, const char* text)
{
    stop(host, say(text));
    return endCommand(host);
}

db::Result<std::optional<posdata::FieldValues>> recordOf(TableMapHost& host, qint64 pkno)
{
    return host.road().first(u"vxtable"_qs,
                             {{u"areano"_qs, C(host.areaNumber().trimmed())}, {u"pkno"_qs, N(double(pkno))}});
}

void clearFace(TableButton& b)
{
    b.barWidth = 0;
    b.notelight = b.notelight2 = b.prnlight = false;
}

// -- change of table

bool chooseSource(TableButton& b, TableMapHost& host)
{
    const QString status = b.pnowcond.trimmed();
    if (!status.isEmpty() && status != kDining && status != kPaid) {
        stop(host, say(kChangeRefused).arg(status));
        return endCommand(host);
    }
    if (b.ptablebind == 1)
        return refuseCommand(host, kChangeMerged);
    const QString table = b.pnowtableno.trimmed();
    auto order = host.road().first(u"toutp"_qs, {{u"deskno"_qs, C(table)}});
    if (!order)
        return noConnection(host);
    if (!*order)
        return refuseCommand(host, kNoOrder);
    host.setPendingChange({b.ppkno, (*order)->text(u"tradeno").trimmed(), table, host.areaNumber().trimmed()});
    b.border = Selection::Command;
    return true;
}

bool moveToTarget(TableButton& b, TableMapHost& host, const PendingChange& source)
{
    if (!b.pnowcond.trimmed().isEmpty())
        return refuseCommand(host, kTargetNotEmpty);
    if (b.ptablebind == 1)
        return refuseCommand(host, kTargetMerged);
    const QString target = b.pnowtableno.trimmed();
    if (yes(host, say(kChangeAsk).arg(target))) {
        const QString area = host.areaNumber().trimmed();
        switch (host.commandWrites().change({source.tradeNumber, source.area, source.tableNumber, area, target})) {
        case CommandWrite::ReadFailed:
            return noConnection(host, {core::MessageKind::Information, say(kSourceUnread)});
        case CommandWrite::WriteFailed:
            break;
        case CommandWrite::Done:
            core::msgbox(host.messages(), core::MessageKind::Information, say(kChanged));
            // The map shows one area: a source of another area has no button here, whatever its key.
            if (TableButton* old = source.area == area ? host.button(source.pkno) : nullptr) {
                old->border = Selection::None;
                clearFace(*old);
            }
            break;
        }
    }
    host.setPendingChange({});
    return endCommand(host);
}

// -- split and its undo

bool undoSplit(const posdata::FieldValues& mother, TableMapHost& host)
{
    const QString area = host.areaNumber().trimmed();
    const qint64 motherKey = qint64(mother.number(u"pkno"));
    auto members = host.road().all(u"vxtable"_qs, {{u"areano"_qs, C(area)}, {u"mpkno"_qs, N(double(motherKey))}},
                                   {u"tableno"_qs, true});
    if (!members)
        return noConnection(host);
    std::vector<qint64> keys;
    for (const posdata::FieldValues& m : *members) {
        if (m.text(u"nowcond").trimmed() == kDining) {
            stop(host, say(kUndoMemberDining).arg(m.text(u"tableno").trimmed()));
            return endCommand(host);
        }
        keys.push_back(qint64(m.number(u"pkno")));
    }
    switch (host.commandWrites().undoSplit(area, motherKey, keys)) {
    case CommandWrite::ReadFailed:
        return noConnection(host);
    case CommandWrite::WriteFailed:
        return endCommand(host);
    case CommandWrite::Done:
        break;
    }
    for (const posdata::FieldValues& m : *members) {
        const qint64 key = qint64(m.number(u"pkno"));
        if (key != motherKey)
            host.removeButton(key);
        else if (TableButton* b = host.button(key))
            drawUndoneMother(*b, m, host.colours());
    }
    core::msgbox(host.messages(), core::MessageKind::Information, say(kUndone));
    return endCommand(host);
}

bool split(const posdata::FieldValues& mother, TableMapHost& host)
{
    const QString area = host.areaNumber().trimmed();
    SplitPlan plan;
    plan.area = area;
    plan.motherPkno = qint64(mother.number(u"pkno"));
    plan.motherTable = mother.text(u"tableno").trimmed();
    plan.tbtype = mother.number(u"tbtype");
    plan.tbcolor = mother.number(u"tbcolor");
    plan.tbfont = mother.text(u"tbfont");
    plan.usetime = mother.number(u"usetime");
    const SplitLayout layout = host.splitLayout(
        {plan.motherTable, area, plan.motherPkno, posdata::posSchema().table(u"vxtable"_qs)});
    host.setCommandMode(int(CommandMode::Order));
    if (layout.workMark == u'0') {
        stop(host, say(kSplitAbandoned));
        host.setTimerEnabled(true);
        return true;
    }
    for (const posdata::FieldValues& row : layout.rows)
        plan.rows.push_back({row.text(u"tableno").trimmed(),
                             {row.whole(u"tbleft"), row.whole(u"tbtop"), row.whole(u"tbwidth"), row.whole(u"tbHeight")},
                             row.number(u"tbpamt")});
    SplitKeys keys;
    switch (host.commandWrites().split(plan, keys)) {
    case CommandWrite::ReadFailed:
        return noConnection(host);
    case CommandWrite::WriteFailed:
        return endCommand(host);
    case CommandWrite::Done:
        break;
    }
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        const SplitRow& row = plan.rows[i];
        const posdata::FieldValues& work = layout.rows[i];
        SplitFace face{keys.keys[i], row.tableno, row.place, {}, {}, 0, 0, work.number(u"usetime"),
                       work.whole(u"prncond")};
        TableButton* b = nullptr;
        if (row.tableno == plan.motherTable) {
            face.status = mother.text(u"nowcond").trimmed();
            face.intime = mother.text(u"intime").trimmed();
            face.inpeople = mother.number(u"inpeople");
            face.amount = mother.number(u"Tamount");
            b = host.button(plan.motherPkno);
        } else {
            b = &host.addButton(face.pkno);
        }
        if (b)
            drawSplitMember(*b, face, mother, host);
    }
    stop(host, say(kSplitDone).arg(plan.motherTable));
    host.setTimerEnabled(true);
    return true;
}

} // namespace

bool changeTouch(TableButton& b, TableMapHost& host)
{
    const PendingChange pending = host.pendingChange();
    return pending.pkno == 0 ? chooseSource(b, host) : moveToTarget(b, host, pending);
}

bool splitTouch(TableButton& b, TableMapHost& host)
{
    auto record = recordOf(host, b.ppkno);
    if (!record)
        return noConnection(host);
    if (!*record)
        return refuseCommand(host, kSplitGone);
    const posdata::FieldValues& r = **record;
    if (r.whole(u"tablebind") == 1)
        return refuseCommand(host, kSplitMerged);
    const QString status = r.text(u"nowcond").trimmed();
    if (status == kReserved)
        return refuseCommand(host, kSplitReserved);
    if (r.whole(u"zvmark") != 1)
        return split(r, host);
    if (status == kDining)
        return refuseCommand(host, kUndoDining);
    if (qint64(r.number(u"mpkno")) != b.ppkno) {
        stop(host, say(kUndoOnMother)); // the mode stays, so the next touch can be the mother's
        return true;
    }
    if (!yes(host, say(kUndoAsk)))
        return endCommand(host);
    return undoSplit(r, host);
}

bool mergeTouch(TableButton& b, TableMapHost& host)
{
    const bool choosingMain = host.mainTable().isEmpty();
    const QString status = b.pnowcond.trimmed();
    const bool refused = status == kReserved || status == kPaid
                         || (!choosingMain && status == kDining && host.commandMode() == int(CommandMode::Merge));
    if (refused) {
        stop(host, say(kMergeRefused).arg(status));
        if (choosingMain)
            host.setTimerEnabled(true);
        return true;
    }
    auto record = recordOf(host, b.ppkno);
    if (!record)
        return noConnection(host);
    if (!*record || (*record)->whole(u"tablebind") == 1) {
        stop(host, say(*record ? kMergeMerged : kMergeGone));
        if (choosingMain)
            host.setTimerEnabled(true);
        return true;
    }
    if (choosingMain) {
        host.setMainTable((*record)->text(u"tableno"), qint64((*record)->number(u"pkno")));
        b.border = Selection::Command;
        return true;
    }
    b.border = Selection::MergePartner;
    host.setGathered(host.gathered() + u","_qs + keyText(b.ppkno));
    return true;
}

void drawSplitMember(TableButton& b, const SplitFace& face, const posdata::FieldValues& mother, TableMapHost& host)
{
    const TableMapSettings s = tableMapSettings(host.settings());
    const int digits = host.amountDigits();
    b.prunmode = 0;
    b.ppkno = face.pkno;
    b.pnowtableno = face.tableno;
    b.pusetime = mother.number(u"usetime");
    b.pbtableno.clear();
    b.pnowcond = face.status;
    b.ptablebind = 2;
    b.compact = s.compactFace;
    b.place = face.place;
    b.faceWidth = face.place.width;
    b.curvature = mother.whole(u"tbtype");
    b.tbname = face.tableno;
    b.font = mother.text(u"tbfont");
    b.tbintime = face.intime;
    b.tbinpno = dinersText(face.inpeople, s.amountShown, face.amount,
                           shownAmount(face.status, face.amount, s.servicePercent, digits), digits);
    b.tbnowcond = face.status;
    b.faceColour = statusColour(face.status, qint64(mother.number(u"tbcolor")), host.colours());
    clearFace(b);
    if (face.intime.isEmpty())
        return;
    if (face.usetime > 0) {
        const TimeBar bar = timeBar(minutesSeated(face.intime, host.clock().now()), face.usetime, b.faceWidth,
                                    s.warningPercent, s.alarmPercent);
        b.barWidth = bar.width;
        b.notelight = bar.warning;
        b.notelight2 = bar.alarm;
    }
    b.prnlight = face.prncond == 1;
}

void drawUndoneMother(TableButton& b, const posdata::FieldValues& mother, const TableColours& colours)
{
    b.prunmode = 0;
    b.ppkno = qint64(mother.number(u"pkno"));
    b.pnowtableno = mother.text(u"tableno").trimmed();
    b.pusetime = mother.number(u"usetime");
    b.pbtableno.clear();
    b.ptablebind = 0;
    b.pnowcond.clear();
    b.compact = false;
    b.place = {mother.whole(u"tbleft"), mother.whole(u"tbtop"), mother.whole(u"tbwidth"), mother.whole(u"tbHeight")};
    b.faceWidth = b.place.width;
    b.curvature = mother.whole(u"tbtype");
    b.tbname = mother.text(u"tableno").trimmed() + mother.text(u"tablename").trimmed();
    b.font = mother.text(u"tbfont");
    b.tbintime.clear();
    b.tbinpno = u"0人"_qs;
    b.tbnowcond.clear();
    const qint64 own = qint64(mother.number(u"tbcolor"));
    b.faceColour = own > 0 ? own : colours.empty;
    clearFace(b);
}

} // namespace deruriro::touch::buttons::tables
