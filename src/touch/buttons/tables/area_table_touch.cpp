/*
 * Handles a touch on a table of the area map according to the host's command mode, and paints a
 * table from its area's record. A touch stops the refresh timer, runs the step for the mode and
 * reports the buttons as changed. A change of table takes two touches: the first stores the source
 * in the host's pending change, and the second finds it there and moves the order to the touched
 * table. The host holds the mode, the timer and the pending change between touches.
 */
#include "touch/buttons/tables/area_table_touch.h"

#include "core/messages.h"
#include "framework/tile_rules.h"
#include "touch/buttons/tables/table_touch_steps.h"

#include <QCoreApplication>

namespace deruriro::touch::buttons::tables {
namespace {

// Translates at the time of use, so the constants below hold source texts and follow the language
// then active.
QString say(const char* text) { return QCoreApplication::translate("touch::area_tables", text); }

constexpr const char* kDiningText = QT_TRANSLATE_NOOP("touch::area_tables", "用餐中");
constexpr const char* kAlreadyGathered = QT_TRANSLATE_NOOP("touch::area_tables", "本桌已選入,不必重覆選取");
constexpr const char* kSourceRefused = QT_TRANSLATE_NOOP("touch::area_tables", "本桌%1,無法執行換桌作業!");
constexpr const char* kNoOrder = QT_TRANSLATE_NOOP("touch::area_tables", "本桌無點餐資料,不須執行換桌作業!");
constexpr const char* kTargetNotEmpty =
    QT_TRANSLATE_NOOP("touch::area_tables", "本桌不是空桌,無法執行換桌作業,請重新點選");
constexpr const char* kAskChange = QT_TRANSLATE_NOOP("touch::area_tables", "確定換桌至%1?");
constexpr const char* kChanged = QT_TRANSLATE_NOOP("touch::area_tables", "換桌完成!");
constexpr const char* kOutsideColumns =
    QT_TRANSLATE_NOOP("touch::area_tables", "桌號鍵值%1不在區域資料的桌位欄1至%2之內,無法處理");

void tell(AreaTableHost& host, core::MessageKind kind, const QString& text) { core::msgbox(host.messages(), kind, text); }

// Answers false so that a failed read can be told and returned in one statement.
bool noConnection(AreaTableHost& host)
{
    core::msgbox(host.messages(), framework::noConnectionMessage());
    return false;
}

// The key names columns only within the record's range; told before any statement.
std::optional<AreaColumns> columnsOf(AreaTableHost& host, qint64 key)
{
    std::optional<AreaColumns> c = areaColumns(key);
    if (!c)
        tell(host, core::MessageKind::Stop, say(kOutsideColumns).arg(key).arg(areaColumnCount()));
    return c;
}

// Where a change of table ends: back to ordering, the map refreshing again.
void endCommand(AreaTableHost& host)
{
    host.setCommandMode(int(CommandMode::Order));
    host.setTimerEnabled(true);
}

bool orderingTouch(TableButton& b, AreaTableHost& host)
{
    // An ordering touch drops a source chosen earlier; with pkno 0 the next change of table starts
    // again by choosing its source.
    PendingChange pending = host.pendingChange();
    pending.pkno = 0;
    host.setPendingChange(pending);
    // Our clock gives the hours as 00 to 23 whatever the desktop shows.
    host.openOrdering({5, 1, b.pnowtableno.trimmed(), host.clock().now().toString(u"HH:mm"),
                       host.areaNumber().trimmed(), host.loginId(), host.addMode()});
    // Reset after openOrdering has been given the value, so the add mode holds for one order.
    host.setAddMode(false);
    // Painted from a fresh read, since ordering may have altered the table's record.
    if (!paintAreaTable(b, host))
        return false;
    host.setTimerEnabled(true);
    return true;
}

void gatherForClearing(TableButton& b, AreaTableHost& host)
{
    (void)gatherOne(b, host, say(kAlreadyGathered)); // one record per area: no bound tables join it
}

bool chooseSource(TableButton& b, AreaTableHost& host)
{
    const QString status = b.pnowcond.trimmed();
    // The status is compared with the same translated text that painting stores in it. An empty
    // status passes too, and the order lookup below then decides.
    if (!status.isEmpty() && status != areaDiningText()) {
        tell(host, core::MessageKind::Stop, say(kSourceRefused).arg(status));
        endCommand(host);
        return true;
    }
    // Checked before the source is stored, so a stored pkno is at least 1 and can never be
    // mistaken for the 0 that means nothing is pending.
    if (!columnsOf(host, b.ppkno)) {
        endCommand(host);
        return false;
    }
    const QString table = b.pnowtableno.trimmed();
    auto order = openOrderOn(host.road(), table);
    if (!order)
        return noConnection(host);
    if (order->isEmpty()) {
        tell(host, core::MessageKind::Stop, say(kNoOrder));
        endCommand(host);
        return true;
    }
    // The command is not ended here: the mode stays at change and the timer stays off, so the next
    // touch is taken as the target.
    host.setPendingChange({b.ppkno, *order, table});
    b.border = Selection::Command;
    return true;
}

bool moveToTarget(TableButton& b, AreaTableHost& host)
{
    // The target must show no status at all. The mode goes back to ordering, but the pending
    // source is kept, so a new change command goes straight to choosing a target unless an
    // ordering touch clears it first.
    if (!b.pnowcond.trimmed().isEmpty()) {
        tell(host, core::MessageKind::Stop, say(kTargetNotEmpty));
        endCommand(host); // the source stays chosen
        return true;
    }
    const PendingChange pending = host.pendingChange();
    const QString target = b.pnowtableno.trimmed();
    bool result = true;
    const std::optional<AreaColumns> from = columnsOf(host, pending.pkno);
    // The target's key is tried only when the source's is good, so at most one message is shown.
    const std::optional<AreaColumns> to = from ? columnsOf(host, b.ppkno) : std::nullopt;
    if (!from || !to) {
        result = false;
    } else if (core::msgbox(host.messages(), core::MessageKind::YesNo, say(kAskChange).arg(target)) == core::kYes) {
        // The first character of a table number is its area: moving A05 to B12 takes the state
        // from area A's record to area B's.
        const AreaMove move{pending.tradeNumber, target, pending.tableNumber.left(1), *from, target.left(1), *to};
        if (host.writes().changeTable(move)) {
            tell(host, core::MessageKind::Information, say(kChanged));
            // The source's button is reset only when both tables lie in one area, because a button
            // of the same key on this map could otherwise belong to another area. The lookup may
            // still find none.
            if (pending.tableNumber.left(1) == target.left(1))
                if (TableButton* source = host.button(pending.pkno)) {
                    source->border = Selection::None;
                    source->barWidth = 0;
                    source->pnowcond.clear();
                }
        }
    }
    // The pending source is dropped whether the move was made, declined or failed, so a further
    // attempt begins with choosing the source.
    host.setPendingChange({});
    endCommand(host);
    return result;
}

} // namespace

QString areaDiningText() { return say(kDiningText); }

// The shown status is trimmed before the comparison; paid tables get green text and all others 0.
qint64 statusTextColour(const QString& shownStatus) { return shownStatus.trimmed() == kPaid ? 0x00FF00 : 0; }

bool paintAreaTable(TableButton& b, AreaTableHost& host)
{
    const std::optional<AreaColumns> columns = columnsOf(host, b.ppkno);
    if (!columns)
        return false;
    auto record = areaRecord(host.road(), host.areaNumber().trimmed());
    if (!record)
        return noConnection(host);
    // An area without a record is no failure; the button keeps what it shows.
    if (!*record)
        return true;
    const AreaTableState state = areaTableState(**record, *columns);
    const bool seated = !state.seated.isEmpty();
    const QString status = seated ? areaDiningText() : QString();
    b.pnowcond = status;
    b.tbnowcond = status;
    b.tbintime = state.seated;
    b.tbinpno = dinersText(state.diners, true, state.amount, state.amount, host.amountDigits());
    // A seated table takes the in-use colour whatever its own is. An empty one takes its own
    // colour when that is above 0, else the general empty colour: a stored 255 shows as 255, a
    // stored 0 as the host's empty colour.
    b.faceColour = seated ? host.colours().inUse : state.colour > 0 ? qint64(state.colour) : host.colours().empty;
    // The bar needs a seated table and an allowed time above 0; the allowed time belongs to the
    // area's record and so is shared by its tables.
    if (const double allowed = (*record)->number(u"usetime"); seated && allowed > 0)
        b.barWidth = timeBar(minutesSeated(state.seated, host.clock().now()), allowed, b.faceWidth, 0, 0).width;
    return true;
}

bool touchAreaTable(TableButton& b, AreaTableHost& host)
{
    // Leaves before the timer is touched, so a refused touch does not disturb the refresh.
    if (refusedWhilePaid(b, host))
        return false;
    bool result = true;
    if (b.prunmode >= 1) {
        (void)selectForSetup(b, host); // no setup inputs on this map
    } else {
        // Stopped first so that no refresh repaints the buttons during the step; each command
        // decides whether and when it starts again.
        host.setTimerEnabled(false);
        switch (host.commandMode()) {
        case int(CommandMode::Order):
            result = orderingTouch(b, host);
            break;
        case int(CommandMode::Clear):
            gatherForClearing(b, host);
            break;
        case int(CommandMode::Change):
            // The stored key alone tells the first touch from the second.
            result = host.pendingChange().pkno == 0 ? chooseSource(b, host) : moveToTarget(b, host);
            break;
        case int(CommandMode::Reserve):
        case int(CommandMode::Split):
        case int(CommandMode::Merge):
        case int(CommandMode::MergeCheckout):
            host.setTimerEnabled(true); // not this map's commands: the refresh only stops and starts
            break;
        default:
            break;
        }
    }
    // Reported after failures as well, since a step may have altered a button before it ended.
    host.buttonsChanged();
    return result;
}

} // namespace deruriro::touch::buttons::tables
