// The clock's punch goes into the day's document: a first punch makes a new one from the counter, a
// later one follows the document of the day's highest line whoever made it, two terminals punching
// at once never lose a line nor share a number, and a failed write leaves nothing but the number used.
#include "core/scripted_messages.h"
#include "modules/clock_punch.h"
#include "punches/store_fixture.h"

#include <thread>

namespace deruriro::modules {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;

const QDate kToday(2024, 3, 5);

ClockPunch punch(const QString& card, const QString& time, const QDate& date = kToday)
{
    return {card, u"E001"_qs, u"王小明"_qs, date, time};
}

class ClockPunchTest : public punches::testing::StoreTest {
protected:
    core::ScriptedMessages messages;
    std::vector<QStringList> lines(const char* brcno)
    {
        return rows(u"SELECT line_no, incardno, salesno, salesname, datadate, brtime, srtype, brushad FROM VK.BRCITEM "
                    "WHERE brcno = '%1' ORDER BY line_no"_qs.arg(QLatin1String(brcno)));
    }
    QString counter() { return rows("SELECT bcrseqno FROM VK.SEQNO1").at(0).at(0).trimmed(); }
};

TEST_P(ClockPunchTest, TheFirstPunchOfADayMakesANumberedDocumentAndLaterOnesFollowIt)
{
    exec("INSERT INTO VK.SEQNO1 (bcrseqno) VALUES ('B00041')");
    const PunchRecorded first = recordClockPunch(*db, messages, punch("0001", "0859"), u'B');
    ASSERT_TRUE(first.stored);
    EXPECT_EQ(first.brcno, "B00042");
    EXPECT_EQ(first.lineNo, 1);
    EXPECT_EQ(rows("SELECT brcno, brdate FROM VK.BRCARD"), (std::vector<QStringList>{{"B00042", "20240305"}}));
    const PunchRecorded second = recordClockPunch(*db, messages, punch("0001", "0901"), u'B');
    EXPECT_EQ(second.brcno, "B00042");
    EXPECT_EQ(second.lineNo, 2);
    ASSERT_EQ(lines("B00042").size(), 2u);
    EXPECT_EQ(lines("B00042")[1].mid(1, 5), (QStringList{"0001", "E001", "王小明", "20240305", "0901"}));
    EXPECT_EQ(lines("B00042")[1].at(6).trimmed(), "");
    EXPECT_EQ(counter(), "B00042"); // the second punch took no number
    // A new day starts a new document.
    EXPECT_EQ(recordClockPunch(*db, messages, punch("0001", "0800", kToday.addDays(1)), u'B').brcno, "B00043");
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_P(ClockPunchTest, APunchFollowsTheDayOfTheHighestLineInAnyDocument)
{
    // A punch-record document with lines of other dates holds today's line 7; another holds line 3.
    put("VK", "BRCARD", {"brcno", "brdate"}, {{C("A00001"), D(kToday.addDays(-9))}, {C("A00002"), D(kToday)}});
    put("VK", "BRCITEM", {"brcno", "line_no", "datadate"},
        {{C("A00001"), N(8), D(kToday.addDays(-1))}, {C("A00001"), N(7), D(kToday)}, {C("A00002"), N(3), D(kToday)}});
    const PunchRecorded p = recordClockPunch(*db, messages, punch("0001", "1000"), u'B');
    EXPECT_EQ(p.brcno, "A00001");
    EXPECT_EQ(p.lineNo, 9); // after the document's highest line, whatever its date
    EXPECT_EQ(count("VK.BRCARD"), 2);

    // Two documents tie at today's highest: the one whose line was stored last.
    put("VK", "BRCITEM", {"brcno", "line_no", "datadate"}, {{C("A00002"), N(9), D(kToday)}});
    EXPECT_EQ(recordClockPunch(*db, messages, punch("0001", "1001"), u'B').brcno, "A00002");
}

TEST_P(ClockPunchTest, AFailedWriteLeavesNeitherHeaderNorLineAndTheNumberUsed)
{
    refuseInserts("VK.BRCITEM", "1 = 1");
    const PunchRecorded p = recordClockPunch(*db, messages, punch("0001", "0859"), u'B');
    EXPECT_FALSE(p.stored);
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔不成功,請重來!"});
    EXPECT_EQ(messages.boxes().at(0).kind, core::MessageKind::Information);
    EXPECT_EQ(count("VK.BRCARD"), 0);
    EXPECT_EQ(count("VK.BRCITEM"), 0);
    EXPECT_EQ(counter(), "B00001");
    allowInserts("VK.BRCITEM");
    EXPECT_EQ(recordClockPunch(*db, messages, punch("0001", "0900"), u'B').brcno, "B00002");
}

TEST_P(ClockPunchTest, TwoTerminalsPunchingAtOnceLoseNoLineAndShareNoNumber)
{
    constexpr int kEach = 200;
    const auto terminal = [this](const QString& card) {
        std::unique_ptr<db::Database> own = data.connect(30000);
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            punches::testing::require(own->attach(*def, own->storageLocation(data.folder(), def->name)));
        core::ScriptedMessages quiet;
        int stored = 0;
        for (int i = 0; i < kEach; ++i)
            stored += recordClockPunch(*own, quiet, punch(card, "0800"), u'B').stored ? 1 : 0;
        return stored;
    };
    int a = 0, b = 0;
    std::thread first([&] { a = terminal("0001"); });
    std::thread second([&] { b = terminal("0002"); });
    first.join();
    second.join();
    EXPECT_EQ(a, kEach);
    EXPECT_EQ(b, kEach);
    EXPECT_EQ(count("VK.BRCITEM"), 2 * kEach);
    EXPECT_EQ(rows("SELECT count(DISTINCT brcno || '/' || CAST(line_no AS INTEGER)) FROM VK.BRCITEM").at(0).at(0),
              QString::number(2 * kEach));
    // At most one number per terminal went unused; the lines themselves sit in one document.
    EXPECT_EQ(rows("SELECT count(DISTINCT brcno) FROM VK.BRCITEM").at(0).at(0), "1");
    EXPECT_EQ(count("VK.BRCARD"), 1);
}

DERURIRO_ON_EVERY_ENGINE(ClockPunchTest);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::modules
