// The area-record map's test host: one area's tables as a plain screen, with the container
// `tablectn` (one `Tablebtn<pkno>` per table the kit places, each a column number of the area's
// record) and the refresh timer `timer1` that repaints every button from the record. Touches run
// the area-record rules; the ordering screen answers from the kit.
#pragma once
#include "framework/screens/std_screen.h"
#include "touch/buttons/tables/area_table_host.h"
#include "touch/screens/area_table_button.h"

#include <QRect>
#include <QTimer>

#include <map>
#include <memory>

namespace Ui {
class AreaTableMapTestHost;
}

namespace deruriro::touch::testing {

// A table of the map: its key (the record's column number), its number and its place.
struct AreaMapTable {
    qint64 pkno;
    QString tableno;
    QRect place;
};

struct AreaMapKit {
    int amountDigits = 0;
    buttons::tables::TableColours colours{0x80FFFF, 0x80C0FF, 0xC0C0C0, 0xF0F0F0};
    std::unique_ptr<posdata::TableRoad> road;
    std::unique_ptr<buttons::tables::AreaWrites> writes;
    const core::Clock* clock = nullptr;
    int commandMode = 0;
    QString area = u"A"_qs;
    QString login = u"U01"_qs;
    std::vector<AreaMapTable> tables;
    std::vector<buttons::tables::OrderingRequest> orderings;
};

class AreaTableMapTestHost : public framework::StdScreen, public buttons::tables::AreaTableHost {
    Q_OBJECT
public:
    AreaTableMapTestHost(framework::ScreenHost& host, AreaMapKit& kit);
    ~AreaTableMapTestHost() override;

    int amountDigits() const override { return kit_.amountDigits; }
    core::MessageService& messages() override { return services().messages; }
    const core::Clock& clock() const override { return *kit_.clock; }
    const buttons::tables::TableColours& colours() const override { return kit_.colours; }
    posdata::TableRoad& road() override { return *kit_.road; }
    buttons::tables::AreaWrites& writes() override { return *kit_.writes; }
    int commandMode() const override { return kit_.commandMode; }
    void setCommandMode(int mode) override { kit_.commandMode = mode; }
    QString areaNumber() const override { return kit_.area; }
    bool resizingTables() const override { return false; }
    bool movingTables() const override { return false; }
    qint64 setupSelection() const override { return pprepkno; }
    void setSetupSelection(qint64 pkno) override { pprepkno = pkno; }
    QString gathered() const override { return ppklist; }
    void setGathered(const QString& list) override { ppklist = list; }
    buttons::tables::PendingChange pendingChange() const override { return pending; }
    void setPendingChange(const buttons::tables::PendingChange& p) override { pending = p; }
    bool addMode() const override { return paddmode; }
    void setAddMode(bool on) override { paddmode = on; }
    void setTimerEnabled(bool on) override;
    buttons::tables::TableButton* button(qint64 pkno) override;
    void buttonsChanged() override;
    QString loginId() const override { return kit_.login; }
    void openOrdering(const buttons::tables::OrderingRequest& request) override { kit_.orderings.push_back(request); }

    screens::AreaTableButton* tableWidget(qint64 pkno) const;
    QTimer* timer() const { return timer1_; }
    void repaintAll();

    qint64 pprepkno = 0;
    QString ppklist;
    buttons::tables::PendingChange pending;
    bool paddmode = false;

private:
    AreaMapKit& kit_;
    std::unique_ptr<Ui::AreaTableMapTestHost> ui_;
    QTimer* timer1_;
    std::map<qint64, buttons::tables::TableButton> buttons_;
};

} // namespace deruriro::touch::testing
