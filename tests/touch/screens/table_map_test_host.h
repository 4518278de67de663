// The table-map test host: one area's dining-table map as a plain screen, with the container
// `tablectn` (one `Tablebtn<pkno>` per table record of the area, at the record's place), the refresh
// timer `timer1` that repaints every button from its record, the setup inputs `getkey2` to
// `getkey11` and the lock-handling box `stextbox1`. Touches run the table buttons' rules; the
// verification and ordering screens answer from the kit.
#pragma once
#include "framework/screens/std_screen.h"
#include "touch/buttons/tables/table_map_host.h"
#include "touch/screens/dining_table_button.h"

#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace Ui {
// Declared only by name, so the generated form header stays out of this one; the destructor of the
// host is therefore defined in the .cpp, where the type is complete.
class TableMapTestHost;
}

namespace deruriro::touch::testing {

// What the host program hands its map besides the screen.
struct TableMapKit {
    // Only the settings are given here. road, writes, commandWrites, clock and launcher start out
    // null and are dereferenced by the host without a check: road is needed as soon as the host is
    // constructed, the others before their first use.
    explicit TableMapKit(core::Settings& posSettings) : settings(posSettings) {}
    core::Settings& settings;
    int amountDigits = 0;
    buttons::tables::TableColours colours{0x80FFFF, 0x80C0FF, 0xC0C0C0, 0xF0F0F0};
    bool serverMode = false;
    std::unique_ptr<posdata::TableRoad> road;
    std::unique_ptr<buttons::tables::TableWrites> writes;
    std::unique_ptr<buttons::tables::TableCommandWrites> commandWrites;
    // The split layout's answer to a request (none: abandoned).
    std::function<buttons::tables::SplitLayout(const buttons::tables::SplitLayoutRequest&)> splitLayout;
    // Borrowed, like launcher: the kit does not delete it, so the clock has to outlive its use by
    // the host.
    const core::Clock* clock = nullptr;
    // Shared with the host both ways: commandMode() reads it at each call and setCommandMode()
    // writes it, so a test can set it between touches.
    int commandMode = 0;
    // Copied into the buttons when the map is built; addButton does not copy it.
    int runMode = 0; // prunmode of every button
    // Limits the map to the vxtable records with this areano.
    QString area = u"A1"_qs;
    QString login = u"U01"_qs;
    QString runId = u"RUN-A"_qs;
    // Returned for whichever verification screen is asked for.
    buttons::tables::Verification verification;
    // One entry for each call of openOrdering, oldest first.
    std::vector<buttons::tables::OrderingRequest> orderings;
    // Called inside openOrdering, so a test can look at the database while the touch is still
    // under way; may be left empty.
    std::function<void()> whileOrdering;
    QString secondScreenFolder, secondScreenProgram;
    os::Launcher* launcher = nullptr;
};

// Passes the questions of the table rules on to the kit and keeps what the rules change in plain
// public members, so tests can set and read them. The kit is held by reference and must outlive
// the host; a change to one of its fields is seen the next time the host reads it.
class TableMapTestHost : public framework::StdScreen, public buttons::tables::TableMapHost {
    Q_OBJECT
    Q_PROPERTY(double pcmdtype READ commandValue)
    Q_PROPERTY(QString pnowareano READ areaNumber)
    Q_PROPERTY(QString ppklist MEMBER ppklist)
    Q_PROPERTY(bool psqlquery READ serverMode)
public:
    TableMapTestHost(framework::ScreenHost& host, TableMapKit& kit);
    ~TableMapTestHost() override;

    const core::Settings& settings() const override { return kit_.settings; }
    int amountDigits() const override { return kit_.amountDigits; }
    core::MessageService& messages() override { return services().messages; }
    const core::Clock& clock() const override { return *kit_.clock; }
    const buttons::tables::TableColours& colours() const override { return kit_.colours; }
    bool serverMode() const override { return kit_.serverMode; }
    posdata::TableRoad& road() override { return *kit_.road; }
    buttons::tables::TableWrites& writes() override { return *kit_.writes; }
    int commandMode() const override { return kit_.commandMode; }
    QString areaNumber() const override { return kit_.area; }
    bool resizingTables() const override { return ptablesize; }
    bool movingTables() const override { return ptablemove; }
    qint64 setupSelection() const override { return pprepkno; }
    void setSetupSelection(qint64 pkno) override { pprepkno = pkno; }
    QString gathered() const override { return ppklist; }
    void setGathered(const QString& list) override { ppklist = list; }
    buttons::tables::PendingChange pendingChange() const override { return pending; }
    void setPendingChange(const buttons::tables::PendingChange& p) override { pending = p; }
    void setAddLock(bool on) override { paddlock = on; }
    bool addMode() const override { return paddmode; }
    void setAddMode(bool on) override { paddmode = on; }
    QString lockHandling() const override;
    void setLockHandling(const QString& text) override;
    void setTimerEnabled(bool on) override;
    // Null for a pkno that has no button.
    buttons::tables::TableButton* button(qint64 pkno) override;
    void buttonsChanged() override;
    void setSetupInput(int number, const QString& text) override;
    std::optional<posdata::FieldValues> setupRecord(qint64 pkno) override;
    void setCommandMode(int mode) override { kit_.commandMode = mode; }
    buttons::tables::TableCommandWrites& commandWrites() override { return *kit_.commandWrites; }
    QString mainTable() const override { return paddtableno; }
    void setMainTable(const QString& table, qint64 pkno) override
    {
        paddtableno = table;
        paddtablepk = pkno;
    }
    buttons::tables::TableButton& addButton(qint64 pkno) override;
    void removeButton(qint64 pkno) override;
    buttons::tables::SplitLayout splitLayout(const buttons::tables::SplitLayoutRequest& request) override;
    QString loginId() const override { return kit_.login; }
    QString runId() const override { return kit_.runId; }
    void setShiftNumber(const QString& shift) override { shiftNumber = shift; }
    buttons::tables::Verification verify(buttons::tables::VerificationScreen) override { return kit_.verification; }
    void openOrdering(const buttons::tables::OrderingRequest& request) override;
    QString secondScreenFolder() const override { return kit_.secondScreenFolder; }
    QString secondScreenProgram() const override { return kit_.secondScreenProgram; }
    os::Launcher& launcher() override { return *kit_.launcher; }

    // Null when there is no such button, also right after removeButton.
    screens::DiningTableButton* tableWidget(qint64 pkno) const;
    QTimer* timer() const { return timer1_; }
    // The timer's repaint: every button from its record.
    void repaintAll();

    bool ptablesize = false, ptablemove = false;
    qint64 pprepkno = 0;
    QString ppklist;
    buttons::tables::PendingChange pending;
    QString paddtableno;
    qint64 paddtablepk = 0;
    bool paddlock = false, paddmode = false;
    QString shiftNumber;

private:
    // Widens the int mode to the double that the pcmdtype property is declared with.
    double commandValue() const { return kit_.commandMode; }
    void buildMap();
    screens::DiningTableButton* makeWidget(qint64 pkno);

    TableMapKit& kit_;
    std::unique_ptr<Ui::TableMapTestHost> ui_;
    // Owned by the host as its QObject parent.
    QTimer* timer1_;
    // Ordered by pkno, which is also the order of repainting. References to entries stay valid
    // while others are added, and end when removeButton erases their own.
    std::map<qint64, buttons::tables::TableButton> buttons_;
};

} // namespace deruriro::touch::testing
