// Who else runs the program on these data: each run enters itself in a small file of the data
// folder (workstation, system user, login user, start time), keeps a heartbeat there while it runs
// and leaves at its end. Maintenance that needs every other workstation out asks `others()`. A run
// that died without leaving stops beating and goes stale after a few minutes, so it never keeps the
// others out for good; a heartbeat counts only within the stale time on both sides of now, so a
// workstation whose clock runs ahead cannot keep its dead run live either. The file is read and
// written under a lock file beside it.
#pragma once
#include "core/change_log.h"
#include "core/clock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimer>

namespace deruriro::core {

// The file's name in the data folder; copies of the data folder pass over it and its lock.
inline constexpr auto kRegistryFileName = "workstations.json";
inline constexpr auto kRegistryLockName = "workstations.json.lock";

struct RunEntry {
    QString run;         // this entry's own id
    QString workstation;
    QString systemUser;
    QString loginUser;
    QDateTime started;
    QDateTime heartbeat;
};

// What the start and end sequence call: the run enters after the login and leaves at the end.
class RunPresence {
public:
    virtual ~RunPresence() = default;
    // False, with the reason in words, when the file cannot be written; the run goes on.
    virtual bool enter(const QString& loginUser, QString* failure) = 0;
    virtual void leave() = 0;
};

class WorkstationRegistry final : public RunPresence {
public:
    static constexpr int kStaleMinutes = 5;
    static constexpr int kHeartbeatMs = 60 * 1000;

    WorkstationRegistry(QString dataFolder, const Clock& clock, Workstation self = Workstation::current());
    ~WorkstationRegistry() override;
    WorkstationRegistry(const WorkstationRegistry&) = delete;
    WorkstationRegistry& operator=(const WorkstationRegistry&) = delete;

    // Enters this run (replacing an entry it already has) and starts the heartbeat timer.
    bool enter(const QString& loginUser, QString* failure = nullptr) override;
    // Removes this run's entry; nothing when it never entered.
    void leave() override;
    // The heartbeat: this run's entry stamped with the clock's time; stale entries go.
    bool beat();
    // The live runs of other workstations, in the order they entered.
    QList<RunEntry> others() const;
    // Every entry the file holds, stale ones included.
    QList<RunEntry> entries() const;

    QString filePath() const;
    bool entered() const { return !run_.isEmpty(); }

private:
    bool update(const std::function<void(QList<RunEntry>&)>& change, QString* failure);
    bool live(const RunEntry& e) const;

    QString dataFolder_;
    const Clock& clock_;
    Workstation self_;
    QString run_;
    QTimer heartbeat_;
};

// The workstations of `others` in words for a message: one per line, with user and start time.
QString describeRuns(const QList<RunEntry>& runs);

} // namespace deruriro::core
