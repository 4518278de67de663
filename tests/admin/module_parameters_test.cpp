// The optional modules' settings: the positions a save writes and the ones it leaves, the
// encodings of the route slots and markers, the outside-work rule of the approval switch, the
// page a menu item opens and what a settings file that cannot be written leaves.
#include "admin/module_parameters.h"
#include "admin_fixture.h"
#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using testing::freshSettings;

// Drives the load and save of the module settings against in-memory settings and a temporary
// folder, then reads the results back by position. A test loads the entries, changes a few by name
// (m5_9 stands for set 5, position 9), saves them through the fixture and compares whole sets
// before and after. Messages are scripted and the clock is fixed, so boxes and log rows can be
// compared exactly. The change log is built from the folder, settings, clock and messages, so it
// has to stay declared after them.
class ModuleParametersTest : public ::testing::Test {
protected:
    QString file() const { return folder.file(u"sysinit.ovl"_qs); }
    // Without a writer the save really writes the file in the temporary folder; a test passes its
    // own writer to make that step fail.
    bool save(const ParameterEntries& entries, const core::SettingsBodyWriter& writer = {})
    {
        return saveModuleParameters(settings, messages, changeLog, entries, file(), writer);
    }
    QString set5(int position, int width) const { return settings.getNmark(u"5", position, width); }
    // Gives the log rows in the order they were written, each as its three columns joined by a
    // bar. A log that cannot be queried gives the single row "no log", so a comparison fails with
    // a readable text.
    QStringList logRows()
    {
        QStringList out;
        auto stmt = changeLog.connection().value()->prepare(u"SELECT sysname, cmdname, okmark FROM ZVLOG.syszvlog ORDER BY _rid"_qs);
        if (!stmt)
            return {u"no log"_qs};
        for (;;) {
            const db::Result<bool> more = stmt->next();
            if (!more || !*more)
                return out;
            out << stmt->text(0) + u'|' + stmt->text(1) + u'|' + stmt->text(2);
        }
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings = freshSettings();
    core::ScriptedMessages messages;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 28), QTime(9, 0))};
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
};

TEST_F(ModuleParametersTest, AFreshFileShowsEverySwitchOffTheMarkersZeroAndTheSlotsTenZeros)
{
    const ParameterEntries entries = loadModuleParameters(settings);
    for (const char* name : {"m5_1", "m5_2", "m5_3", "m5_4", "m5_162", "m5_160"})
        EXPECT_EQ(entries.value(QString::fromLatin1(name)).number, 0) << name;
    EXPECT_EQ(entries.value(u"m5_6"_qs).text, "0");
    EXPECT_EQ(entries.value(u"m5_7"_qs).text, "0");
    // The slots lie ten positions apart, from 10 to 150, which makes fifteen of them, the last
    // ending at position 159.
    for (int slot = 10; slot <= 150; slot += 10)
        EXPECT_EQ(entries.value(u"m5_%1"_qs.arg(slot)).text, "0000000000") << slot;
}

TEST_F(ModuleParametersTest, ASaveWritesItsPositionsByTheirControlsAndNoOther)
{
    // The set is 500 characters long, with x from position 401 and y from 451, so a save that
    // shifted or overwrote the part after 163 would change the tail kept below.
    settings.set(u"_xsysmark5"_qs, QString(400, u'0') + QString(50, u'x') + QString(50, u'y'));
    // Puts b at position 245 between a and c, so a write that is one position off shows in its
    // neighbours. The next line does the same for positions 11 and 12 of set 2, between q and t.
    settings.setMark(u"1", 244, 3, u"abc");
    settings.setMark(u"2", 10, 4, u"qrst");
    const QString set1 = settings.text(u"_xsysmark"), set2 = settings.text(u"_xsysmark2"), set3 = settings.text(u"_xsysmark3");
    const QString tail = set5(164, 337);

    ParameterEntries entries = loadModuleParameters(settings);
    entries[u"m5_4"_qs].number = 1;
    entries[u"m5_9"_qs].number = 2;
    entries[u"m5_10"_qs].text = u"A001"_qs;
    entries[u"m5_20"_qs].text = QString();
    entries[u"m5_30"_qs].text = u"林志明林志明X"_qs; // 13 bytes: cut to ten
    entries[u"m5_6"_qs].text = u"*"_qs;
    entries[u"m5_7"_qs].text = QString();
    entries[u"m1_245"_qs].number = 1;
    entries[u"m2_11"_qs].number = 1;
    entries[u"m2_12"_qs].number = 1;
    ASSERT_TRUE(save(entries));

    // Read by position: 4 holds the switch set to 1, 6 the asterisk, 7 a blank for the emptied
    // marker and 9 the value 2.
    EXPECT_EQ(set5(1, 9), "00010* 02");
    EXPECT_EQ(set5(10, 10), "A001      ");
    // An emptied slot is stored as ten blanks, not as the ten zeros a fresh file shows.
    EXPECT_EQ(set5(20, 10), QString(10, u' '));
    EXPECT_EQ(set5(30, 10), "林志明林志");
    EXPECT_EQ(set5(164, 337), tail);
    // Outside the three positions, sets 1 and 2 are as they were; set 3 untouched with approvals off.
    EXPECT_EQ(settings.getmark(245, 1), "1");
    // Puts the old character back at position 245 of the saved set, which must then equal the old
    // set entirely. Positions count from 1 but mid counts from 0, hence 244.
    EXPECT_EQ(text::replaceByWidth(settings.text(u"_xsysmark"), 245, 1, set1.mid(244, 1)), set1);
    EXPECT_EQ(text::replaceByWidth(settings.text(u"_xsysmark2"), 11, 2, set2.mid(10, 2)), set2);
    EXPECT_EQ(settings.get2mark(11, 2), "11");
    EXPECT_EQ(settings.text(u"_xsysmark3"), set3);
    EXPECT_EQ(messages.boxTexts(), QStringList{"進階參數更新完成,請關閉本系統,重新進入"});
    EXPECT_TRUE(QFile::exists(file()));
}

