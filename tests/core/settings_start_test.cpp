/*
 * Runs startSettings() against a file in a temporary folder and checks which value wins for each
 * setting: the default, the one stored in the file, or one made for this run. Each test stores a
 * file or leaves it out, calls start() and then looks at the fixture's settings. Stored values
 * replace defaults, but run values such as the version, the date and the run id do not come from
 * the file, and a value the setting cannot take falls back to its default. The settings object
 * outlives a single start, which is what the test of a repeated start relies on.
 */
#include "core/settings_start.h"

#include "core/temp_names.h"
#include "support/temp_folder.h"

#include <QFile>
#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using testing::TempFolder;

class SettingsStartTest : public ::testing::Test {
protected:
    // Writes the settings as the file the start restores.
    void store(const Settings& stored)
    {
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(writeSettingsFile(path(), stored).ok());
    }
    SettingsStartResult start(bool repeat = false)
    {
        SettingsStartInput input;
        input.settingsFile = path();
        // A fixed date lets the tests check _xtoday without depending on the clock.
        input.today = QDate(2024, 1, 5);
        input.helpFileInForce = u"old.chm"_qs;
        input.repeat = repeat;
        return startSettings(settings, input);
    }
    QString path() const { return dir.file(u"sysinit.ovl"_qs); }

    TempFolder dir;
    Settings settings;
};

TEST_F(SettingsStartTest, WithoutAFileEverySettingHasItsDefault)
{
    const SettingsStartResult result = start();
    EXPECT_EQ(result.file, SettingsFileStatus::Missing);
    // Catches a public name that the start forgot to give a value; the checks below then pin down
    // the values themselves.
    for (const QString& name : publicSettingNames())
        EXPECT_FALSE(settings.value(name).isNone()) << name.toStdString();

    EXPECT_EQ(settings.text(u"_xsysmark"), QString(500, u' '));
    EXPECT_EQ(settings.text(u"_xsysmark5"), QString(400, u'0') + QString(100, u' '));
    EXPECT_EQ(settings.text(u"_xsysmarkc"), QString(500, u'0'));
    EXPECT_EQ(settings.text(u"_ysysmark0"), QString(500, u'0'));
    EXPECT_EQ(settings.text(u"_ysysmark9"), QString(500, u'0'));
    EXPECT_FALSE(settings.has(u"_ysysmarka")); // only the ten sets compared have a snapshot
    EXPECT_EQ(settings.text(u"_xbkdir"), u"ZV_BACK"_qs);
    EXPECT_EQ(settings.text(u"_xprgver"), u"DBF"_qs);
    EXPECT_EQ(settings.text(u"_xsyspath"), u"rpt,prg,udf;jpg;scx;lib"_qs);
    EXPECT_EQ(settings.text(u"_xdtglist"), u"DBUSER"_qs);
    EXPECT_EQ(settings.number(u"_xformrgb"), 14215660.0);
    EXPECT_EQ(settings.number(u"_xsmmark"), 1.0);
    EXPECT_EQ(settings.number(u"_xtransadd"), 1.0);
    EXPECT_EQ(settings.number(u"_xsaturdaycolor"), 8421631.0);
    EXPECT_EQ(settings.number(u"_xsundaycolor"), 255.0);
    EXPECT_EQ(settings.text(u"_xverno"), u"06.00.0119"_qs);
    EXPECT_EQ(settings.text(u"_xoldverno"), QString());
    EXPECT_EQ(settings.text(u"_xprogram"), QString()); // so the identity check refuses the start
    EXPECT_EQ(settings.date(u"_xtoday"), QDate(2024, 1, 5));
    EXPECT_EQ(settings.text(u"_xsethelp"), u"old.chm"_qs);
    // The run id differs from start to start, so the test checks its form and that _xalias repeats
    // it, not its text.
    EXPECT_TRUE(isTempName(settings.text(u"_xsysrunid")));
    EXPECT_EQ(settings.text(u"_xalias"), settings.text(u"_xsysrunid"));
}

