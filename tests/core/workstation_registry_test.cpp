// The registry of runs in the data folder: what other workstations see of a run, its heartbeat,
// its leaving, and a run that died without leaving going stale.
#include "core/workstation_registry.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using deruriro::testing::TempFolder;

QStringList workstations(const QList<RunEntry>& runs)
{
    QStringList out;
    for (const RunEntry& e : runs)
        out << e.workstation;
    return out;
}

struct Registries {
    TempFolder data;
    FixedClock clock{QDateTime(QDate(2024, 3, 4), QTime(8, 0))};
    WorkstationRegistry here{data.path(), clock, {u"PC01"_qs, u"mary"_qs}};
    WorkstationRegistry there{data.path(), clock, {u"PC02"_qs, u"john"_qs}};
};

TEST(WorkstationRegistry, OthersSeeARunUntilItLeaves)
{
    Registries t;
    EXPECT_TRUE(t.here.others().isEmpty());
    ASSERT_TRUE(t.there.enter(u"ADMIN"_qs));
    ASSERT_TRUE(t.here.enter(u"CLERK"_qs));
    const QList<RunEntry> seen = t.here.others();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].workstation, u"PC02");
    EXPECT_EQ(seen[0].systemUser, u"john");
    EXPECT_EQ(seen[0].loginUser, u"ADMIN");
    EXPECT_EQ(seen[0].started, t.clock.now());
    EXPECT_EQ(workstations(t.there.others()), QStringList{u"PC01"_qs});

    t.there.leave();
    EXPECT_TRUE(t.here.others().isEmpty());
    EXPECT_EQ(t.here.entries().size(), 1); // its own entry stays
    t.here.leave();
    EXPECT_TRUE(t.here.entries().isEmpty());
}

TEST(WorkstationRegistry, SecondRunOnTheSameWorkstationIsNoOther)
{
    Registries t;
    WorkstationRegistry again{t.data.path(), t.clock, {u"pc01"_qs, u"mary"_qs}};
    ASSERT_TRUE(again.enter(u"ADMIN"_qs));
    EXPECT_TRUE(t.here.others().isEmpty());
    EXPECT_EQ(workstations(t.there.others()), QStringList{u"pc01"_qs});
}

TEST(WorkstationRegistry, RunWithoutHeartbeatGoesStale)
{
    Registries t;
    ASSERT_TRUE(t.there.enter(u"ADMIN"_qs));
    t.clock.advanceSeconds(WorkstationRegistry::kStaleMinutes * 60 - 1);
    EXPECT_EQ(t.here.others().size(), 1);
    ASSERT_TRUE(t.there.beat()); // the heartbeat keeps it live past the first few minutes
    t.clock.advanceSeconds(WorkstationRegistry::kStaleMinutes * 60 - 1);
    EXPECT_EQ(t.here.others().size(), 1);
    t.clock.advanceSeconds(1);
    EXPECT_TRUE(t.here.others().isEmpty());
    // The next write clears the dead run's entry.
    ASSERT_TRUE(t.here.enter(u"CLERK"_qs));
    EXPECT_EQ(workstations(t.here.entries()), QStringList{u"PC01"_qs});
}

// A clock set wrong on the other workstation, ahead or behind, keeps its run live only within the
// stale time; a heartbeat a year ahead must not keep maintenance out until then.
TEST(WorkstationRegistry, AHeartbeatCountsOnlyWithinTheStaleTimeOnBothSidesOfNow)
{
    const qint64 stale = qint64(WorkstationRegistry::kStaleMinutes) * 60;
    struct Case {
        qint64 offset; // of the other workstation's clock, in seconds
        bool live;
    } cases[] = {{0, true}, {-(stale - 1), true}, {-stale, false}, {stale - 1, true}, {stale, false},
                 {365LL * 24 * 3600, false}};
    for (const Case& c : cases) {
        Registries t;
        FixedClock skewed{t.clock.now().addSecs(c.offset)};
        WorkstationRegistry there{t.data.path(), skewed, {u"PC03"_qs, u"amy"_qs}};
        ASSERT_TRUE(there.enter(u"ADMIN"_qs));
        EXPECT_EQ(t.here.others().size(), c.live ? 1 : 0) << "offset " << c.offset;
    }
}

TEST(WorkstationRegistry, DamagedFileReadsAsNobodyAndIsWrittenAnew)
{
    Registries t;
    t.data.write(QLatin1String(kRegistryFileName), "{not json");
    EXPECT_TRUE(t.here.others().isEmpty());
    ASSERT_TRUE(t.there.enter(u"ADMIN"_qs));
    EXPECT_EQ(workstations(t.here.others()), QStringList{u"PC02"_qs});
}

TEST(WorkstationRegistry, FolderThatCannotBeWrittenIsToldNotHidden)
{
    TempFolder root;
    FixedClock clock{QDateTime(QDate(2024, 3, 4), QTime(8, 0))};
    WorkstationRegistry r{root.file(u"missing"_qs), clock, {u"PC01"_qs, u"mary"_qs}};
    QString failure;
    EXPECT_FALSE(r.enter(u"ADMIN"_qs, &failure));
    EXPECT_FALSE(failure.isEmpty());
}

} // namespace
} // namespace deruriro::core
