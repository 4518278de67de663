// What a table map's host screen hands its dining-table buttons, on the pattern of the other
// buttons' hosts: the host program's settings, decimals, clock and messages; the properties and
// members the buttons read and write, each named by the member it stands for; the table records on
// the host's road with their writes; and each host screen the ordering touch opens as one request
// and answer. The buttons themselves are data (TableButton) that the host shows.
#pragma once
#include "core/settings.h"
#include "platform/os/launcher.h"
#include "touch/buttons/tables/split_layout.h"
#include "touch/buttons/tables/table_command_writes.h"
#include "touch/buttons/tables/table_face.h"
#include "touch/buttons/tables/table_host_basics.h"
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

class TableMapHost : public TableHostBasics {
public:
    // The host program's own settings, never the attendance program's.
    virtual const core::Settings& settings() const = 0;

    virtual bool serverMode() const = 0; // psqlquery
    // The writes of the table and user records (the road is the basics').
    virtual TableWrites& writes() = 0;

    virtual void setAddLock(bool on) = 0;           // paddlock
    virtual QString lockHandling() const = 0;       // stextbox1: "鎖定處理" while on
    virtual void setLockHandling(const QString& text) = 0;

    // getkey2 .. getkey11's text1.
    virtual void setSetupInput(int number, const QString& text) = 0;
    // The record of that key in `vxtable_v`, the setup map's cursor.
    virtual std::optional<posdata::FieldValues> setupRecord(qint64 pkno) = 0;

    // The table commands.
    virtual TableCommandWrites& commandWrites() = 0;
    // The chosen main table of a merge (`paddtableno`, `paddtablepk`; empty: none).
    virtual QString mainTable() const = 0;
    virtual void setMainTable(const QString& table, qint64 pkno) = 0;
    // A new `Tablebtn<pkno>` in tablectn, or the one there; and its removal.
    virtual TableButton& addButton(qint64 pkno) = 0;
    virtual void removeButton(qint64 pkno) = 0;
    virtual SplitLayout splitLayout(const SplitLayoutRequest& request) = 0; // sptable, modal

    // The ordering touch.
    virtual QString runId() const = 0;    // _xsysrunid
    virtual void setShiftNumber(const QString& shift) = 0; // _xSchno
    virtual Verification verify(VerificationScreen screen) = 0;
    // The folder of the second screen's tables, and its program by absolute path (empty: none).
    virtual QString secondScreenFolder() const = 0;
    virtual QString secondScreenProgram() const = 0;
    virtual os::Launcher& launcher() = 0;
};

} // namespace deruriro::touch::buttons::tables
