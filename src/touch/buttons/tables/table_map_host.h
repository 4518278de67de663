// What a table map's host screen hands its dining-table buttons, on the pattern of the other
// buttons' hosts: the host program's settings, decimals, clock and messages; the properties and
// members the buttons read and write, each named by the member it stands for; the table records on
// the host's road with their writes; and each host screen the ordering touch opens as one request
// and answer. The buttons themselves are data (TableButton) that the host shows.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "platform/os/launcher.h"
#include "touch/buttons/tables/split_layout.h"
#include "touch/buttons/tables/table_command_writes.h"
#include "touch/buttons/tables/table_face.h"
#include "touch/buttons/tables/table_records.h"
#include "touch/posdata/table_road.h"

#include <optional>

namespace deruriro::touch::buttons::tables {

// `class2` or `class3`: the caller's `cUserno` and `cSchno` as the screen left them.
enum class VerificationScreen { Class2, Class3 };
struct Verification {
    QString userNumber; // cUserno: empty when nobody was verified
    QString shiftNumber; // cSchno: may stay empty
};

// `output4` (5, 1, table, trade time, area, user, paddmode), modal.
struct OrderingRequest {
    int first = 5;
    int second = 1;
    QString table;     // trimmed
    QString tradeTime; // HH:MM, 24-hour
    QString area;      // trimmed
    QString userNumber;
    bool addMode = false;
};

// The source a change of table has chosen (`poldpkno`, `poldtradeno`, `poldtableno`); key 0: none.
struct PendingChange {
    qint64 pkno = 0;
    QString tradeNumber;
    QString tableNumber;
    // `poldareano`, the area the source was chosen in; the area-record map tells areas by the
    // table number's first character instead.
    QString area = {};
};

class TableMapHost {
public:
    virtual ~TableMapHost() = default;
    // The host program's own settings, never the attendance program's.
    virtual const core::Settings& settings() const = 0;
    virtual int amountDigits() const = 0; // cAmodec
    virtual core::MessageService& messages() = 0;
    virtual const core::Clock& clock() const = 0;
    virtual const TableColours& colours() const = 0;

    virtual bool serverMode() const = 0; // psqlquery
    // The table and user records on the mode's road, and their writes.
    virtual posdata::TableRoad& road() = 0;
    virtual TableWrites& writes() = 0;

    virtual int commandMode() const = 0;    // pcmdtype
    virtual QString areaNumber() const = 0; // pnowareano
    virtual bool resizingTables() const = 0; // ptablesize
    virtual bool movingTables() const = 0;   // ptablemove
    virtual qint64 setupSelection() const = 0; // pprepkno
    virtual void setSetupSelection(qint64 pkno) = 0;
    virtual QString gathered() const = 0;      // ppklist
    virtual void setGathered(const QString& list) = 0;
    virtual PendingChange pendingChange() const = 0;
    virtual void setPendingChange(const PendingChange& pending) = 0;
    virtual void setAddLock(bool on) = 0;           // paddlock
    virtual bool addMode() const = 0;               // paddmode
    virtual void setAddMode(bool on) = 0;
    virtual QString lockHandling() const = 0;       // stextbox1: "鎖定處理" while on
    virtual void setLockHandling(const QString& text) = 0;
    virtual void setTimerEnabled(bool on) = 0;      // timer1

    // tablectn's `Tablebtn<pkno>`; null when the map has none.
    virtual TableButton* button(qint64 pkno) = 0;
    // The buttons' widgets show their data again.
    virtual void buttonsChanged() = 0;
    // getkey2 .. getkey11's text1.
    virtual void setSetupInput(int number, const QString& text) = 0;
    // The record of that key in `vxtable_v`, the setup map's cursor.
    virtual std::optional<posdata::FieldValues> setupRecord(qint64 pkno) = 0;

    // The table commands.
    virtual void setCommandMode(int mode) = 0; // pcmdtype
    virtual TableCommandWrites& commandWrites() = 0;
    // The chosen main table of a merge (`paddtableno`, `paddtablepk`; empty: none).
    virtual QString mainTable() const = 0;
    virtual void setMainTable(const QString& table, qint64 pkno) = 0;
    // A new `Tablebtn<pkno>` in tablectn, or the one there; and its removal.
    virtual TableButton& addButton(qint64 pkno) = 0;
    virtual void removeButton(qint64 pkno) = 0;
    virtual SplitLayout splitLayout(const SplitLayoutRequest& request) = 0; // sptable, modal

    // The ordering touch.
    virtual QString loginId() const = 0;  // _xnowuser
    virtual QString runId() const = 0;    // _xsysrunid
    virtual void setShiftNumber(const QString& shift) = 0; // _xSchno
    virtual Verification verify(VerificationScreen screen) = 0;
    virtual void openOrdering(const OrderingRequest& request) = 0;
    // The folder of the second screen's tables, and its program by absolute path (empty: none).
    virtual QString secondScreenFolder() const = 0;
    virtual QString secondScreenProgram() const = 0;
    virtual os::Launcher& launcher() = 0;
};

} // namespace deruriro::touch::buttons::tables
