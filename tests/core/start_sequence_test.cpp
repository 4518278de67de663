// The start and end of the program: every way it ends, the version re-index, the change-log archive,
// the search path and the values the start leaves for the run, through scripted answers and fakes
// of the screens it calls.
#include "core/start_sequence.h"

#include "core/messages.h"
#include "core/scripted_messages.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "core/temp_names.h"
#include "support/english_texts.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using testing::TempFolder;

const QString kVersion = QString::fromLatin1(kProgramVersion);

using Marks = std::vector<std::pair<int, QChar>>;

// Every screen the start calls, writing what it was asked into one journal.
struct Fakes : StartWindow, MenuBar, LoginScreen, StartForm, ReindexScreen, OperatingSystem, RunPresence, PersonnelLink {
    // Keeps what the window was given, so a test can compare the title and picture paths after the
    // run.
    void present(const QString& t, const QString& icon, const QString& background) override
    {
        journal << u"window"_qs;
        title = t;
        iconPath = icon;
        backgroundPath = background;
    }
    void clear() override { journal << u"clear"_qs; }
    void install() override
    {
        journal << u"menu"_qs;
        // The hook runs while the start is still inside install(), which lets a test read the
        // settings half way or move the clock. An unset hook does nothing.
        if (atMenu)
            atMenu();
    }
    bool login() override
    {
        journal << u"login"_qs;
        return loginAnswer;
    }
    void open() override { journal << u"start form"_qs; }
    void runEventLoop() override
    {
        journal << u"loop"_qs;
        if (inLoop)
            inLoop();
    }
    void runModal() override
    {
        journal << u"reindex"_qs;
        if (inReindex)
            inReindex();
    }
    QString versionText() const override { return osText; }
    bool enter(const QString& user, QString*) override
    {
        // The user is part of the entry, so a run without a user leaves "enter " with its trailing
        // blank, and the expected lists must carry that blank.
        journal << u"enter "_qs + user;
        return true;
    }
    void leave() override { journal << u"leave"_qs; }
    std::optional<Message> linkPayrollPersonnel(const QString& folder) override
    {
        journal << u"link "_qs + folder;
        return linkRefusal;
    }

    // One object plays all eight parts, so the calls to different screens land in one journal in
    // their true order. The parts refer back to this object, which must outlive the start that
    // uses them.
    StartParts parts() { return {*this, *this, *this, *this, *this, *this, this, this}; }

    QStringList journal;
    QString title, iconPath, backgroundPath;
    bool loginAnswer = true;
    // A text the system check accepts, so a test that is not about the system need not set it.
    QString osText = u"Linux 6.01"_qs;
    std::function<void()> atMenu, inLoop, inReindex;
    std::optional<Message> linkRefusal;
};

// One program folder and the start over it.
struct ProgramRun {
    // A start in English installs the translation process-wide: it goes with the run.
    deruriro::testing::EnglishTexts languageBefore{false};