TEST_F(SettingsStartTest, StoredValuesReplaceDefaultsButNotRunValues)
{
    Settings stored;
    stored.set(u"_xtitle", u"德路公司"_qs);
    stored.set(u"_xprogram", u"@@KAVRO_V60"_qs);
    stored.set(u"_xverno", u"05.00.0001"_qs);
    stored.set(u"_xoldverno", u"05.00.0001"_qs);
    stored.set(u"_xnowuser", u"ADMIN"_qs);
    stored.set(u"_xsmmark", 0);
    // Stored as 0 like _xsmmark above, but only _xsmmark keeps the 0: _xtransadd is back at 1
    // after the start.
    stored.set(u"_xtransadd", 0);
    stored.set(u"_xsysrunid", u"_OLDRUN001"_qs);
    stored.set(u"_xtoday", QDate(2020, 2, 2));
    stored.set(u"_xdtglist", u"OTHER"_qs);
    stored.set(u"_xsundaycolor", 65280);
    stored.set(u"_ysysmark", u"snap"_qs);
    // Neither this name nor _ysysmarkj is a setting the start knows. Both are dropped, and the
    // status still is Ok.
    stored.set(u"_xsomethingold", u"dropped"_qs);
    stored.set(u"_ysysmarkj", u"dropped"_qs);
    SettingTable rights(60, 200);
    rights.setCell(1, 1, u"0000000000"_qs);
    stored.set(u"_xur", rights);
    // The wrong type is not reported here, unlike for other settings: the start replaces both
    // tables with blank ones whatever the file holds.
    stored.set(u"_xurt", u"not a table"_qs);
    store(stored);

    ASSERT_EQ(start().file, SettingsFileStatus::Ok);
    EXPECT_EQ(settings.text(u"_xtitle"), u"德路公司"_qs);
    EXPECT_EQ(settings.text(u"_xprogram"), u"@@KAVRO_V60"_qs);
    EXPECT_EQ(settings.text(u"_xverno"), u"06.00.0119"_qs);
    EXPECT_EQ(settings.text(u"_xoldverno"), u"05.00.0001"_qs);
    EXPECT_EQ(settings.text(u"_xnowuser"), u"ADMIN"_qs);
    EXPECT_EQ(settings.number(u"_xsmmark"), 0.0);
    EXPECT_EQ(settings.number(u"_xtransadd"), 1.0);
    EXPECT_NE(settings.text(u"_xsysrunid"), u"_OLDRUN001"_qs);
    EXPECT_EQ(settings.date(u"_xtoday"), QDate(2024, 1, 5));
    EXPECT_EQ(settings.text(u"_xdtglist"), u"DBUSER"_qs);
    EXPECT_EQ(settings.number(u"_xsundaycolor"), 65280.0);
    EXPECT_EQ(settings.text(u"_ysysmark"), u"snap"_qs); // a snapshot comes back as stored
    EXPECT_FALSE(settings.has(u"_xsomethingold"));
    EXPECT_FALSE(settings.has(u"_ysysmarkj"));
    const SettingTable* ur = settings.value(u"_xur").toTable();
    ASSERT_NE(ur, nullptr);
    EXPECT_EQ(*ur, SettingTable(60, 200)); // every cell not loaded again
    const SettingTable* urt = settings.value(u"_xurt").toTable();
    ASSERT_NE(urt, nullptr);
    EXPECT_EQ(*urt, SettingTable(1, 1));
}

TEST_F(SettingsStartTest, SettingsStringsComeBackInForm)
{
    Settings stored;
    // One string for each way to be out of form: 520 positions are cut to 500, 450 are filled up
    // with blanks, and an empty one becomes 400 '0' and 100 blanks. Set a is not brought to form
    // and keeps its 300.
    stored.set(u"_xsysmark", QString(520, u'1'));
    stored.set(u"_xsysmark2", QString(450, u'2'));
    stored.set(u"_xsysmark3", QString());
    stored.set(u"_xsysmarka", QString(300, u'a'));
    store(stored);
    start();
    EXPECT_EQ(settings.text(u"_xsysmark"), QString(500, u'1'));
    EXPECT_EQ(settings.get2mark(451, 50), QString(50, u' '));
    EXPECT_EQ(settings.getNmark(u"3", 1, 400), QString(400, u'0'));
    EXPECT_EQ(settings.getNmark(u"3", 401, 100), QString(100, u' '));
    EXPECT_EQ(settings.text(u"_xsysmarka").size(), 300);
    // Only positions 299 and 300 exist, so asking for five gives two characters.
    EXPECT_EQ(settings.getNmark(u"a", 299, 5), u"aa"_qs);
}

TEST_F(SettingsStartTest, FormColourAndEmptyFills)
{
    struct Case {
        const char* what;
        SettingValue formColor;
        double want;
    };
    // A colour is kept if it is a whole number above 0 and within 24 bits. 16777216 is 2 to the
    // 24th, one past the largest, so it falls back to the default just as 0 and -5 do.
    const Case cases[] = {
        {"0 becomes the default", 0, 14215660},
        {"255 stays", 255, 255},
        {"text is not a colour", u"255"_qs, 14215660},
        {"negative", -5, 14215660},
        {"beyond white", 16777216, 14215660},
        {"a fraction", 12.5, 14215660},
    };
    for (const Case& c : cases) {
        Settings stored;
        stored.set(u"_xformrgb", c.formColor);
        // A text of blanks alone counts as empty and is filled with DBF.
        stored.set(u"_xprgver", u"   "_qs);
        stored.set(u"_xsyspath", u"data;jpg"_qs);
        // A text where a number belongs, so the start is expected to leave the number 0.
        stored.set(u"_xcpymk", u"x"_qs);
        store(stored);
        start();
        EXPECT_EQ(settings.number(u"_xformrgb"), c.want) << c.what;
        EXPECT_EQ(settings.text(u"_xprgver"), u"DBF"_qs) << c.what;
        EXPECT_EQ(settings.text(u"_xsyspath"), u"data;jpg"_qs) << c.what; // not empty: kept
        EXPECT_EQ(settings.value(u"_xcpymk"), SettingValue(0)) << c.what;
    }
}

