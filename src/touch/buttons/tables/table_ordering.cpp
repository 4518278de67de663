/*
 * Takes one ordering touch from the refusal of a reserved table through the serving user, the hold
 * and the checkout lock to the modal ordering screen and the repaint. orderingTouch reads the
 * record and makes the tests; order takes the hold, opens the screen and gives the hold back, in
 * that sequence. A failed user, hold or lock test skips only the ordering, while a failed server
 * read ends the touch at once with false. The second screen is started after the ordering screen
 * has closed, and its troubles are only told.
 */
#include "touch/buttons/tables/table_ordering.h"

#include "core/messages.h"
#include "core/sql_passthrough.h"
#include "framework/tile_rules.h"
#include "platform/db/query.h"
#include "touch/buttons/tables/table_touch.h"
#include "touch/posdata/pos_schema.h"
#include "touch/posdata/second_screen.h"

#include <QCoreApplication>

namespace deruriro::touch::buttons::tables {
namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP lines, or the translations are not
// found.
QString say(const char* text) { return QCoreApplication::translate("touch::tables", text); }

constexpr const char* kHeldElsewhere = QT_TRANSLATE_NOOP("touch::tables", "目前此桌%1已在點餐中");
constexpr const char* kLockReleased = QT_TRANSLATE_NOOP("touch::tables", "%1用餐結帳鎖定已解鎖,目前可再加點餐!");
constexpr const char* kLockSet = QT_TRANSLATE_NOOP("touch::tables", "%1用餐結帳鎖定,目前無法再加點餐!");
constexpr const char* kLocked = QT_TRANSLATE_NOOP("touch::tables", "%1目前此桌用餐結帳鎖定,無法加點餐!");
constexpr const char* kReservedRefused = QT_TRANSLATE_NOOP("touch::tables", "本桌保留中,無法執行點餐作業!");
constexpr const char* kNoServingUser = QT_TRANSLATE_NOOP("touch::tables", "請輸入正確的資訊");
constexpr const char* kSecondScreenNotStarted = QT_TRANSLATE_NOOP("touch::tables", "第二螢幕程式無法啟動(%1):%2");

void tell(TableMapHost& host, core::MessageKind kind, const QString& text) { core::msgbox(host.messages(), kind, text); }

void heldElsewhere(TableMapHost& host, const QString& holder)
{
    tell(host, core::MessageKind::Information, say(kHeldElsewhere).arg(holder.trimmed()));
}

// The record's hold and lock as step 5 reads them; a table without a record is free and unlocked.
struct HoldState {
    int opmark = 0;
    QString opuser;
    int paylock = 0;
};

// Whether the checkout lock lets the touch order; the lock exists on a server only.
bool lockLetsOrder(TableMapHost& host, const QString& area, const QString& table, const HoldState& state)
{
    if (!host.serverMode())
        return true;
    // Lock handling serves one touch: it switches the lock, then turns itself off. A paylock of 1
    // becomes 0 and the same touch may order; a paylock of 0 becomes 1 and the touch stops short
    // of ordering.
    if (host.lockHandling() == kLockHandling) {
        bool passes = true;
        if (state.paylock == 1) {
            host.writes().setPayLock(area, table, 1, 0);
            tell(host, core::MessageKind::Information, say(kLockReleased).arg(table));
        } else {
            host.writes().setPayLock(area, table, state.paylock, 1);
            tell(host, core::MessageKind::Information, say(kLockSet).arg(table));
            passes = false;
        }
        host.setAddLock(false);
        host.setLockHandling(QString());
        return passes;
    }
    if (state.paylock == 1) {
        tell(host, core::MessageKind::Information, say(kLocked).arg(table));
        host.setAddLock(false);
        return false;
    }
    return true;
}

// Step 8 once both tests passed; false after a failed read of the server.
bool order(TableMapHost& host, const QString& area, const QString& table, const QString& terminal, bool owns,
           const Verification& user)
{
    // An empty shift number leaves the host's current one in place.
    if (!user.shiftNumber.isEmpty())
        host.setShiftNumber(user.shiftNumber);
    if (owns) {
        // Three answers: empty for a failed update, false when no free record matched, true when
        // this terminal now holds the table.
        const std::optional<bool> took = host.writes().hold(area, table, terminal);
        if (!took)
            return true; // the failed update was told; the table is never ordered unheld
        if (!*took) {
            // Another terminal took it since it was read.
            auto record = tableRecord(host.road(), area, table);
            if (!record) {
                core::msgbox(host.messages(), framework::noConnectionMessage());
                return false;
            }
            // The record is read again because the first read showed the table free; if it has
            // vanished since, the name stays empty.
            heldElsewhere(host, *record ? (*record)->text(u"opuser") : QString());
            return true;
        }
    }
    // The call returns when the screen closes, so the hold covers the whole order and the release
    // below must stay after it.
    host.openOrdering({5, 1, table, host.clock().now().toString(u"HH:mm"), area, user.userNumber, host.addMode()});
    if (owns)
        host.writes().release(area, table, terminal);
    host.setAddMode(false);
    if (tableMapSettings(host.settings()).secondScreen)
        startSecondScreen(host);
    return true;
}

} // namespace

