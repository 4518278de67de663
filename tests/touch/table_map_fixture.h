// A headless table map over the point-of-sale tables of one road: the host's properties as plain
// members, its buttons as data keyed by `pkno`, the verification and ordering screens answering
// from scripts, and a launcher that records what it was asked to start. A second terminal on the
// same tables is another host over its own connection (`Terminal`).
#pragma once
#include "fake_table_basics.h"
#include "pos_fixture.h"
#include "core/clock.h"
#include "touch/buttons/tables/table_map_host.h"
#include "touch/buttons/tables/table_touch.h"

#include <QTemporaryDir>

#include <functional>
#include <map>

namespace deruriro::touch::testing {

using namespace touch::buttons::tables;

// Start requests land in `started` in call order, so a test can count attempts and read the
// program asked for; nothing is really launched. With `refuse` set, start() answers NotStarted
// with an error text, which the touch puts into its message.
class RecordingLauncher final : public os::Launcher {
public:
    // Answers NotStarted whatever is asked and records nothing, so a call through here leaves no
    // trace in `started`.
    os::LaunchResult runAndWait(const os::LaunchRequest&) override { return {os::LaunchStatus::NotStarted, -1, {}}; }
    os::LaunchResult start(const os::LaunchRequest& request) override
    {
        // Recorded before `refuse` is looked at, so a refused start counts too: one refusal
        // followed by one success leaves two entries.
        started.push_back(request);
        if (refuse)
            return {os::LaunchStatus::NotStarted, -1, u"沒有這個檔案"_qs};
        return {os::LaunchStatus::Started, 0, {}};
    }
    std::vector<os::LaunchRequest> started;
    bool refuse = false;
};

// The order has to match TableRow::values() place for place, 15 names to 15 values. A field added
// here needs its value at the same place there, otherwise the values after it land in the wrong
// columns.
inline const QStringList kTableFields{u"areano"_qs,  u"pkno"_qs,    u"tableno"_qs, u"nowcond"_qs,  u"intime"_qs,
                                      u"inpeople"_qs, u"Tamount"_qs, u"prncond"_qs, u"usetime"_qs,  u"opmark"_qs,
                                      u"opuser"_qs,  u"paylock"_qs, u"tablebind"_qs, u"btableno"_qs, u"tbcolor"_qs};

// One record of area "A1" as kTableFields lists them.
struct TableRow {
    // Tests fill the members by position, so their order matters, and it differs from
    // kTableFields: `prncond` comes after `btableno` here but after `Tamount` there. For instance
    // {5, "M", {}, {}, 0, 0, 0, 0, {}, 0, 1} sets pkno 5, tableno "M" and tablebind 1, and leaves
    // the rest at zero or blank.
    double pkno;
    QString tableno = {};
    QString nowcond = {};
    QString intime = {};
    double inpeople = 0;
    double amount = 0;
    double usetime = 0;
    double opmark = 0;
    QString opuser = {};
    double paylock = 0;
    double tablebind = 0;
    QString btableno = {};
    double prncond = 0;
    double tbcolor = 0;

    // Puts the members into column order and adds the area, fixed at "A1" to match the
    // `pnowareano` a FakeTableMap starts with.
    std::vector<db::Value> values() const
    {
        return {C(u"A1"_qs), N(pkno),    C(tableno), C(nowcond),   C(intime),   N(inpeople), N(amount),  N(prncond),
                N(usetime),  N(opmark),  C(opuser),  N(paylock),   N(tablebind), C(btableno), N(tbcolor)};
    }
};

// A road whose every read fails, as a server that stopped answering.
class DeadRoad final : public posdata::TableRoad {
public:
    // Answers an error, as opposed to a good result holding no row, so callers can be tested on a
    // failed read separately from a missing record.
    db::Result<std::optional<posdata::FieldValues>> first(const QString&, const std::vector<posdata::KeyTerm>&,
                                                          const posdata::RowOrder&) override
    {
        return db::Error{};
    }
    db::Result<std::vector<posdata::FieldValues>> all(const QString&, const std::vector<posdata::KeyTerm>&,
                                                      const posdata::RowOrder&) override
    {
        return db::Error{};
    }
    db::Result<std::vector<posdata::FieldValues>> firstRows(const QString&, const std::vector<posdata::KeyTerm>&,
                                                            const posdata::RowOrder&, int) override
    {
        return db::Error{};
    }
    db::Result<int> count(const QString&, const std::vector<posdata::KeyTerm>&, const QString&) override
    {
        return db::Error{};
    }
    bool breaksApart() const override { return true; }
};

// Reads and writes go to the tables of the road under test, while screens, launcher and setup
// inputs are recorded in public members. Tests set the answers before a touch and inspect the
// records after it.
class FakeTableMap final : public FakeTableBasics<TableMapHost> {
public:
    // The road's own tables through `db` and, on the server road, `sql`.
    FakeTableMap(PosData& pos, db::Database& db, core::SqlPassThrough* sql, core::Settings& settings,
                 core::MessageService& messages)
        : pos_(pos), settings_(settings), messages_(messages)
    {
        pnowareano = u"A1"_qs;
        // The key starts at -1, so the 0 expected after a reserved table's touch has to have been
        // written by a touch.
        pending = {-1, {}, {}, {}};
        // Only the server branch dereferences `sql`, so it may be null on the local road, where
        // all three objects are built from `db`. Settings and messages are held by reference and
        // must outlive the host.
        if (pos.road() == Road::Local) {
            road_ = posdata::localRoad(db, QString::fromLatin1(posdata::kPosContainer));
            writes_ = localTableWrites(db, QString::fromLatin1(posdata::kPosContainer), messages);
            commandWrites_ = localCommandWrites(db, QString::fromLatin1(posdata::kPosContainer), messages);
        } else {
            road_ = posdata::serverRoad(*sql);
            writes_ = serverTableWrites(*sql);
            commandWrites_ = serverCommandWrites(*sql);
        }
    }
    explicit FakeTableMap(PosData& pos) : FakeTableMap(pos, pos.database(), pos.sql.get(), pos.settings, pos.messages) {}

