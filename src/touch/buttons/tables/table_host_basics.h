// What every table map's host hands its buttons, whichever records keep the tables: decimals,
// clock, messages and colours, the records' road, the properties the touches share (each named by
// the member it stands for), the buttons as data, and the ordering screen as one request.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "touch/buttons/tables/table_face.h"
#include "touch/posdata/table_road.h"

namespace deruriro::touch::buttons::tables {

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

class TableHostBasics {
public:
    virtual ~TableHostBasics() = default;
    virtual int amountDigits() const = 0; // cAmodec
    virtual core::MessageService& messages() = 0;
    virtual const core::Clock& clock() const = 0;
    virtual const TableColours& colours() const = 0;
    virtual posdata::TableRoad& road() = 0; // the mode's road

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
    // The buttons' widgets show their data again.
    virtual void buttonsChanged() = 0;

    virtual QString loginId() const = 0; // _xnowuser, the serving user
    virtual void openOrdering(const OrderingRequest& request) = 0; // output4, modal
};

} // namespace deruriro::touch::buttons::tables
