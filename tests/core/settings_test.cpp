/*
 * Exercises Settings in two roles: a store of typed values under names that ignore case, and a
 * holder of mark strings read and written by position and Big5 width. The tests are mostly tables
 * of rows that pair a call with the text it must give. The reading table shares one Settings,
 * since reading changes nothing, while the writing and bring-to-form tables build a fresh one per
 * row so that no row sees another's result. Filler text of known letters makes a shift of one
 * position show up as a wrong letter.
 */
#include "core/settings.h"

#include "platform/text/big5_width.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

// A string whose position p holds a known character, so a read shows exactly which bytes it took.
QString numbered(int length)
{
    // The letters repeat after 26: position 26 is Z, 27 is A again, and 500 is 'A' + 499 % 26 =
    // 'A' + 5, an F.
    QString s;
    for (int p = 1; p <= length; ++p)
        s += QChar(u'A' + (p - 1) % 26);
    return s;
}

TEST(SettingsValues, NamesIgnoreCaseAndTypedReadsNeverGuess)
{
    Settings s;
    s.declare(u"_xTitle", u"公司"_qs);
    s.set(u"_XTOP1", 12);
    EXPECT_EQ(s.text(u"_xtitle"), u"公司"_qs);
    EXPECT_EQ(s.number(u"_xtop1"), 12.0);
    EXPECT_EQ(s.text(u"_xtop1"), QString()); // a number read as text is empty, not "12"
    EXPECT_EQ(s.number(u"_xtitle"), 0.0);
    // A name that was not stored gives the none value, which is different from a stored empty
    // text.
    EXPECT_TRUE(s.value(u"_xmissing").isNone());
    // Names come back in lower case, though they went in as _xTitle and _XTOP1.
    EXPECT_EQ(s.names(), (QStringList{u"_xtitle"_qs, u"_xtop1"_qs}));
}

