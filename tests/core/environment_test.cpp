/*
 * Drives Environment::init through its load types, 1 for the start, 2 and 3 for repeats within a
 * run and 0 for the end, and checks what each leaves behind. A test writes a settings file into a
 * temporary program folder with store, calls init, then looks at the returned result, the Settings
 * it filled, the folders on disk and the recorded hook calls. Those calls pile up from one init to
 * the next, so a test clears them before the step it wants to judge.
 */
#include "core/environment.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using testing::TempFolder;

// The calls go into one list in the order they arrive, so comparing the whole list checks order
// and absence as well as presence. The status bar is kept as a value instead and never shows up in
// that list.
struct RecordingHooks : EnvironmentHooks {
    void closeFiles(bool everyFile) override { calls << (everyFile ? u"close all"_qs : u"close databases"_qs); }
    // A fixed answer: the start is expected to save it under _xsethelp, and the end to hand it
    // back as "help platform.chm".
    QString currentHelpFile() const override { return u"platform.chm"_qs; }
    // Just the file name is kept, because the temporary folder in front of it differs from run to
    // run.
    void setHelpFile(const QString& path) override { calls << u"help "_qs + QFileInfo(path).fileName(); }
    void setStatusBar(bool shown) override { statusBar = shown; }
    void runParameterConsole(Settings&) override { calls << u"console"_qs; }
    void checkChangeLog(Settings&) override { calls << u"change log"_qs; }
    void loadKeyboardLayouts() override { calls << u"keyboards"_qs; }

    QStringList calls;
    bool statusBar = true;
};

class EnvironmentTest : public ::testing::Test {
protected:
    // The settings file of the program folder holds these marks (set 1 and set 0) and values.
    void store(const QString& set1, const QString& set0 = {},
               std::initializer_list<std::pair<QString, SettingValue>> values = {})
    {
        // Built apart from the fixture's settings member, so what a test finds there after init
        // has come through the file.
        Settings s;
        s.set(u"_xsysmark", set1);
        s.set(u"_xsysmark0", set0);
        for (const auto& [name, value] : values)
            s.set(name, value);
        // A failing ASSERT leaves this helper only; the calling test would still go on to its next
        // line.
        ASSERT_TRUE(writeSettingsFile(environment.settingsFilePath(), s).ok());
    }
    // Set 1 with these characters at these positions, blanks elsewhere.
    static QString marks(std::initializer_list<std::pair<int, QChar>> at)
    {
        // Positions count from 1, so {31, '1'} lands at index 30 of the 500 characters.
        QString s(500, u' ');
        for (const auto& [position, c] : at)
            s[position - 1] = c;
        return s;
    }
    bool isDir(const QString& name) const { return QFileInfo(dir.file(name)).isDir(); }

    TempFolder dir;
    // Thirty seconds before midnight, so a test can reach the next day with a small advance.
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(23, 59, 30))};
    RecordingHooks hooks;
    // Must stay below dir, clock and hooks: members are built in the order declared, and this one
    // is given all three.
    Environment environment{dir.path(), clock, &hooks};
    Settings settings;
};

TEST_F(EnvironmentTest, StartCreatesTheWorkingFoldersAndLeavesPresentOnesAlone)
{
    store(marks({}), {}, {{u"_xtemppath"_qs, u"tmp\\work\\"_qs}});
    // Makes jpg exist with content before the start, so the later check can tell a folder left
    // alone from one made anew.
    dir.write(u"jpg/logo.jpg"_qs, "picture");
    const InitResult result = environment.init(1, settings);
    EXPECT_EQ(result.outcome, InitOutcome::Done);
    EXPECT_EQ(result.settingsFile, SettingsFileStatus::Ok);
    EXPECT_TRUE(result.folderProblems.isEmpty());
    for (const char* name : {"tmp/work", "upd", "bak", "jpg", "prg"})
        EXPECT_TRUE(isDir(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"jpg/logo.jpg"_qs)));
    EXPECT_EQ(environment.folders().temp, QDir::cleanPath(dir.file(u"tmp/work"_qs)));
    EXPECT_EQ(settings.text(u"_xtemppath"), u"tmp\\work\\"_qs); // the setting itself is not rewritten

    // A second start has to bring back a folder that vanished in between.
    ASSERT_TRUE(QDir(dir.file(u"bak"_qs)).removeRecursively());
    EXPECT_TRUE(environment.init(1, settings).folderProblems.isEmpty());
    EXPECT_TRUE(isDir(u"bak"_qs));
}