TEST_F(SettingsStartTest, AnEntryOfAnotherTypeKeepsTheDefaultAndIsReported)
{
    struct Case {
        const char* name;
        SettingValue stored;
        SettingValue want; // as if the file had no entry for it
    };
    // Each stored value is sound in itself but of a type its setting does not take, such as the
    // text "40" for the number _xtop1. It is not converted, so _xsmmark stored as the text "0"
    // gives its default 1, not 0.
    const Case cases[] = {
        {"_xsysmark", 1, QString(500, u' ')},
        {"_xsysmark0", true, QString(400, u'0') + QString(100, u' ')},
        {"_xsysmarka", SettingTable(1, 1), QString(500, u'0')},
        {"_ysysmark", 0, QString(500, u'0')},
        {"_xtitle", 12, QString()},
        {"_xbkdir", QDate(2024, 1, 5), u"ZV_BACK"_qs},
        {"_xprgver", false, u"DBF"_qs},
        {"_xtop1", u"40"_qs, 0},
        {"_xsmmark", u"0"_qs, 1},
        {"_xformrgb", u"255"_qs, kDefaultFormColor},
        {"_xcpymk", u"1"_qs, 0},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        Settings stored;
        stored.set(u"_xtel", u"02-1234"_qs);
        stored.set(u"_xsysmark2", QString(500, u'2'));
        stored.set(name, c.stored);
        store(stored);
        const SettingsStartResult result = start();
        // This is a milder result than Malformed, which would restore nothing: here the one entry
        // is lost and the rest of the file counts.
        EXPECT_EQ(result.file, SettingsFileStatus::EntriesDropped) << c.name;
        EXPECT_TRUE(result.detail.contains(name)) << c.name;
        EXPECT_FALSE(settingsFileMessage(result.file).text.isEmpty()) << c.name;
        {
            const deruriro::testing::EnglishTexts english;
            EXPECT_FALSE(settingsFileMessage(result.file).text.isEmpty()) << c.name;
        }
        EXPECT_EQ(settings.value(name), c.want) << c.name;
        // The rest of the file is restored.
        EXPECT_EQ(settings.text(u"_xtel"), u"02-1234"_qs) << c.name;
        EXPECT_EQ(settings.text(u"_xsysmark2"), QString(500, u'2')) << c.name;
    }
}

TEST_F(SettingsStartTest, ABrokenFileRestoresNothingAndIsLeftAlone)
{
    // The text breaks off inside a value, so the JSON never closes.
    const QByteArray broken = R"({"_xtitle": {"type": "text", "value": "half)";
    dir.write(u"sysinit.ovl"_qs, broken);
    const SettingsStartResult result = start();
    EXPECT_EQ(result.file, SettingsFileStatus::Malformed);
    EXPECT_FALSE(result.detail.isEmpty());
    EXPECT_EQ(settings.text(u"_xtitle"), QString());
    // The start still runs to its end on defaults, although the file gave nothing.
    EXPECT_EQ(settings.text(u"_xverno"), u"06.00.0119"_qs);
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), broken);
}

TEST_F(SettingsStartTest, ARepeatKeepsTheValuesItDoesNotDefault)
{
    // No file is stored in this test, so a value that survives the second start was kept in memory
    // and not read back.
    start();
    settings.set(u"_xtouchmode", u"!"_qs);
    settings.set(u"_xbkdir", u"ELSEWHERE"_qs);
    settings.set(u"_xlog_head", u"B"_qs);
    // The first start filled this with DBF; it is emptied here to show that a repeat leaves it
    // empty.
    settings.set(u"_xprgver", QString());
    settings.set(u"_xtop1", 40);
    const QString firstRun = settings.text(u"_xsysrunid");
    start(true);
    EXPECT_EQ(settings.text(u"_xtouchmode"), u"!"_qs);
    EXPECT_EQ(settings.text(u"_xbkdir"), u"ELSEWHERE"_qs);
    EXPECT_EQ(settings.text(u"_xlog_head"), u"B"_qs);
    EXPECT_EQ(settings.text(u"_xprgver"), QString()); // the data engine is not filled again
    // Not every value is kept: this one goes from 40 back to its default, and the run id below is
    // made anew.
    EXPECT_EQ(settings.number(u"_xtop1"), 0.0);
    EXPECT_NE(settings.text(u"_xsysrunid"), firstRun);
}

} // namespace
} // namespace deruriro::core
