// What a host screen hands the buttons of the lighter table map, whose tables live in one record
// per area: the members of the table map's host that these buttons use (no verification, no hold,
// no second screen), the pending source of a change of table, and the area records' road and
// writes. The buttons are TableButton data without lights or binding; the host's widgets show them.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "touch/buttons/tables/area_records.h"
#include "touch/buttons/tables/table_face.h"
#include "touch/buttons/tables/table_map_host.h"
#include "touch/posdata/table_road.h"

namespace deruriro::touch::buttons::tables {

// The source a change of table has chosen (`poldpkno`, `poldtradeno`, `poldtableno`); key 0: none.
struct PendingChange {
    qint64 pkno = 0;
    QString tradeNumber;
    QString tableNumber;
};

class AreaTableHost {
public:
    virtual ~AreaTableHost() = default;
    virtual int amountDigits() const = 0; // cAmodec
    virtual core::MessageService& messages() = 0;
    virtual const core::Clock& clock() const = 0;
    virtual const TableColours& colours() const = 0;

    // The area records and open orders on the mode's road, and the change's writes.
    virtual posdata::TableRoad& road() = 0;
    virtual AreaWrites& writes() = 0;

    virtual int commandMode() const = 0; // pcmdtype
    virtual void setCommandMode(int mode) = 0;
    virtual QString areaNumber() const = 0;    // pnowareano
    virtual bool resizingTables() const = 0;   // ptablesize
    virtual bool movingTables() const = 0;     // ptablemove
    virtual qint64 setupSelection() const = 0; // pprepkno
    virtual void setSetupSelection(qint64 pkno) = 0;
    virtual QString gathered() const = 0; // ppklist
    virtual void setGathered(const QString& list) = 0;
    virtual PendingChange pendingChange() const = 0;
    virtual void setPendingChange(const PendingChange& pending) = 0;
    virtual bool addMode() const = 0; // paddmode
    virtual void setAddMode(bool on) = 0;
    virtual void setTimerEnabled(bool on) = 0; // timer1

    // tablectn's `Tablebtn<pkno>`; null when the map has none.
    virtual TableButton* button(qint64 pkno) = 0;
    virtual void buttonsChanged() = 0;

    virtual QString loginId() const = 0; // _xnowuser, the serving user
    virtual void openOrdering(const OrderingRequest& request) = 0; // output4, modal
};

} // namespace deruriro::touch::buttons::tables