TEST_F(EnvironmentTest, TemporaryFolderChoices)
{
    struct Case {
        const char* what;
        QString setting;
        QString want; // relative to the program folder; empty for the program folder itself
    };
    // Settings made of blanks and separators alone mean the program folder itself; the others are
    // taken relative to it, with either kind of separator.
    const Case cases[] = {
        {"blank", u"   "_qs, QString()},
        {"a bare backslash, the parameter screen's blank", u"\\"_qs, QString()},
        {"separators only", u" \\/ "_qs, QString()},
        {"relative with a final backslash", u"temp\\"_qs, u"temp"_qs},
        {"nested", u"a/b/c"_qs, u"a/b/c"_qs},
    };
    for (const Case& c : cases) {
        const QString want = QDir::cleanPath(c.want.isEmpty() ? dir.path() : dir.file(c.want));
        EXPECT_EQ(resolveTempFolder(c.setting, dir.path()), want) << c.what;
    }
    // An absolute path is not placed under the program folder; it just loses its final separator.
    EXPECT_EQ(resolveTempFolder(u"/var/zv/tmp/"_qs, dir.path()), u"/var/zv/tmp"_qs);
}

TEST_F(EnvironmentTest, AFolderThatCannotBeMadeIsReportedAndTheRestAreMade)
{
    // A plain file named blocked stands where the parent folder is needed, so blocked/tmp cannot
    // be made.
    store(marks({}), {}, {{u"_xtemppath"_qs, u"blocked/tmp"_qs}});
    dir.write(u"upd"_qs, "a file where the folder should be");
    dir.write(u"blocked"_qs, "another");
    const InitResult result = environment.init(1, settings);
    ASSERT_EQ(result.folderProblems.size(), 2);
    // The temporary folder is reported under the fixed name temp, not under its path, and comes
    // before upd.
    EXPECT_EQ(result.folderProblems[0].folder, u"temp"_qs);
    EXPECT_EQ(result.folderProblems[1].folder, u"upd"_qs);
    EXPECT_EQ(folderProblemMessage(result.folderProblems[1]).kind, MessageKind::Stop);
    EXPECT_EQ(folderProblemMessage(result.folderProblems[1]).text, u"無法建立工作資料夾:"_qs + dir.file(u"upd"_qs));
    for (const char* name : {"bak", "jpg", "prg"})
        EXPECT_TRUE(isDir(QString::fromLatin1(name))) << name;
}

TEST_F(EnvironmentTest, TheConsoleMarkerEndsTheStartAtOnce)
{
    // Mark 104 would also ask for the change log, yet the expected calls stop at the console and
    // no folder is made: the marker file is handled first and is removed.
    store(marks({{104, u'1'}}));
    dir.write(u"sysinit.exe"_qs, "");
    const InitResult result = environment.init(1, settings);
    EXPECT_EQ(result.outcome, InitOutcome::EndProgram);
    EXPECT_FALSE(result.consoleMarkerKept);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"sysinit.exe"_qs)));
    EXPECT_EQ(hooks.calls, (QStringList{u"close databases"_qs, u"console"_qs}));
    EXPECT_FALSE(isDir(u"upd"_qs));
}

TEST_F(EnvironmentTest, StartCallsTheHooksTheSettingsAskFor)
{
    struct Case {
        const char* what;
        QString set1;
        QString set0;
        int loadType;
        QStringList calls;
    };
    // 128 zeros and then '!', which puts the '!' at position 129 of set 0.
    const QString english = QString(128, u'0') + u'!';
    const Case cases[] = {
        {"nothing asked", marks({}), {}, 1, {u"close databases"_qs}},
        {"change log on", marks({{104, u'1'}}), {}, 1, {u"close databases"_qs, u"change log"_qs}},
        {"keyboards", marks({}), english, 1, {u"close databases"_qs, u"keyboards"_qs}},
        {"the repeat does neither", marks({{104, u'1'}}), english, 3, {u"close databases"_qs}},
    };
    for (const Case& c : cases) {
        store(c.set1, c.set0);
        hooks.calls.clear();
        environment.init(c.loadType, settings);
        EXPECT_EQ(hooks.calls, c.calls) << c.what;
    }
    store(marks({}));
    // With this file in the program folder the start switches help to it and saves the former help
    // file in _xsethelp.
    dir.write(u"helpzv.dbf"_qs, "");
    hooks.calls.clear();
    environment.init(1, settings);
    EXPECT_EQ(hooks.calls, (QStringList{u"close databases"_qs, u"help helpzv.dbf"_qs}));
    EXPECT_EQ(settings.text(u"_xsethelp"), u"platform.chm"_qs);
}

