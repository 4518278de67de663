/*
 * Decides what a touch on a dining-table button does and repaints such a button from its record.
 * `touchTable` applies the paid-table guard, then branches on the button's run mode and, on a
 * service map, on the host's command mode. `paintStatus` reads one record, fills the button's
 * texts, colour and time bar, and for a merged main table hands its state and bar on to the bound
 * tables. The touches share the gathered key list, which the host keeps between them, and the
 * border marks on the buttons.
 */
#include "touch/buttons/tables/table_touch.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/tile_rules.h"
#include "platform/text/decimal.h"
#include "touch/buttons/tables/table_commands.h"
#include "touch/buttons/tables/table_ordering.h"
#include "touch/buttons/tables/table_touch_steps.h"

#include <QCoreApplication>

namespace deruriro::touch::buttons::tables {
namespace {

QString say(const char* text) { return QCoreApplication::translate("touch::tables", text); }

constexpr const char* kAlreadyGathered = QT_TRANSLATE_NOOP("touch::tables", "本桌已選入,不必重覆選取");

// Returns false so that a caller can tell the message and fail in a single return statement.
bool noConnection(TableMapHost& host)
{
    core::msgbox(host.messages(), framework::noConnectionMessage());
    return false;
}

QString wholeText(double v) { return text::formatFixed(v, 0); }

// Steps 2 and 3 of the paint on one button from its own record.
void paintTexts(TableButton& b, const posdata::FieldValues& record, const TableMapSettings& s, int digits)
{
    const QString status = record.text(u"nowcond").trimmed();
    const double amount = record.number(u"Tamount");
    // Both callers pick the face colour from `pnowcond` afterwards, so this must run before
    // `statusColour`.
    b.pnowcond = status;
    b.tbnowcond = status;
    b.tbintime = record.text(u"intime").trimmed();
    b.tbinpno = dinersText(record.number(u"inpeople"), s.amountShown, amount,
                           shownAmount(status, amount, s.servicePercent, digits), digits);
}

bool paintBound(const posdata::FieldValues& main, const TimeBar& bar, TableMapHost& host, const TableMapSettings& s)
{
    const QString area = host.areaNumber().trimmed();
    const QString table = main.text(u"tableno").trimmed();
    const BoundState state{main.text(u"nowcond"), main.number(u"Tamount"), main.whole(u"prncond"),
                           main.text(u"intime"), main.number(u"inpeople")};
    host.writes().copyToBound(area, table, state); // a failure is told and the paint goes on
    // Read after the copy, so that the records can already carry the main table's state. If the
    // copy failed, the buttons are painted with whatever the rows still hold.
    auto bound = boundTables(host.road(), area, table);
    if (!bound)
        return noConnection(host);
    for (const posdata::FieldValues& record : *bound) {
        // A bound table may have no button on this map; its row has been updated all the same and
        // only the painting is skipped.
        TableButton* other = host.button(qint64(record.number(u"pkno")));
        if (!other)
            continue;
        paintTexts(*other, record, s, host.amountDigits());
        if (record.whole(u"prncond") == 1)
            other->prnlight = true;
        other->faceColour = statusColour(other->pnowcond, qint64(record.number(u"tbcolor")), host.colours());
        // The bar is the main table's own, handed down; the bound record's seating time and
        // allowed minutes are not consulted.
        other->barWidth = bar.width;
        other->notelight = bar.warning;
        other->notelight2 = bar.alarm;
    }
    return true;
}

void setupTouch(TableButton& b, TableMapHost& host)
{
    // While tables are resized or moved the selection stays put, so the setup inputs must stay
    // with it.
    if (!selectForSetup(b, host))
        return;
    // Without a record the selection has already moved, but the inputs keep their former contents.
    if (std::optional<posdata::FieldValues> r = host.setupRecord(b.ppkno)) {
        // Each number is the host's setup input that receives the field beside it, so a changed
        // number sends the value to another input.
        const std::pair<int, const char16_t*> inputs[] = {
            {2, u"tbtype"},  {3, u"tbwidth"},   {4, u"tbHeight"}, {5, u"tbcolor"}, {6, u"tbfont"},
            {7, u"tableno"}, {8, u"tablename"}, {9, u"pkno"},     {10, u"tbleft"}, {11, u"tbtop"}};
        for (const auto& [number, field] : inputs) {
            const db::Value& v = r->value(field);
            // Numbers lose their decimals on the way to the input, so 120.00 is shown as 120;
            // other types pass as their own text.
            const bool numeric = v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer;
            host.setSetupInput(number, numeric ? wholeText(v.toNumber()) : v.toText());
        }
    }
}

bool gatherForClearing(TableButton& b, TableMapHost& host)
{
    // A table that is already gathered is no failure: the user has been told and the touch still
    // answers true.
    if (!gatherOne(b, host, say(kAlreadyGathered)))
        return true;
    // Fetched only now because `gatherOne` has just added the touched table's key. The loop below
    // therefore finds that key in the list and does not add it again.
    QString list = host.gathered();
    if (b.ptablebind != 1)
        return true;
    auto group = mergeGroup(host.road(), host.areaNumber().trimmed(), b.pnowtableno.trimmed());
    if (!group)
        return noConnection(host);
    for (const posdata::FieldValues& record : *group) {
        const qint64 key = qint64(record.number(u"pkno"));
        if (listHolds(list, key))
            continue;
        // The key joins the list even when the map has no button for it, so a merge is gathered
        // whole; only the border needs a button.
        list += u","_qs + keyText(key);
        if (TableButton* other = host.button(key))
            other->border = Selection::Command;
    }
    // Stored once, after the loop. When the group read fails above, the list holds the touched
    // table but none of the others that the read would have brought.
    host.setGathered(list);
    return true;
}

void gatherForReserving(TableButton& b, TableMapHost& host)
{
    b.border = Selection::Command;
    host.setGathered(host.gathered() + u","_qs + keyText(b.ppkno));
}

} // namespace

TableMapSettings tableMapSettings(const core::Settings& s)
{
    using core::Mark;
    TableMapSettings t;
    t.servicePercent = s.number(Mark::TouchServiceCharge);
    t.amountShown = s.character(Mark::TouchTableAmountShown) == u'1';
    t.warningPercent = s.number(Mark::TouchTableTimeWarning);
    t.alarmPercent = s.number(Mark::TouchTableTimeAlarm);
    // The character that switches a setting on differs by mark: '0' here and for the compact face,
    // '1' for the amount, '2' for the second screen. Any other character leaves the flag false.
    t.verificationOpens = s.character(Mark::TouchVerificationOpen) == u'0';
    t.verificationScreen =
        s.character(Mark::TouchVerificationScreen) == u'0' ? VerificationScreen::Class2 : VerificationScreen::Class3;
    t.secondScreen = s.character(Mark::TouchPoleDisplay) == u'2';
    t.terminalByMachine = s.isOn(Mark::TouchTerminalByMachine);
    t.compactFace = s.character(Mark::TouchTableFace) == u'0';
    return t;
}

bool paintStatus(TableButton& b, TableMapHost& host)
{
    auto record = tableRecord(host.road(), host.areaNumber().trimmed(), b.pnowtableno.trimmed());
    // Two outcomes are kept apart: a failed read is told and answers false, while a successful
    // read that found no row leaves the button as it was and answers true.
    if (!record)
        return noConnection(host);
    if (!*record)
        return true;
    const posdata::FieldValues& r = **record;
    const TableMapSettings s = tableMapSettings(host.settings());
    paintTexts(b, r, s, host.amountDigits());
    const bool printed = r.whole(u"prncond") == 1;
    if (printed)
        b.prnlight = true;
    b.faceColour = statusColour(b.pnowcond, qint64(r.number(u"tbcolor")), host.colours());
    // Without a seating time the paint ends here: the time bar keeps its last state and bound
    // tables are not touched, even for a merged main table.
    if (r.text(u"intime").trimmed().isEmpty())
        return true;
    TimeBar bar; // a table without allowed minutes keeps its bar and gives its bound tables none
    if (const double allowed = r.number(u"usetime"); allowed > 0) {
        bar = timeBar(minutesSeated(r.text(u"intime").trimmed(), host.clock().now()), allowed, b.faceWidth,
                      s.warningPercent, s.alarmPercent);
        b.barWidth = bar.width;
        b.notelight = bar.warning;
        b.notelight2 = bar.alarm;
    }
    // From here the light follows the record both ways. The earlier assignment could only switch
    // it on, so a table without a seating time keeps a light that was already lit.
    b.prnlight = printed;
    if (r.whole(u"tablebind") == 1)
        return paintBound(r, bar, host, s);
    return true;
}

bool touchTable(TableButton& b, TableMapHost& host)
{
    // Comes before everything else, so a refused touch neither stops the timer nor reports changed
    // buttons.
    if (refusedWhilePaid(b, host))
        return false;
    // Setup, reserving and unknown command modes leave this true; the other commands replace it
    // with their own answer.
    bool result = true;
    if (b.prunmode >= 1) {
        setupTouch(b, host);
    } else {
        host.setTimerEnabled(false);
        switch (host.commandMode()) {
        case int(CommandMode::Order):
            result = orderingTouch(b, host);
            break;
        case int(CommandMode::Clear):
            result = gatherForClearing(b, host);
            break;
        case int(CommandMode::Reserve):
            gatherForReserving(b, host);
            break;
        case int(CommandMode::Change):
            result = changeTouch(b, host);
            break;
        case int(CommandMode::Split):
            result = splitTouch(b, host);
            break;
        case int(CommandMode::Merge):
        case int(CommandMode::MergeCheckout):
            result = mergeTouch(b, host);
            break;
        // An unknown mode does nothing itself, yet the timer has been stopped by then and the
        // buttons are still reported as changed.
        default:
            break;
        }
    }
    // Runs after a failed command as well, because borders may have changed before the failure, as
    // when the group read fails in `gatherForClearing`.
    host.buttonsChanged();
    return result;
}

} // namespace deruriro::touch::buttons::tables
