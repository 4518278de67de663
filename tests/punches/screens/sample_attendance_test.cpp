#include "import_fixture.h"

#include <QFileInfo>

namespace deruriro::punches {
namespace {

using testing::nov;

// The fixture's sample company: three employees with cards.
using SampleAttendanceTest = testing::ImportFixture;

TEST_F(SampleAttendanceTest, EveryEmployeeWithACardGetsAScheduledMonth)
{
    // Numbers read back in SQLite's own text.
    EXPECT_EQ(rows(u"SELECT worktype, sttime, endtime, lasttime, dayout FROM RZ.WITEM ORDER BY worktype"_qs),
              (QStringList{u"A|0800|1700|2359|0.0"_qs, u"N|2200|0600|1000|1.0"_qs}));
    // The weekends of November 2026 are each shift's rest days; the month key is in the Taiwan year.
    EXPECT_EQ(rows(u"SELECT rstno, hmonth, monthday, hwkday FROM VK.RSTDAY ORDER BY rstno"_qs),
              (QStringList{u"011511A|011511|30.0|21.0"_qs, u"011511N|011511|30.0|21.0"_qs}));
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.RSTITEM"_qs), QStringList{u"18"_qs});
    EXPECT_EQ(rows(u"SELECT tradeno FROM VK.SETTIME"_qs), QStringList{u"S00001"_qs});
    EXPECT_EQ(rows(u"SELECT salesno, worktype, count(*), sum(restmark) FROM VK.STITEM GROUP BY salesno, worktype "
                   u"ORDER BY salesno"_qs),
              (QStringList{u"E001|A|30|9"_qs, u"E002|N|30|9"_qs, u"E003|A|30|9"_qs}));
    EXPECT_EQ(rows(u"SELECT tpcno, salesno, incardno, busedate, eusedate FROM VK.TPCITEM"_qs),
              QStringList{u"T00001|E001|TMP001|20261110|20261112"_qs});
    // The counters go on after the sample's documents.
    EXPECT_EQ(rows(u"SELECT setseqno, tpcno FROM VK.SEQNO1"_qs), QStringList{u"S00001|T00001"_qs});
    EXPECT_TRUE(QFileInfo(clockFile()).isFile());
}

TEST_F(SampleAttendanceTest, WithoutEmployeesOnlyTheShiftsAndCalendars)
{
    deruriro::testing::TempFolder empty;
    QDir().mkpath(empty.path());
    ASSERT_TRUE(
        core::writeSettingsFile(QDir(empty.path()).filePath(QLatin1String(core::kSettingsFileName)), settings).ok());
    deruriro::testing::TestData other{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> fresh = testing::buildContainers(other);
    EXPECT_EQ(app::writeSampleAttendance(*fresh, empty.path(), nov(1)), QString());
    db.swap(fresh);
    EXPECT_EQ(rows(u"SELECT count(*) FROM RZ.WITEM"_qs), QStringList{u"2"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.RSTITEM"_qs), QStringList{u"18"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.STITEM"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.TPCITEM"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.SEQNO1"_qs), QStringList{u"0"_qs});
    EXPECT_FALSE(QDir(empty.path()).exists(u"clock"_qs));
    db.swap(fresh); // the fixture's own database goes last
}

} // namespace
} // namespace deruriro::punches
