/*
 * Checks chksysMark(), which with INIT records the settings strings in snapshots and with COMP
 * lists, set by set, the positions that differ from them. A difference reads position:old/new, so
 * 31:1/2 says that position 31 went from 1 to 2. INIT has to come before the change that is to be
 * reported; without it the comparison runs against whatever snapshot is there. Tests that expect
 * an English result both put a ! at position 97 of set 0 and install EnglishTexts.
 */
#include "core/settings_snapshot.h"
#include "support/english_texts.h"

#include "core/scripted_messages.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

// Ten strings as the start leaves them, and the snapshot the start gives (500 '0' each).
Settings started()
{
    Settings s;
    for (const QString& set : Settings::setNames()) {
        s.set(Settings::markName(set), QString());
        // Sets a to j have no snapshot, so their empty snapshot name must not be used as a setting
        // name.
        if (const QString snapshot = Settings::snapshotName(set); !snapshot.isEmpty())
            s.set(snapshot, QString(500, u'0'));
    }
    s.bringMarksToForm();
    return s;
}

// The set strings after one position of each changed.
void put(Settings& s, const QString& set, int position, QChar c)
{
    // Positions count from 1, so position 31 is index 30; the string must already reach that far.
    QString text = s.text(Settings::markName(set));
    text[position - 1] = c;
    s.set(Settings::markName(set), text);
}

TEST(ChksysMark, WorkedExample)
{
    Settings s = started();
    put(s, u"1"_qs, 31, u'1');
    put(s, u"0"_qs, 97, u' ');
    ASSERT_EQ(chksysMark(s, u"INIT"), u"INIT"_qs);
    put(s, u"1"_qs, 31, u'2');
    put(s, u"0"_qs, 97, u'!');
    const deruriro::testing::EnglishTexts installedEnglish; // as the console installs it with the setting
    EXPECT_EQ(chksysMark(s, u"COMP"), u"<參 >  31:1/2,<Parameter0>  97: /!,"_qs);
    // Comparing changes nothing: the same answer again.
    EXPECT_EQ(chksysMark(s, u"COMP"), u"<參 >  31:1/2,<Parameter0>  97: /!,"_qs);
}

TEST(ChksysMark, Comparisons)
{
    struct Case {
        const char* what;
        QString set;
        QString before;
        QString after;
        bool english;
        QString want;
    };
    const QString z400(400, u'0');
    // Positions count bytes, and ^ stands for a position one side lacks. From "ab" to "abxy" the
    // lengths are 2 and 4, so a length note comes first and 3 and 4 are listed. "ab" and 中 are
    // both two bytes long, so there is no note, and 中 is shown against a and again against b. In
    // the English cases set 4 is labelled Parameter4, while set 3 keeps its Chinese label and has
    // just the length words in English.
    const Case cases[] = {
        {"nothing changed", u"2"_qs, z400, z400, false, QString()},
        {"same characters, other length", u"5"_qs, u"ab"_qs, u"abxy"_qs, false,
         u"<參5>原長:2新長:4,   3:^/x,   4:^/y,"_qs},
        {"shrank", u"3"_qs, u"abc"_qs, u"a"_qs, true,
         u"<參3>Original length:3New length:1,   2:b/^,   3:c/^,"_qs},
        {"English label of set 4", u"4"_qs, u"0"_qs, u"1"_qs, true, u"<Parameter4>   1:0/1,"_qs},
        {"Chinese label of set 9", u"9"_qs, u"0"_qs, u"1"_qs, false, u"<參9>   1:0/1,"_qs},
        {"a double-byte character is one item", u"2"_qs, u"x中"_qs, u"x文"_qs, false, u"<參2>   2:中/文,"_qs},
        {"two bytes become one character", u"2"_qs, u"ab"_qs, u"中"_qs, false, u"<參2>   1:a/中,   2:b/中,"_qs},
    };
    for (const Case& c : cases) {
        Settings s;
        for (const QString& set : Settings::setNames())
            s.set(Settings::markName(set), QString());
        // The 96 blanks put the ! at position 97. It is there before INIT, so the switch to
        // English is not itself listed as a change.
        if (c.english)
            s.set(u"_xsysmark0", QString(96, u' ') + u'!');
        s.set(Settings::markName(c.set), c.before);
        chksysMark(s, u"INIT");
        s.set(Settings::markName(c.set), c.after);
        const deruriro::testing::EnglishTexts installedLanguage(c.english);
        EXPECT_EQ(chksysMark(s, u"COMP"), c.want) << c.what;
    }
}