TEST_F(EnvironmentTest, DateFormatNullsAndStatusBarFollowTheSettings)
{
    struct Case {
        QChar format;
        QChar nulls;
        QChar statusBar;
        DateFormat wantFormat;
        bool wantNullsBlank;
        bool wantStatusBar;
    };
    // '0' and a blank both give the Taiwan year. For the nulls a blank counts like '1', not like
    // '0', and for the status bar it counts as off.
    const Case cases[] = {
        {u'1', u'0', u'1', DateFormat::MonthDayYear, true, true},
        {u'2', u'1', u'0', DateFormat::YearMonthDay, false, false},
        {u'3', u' ', u' ', DateFormat::DayMonthYear, false, false},
        {u'0', u'0', u'1', DateFormat::TaiwanYear, true, true},
        {u' ', u'0', u'1', DateFormat::TaiwanYear, true, true},
    };
    for (const Case& c : cases) {
        store(marks({{31, c.format}, {62, c.nulls}, {38, c.statusBar}}));
        environment.init(1, settings);
        EXPECT_EQ(environment.dateFormat(), c.wantFormat) << c.format.toLatin1();
        EXPECT_EQ(environment.nullsAsBlanks(), c.wantNullsBlank) << c.format.toLatin1();
        EXPECT_EQ(environment.statusBar(), c.wantStatusBar) << c.format.toLatin1();
        EXPECT_EQ(hooks.statusBar, c.wantStatusBar) << c.format.toLatin1();
    }
}

TEST_F(EnvironmentTest, AScreenOfItsOwnRenewsTheWorkingDateForTheWholeRun)
{
    store(marks({{31, u'1'}}));
    environment.init(1, settings);
    EXPECT_EQ(settings.date(u"_xtoday"), QDate(2024, 1, 5));
    clock.advanceSeconds(60); // past midnight
    // The file still holds '1' at position 31, so getting YearMonthDay below shows that load type
    // 2 reads the marks in memory.
    ASSERT_EQ(settings.setMark(u"1", 31, 1, u"2"), MarkWrite::Written); // changed in memory since
    hooks.calls.clear();
    EXPECT_EQ(environment.init(2, settings).outcome, InitOutcome::Done);
    EXPECT_EQ(settings.date(u"_xtoday"), QDate(2024, 1, 6));
    EXPECT_EQ(environment.dateFormat(), DateFormat::YearMonthDay);
    EXPECT_TRUE(hooks.calls.isEmpty()); // declares, restores and closes nothing
    EXPECT_EQ(settings.text(u"_xsysmark").size(), 500);
}

TEST_F(EnvironmentTest, TheEndClosesRestoresAndReleases)
{
    for (const QChar closeAll : {u'1', u'0'}) {
        // Mark 39 chooses between closing everything and closing the databases. Mark 38 turns the
        // status bar off at the start, so finding it on afterwards proves that the end restored
        // it.
        store(marks({{39, closeAll}, {38, u'0'}}));
        environment.init(1, settings);
        hooks.calls.clear();
        EXPECT_EQ(environment.init(0, settings).outcome, InitOutcome::Done);
        EXPECT_EQ(hooks.calls, (QStringList{closeAll == u'1' ? u"close all"_qs : u"close databases"_qs,
                                            u"help platform.chm"_qs}));
        EXPECT_TRUE(settings.names().isEmpty());
        EXPECT_FALSE(environment.active());
        EXPECT_TRUE(hooks.statusBar);
    }
}

TEST_F(EnvironmentTest, OtherLoadTypesDoNothing)
{
    store(marks({}));
    environment.init(1, settings);
    // Names taken after a real start, so an ignored load type that cleared or added settings would
    // be noticed.
    const QStringList before = settings.names();
    hooks.calls.clear();
    for (int type : {-1, 4, 9})
        EXPECT_EQ(environment.init(type, settings).outcome, InitOutcome::Ignored);
    EXPECT_EQ(settings.names(), before);
    EXPECT_TRUE(hooks.calls.isEmpty());
}

} // namespace
} // namespace deruriro::core