    const core::Settings& settings() const override { return settings_; }
    core::MessageService& messages() override { return messages_; }
    bool serverMode() const override { return pos_.road() == Road::Server; }
    posdata::TableRoad& road() override { return *road_; }
    // A test swaps in failing writes by filling `failingWrites`; reads still go through `road_`,
    // so only the writing half fails.
    TableWrites& writes() override { return failingWrites ? *failingWrites : *writes_; }
    void setAddLock(bool on) override { paddlock = on; }
    QString lockHandling() const override { return stextbox1; }
    void setLockHandling(const QString& text) override { stextbox1 = text; }
    void setSetupInput(int number, const QString& text) override { setupInputs[number] = text; }
    std::optional<posdata::FieldValues> setupRecord(qint64 pkno) override
    {
        // Looks up by key alone, without the area. A failed read and a missing record both come
        // out as nullopt, so a caller can't tell them apart here.
        auto r = road_->first(u"vxtable"_qs, {{u"pkno"_qs, N(double(pkno))}});
        return r ? *r : std::nullopt;
    }
    TableCommandWrites& commandWrites() override { return *commandWrites_; }
    QString mainTable() const override { return paddtableno; }
    void setMainTable(const QString& table, qint64 pkno) override
    {
        paddtableno = table;
        paddtablepk = pkno;
    }
    TableButton& addButton(qint64 pkno) override
    {
        added.push_back(pkno);
        TableButton& b = buttons[pkno];
        b.ppkno = pkno;
        return b;
    }
    void removeButton(qint64 pkno) override
    {
        removed.push_back(pkno);
        buttons.erase(pkno);
    }
    SplitLayout splitLayout(const SplitLayoutRequest& request) override
    {
        layoutRequests.push_back(request);
        SplitLayout answer;
        // An unset `layoutRows` stands for an abandoned layout: mark '0' and no rows. A set but
        // empty one also answers no rows, but with the mark left at its default.
        if (!layoutRows) {
            answer.workMark = u'0';
            return answer;
        }
        for (const auto& [tableno, place] : *layoutRows) {
            std::vector<db::Value> values;
            for (const db::FieldDef& f : request.structure->fields)
                values.push_back(db::Value::empty(f.type));
            // Matches field names without regard to case, and passes over a value whose field the
            // requested structure doesn't have. Fields not named below keep the empty value of
            // their type.
            auto put = [&](const char16_t* field, const db::Value& v) {
                for (size_t i = 0; i < request.structure->fields.size(); ++i)
                    if (request.structure->fields[i].name.compare(QStringView(field), Qt::CaseInsensitive) == 0)
                        values[i] = v;
            };
            put(u"tableno", C(tableno));
            put(u"tbleft", N(place.left));
            put(u"tbtop", N(place.top));
            put(u"tbwidth", N(place.width));
            put(u"tbHeight", N(place.height));
            put(u"tbpamt", N(2));
            put(u"usetime", N(60));
            answer.rows.emplace_back(*request.structure, std::move(values));
        }
        return answer;
    }
    QString loginId() const override { return login; }
    QString runId() const override { return run; }
    void setShiftNumber(const QString& shift) override
    {
        shiftNumber = shift;
        if (afterRead)
            afterRead();
    }
    Verification verify(VerificationScreen screen) override
    {
        verified.push_back(screen);
        return verification;
    }
    void openOrdering(const OrderingRequest& request) override
    {
        // Recorded before `whileOrdering` runs, so the request is already there while the callback
        // holds the touch inside this call.
        orderings.push_back(request);
        if (whileOrdering)
            whileOrdering();
    }
    QString secondScreenFolder() const override { return screenFolder.path(); }
    QString secondScreenProgram() const override { return program; }
    os::Launcher& launcher() override { return launcherValue; }

    PosData& pos_;
    core::Settings& settings_;
    core::MessageService& messages_;
    // Public so that a test can replace it, as with DeadRoad; the writes built in the constructor
    // stay on the real tables.
    std::unique_ptr<posdata::TableRoad> road_;
    std::unique_ptr<TableWrites> writes_;
    std::unique_ptr<TableWrites> failingWrites;
    std::unique_ptr<TableCommandWrites> commandWrites_;

    QString paddtableno;
    qint64 paddtablepk = 0;
    std::vector<qint64> added, removed;
    // What the split layout answers: its rows (table number and place), or nothing when abandoned.
    std::optional<std::vector<std::pair<QString, TablePlace>>> layoutRows;
    std::vector<SplitLayoutRequest> layoutRequests;
    bool paddlock = true;
    QString stextbox1;
    std::map<int, QString> setupInputs;
    QString login = u"U01"_qs;
    QString run = u"RUN-A"_qs;
    QString shiftNumber;
    std::function<void()> afterRead;     // at `_xSchno`'s write, between the record's read and the hold
    std::function<void()> whileOrdering; // while `output4` is open
    Verification verification;
    std::vector<VerificationScreen> verified;
    std::vector<OrderingRequest> orderings;
    QTemporaryDir screenFolder;
    QString program;
    RecordingLauncher launcherValue;
};

} // namespace deruriro::touch::testing
