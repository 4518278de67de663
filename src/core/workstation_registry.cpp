/*
 * Keeps the list of running programs in one JSON file that is changed by a single path: update()
 * takes the lock file, reads the whole list, drops stale entries, applies the caller's change and
 * writes the whole list back. Entering, beating and leaving are such changes, tied together by
 * run_, the id that is empty before enter() and again after leave(). Reading the list takes no
 * lock, because a write replaces the file in one step.
 */
#include "core/workstation_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include <cstdlib>
#include <functional>

namespace deruriro::core {
namespace {

// Carries no time zone, so a stamp read back counts as local time. Writer and reader must share
// the format: a stamp that does not parse is invalid, and live() takes its run for dead.
constexpr auto kTimeFormat = "yyyy-MM-ddTHH:mm:ss";

QList<RunEntry> readEntries(const QString& file)
{
    QFile f(file);
    QList<RunEntry> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // A damaged file reads as empty: the registry only warns, it never keeps anyone out for good.
    const QJsonArray runs = QJsonDocument::fromJson(f.readAll()).array();
    for (const QJsonValue& v : runs) {
        const QJsonObject o = v.toObject();
        RunEntry e{o.value(u"run").toString(), o.value(u"workstation").toString(), o.value(u"systemUser").toString(),
                   o.value(u"loginUser").toString(),
                   QDateTime::fromString(o.value(u"started").toString(), QLatin1String(kTimeFormat)),
                   QDateTime::fromString(o.value(u"heartbeat").toString(), QLatin1String(kTimeFormat))};
        // The id is what a run finds its own entry by, so an entry without one could never be
        // refreshed.
        if (!e.run.isEmpty())
            out << e;
    }
    return out;
}

bool writeEntries(const QString& file, const QList<RunEntry>& entries, QString* failure)
{
    QJsonArray runs;
    for (const RunEntry& e : entries)
        runs.append(QJsonObject{{u"run"_qs, e.run},
                                {u"workstation"_qs, e.workstation},
                                {u"systemUser"_qs, e.systemUser},
                                {u"loginUser"_qs, e.loginUser},
                                {u"started"_qs, e.started.toString(QLatin1String(kTimeFormat))},
                                {u"heartbeat"_qs, e.heartbeat.toString(QLatin1String(kTimeFormat))}});
    // QSaveFile writes beside the target and replaces it only at commit(), so a failed write
    // leaves the old list whole.
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(runs).toJson()) >= 0 && f.commit())
        return true;
    if (failure)
        *failure = f.errorString();
    return false;
}

} // namespace

// The clock is kept by reference and must outlive the registry, since even the destructor's
// leave() asks it for the time.
WorkstationRegistry::WorkstationRegistry(QString dataFolder, const Clock& clock, Workstation self)
    : dataFolder_(std::move(dataFolder)), clock_(clock), self_(std::move(self))
{
    heartbeat_.setInterval(kHeartbeatMs);
    QObject::connect(&heartbeat_, &QTimer::timeout, [this] { beat(); });
}

WorkstationRegistry::~WorkstationRegistry() { leave(); }

QString WorkstationRegistry::filePath() const { return QDir(dataFolder_).filePath(QLatin1String(kRegistryFileName)); }

// Both ways: a heartbeat stamped by a clock set ahead must not keep a dead run live until that time.
bool WorkstationRegistry::live(const RunEntry& e) const
{
    // Five minutes are 300 seconds: a heartbeat 299 seconds away is live, one 300 away is stale.
    return e.heartbeat.isValid() && std::abs(e.heartbeat.secsTo(clock_.now())) < qint64(kStaleMinutes) * 60;
}

bool WorkstationRegistry::update(const std::function<void(QList<RunEntry>&)>& change, QString* failure)
{
    QLockFile lock(QDir(dataFolder_).filePath(QLatin1String(kRegistryLockName)));
    // A lock older than ten seconds counts as left behind and may be taken over, so a change must
    // stay short.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000)) {
        if (failure)
            *failure = u"%1 is locked"_qs.arg(filePath());
        return false;
    }
    QList<RunEntry> entries = readEntries(filePath());
    // This run's own entry stays even when stale, as after a long sleep; beat() only refreshes an
    // entry it finds.
    entries.removeIf([this](const RunEntry& e) { return !live(e) && e.run != run_; });
    change(entries);
    return writeEntries(filePath(), entries, failure);
}

bool WorkstationRegistry::enter(const QString& loginUser, QString* failure)
{
    if (run_.isEmpty())
        run_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDateTime now = clock_.now();
    const bool ok = update(
        [&](QList<RunEntry>& entries) {
            // A second enter() keeps the id, so the old entry goes first and the new one joins the
            // end with a fresh start time.
            entries.removeIf([this](const RunEntry& e) { return e.run == run_; });
            entries << RunEntry{run_, self_.computer, self_.user, loginUser, now, now};
        },
        failure);
    heartbeat_.start();
    return ok;
}

bool WorkstationRegistry::beat()
{
    if (run_.isEmpty())
        return false;
    const QDateTime now = clock_.now();
    return update(
        [&](QList<RunEntry>& entries) {
            for (RunEntry& e : entries)
                if (e.run == run_)
                    e.heartbeat = now;
        },
        nullptr);
}

void WorkstationRegistry::leave()
{
    // The timer stops first so that no beat follows, and run_ is cleared last because the removal
    // matches by it.
    heartbeat_.stop();
    if (run_.isEmpty())
        return;
    update([this](QList<RunEntry>& entries) { entries.removeIf([this](const RunEntry& e) { return e.run == run_; }); },
           nullptr);
    run_.clear();
}

QList<RunEntry> WorkstationRegistry::entries() const { return readEntries(filePath()); }

QList<RunEntry> WorkstationRegistry::others() const
{
    QList<RunEntry> out;
    // Runs on this same computer are not others; stale entries can stay in the file until the next
    // update, so they are sifted here too.
    for (const RunEntry& e : entries())
        if (e.run != run_ && live(e) && e.workstation.compare(self_.computer, Qt::CaseInsensitive) != 0)
            out << e;
    return out;
}

QString describeRuns(const QList<RunEntry>& runs)
{
    QStringList lines;
    // One arg() call fills all four places at once, so a "%1" inside a name stays plain text.
    for (const RunEntry& e : runs)
        lines << u"%1 (%2 %3) %4"_qs
                     .arg(e.workstation, e.systemUser, e.loginUser, e.started.toString(u"yyyy/MM/dd HH:mm"));
    return lines.join(u'\n');
}

} // namespace deruriro::core