    // The settings file of the program folder: this program's identity, the version already
    // re-indexed, set 1 and set 0 with these characters, and these values over them.
    void store(const Marks& set1 = {}, const std::vector<std::pair<QString, SettingValue>>& values = {},
               const Marks& set0 = {})
    {
        // A separate Settings is filled and written out, so the run learns these values by reading
        // the file and not from memory shared with the test.
        Settings s;
        s.set(u"_xprogram", u"ZVKAVRO_V60"_qs);
        s.set(u"_xoldverno", kVersion);
        s.set(u"_xsysmark", marks(set1));
        s.set(u"_xsysmark0", marks(set0));
        // Applied last, so a row can replace the identity, the old version or a whole mark string
        // set just above.
        for (const auto& [name, value] : values)
            s.set(name, value);
        ASSERT_TRUE(writeSettingsFile(settingsFile(), s).ok());
    }
    static QString marks(const Marks& at)
    {
        // Positions count from 1 and must lie within 1-500: {104, '1'} changes index 103 and
        // leaves the rest blank.
        QString s(500, u' ');
        for (const auto& [position, c] : at)
            s[position - 1] = c;
        return s;
    }
    QString settingsFile() const { return dir.file(u"sysinit.ovl"_qs); }
    QByteArray fileBytes() const
    {
        // A missing file reads as no bytes, so the before-and-after comparison also works for the
        // cases that store none.
        QFile f(settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The settings as the run sees them once the start has handed over to the event loop.
    Settings& settingsInLoop()
    {
        // The end sequence releases the settings, so they are copied while the loop runs. This
        // must be called before run(), and the reference it returns holds nothing useful until the
        // loop has been reached. It takes the place of a loop hook set earlier.
        fakes.inLoop = [this] { seen = settings; };
        return seen;
    }
    StartOutcome run() { return start.run(); }
    // Rows straight into the log, as many workstations would have written them.
    void fillLog(int count)
    {
        // The log follows the switch at position 104, and this is called before the start has read
        // the file, so the switch has to be set by hand before the log is created.
        settings.bringMarksToForm();
        settings.setMark(u"1", 104, 1, u"1");
        ASSERT_TRUE(log.Crtzvlog().ok());
        db::Database& db = *log.connection().value();
        // The rows share one transaction and one prepared insert. Committing them singly would
        // mean more than ten thousand commits in the archive test.
        auto tx = db.begin();
        auto insert = db.prepareInsert("ZVLOG", "syszvlog", {"datadate", "sysname"});
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(insert->insert(*tx, std::vector{db::Value::date(QDate(2024, 1, 4)),
                                                        db::Value::character(u"員工資料%1"_qs.arg(i))})
                            .ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    qint64 logRows()
    {
        auto stmt = log.connection().value()->prepare(u"SELECT count(*) FROM ZVLOG.syszvlog"_qs);
        EXPECT_TRUE(stmt.ok());
        // The count is a single row, and the statement has to be moved onto it before its text can
        // be read.
        EXPECT_TRUE(stmt->next().value());
        return stmt->text(0).toLongLong();
    }

    // The order matters: members are built from top to bottom, and the log, the hooks, the
    // environment and the start take those above them. In the reverse order at the end, the log is
    // destroyed before the folder its file lies in.
    TempFolder dir;
    Settings settings;
    Settings seen;
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41, 30))};
    ScriptedMessages messages;
    // No SQL pass-through is given, so the log in these tests works on its local file.
    ChangeLog log{dir.path(), settings, clock, messages, Workstation{u"PC01"_qs, u"mary"_qs}, nullptr, 50};
    StartHooks hooks{log, messages};
    Environment environment{dir.path(), clock, &hooks};
    Fakes fakes;
    StartSequence start{settings, environment, messages, log, clock, fakes.parts(), u"/opt/zvtools"_qs};
};

// Lets a test body use the members of ProgramRun directly. The suite is named differently from
// StartSequence because GoogleTest does not let TEST and TEST_F share a suite.
class StartSequenceTest : public ::testing::Test, protected ProgramRun {};

TEST(StartSequence, EveryWayTheProgramEnds)
{
    struct Case {
        const char* what;
        std::function<void(ProgramRun&)> arrange;
        std::vector<int> answers;
        StartOutcome outcome;
        QStringList boxes;
        QStringList journal;
    };
    // The journal of a full run without login: position 40 of set 1 is blank, so no login entry
    // stands between the menu and the entering.
    const QStringList ran = {u"window"_qs, u"menu"_qs, u"enter "_qs, u"start form"_qs, u"loop"_qs, u"leave"_qs, u"clear"_qs};
    const QString identity = u"版本不符,無法使用"_qs;
    const QString question = u"請確認已先作備份及所有使用者已離線,是否繼續"_qs;
    // The identity check skips two characters and ignores trailing blanks. ZVKAVRO_V60 and
    // @#KAVRO_V60 both leave KAVRO_V60 and pass, while KAVRO_V60 by itself would leave VRO_V60 and
    // is refused. A missing or broken file leaves no identity at all and ends the same way.
    const Case cases[] = {
        {"a file of this program runs to the event loop and the end sequence",
         [](auto& t) { t.store(); }, {}, StartOutcome::Ended, {}, ran},
        {"a settings file of another program",
         [](auto& t) { t.store({}, {{u"_xprogram"_qs, u"ZVPOSV_V30"_qs}}); }, {}, StartOutcome::IdentityRefused,
         {identity}, {}},
        {"two arbitrary characters, the id and trailing blanks pass",
         [](auto& t) { t.store({}, {{u"_xprogram"_qs, u"@#KAVRO_V60   "_qs}}); }, {}, StartOutcome::Ended, {}, ran},
        {"the id without its two leading characters",
         [](auto& t) { t.store({}, {{u"_xprogram"_qs, u"KAVRO_V60"_qs}}); }, {}, StartOutcome::IdentityRefused,
         {identity}, {}},
        {"no settings file restores nothing, so no identity", [](auto&) {}, {}, StartOutcome::IdentityRefused,
         {identity}, {}},
        {"a broken settings file restores nothing",
         [](auto& t) { t.dir.write(u"sysinit.ovl"_qs, "{\"_xprogram\": "); }, {}, StartOutcome::IdentityRefused,
         {identity}, {}},
        {"a newer Windows than the program accepts",
         [](auto& t) {
             // The blanks and small letters show that the text is brought to one form before it is
             // compared.
             t.store();
             t.fakes.osText = u" windows 6.03 "_qs;
         },
         {}, StartOutcome::SystemRefused, {u"本版本與作業系統有相容性問題,無法使用,必須升級才能使用!"_qs}, {}},
        {"the marker sysinit.pas lets any system start",
         [](auto& t) {
             t.store();
             t.fakes.osText = u"WINDOWS 6.03"_qs;
             // The marker is written empty: that it exists is enough.
             t.dir.write(u"sysinit.pas"_qs, "");
         },
         {}, StartOutcome::Ended, {}, ran},
        {"the marker sysinit.exe runs the parameter console instead",
         [](auto& t) {
             // The journal of this case is empty, so the console takes over before even the main
             // window is presented.
             t.store();
             t.dir.write(u"sysinit.exe"_qs, "");
         },
         {}, StartOutcome::ParameterConsole, {}, {}},
        {"a version change answered No",
         [](auto& t) { t.store({}, {{u"_xoldverno"_qs, u"06.00.0118"_qs}}); }, {kNo}, StartOutcome::ReindexDeclined,
         {question, u"請重新確認後再執行本系統!"_qs}, {u"window"_qs}},
        {"a login given up runs the end sequence without the start form",
         [](auto& t) {
             // A 1 at position 40 asks for the login. When it is given up the user was not
             // entered, yet leave and clear still run.
             t.store({{40, u'1'}});
             t.fakes.loginAnswer = false;
         },
         {}, StartOutcome::LoginGivenUp, {}, {u"window"_qs, u"menu"_qs, u"login"_qs, u"leave"_qs, u"clear"_qs}},
        {"a login opens the start form",
         [](auto& t) { t.store({{40, u'1'}}); }, {}, StartOutcome::Ended, {},
         {u"window"_qs, u"menu"_qs, u"login"_qs, u"enter "_qs, u"start form"_qs, u"loop"_qs, u"leave"_qs, u"clear"_qs}},
        {"without password control there is no login",
         [](auto& t) {
             t.store({{40, u'0'}});
             // Were the login asked here, this answer would end the run as given up. Reaching the
             // loop therefore proves that it was not asked.
             t.fakes.loginAnswer = false;
         },
         {}, StartOutcome::Ended, {}, ran},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun t;
        for (const int answer : c.answers)
            t.messages.script(answer);
        c.arrange(t);
        // Read after arrange, which is what writes the file, so the comparison below covers the
        // run alone.
        const QByteArray before = t.fileBytes();
        EXPECT_EQ(t.run(), c.outcome);
        EXPECT_EQ(t.messages.boxTexts(), c.boxes);
        EXPECT_EQ(t.fakes.journal, c.journal);
        // The end sequence releases the settings; ending at once leaves them as they were.
        EXPECT_EQ(t.environment.active(), !endSequenceRan(c.outcome));
        // _xverno is present when the end sequence did not run, even with no settings file to
        // bring it, so it is the start itself that sets it, ahead of the identity check.
        EXPECT_EQ(t.settings.has(u"_xverno"), !endSequenceRan(c.outcome));
        // No way of ending writes the settings file.
        EXPECT_EQ(t.fileBytes(), before);
    }
}

TEST(StartChecks, OperatingSystemTexts)
{
    struct Case {
        QString text;
        bool refused;
    };
    // The trimmed, upper-cased text is compared as text. WINDOWS 6.02 is the last shown to pass
    // and 6.03 is refused. 6.10 is refused too, because its first decimal 1 sorts after 0.
    const Case cases[] = {
        {u"WINDOWS 6.01"_qs, false}, {u"Windows 6.02"_qs, false}, {u"WINDOWS 6.03"_qs, true},
        {u"  windows 6.10 "_qs, true},
        // As text the digit 1 sorts before 6.
        {u"WINDOWS 10.00"_qs, false},
        // Every Linux text sorts below the Windows ones.
        {u"Linux 6.01"_qs, false}, {u"Linux 99.99"_qs, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemRefused(c.text), c.refused) << c.text.toStdString();

    // The minor number is padded to two digits, so 6.1 becomes 6.01 and sorts before 6.10, while
    // 5.15 stays as it is. A release that cannot be read gives 0.00.
    EXPECT_EQ(systemVersionText(u"linux"_qs, u"6.1.0-18-amd64"_qs), u"Linux 6.01"_qs);
    EXPECT_EQ(systemVersionText(u"linux"_qs, u"5.15.0"_qs), u"Linux 5.15"_qs);
    EXPECT_EQ(systemVersionText(u"linux"_qs, u"odd"_qs), u"Linux 0.00"_qs);
    // This asks the real system and not the fake, so the result depends on the machine that runs
    // the tests.
    EXPECT_FALSE(systemRefused(RunningSystem().versionText()));
}

TEST_F(StartSequenceTest, AVersionChangeAnsweredYesReindexesThenSavesTheVersion)
{
    store({}, {{u"_xoldverno"_qs, u"06.00.0118"_qs}});
    messages.setStrict(true);
    // One answer for each of the two boxes: Yes to the question before the re-index, OK to the
    // notice after it.
    messages.script({kYes, kOk});
    // Stays unset if the screen is not opened, which the comparison below tells apart from an
    // empty version in the file.
    std::optional<QString> storedWhileReindexing;
    // Reads the file and not the settings in memory, since a start broken off during the re-index
    // would find just what the file holds.
    fakes.inReindex = [&] { storedWhileReindexing = readSettingsFile(settingsFile()).entries.value(u"_xoldverno"_qs).toText(); };
    Settings& inLoop = settingsInLoop();

    EXPECT_EQ(run(), StartOutcome::Ended);
    EXPECT_EQ(messages.boxTexts(),
              (QStringList{u"請確認已先作備份及所有使用者已離線,是否繼續"_qs, u"版本已更新為"_qs + kVersion}));
    EXPECT_EQ(fakes.journal, (QStringList{u"window"_qs, u"reindex"_qs, u"menu"_qs, u"enter "_qs, u"start form"_qs,
                                          u"loop"_qs, u"leave"_qs, u"clear"_qs}));
    // The screen runs on the old mark; whatever the user did on it, the version is done afterwards.
    EXPECT_EQ(storedWhileReindexing, u"06.00.0118"_qs);
    EXPECT_EQ(inLoop.text(u"_xoldverno"), kVersion);
    const SettingsReadResult saved = readSettingsFile(settingsFile());
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.entries.value(u"_xoldverno"_qs).toText(), kVersion);
    // Saving the version writes the rest of the settings back too. Without the identity the next
    // start would be refused.
    EXPECT_EQ(saved.entries.value(u"_xprogram"_qs).toText(), u"ZVKAVRO_V60"_qs);
}

TEST_F(StartSequenceTest, TheTemplatesFirstStartIsAVersionChange)
{
    // The template is looked for relative to the test program, so the folders beside it must have
    // been built first.
    const QString templateFile =
        QCoreApplication::applicationDirPath() + u"/../../template/sysinit.ovl"_qs;
    ASSERT_TRUE(QFile::copy(templateFile, settingsFile())) << "the program_folders target writes " << templateFile.toStdString();
    messages.script({kYes});
    EXPECT_EQ(run(), StartOutcome::Ended);
    // value(0) gives an empty text if there was no box, where an index would read past the end of
    // the list.
    EXPECT_EQ(messages.boxTexts().value(0), u"請確認已先作備份及所有使用者已離線,是否繼續"_qs);
    EXPECT_TRUE(fakes.journal.contains(u"reindex"_qs));
    EXPECT_EQ(readSettingsFile(settingsFile()).entries.value(u"_xoldverno"_qs).toText(), kVersion);
}

TEST_F(StartSequenceTest, WithSetting124NoVersionChangeIsReindexed)
{
    // Position 24 of set 1 holding ! turns the re-index off. The old version then stays both in
    // the run and in the file, so the difference is still there at the next start.
    store({{24, u'!'}}, {{u"_xoldverno"_qs, u"05.00.0001"_qs}});
    const QByteArray before = fileBytes();
    Settings& inLoop = settingsInLoop();
    EXPECT_EQ(run(), StartOutcome::Ended);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_FALSE(fakes.journal.contains(u"reindex"_qs));
    EXPECT_EQ(inLoop.text(u"_xoldverno"), u"05.00.0001"_qs);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(StartSequenceTest, AVersionThatCannotBeSavedIsNotReportedAsDone)
{
    store({}, {{u"_xoldverno"_qs, u"06.00.0118"_qs}});
    messages.script({kYes});
    // The file turns into a folder while the screen is open, so the save cannot put it in place.
    fakes.inReindex = [&] {
        // An ASSERT here leaves just this function, and the run goes on. The folder takes the
        // file's exact path, so writing the settings file there has to fail.
        ASSERT_TRUE(QFile::remove(settingsFile()));
        ASSERT_TRUE(QDir().mkdir(settingsFile()));
    };
    // The failed save does not stop the start: the run still reaches its normal end.
    EXPECT_EQ(run(), StartOutcome::Ended);
    // The size is asserted because the second box is read by index. That box is the write failure,
    // standing where the notice of the new version would otherwise be.
    ASSERT_EQ(messages.boxTexts().size(), 2);
    const Message told = settingsFileMessage(SettingsFileStatus::WriteFailed);
    EXPECT_EQ(told.kind, MessageKind::Stop);
    EXPECT_EQ(messages.boxTexts()[1], told.text);
}

TEST_F(StartSequenceTest, InEnglishModeTheStartsBoxesCarryEnglishTitles)
{
    // Position 97 of set 0 is the English switch. It comes from the file, so it has to be read
    // before the first box is shown.
    store({}, {{u"_xoldverno"_qs, u"06.00.0118"_qs}}, {{97, u'!'}});
    messages.script({kNo});
    EXPECT_EQ(run(), StartOutcome::ReindexDeclined);
    ASSERT_EQ(messages.boxes().size(), 2);
    for (const auto& box : messages.boxes())
        EXPECT_EQ(box.title, u"Message window"_qs) << box.text.toStdString();
    // Just the title is in English here. The text of this box stays in Chinese.
    EXPECT_EQ(messages.boxes()[1].text, u"請重新確認後再執行本系統!"_qs);
}

TEST_F(StartSequenceTest, AWrongTypedEntryIsToldAndTheStartCarriesOn)
{
    // _xtop1 has to be a number, so this text is dropped and reported in the first box.
    store({}, {{u"_xtop1"_qs, u"not a number"_qs}});
    // A plain file keeps the folder of the same name from being made. That gives the second box,
    // whose text ends with the path.
    dir.write(u"bak"_qs, "a file where the folder belongs");
    EXPECT_EQ(run(), StartOutcome::Ended);
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes()[0].kind, MessageKind::Stop);
    EXPECT_EQ(messages.boxTexts()[0], settingsFileMessage(SettingsFileStatus::EntriesDropped).text);
    EXPECT_TRUE(messages.boxTexts()[1].endsWith(dir.file(u"bak"_qs))) << messages.boxTexts()[1].toStdString();
}

TEST(StartSequence, TheMainWindowsTitleAndPictures)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        ProgramRun t;
        // The company name has blanks at its ends, between the Chinese characters and doubled
        // between the words. All of them are gone in the title, so Trading and Co run together.
        t.store({}, {{u"_xtitle"_qs, u" 大 同 Trading  Co "_qs}}, {{97, english ? u'!' : u' '}});
        EXPECT_EQ(t.run(), StartOutcome::Ended);
        // The version is spelled out here and not taken from kVersion, so this line has to change
        // with the program's version. The title is the same in both languages.
        EXPECT_EQ(t.fakes.title, u"deruriro 公司名稱:大同TradingCo   軟體版本:標準版/版序_06.00.0119"_qs);
        // The pictures come from the tools folder given to the start, not from the program folder.
        EXPECT_EQ(t.fakes.iconPath, u"/opt/zvtools/jpg/newlogo.ico"_qs);
        EXPECT_EQ(t.fakes.backgroundPath, u"/opt/zvtools/jpg/zvbk.jpg"_qs);
    }
}

