// What the table-map test hosts share: the host basics both maps' hosts give (decimals, clock,
// colours, the touch properties as plain members, the buttons as data by key) over a host
// interface `Host`, and the placing of a button of the map on a face 100 wide.
#pragma once
#include "core/clock.h"
#include "touch/buttons/tables/table_host_basics.h"

#include <map>

namespace deruriro::touch::testing {

template <class Host>
class FakeTableBasics : public Host {
public:
    using TableButton = buttons::tables::TableButton;
    using TableColours = buttons::tables::TableColours;
    using PendingChange = buttons::tables::PendingChange;

    int amountDigits() const override { return digits; }
    const core::Clock& clock() const override { return clockValue; }
    const TableColours& colours() const override { return colourValues; }
    int commandMode() const override { return pcmdtype; }
    void setCommandMode(int mode) override { pcmdtype = mode; }
    QString areaNumber() const override { return pnowareano; }
    bool resizingTables() const override { return ptablesize; }
    bool movingTables() const override { return ptablemove; }
    qint64 setupSelection() const override { return pprepkno; }
    void setSetupSelection(qint64 pkno) override { pprepkno = pkno; }
    QString gathered() const override { return ppklist; }
    void setGathered(const QString& list) override { ppklist = list; }
    PendingChange pendingChange() const override { return pending; }
    void setPendingChange(const PendingChange& p) override { pending = p; }
    bool addMode() const override { return paddmode; }
    void setAddMode(bool on) override { paddmode = on; }
    void setTimerEnabled(bool on) override { timer = on ? 1 : 0; }
    TableButton* button(qint64 pkno) override
    {
        auto it = buttons.find(pkno);
        return it == buttons.end() ? nullptr : &it->second;
    }
    void buttonsChanged() override { ++repaints; }

    // A button of the map for a record, on a face 100 wide.
    TableButton& place(qint64 pkno, const QString& tableno, const QString& status = {})
    {
        TableButton& b = buttons[pkno];
        b.ppkno = pkno;
        b.pnowtableno = tableno;
        b.pnowcond = status;
        b.tbnowcond = status;
        b.faceWidth = 100;
        return b;
    }

    core::FixedClock clockValue{QDateTime(QDate(2026, 3, 2), QTime(12, 30))};
    TableColours colourValues{0x0000FF, 0x00FF00, 0x808080, 0xFFFFFF};
    int digits = 0;
    int pcmdtype = 0;
    QString pnowareano;
    bool ptablesize = false, ptablemove = false;
    qint64 pprepkno = 0;
    QString ppklist;
    PendingChange pending;
    bool paddmode = true;
    int timer = -1; // -1: never touched
    int repaints = 0;
    std::map<qint64, TableButton> buttons;
};

} // namespace deruriro::touch::testing