TEST(ChksysMark, GrowthListsEveryNewPosition)
{
    Settings s = started();
    s.set(u"_xsysmark2", QString(400, u'0'));
    // The kind is accepted in lower case too. The snapshot is taken at 400 positions, before the
    // padding, so the 100 added blanks count as new.
    chksysMark(s, u"init");
    s.bringMarksToForm();
    const QString got = chksysMark(s, u"COMP");
    EXPECT_TRUE(got.startsWith(u"<參2>原長:400新長:500, 401:^/ ,"_qs)) << got.toStdString();
    EXPECT_TRUE(got.endsWith(u" 500:^/ ,"_qs));
    EXPECT_EQ(got.count(u":^/ ,"_qs), 100);
}

TEST(ChksysMark, WithoutASnapshotEveryNon0PositionIsListed)
{
    Settings s = started();
    const QString got = chksysMark(s, u"COMP");
    // Set 1 is blank everywhere; sets 2 to 9 and 0 are blank from 401.
    EXPECT_TRUE(got.startsWith(u"<參 >   1:0/ ,   2:0/ ,"_qs));
    // Set 1 gives 500 entries and the nine others 100 each, 1400 in all.
    EXPECT_EQ(got.count(u"0/ ,"_qs), 500 + 9 * 100);
    EXPECT_FALSE(got.contains(u"原長"_qs));
}

TEST(ChksysMark, ShowsTheResultOnlyWhenAsked)
{
    ScriptedMessages messages;
    Settings s = started();
    chksysMark(s, u"INIT");
    EXPECT_EQ(chksysMark(s, u"COMP", &messages), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());

    put(s, u"1"_qs, 107, u'!');
    // Taken again so that the ! just put at 107 belongs to the snapshot; otherwise COMP would list
    // it instead of reporting no change.
    chksysMark(s, u"INIT");
    EXPECT_EQ(chksysMark(s, u"COMP", &messages), u"參數無異動"_qs);
    put(s, u"1"_qs, 40, u'1');
    EXPECT_EQ(chksysMark(s, u"COMP", &messages), u"<參 >  40: /1,"_qs);
    // Three comparisons have run but only two showed a box: the first came before position 107
    // held a !.
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.boxes()[0].title, u"訊息視窗"_qs);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"參數無異動"_qs, u"<參 >  40: /1,"_qs}));

    // In English, and without a message service nothing breaks.
    put(s, u"0"_qs, 97, u'!');
    const deruriro::testing::EnglishTexts installedEnglish;
    // The new snapshot takes in the changes at 40 and 97, so the next comparison finds nothing to
    // list.
    chksysMark(s, u"INIT");
    EXPECT_EQ(chksysMark(s, u"COMP", &messages), u"Parameter no change"_qs);
    EXPECT_EQ(messages.boxes().last().title, u"Message window"_qs);
    EXPECT_EQ(chksysMark(s, u"COMP", nullptr), u"Parameter no change"_qs);
}

TEST(ChksysMark, OtherKindsDoNothing)
{
    Settings s = started();
    put(s, u"1"_qs, 5, u'x');
    // The answer is the same word that INIT gives, so only the untouched snapshot proves that
    // nothing was recorded.
    EXPECT_EQ(chksysMark(s, u"SAVE"), u"INIT"_qs);
    EXPECT_EQ(s.text(u"_ysysmark"), QString(500, u'0'));
    // Sets a to j have no part in the snapshot.
    chksysMark(s, u"INIT");
    EXPECT_FALSE(s.has(u"_ysysmarka"));
    s.set(u"_xsysmarka", u"changed"_qs);
    EXPECT_EQ(chksysMark(s, u"COMP"), QString());
}

} // namespace
} // namespace deruriro::core