TEST_F(ModuleParametersTest, TheApprovalSwitchSetsSingleEmployeeOutsideWorkAndNeverClearsIt)
{
    struct Case {
        int approval;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{1, "0", "1"}, Case{0, "0", "0"}, Case{0, "1", "1"}}) {
        // The same settings serve all three cases, so both the mark and the approval switch are
        // set anew each time and nothing carries over from the case before.
        settings.setMark(u"3", 45, 1, QString::fromLatin1(c.before));
        ParameterEntries entries = loadModuleParameters(settings);
        entries[u"m5_2"_qs].number = c.approval;
        ASSERT_TRUE(save(entries));
        EXPECT_EQ(settings.getNmark(u"3", 45, 1), c.after) << c.approval << c.before;
    }
}

TEST_F(ModuleParametersTest, AFileThatCannotBeWrittenIsSaidAndTheSettingsStayAsTheFileHolds)
{
    settings.setMark(u"1", 104, 1, u"1");
    ASSERT_TRUE(changeLog.check());
    // The copy is taken after the mark is set and the log checked, so only what the save itself
    // does can count as a difference.
    const core::Settings before = settings;
    ParameterEntries entries = loadModuleParameters(settings);
    entries[u"m5_2"_qs].number = 1;
    entries[u"m1_245"_qs].number = 1;
    const auto failing = [](QIODevice&, const QByteArray&) { return false; };
    EXPECT_FALSE(save(entries, failing));
    EXPECT_EQ(messages.boxTexts(), QStringList{"系統設定無法存檔,設定檔保留原內容"});
    // The two entries changed above touch all three sets: m1_245 set 1, and the approval switch
    // set 5 and, by its outside-work rule, set 3. Each must be back at its old value.
    for (const char* name : {"_xsysmark", "_xsysmark3", "_xsysmark5"})
        EXPECT_EQ(settings.value(QString::fromLatin1(name)), before.value(QString::fromLatin1(name))) << name;
    // The failed save still logs both its start and its end, and nothing else.
    EXPECT_EQ(logRows(), (QStringList{"精靈參數設定系統|進階參數設定|START", "精靈參數設定系統|進階參數設定|END"}));
}

TEST_F(ModuleParametersTest, TheMenuValuesChooseTheFirstPage)
{
    // Where the last value is 1 to 5, it is the page. A last value of 9 and an empty list both
    // give page 1.
    const std::pair<std::vector<int>, int> cases[] = {
        {{6, 1}, 1}, {{6, 3, 1}, 1}, {{6, 6, 2}, 2}, {{6, 13, 3}, 3}, {{6, 16, 4}, 4}, {{6, 20, 5}, 5}, {{6, 1, 9}, 1}, {{}, 1},
    };
    for (const auto& [values, page] : cases)
        EXPECT_EQ(firstModulePage(values), page) << values.size();
}

TEST_F(ModuleParametersTest, TheControlsCoverSetFiveUpToTheMailWindowAndNoFurther)
{
    QString covered(163, u'-');
    for (const ParamControl& c : moduleControls())
        if (c.isPosition() && c.set == u'5')
            for (int p = c.position; p < c.position + c.width; ++p)
                covered[p - 1] = u'#';
    EXPECT_EQ(covered, QString(163, u'#'));
    // The last control in the list must sit on the last page, so the page count and the list have
    // to change together.
    EXPECT_EQ(moduleControls().back().page, kModulePages);
}

} // namespace
} // namespace deruriro::admin