TEST(SettingsMarks, ReadsByPositionAndWidth)
{
    Settings s;
    s.set(u"_xsysmark", numbered(500));
    s.set(u"_xsysmark2", u"0123456789"_qs);
    s.set(u"_xsysmarka", numbered(300));
    s.set(u"_xsysmark0", u"中文AB"_qs); // two double-byte characters: bytes 1-4, then A at 5
    struct Case {
        const char* what;
        QString got;
        QString want;
    };
    // Some rows traced: get2mark(9, 5) finds just positions 9 and 10 of a ten-character string, so
    // it gives 89 without padding. In set 0 the bytes are 中 at 1-2, 文 at 3-4 and A at 5, so (3, 3)
    // gives 文A, while (2, 2) covers one half of two characters and gives nothing. Set 1 is stored
    // under _xsysmark: markChar takes the name 1 for it, but getNmark does not.
    const Case cases[] = {
        {"first position", s.getmark(1, 1), u"A"_qs},
        {"a run inside", s.getmark(26, 3), u"ZAB"_qs},
        {"last position", s.getmark(500, 1), QString(QChar(u'A' + 499 % 26))},
        {"past the end", s.getmark(501, 3), QString()},
        {"ends early", s.get2mark(9, 5), u"89"_qs},
        {"set a is not padded", s.getNmark(u"a", 299, 5), numbered(300).right(2)},
        {"upper-case set name", s.getNmark(u"A", 1, 2), u"AB"_qs},
        {"blanks around the name", s.getNmark(u" a ", 1, 2), u"AB"_qs},
        {"Big5 bytes", s.getNmark(u"0", 3, 3), u"文A"_qs},
        {"half a character left out", s.getNmark(u"0", 2, 2), QString()},
        {"set 1 has no name", s.getNmark(u"1", 1, 2), QString()},
        {"unknown set", s.getNmark(u"k", 1, 2), QString()},
        {"position 0", s.getmark(0, 2), QString()},
        {"width 0", s.getmark(1, 0), QString()},
        {"a switch of set 1", QString(s.markChar(u"1", 27)), u"A"_qs},
        {"a switch past the end reads blank", QString(s.markChar(u"2", 11)), u" "_qs},
        {"half a character reads blank", QString(s.markChar(u"0", 2)), u" "_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(SettingsMarks, WriterReplacesExactlyThePositionsAndKeepsTheLength)
{
    struct Case {
        const char* what;
        QString set;
        int position;
        int width;
        QString value;
        MarkWrite result;
        QString readBack; // the bytes at position..width afterwards
    };
    // The value is trimmed of blanks, cut to the width and padded. 中文 needs 4 bytes and has 3, so
    // 中 takes two and a blank fills the third. In the row at 275 the wide space and 事 take 2 bytes
    // each and the tab 1, and padding supplies the sixth. Position 499 with width 5 would end at
    // 503, so the write is refused as a whole and not shortened.
    const Case cases[] = {
        {"one character", u"1"_qs, 31, 1, u"2"_qs, MarkWrite::Written, u"2"_qs},
        {"blanks trimmed, then padded", u"2"_qs, 20, 6, u"  ab  "_qs, MarkWrite::Written, u"ab    "_qs},
        {"too long is cut", u"0"_qs, 97, 1, u"!x"_qs, MarkWrite::Written, u"!"_qs},
        {"double-byte cut at the edge", u"3"_qs, 10, 3, u"中文"_qs, MarkWrite::Written, u"中 "_qs},
        {"blank writes a blank", u"1"_qs, 40, 1, u" "_qs, MarkWrite::Written, u" "_qs},
        {"only blanks are trimmed", u"1"_qs, 275, 6, u"\u3000事\t "_qs, MarkWrite::Written,
         u"\u3000事\t "_qs},
        {"set name in upper case", u"A"_qs, 1, 2, u"xy"_qs, MarkWrite::Written, u"xy"_qs},
        {"last position", u"1"_qs, 500, 1, u"9"_qs, MarkWrite::Written, u"9"_qs},
        {"past position 500", u"1"_qs, 499, 5, u"x"_qs, MarkWrite::OutOfRange, QString()},
        {"position 0", u"1"_qs, 0, 1, u"x"_qs, MarkWrite::OutOfRange, QString()},
        {"unknown set", u"z"_qs, 1, 1, u"x"_qs, MarkWrite::UnknownSet, QString()},
    };
    for (const Case& c : cases) {
        Settings s;
        // Filling every set to 500 gives the checks below a known text for whichever set the row
        // names.
        for (const QString& set : Settings::setNames())
            s.set(Settings::markName(set), numbered(500));
        const MarkWrite result = s.setMark(c.set, c.position, c.width, c.value);
        EXPECT_EQ(result, c.result) << c.what;
        const QString name = Settings::markName(c.set);
        if (result == MarkWrite::Written) {
            const QString after = s.text(name);
            const QString before = numbered(500);
            // Length is counted in Big5 bytes, not characters: after 中 and a blank replace three
            // letters the string has 499 characters but is still 500 wide.
            EXPECT_EQ(text::big5Width(after), 500) << c.what;
            EXPECT_EQ(text::midByWidth(after, c.position, c.width), c.readBack) << c.what;
            // Nothing else moved.
            EXPECT_EQ(text::midByWidth(after, 1, c.position - 1), before.left(c.position - 1)) << c.what;
            // The first position after the written field. For a write at 500 it is 501, where both
            // sides of the comparison are empty.
            const int tail = c.position + c.width;
            EXPECT_EQ(text::midByWidth(after, tail, 500), before.mid(tail - 1)) << c.what;
        } else if (!name.isEmpty()) {
            // A refused write leaves the string as it was. An empty name means there is no string
            // to compare.
            EXPECT_EQ(s.text(name), numbered(500)) << c.what;
        }
    }
}

TEST(SettingsMarks, EnglishModeIsZero97Exclamation)
{
    Settings s;
    // Position 97 holds 0, then !, then 1, so isEnglish has to follow the stored mark at each call
    // and cannot keep an earlier answer.
    s.set(u"_xsysmark0", QString(500, u'0'));
    EXPECT_FALSE(s.isEnglish());
    ASSERT_EQ(s.setMark(u"0", 97, 1, u"!"), MarkWrite::Written);
    EXPECT_TRUE(s.isEnglish());
    ASSERT_EQ(s.setMark(u"0", 97, 1, u"1"), MarkWrite::Written);
    EXPECT_FALSE(s.isEnglish());
}

TEST(SettingsMarks, BroughtToForm)
{
    struct Case {
        const char* what;
        QString set;
        SettingValue stored;
        QString want;
    };
    const QString blanks100(100, u' ');
    // 497 letters and 中文 make 501 bytes: 中 takes 498-499, 文 would end at 501 and is dropped, and a
    // blank fills 500. An empty or blank set 2 gets its default of 400 zeros and 100 blanks, but
    // one with 450 real characters is just padded with blanks. Sets a and j keep whatever length
    // they have and get zeros when empty or missing.
    const Case cases[] = {
        {"empty set 1 is all blanks", u"1"_qs, QString(), QString(500, u' ')},
        {"set 1 never filled with 0", u"1"_qs, u"   "_qs, QString(500, u' ')},
        {"set 1 cut at 500", u"1"_qs, numbered(520), numbered(500)},
        {"set 1 cut in Big5 bytes", u"1"_qs, QString(497, u'x') + u"中文"_qs, QString(497, u'x') + u"中 "_qs},
        {"empty set 2", u"2"_qs, QString(), QString(400, u'0') + blanks100},
        {"blank set 2", u"2"_qs, QString(30, u' '), QString(400, u'0') + blanks100},
        {"set 2 of 450 padded", u"2"_qs, numbered(450), numbered(450) + QString(50, u' ')},
        {"set 0 as set 2", u"0"_qs, QString(), QString(400, u'0') + blanks100},
        {"set 9 cut", u"9"_qs, numbered(501), numbered(500)},
        {"empty set a", u"a"_qs, QString(), QString(500, u'0')},
        {"set a of 300 untouched", u"a"_qs, numbered(300), numbered(300)},
        {"set j of 600 untouched", u"j"_qs, numbered(600), numbered(600)},
        {"a number instead of text", u"3"_qs, 5, QString(400, u'0') + blanks100},
        {"missing set j", u"j"_qs, SettingValue(), QString(500, u'0')},
    };
    for (const Case& c : cases) {
        Settings s;
        // Skipping the call leaves the name missing, which is a different start from a stored
        // empty text.
        if (!c.stored.isNone())
            s.set(Settings::markName(c.set), c.stored);
        s.set(u"_ysysmark2", u"12"_qs);
        s.bringMarksToForm();
        EXPECT_EQ(s.text(Settings::markName(c.set)), c.want) << c.what;
        EXPECT_EQ(s.text(u"_ysysmark2"), u"12"_qs) << c.what; // snapshots are never brought to form
    }
}

} // namespace
} // namespace deruriro::core