QString terminalId(bool byMachine, const QString& runId)
{
    // "TILL1 # front" gives "TILL1". The result is stored in opuser and compared with it later, so
    // its form must not change while a table is held.
    return byMachine ? core::computerName().section(u'#', 0, 0).trimmed() : runId;
}

bool orderingTouch(TableButton& b, TableMapHost& host)
{
    // Done before any test, so even a refused touch drops the source chosen for a change of table.
    host.setPendingChange({});
    if (b.pnowcond.trimmed() == kReserved) {
        tell(host, core::MessageKind::Stop, say(kReservedRefused));
        host.setTimerEnabled(true);
        return true;
    }
    const TableMapSettings s = tableMapSettings(host.settings());
    Verification user;
    if (s.verificationOpens) {
        user = host.verify(s.verificationScreen);
    } else {
        auto staff = staffNumberOf(host.road(), host.loginId());
        if (!staff) {
            core::msgbox(host.messages(), framework::noConnectionMessage());
            return false;
        }
        user.userNumber = *staff;
    }
    // Without a user the touch goes on, for the lock handling and the repaint still have to run;
    // the hold test below may clear this flag as well.
    bool userPasses = !user.userNumber.isEmpty();
    if (!userPasses)
        tell(host, core::MessageKind::Information, say(kNoServingUser));

    const QString terminal = terminalId(s.terminalByMachine, host.runId());
    const QString area = host.areaNumber().trimmed();
    const QString table = b.pnowtableno.trimmed();
    auto record = tableRecord(host.road(), area, table);
    // Only a failed read ends the touch here; a table without a record passes on with the defaults
    // of HoldState.
    if (!record) {
        core::msgbox(host.messages(), framework::noConnectionMessage());
        return false;
    }
    HoldState state;
    if (*record) {
        state.opmark = (*record)->whole(u"opmark");
        state.opuser = (*record)->text(u"opuser").trimmed();
        state.paylock = host.serverMode() ? (*record)->whole(u"paylock") : 0;
    }
    // Tells whether this touch has to take the hold and give it back: true for a table found free,
    // false when it is already held, under this terminal's id or another's.
    bool owns = false;
    if (state.opmark == 1) {
        if (state.opuser != terminal) {
            heldElsewhere(host, state.opuser);
            userPasses = false;
        }
    } else {
        owns = true;
    }
    // The lock handling acts even when the user test has failed.
    const bool lockPasses = lockLetsOrder(host, area, table, state);
    // Without a record there is nothing to hold: the update would change no row and order would
    // take that for another terminal's hold. So owns is passed as false and the screen opens
    // unheld.
    if (userPasses && lockPasses && !order(host, area, table, terminal, owns && record->has_value(), user))
        return false;
    if (!paintStatus(b, host))
        return false;
    host.setTimerEnabled(true);
    return true;
}

void startSecondScreen(TableMapHost& host)
{
    const QString program = host.secondScreenProgram();
    if (program.isEmpty())
        return;
    auto screen = posdata::SecondScreen::open(host.secondScreenFolder());
    if (!screen) {
        tell(host, core::MessageKind::Stop, screen.error().message);
        return;
    }
    db::Database& db = (*screen)->database();
    const QString container = QString::fromLatin1(posdata::kSecondScreenContainer);
    auto first = db::Select(db, container, u"scr2_data"_qs).fields({u"Autoexit"_qs}).first();
    if (!first) {
        tell(host, core::MessageKind::Stop, first.error().message);
        return;
    }
    if (!*first)
        return;
    const double autoexit = (**first)[0].toNumber();
    if (autoexit >= 0)
        return;
    // Cleared before the start, so the program never shows the last guest's lines.
    auto write = [&](int value, bool cleared) -> db::Status {
        auto tx = db.begin();
        if (!tx)
            return tx.error();
        db::Update u(db, container, u"scr2_data"_qs);
        u.set(u"Autoexit"_qs, db::Value::integer(value));
        if (cleared)
            u.set(u"scr_line1"_qs, db::Value::character({}))
                .set(u"scr_line2"_qs, db::Value::character({}))
                .set(u"scr_line3"_qs, db::Value::character({}))
                .set(u"ItemCount"_qs, db::Value::integer(0))
                .set(u"Tamount"_qs, db::Value::numeric(0))
                .set(u"Cashpay"_qs, db::Value::numeric(0))
                .set(u"Retcash"_qs, db::Value::numeric(0));
        if (auto r = u.run(*tx); !r)
            return r.error();
        return tx->commit();
    };
    // With Autoexit -1 the row is set to 1 and cleared, then the program starts; if the start
    // fails, -1 is written back but the lines stay cleared.
    if (db::Status s = write(1, true); !s) {
        tell(host, core::MessageKind::Stop, s.error().message);
        return;
    }
    const os::LaunchResult started = host.launcher().start({program, {}, host.secondScreenFolder()});
    if (started.status == os::LaunchStatus::Started)
        return;
    (void)write(int(autoexit), false); // the next touch tries again
    tell(host, core::MessageKind::Stop,
         say(kSecondScreenNotStarted).arg(program, started.detail));
}

} // namespace deruriro::touch::buttons::tables