TEST_F(StartSequenceTest, TheRunIdKeysTheExitRowsAndTheLoginTimeIsTakenBeforeTheMenu)
{
    store();
    QString idKey, runId, loginTime;
    fakes.atMenu = [&] {
        idKey = settings.text(u"_xsysidkey");
        runId = settings.text(u"_xsysrunid");
        loginTime = settings.text(u"_xlogin_time");
        // The clock moves on after the values are read. A login time taken after the menu would be
        // 09:41:35, and the check in the loop would show it.
        clock.advanceSeconds(5);
    };
    Settings& inLoop = settingsInLoop();
    EXPECT_EQ(run(), StartOutcome::Ended);
    EXPECT_TRUE(isTempName(runId)) << runId.toStdString();
    // Both names hold the same id during the run, and it is already there when the menu is made.
    EXPECT_EQ(idKey, runId);
    EXPECT_EQ(loginTime, u"09:41:30"_qs);
    EXPECT_EQ(inLoop.text(u"_xlogin_time"), u"09:41:30"_qs);
}

TEST(StartSequence, SearchPathFolders)
{
    const QStringList tools = {u"/opt/zvtools/dll"_qs, u"/opt/zvtools/jpg"_qs, u"/opt/zvtools/prg"_qs,
                               u"/opt/zvtools/tools"_qs, u"/opt/zvtools/vcx"_qs};
    const QStringList full = {u"data"_qs, u"jpg"_qs, u"prg"_qs, u"rpt"_qs, u"scx"_qs, u"upt"_qs, u"lib"_qs};
    struct Case {
        const char* what;
        QString stored;
        Marks set1;
        QString set2; // 2:20(20); the rest of set 2 is '0'
        QString sysPath;
        QStringList folders; // after the tools folders
    };
    const QString payroll = u"D:\\PAYROLL\\"_qs;
    // The limit is on the trimmed length: data;jpg has 8 characters and rpt;prg;jpg has 11, and
    // both give way to the full list, while data;rpt;prg has 12 and stays. The start's own list
    // has 23 characters and is split at commas as well as semicolons. A linked payroll path joins
    // positions 320-321 of set 1, D:, to the field of set 2, \PAYROLL\DATA, and is searched as
    // D:/PAYROLL/DATA without being added to _xsyspath.
    const Case cases[] = {
        {"8 characters give way to the full list", u"data;jpg"_qs, {}, {}, u"data;jpg;prg;rpt;scx;upt;lib"_qs, full},
        {"11 characters without the blanks around still do", u"  rpt;prg;jpg  "_qs, {}, {},
         u"data;jpg;prg;rpt;scx;upt;lib"_qs, full},
        {"nothing stored: the start's own list, which is longer and stays", {}, {}, {}, u"rpt,prg,udf;jpg;scx;lib"_qs,
         {u"rpt"_qs, u"prg"_qs, u"udf"_qs, u"jpg"_qs, u"scx"_qs, u"lib"_qs}},
        {"12 characters are used unchanged", u"data;rpt;prg"_qs, {}, {}, u"data;rpt;prg"_qs,
         {u"data"_qs, u"rpt"_qs, u"prg"_qs}},
        {"payroll linked: a comma and the two halves of the payroll path", u"data;rpt;prg"_qs,
         {{292, u'1'}, {320, u'D'}, {321, u':'}}, u"\\PAYROLL\\DATA"_qs, u"data;rpt;prg"_qs,
         {u"data"_qs, u"rpt"_qs, u"prg"_qs, u"D:/PAYROLL/DATA"_qs}},
        {"payroll linked without a path adds nothing", u"data;rpt;prg"_qs, {{292, u'1'}}, {}, u"data;rpt;prg"_qs,
         {u"data"_qs, u"rpt"_qs, u"prg"_qs}},
        {"a payroll path is ignored while not linked", u"data;rpt;prg"_qs, {{292, u'0'}, {320, u'D'}},
         payroll, u"data;rpt;prg"_qs, {u"data"_qs, u"rpt"_qs, u"prg"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun t;
        QString set2(500, u'0');
        // The field at position 20 begins at index 19. Padding to 20 characters keeps the string
        // at 500, and an empty path becomes 20 blanks in place of the zeros.
        set2.replace(19, 20, c.set2.leftJustified(20));
        t.store(c.set1, {{u"_xsyspath"_qs, c.stored}, {u"_xsysmark2"_qs, set2}});
        Settings& inLoop = t.settingsInLoop();
        ASSERT_EQ(t.run(), StartOutcome::Ended);
        EXPECT_EQ(inLoop.text(u"_xsyspath"), c.sysPath);
        // Joined into one text so that a failure shows both lists whole. The tools folders come
        // first and are therefore searched before the program's own.
        EXPECT_EQ(t.start.searchPath().join(u'|'), (tools + c.folders).join(u'|'));
    }
}

TEST(StartSequence, LinkedPersonnelDataComeFromThePayrollFolder)
{
    struct Case {
        const char* what;
        Marks set1;
        QString set2; // 2:20(20)
        std::optional<Message> refusal;
        QString linked; // the folder asked for, blank for none
        QStringList said;
    };
    // The path is put together from both sets: D: and \PAYROLL\DATA give D:/PAYROLL/DATA, and P
    // with a blank second half gives just P. A blank path is told to the user without the link
    // being tried, and none of the rows ends the run.
    const Case cases[] = {
        {"linked: the payroll folder's", {{292, u'1'}, {320, u'D'}, {321, u':'}}, u"\\PAYROLL\\DATA"_qs, {},
         u"D:/PAYROLL/DATA"_qs, {}},
        {"a link that cannot be made is told and the run goes on", {{292, u'1'}, {320, u'P'}}, {},
         Message{MessageKind::Stop, u"人事薪資路徑中沒有人事資料庫"_qs}, u"P"_qs, {u"人事薪資路徑中沒有人事資料庫"_qs}},
        {"linked without a path: told, nothing asked", {{292, u'1'}}, {}, {}, {},
         {u"已設定連結人事薪資,但人事薪資路徑空白,仍使用本系統的人事資料"_qs}},
        {"not linked: nothing asked", {{292, u'0'}, {320, u'P'}}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun t;
        QString set2(500, u'0');
        set2.replace(19, 20, c.set2.leftJustified(20));
        t.store(c.set1, {{u"_xsysmark2"_qs, set2}});
        t.fakes.linkRefusal = c.refusal;
        ASSERT_EQ(t.run(), StartOutcome::Ended);
        const QStringList links = t.fakes.journal.filter(u"link "_qs);
        EXPECT_EQ(links, c.linked.isEmpty() ? QStringList{} : QStringList{u"link "_qs + c.linked});
        // first() needs a list that is not empty, and the rows without a link have nothing to
        // compare.
        if (!links.isEmpty()) { // before the screens are made
            EXPECT_LT(t.fakes.journal.indexOf(links.first()), t.fakes.journal.indexOf(u"menu"_qs));
        }
        EXPECT_EQ(t.messages.boxTexts(), c.said);
    }
}

TEST(StartSequence, ALogOfMoreThan10000RowsIsArchivedAtStart)
{
    // The two sides of the limit: 10000 rows stay in the log, and 10001 are moved out.
    for (const int rows : {10000, 10001}) {
        SCOPED_TRACE(rows);
        ProgramRun t;
        t.store({{104, u'1'}});
        // The rows must be in place before the run, because the start is what counts and archives
        // them.
        t.fillLog(rows);
        EXPECT_EQ(t.run(), StartOutcome::Ended);
        // The name comes from the fixed clock: 5 January 2024 in the hour of 9 gives 20240105_09.
        const QString archive = t.dir.file(u"upd/zvlog20240105_09.csv"_qs);
        EXPECT_EQ(QFileInfo::exists(archive), rows > 10000);
        // The archive takes the whole log and not just the surplus, so 0 rows remain. With 10000
        // the count is unchanged, so the run added no row of its own.
        EXPECT_EQ(t.logRows(), rows > 10000 ? 0 : rows);
        EXPECT_TRUE(t.messages.boxTexts().isEmpty());
    }
}

TEST(StartSequence, ChangeLogAtStartFollowsSetting1104)
{
    for (const QChar on : {u'1', u'0'}) {
        SCOPED_TRACE(on.toLatin1());
        ProgramRun t;
        t.store({{104, on}});
        EXPECT_EQ(t.run(), StartOutcome::Ended);
        // With the switch at 0 the log's file is not even created.
        EXPECT_EQ(QFileInfo::exists(t.dir.file(QLatin1String(kChangeLogFileName))), on == u'1');
    }
}

TEST_F(StartSequenceTest, ALogThatCannotBeOpenedIsToldAndTheStartCarriesOn)
{
    store({{104, u'1'}});
    // A folder under the log's file name makes opening it fail.
    ASSERT_TRUE(QDir().mkdir(dir.file(QLatin1String(kChangeLogFileName))));
    EXPECT_EQ(run(), StartOutcome::Ended);
    EXPECT_FALSE(messages.boxTexts().isEmpty());
    // The loop is reached, so a log that fails costs the user a message and not the run.
    EXPECT_TRUE(fakes.journal.contains(u"loop"_qs));
}

} // namespace
} // namespace deruriro::core
