// The hidden parameter console on a scripted terminal: the settings characters of each set, the
// named settings in their types, the temporary folder, the page choice, the commands, the version
// and the connection test, each change in the settings file at once; and the connection test
// against the test server.
#include "core/parameter_console.h"
#include "support/english_texts.h"
#include "core/scripted_messages.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "scripted_sql_server.h"
#include "support/temp_folder.h"
#include "support/test_engines.h"

#include <QFile>

#include <gtest/gtest.h>

#include <deque>

namespace deruriro::core {
namespace {

// Answers the questions in order and keeps what they asked; a question with no answer left closes
// it, as a person closing the window would.
class ScriptedTerminal : public ConsoleTerminal {
public:
    struct Question {
        QString prompt;
        QString offered;
        int length;
        int width;
        bool masked;
    };
    void setTitle(const QString& t) override { title = t; }
    void clear() override { ++clears; }
    void write(int, int, const QString& text) override { written << text; }
    std::optional<QString> ask(int, int, const QString& prompt, const QString& offered, int length, int width,
                               bool masked) override
    {
        asked.push_back({prompt, offered, length, width, masked});
        if (answers.empty())
            return std::nullopt;
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<QString> answers;
    std::vector<Question> asked;
    QStringList written;
    QString title;
    int clears = 0;
};

class ParameterConsoleTest : public ::testing::Test {
protected:
    ParameterConsoleTest()
    {
        (void)startSettings(settings, {file(), QDate(2024, 1, 5), {}, false});
        settings.set(u"_xprogram", u"KAVRO_V60"_qs);
        settings.set(u"_xtemppath", u"C:\\TEMP\\"_qs);
    }
    void run(std::initializer_list<const char*> answers)
    {
        for (const char* a : answers)
            terminal.answers.push_back(QString::fromUtf8(a));
        ParameterConsole console({settings, messages, clock, terminal, file(), [this](const QString& c) {
                                      commands << c;
                                      return c == u"bad" ? std::optional<QString>(u"command:1: SyntaxError"_qs)
                                                         : std::nullopt;
                                  },
                                  &server, u"hq"_qs, seal});
        console.run();
        connected = console.connection() != nullptr;
    }
    QString file() const { return folder.file(u"sysinit.ovl"_qs); }
    SettingValue stored(const char* name) const
    {
        return readSettingsFile(file()).entries.value(QString::fromLatin1(name).toLower());
    }
    QString storedMark(const char* name, int position) const { return stored(name).toText().mid(position - 1, 1); }
    bool saved() const { return QFileInfo::exists(file()); }

    deruriro::testing::TempFolder folder;
    Settings settings;
    ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41, 7))};
    ScriptedTerminal terminal;
    ScriptedSqlServer server;
    QStringList commands;
    bool connected = false;
    std::function<mail::SecretResult(const QString&)> seal;
};

TEST_F(ParameterConsoleTest, TheMenuInBothLanguagesAndZeroLeavesSavingNothing)
{
    run({"0"});
    EXPECT_EQ(terminal.title, "參數設定管理系統");
    EXPECT_TRUE(terminal.written.contains(u"[J ].Sql通道測試"_qs));
    EXPECT_TRUE(terminal.written.contains(u"系統日期:20240105   時間:09:41:07"_qs));
    ASSERT_EQ(terminal.asked.size(), 1u);
    EXPECT_EQ(terminal.asked[0].prompt, "功能選擇<0->K>:");
    EXPECT_EQ(terminal.asked[0].offered, "0");
    EXPECT_FALSE(saved());
    EXPECT_TRUE(messages.boxTexts().isEmpty());

    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    terminal = {};
    run({"D", "E", "?", "0"});
    EXPECT_EQ(terminal.title, "Parameter settings management system");
    EXPECT_TRUE(terminal.written.contains(u"[E].clinet set"_qs));
    EXPECT_EQ(terminal.asked.front().prompt, "function select<0->K>:");
    EXPECT_EQ(terminal.clears, 4); // D, E and any other key show the menu again
    EXPECT_FALSE(saved());
}

TEST_F(ParameterConsoleTest, ACharacterOfTheChosenSetIsReplacedAndSaved)
{
    // Key 1 is set 1, not English mode (set 0, key A); a lower-case a is A.
    run({"1", "97", "!", "a", "401", "400", "X", "A", "3", "", "0"});
    EXPECT_EQ(settings.getmark(97, 1), "!");
    EXPECT_FALSE(settings.isEnglish());
    EXPECT_EQ(storedMark("_xsysmark", 97), "!");
    EXPECT_EQ(storedMark("_xsysmark0", 400), "X");
    EXPECT_EQ(storedMark("_xsysmark0", 3), " "); // a blank answer puts a blank
    EXPECT_EQ(stored("_xsysmark0").toText().size(), settings.text(u"_xsysmark0").size());
    EXPECT_EQ(messages.boxTexts(), QStringList({"參數設定完成", "參數設定完成", "參數設定完成"}));
    // 401 is asked again; the offered answers are 1 and the character there now.
    QStringList prompts;
    for (const auto& q : terminal.asked)
        prompts << q.prompt + u'=' + q.offered;
    EXPECT_EQ(prompts.mid(0, 3), QStringList({"功能選擇<0->K>:=0", "輸入參數<1-400>:=1", "改為:= "}));
    EXPECT_EQ(prompts.mid(4, 3), QStringList({"輸入參數<1-400>:=1", "輸入參數<1-400>:=1", "改為:=0"}));
}

TEST_F(ParameterConsoleTest, ASettingByNameInItsOwnType)
{
    settings.set(u"_xformrgb", 14215660);
    settings.set(u"_xtitle", u"舊公司"_qs);
    const QString marks = settings.text(u"_xsysmark2");
    run({"B", "_xtitle", "  新公司  ", "B", "_XFORMRGB", "255", "B", "_xformrgb", "red", "B", "_xnosuch", "x",
         "B", "_xsysmark2", "ABC", "B", "_xnowpwd", "B", ""});
    EXPECT_EQ(stored("_xtitle").toText(), "新公司");
    EXPECT_EQ(stored("_xformrgb").toNumber(), 255); // "red" was refused and changed nothing
    // A flag string keeps what lies past the first 40 characters.
    EXPECT_EQ(settings.text(u"_xsysmark2"), u"ABC"_qs + QString(37, u' ') + marks.mid(40));
    EXPECT_EQ(messages.boxTexts(),
              QStringList({"變數設定完成", "變數設定完成", "輸入值與變數型態不符(_xformrgb)", "沒有此變數(_xnosuch)",
                           "變數設定完成", "此變數不能在此設定(_xnowpwd)"}));
    EXPECT_EQ(terminal.asked[2].prompt, "_xtitle 改為:");
    EXPECT_EQ(terminal.asked[2].offered, "舊公司");
    EXPECT_EQ(terminal.asked[2].length, 40);
    EXPECT_EQ(terminal.asked[2].width, 30);
    EXPECT_EQ(terminal.asked[5].offered, "14215660"); // a number shown as a number
    EXPECT_EQ(terminal.asked[8].offered, "255");
    // The blank name ended the console: the menu was not asked for again.
    EXPECT_EQ(terminal.asked.back().prompt, "輸入變數名稱:");
    EXPECT_TRUE(terminal.answers.empty());
}

TEST_F(ParameterConsoleTest, TheMailPasswordIsTypedHiddenAndStoredOnlySealed)
{
    settings.set(u"_xsmtppwd", u"sealed:1:old"_qs);
    run({"B", "_xsmtppwd"}); // no sealer: refused before anything is asked
    EXPECT_EQ(messages.boxTexts(), QStringList{"此變數不能在此設定(_xsmtppwd)"});

    QStringList sealedClear;
    seal = [&](const QString& clear) {
        sealedClear << clear;
        return clear == u"bad"_qs ? mail::SecretResult{false, {}, u"no key"_qs}
                                  : mail::SecretResult{true, u"sealed:1:"_qs + QString::number(clear.size()), {}};
    };
    messages.reset();
    terminal = {};
    run({"B", "_XSMTPPWD", "p@ss 密碼", "B", "_xsmtppwd", "bad", "B", ""});
    EXPECT_EQ(sealedClear, QStringList({"p@ss 密碼", "bad"}));
    EXPECT_EQ(stored("_xsmtppwd").toText(), "sealed:1:7"); // the failed seal changed nothing
    QFile written(file());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("p@ss"));
    EXPECT_EQ(messages.boxTexts(), QStringList({"變數設定完成", "密碼無法加密保存:no key"}));
    ASSERT_GE(terminal.asked.size(), 3u);
    EXPECT_TRUE(terminal.asked[2].masked);
    EXPECT_TRUE(terminal.asked[2].offered.isEmpty()); // the sealed text is never offered

    messages.reset();
    terminal = {};
    run({"B", "_xsmtppwd", "", "B", ""}); // a blank answer clears it
    EXPECT_EQ(stored("_xsmtppwd").toText(), "");
}

TEST_F(ParameterConsoleTest, TheTempFolderThePageChoiceTheVersionAndTheCommands)
{
    settings.setMark(u"1", 78, 1, u"1");
    run({"G", " D:\\WORK\\ ", "K", "I", "C", "bad", "good", "", "0"});
    EXPECT_EQ(stored("_xtemppath").toText(), "D:\\WORK\\");
    EXPECT_EQ(storedMark("_xsysmark", 78), "1");
    EXPECT_EQ(commands, QStringList({"bad", "good"}));
    EXPECT_EQ(messages.boxTexts(), QStringList({"暫存檔路徑設定完成", "頁數選擇設定完成", "軟體版本:KAVRO_V60",
                                                "命令錯誤!\ncommand:1: SyntaxError"}));
    // The command is offered again until a blank one.
    EXPECT_EQ(terminal.asked[6].prompt, "指令:");
    EXPECT_EQ(terminal.asked[6].offered, "bad");
    EXPECT_EQ(terminal.asked[1].offered, "C:\\TEMP\\");
}

TEST_F(ParameterConsoleTest, TheConnectionTestKeepsItsConnectionAndNeverThePassword)
{
    run({"J", "db1", "", "sa", "' host=other", "K", "0"});
    EXPECT_TRUE(connected);
    EXPECT_EQ(server.user, "sa");
    EXPECT_EQ(server.password, "' host=other");
    EXPECT_EQ(messages.boxTexts(), QStringList({"通道測試成功", "頁數選擇設定完成"}));
    EXPECT_TRUE(terminal.asked[4].masked);
    EXPECT_EQ(terminal.asked[2].offered, "hq");
    EXPECT_TRUE(terminal.written.contains(u"連結登入SQL SERVER 中..........."_qs));
    EXPECT_EQ(settings.number(u"_xconnectionid"), 1);
    const QByteArray bytes = [&] {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(bytes.contains("host=other"));
    EXPECT_EQ(stored("_xconnectionid").toNumber(), 0);

    // A blank server ends the console.
    terminal = {};
    run({"J", "", "0"});
    EXPECT_EQ(terminal.answers.size(), 1u);
}

TEST(ParameterConsoleServerTest, TheConnectionTestReachesTheServerWithTheValuesTyped)
{
    if (!deruriro::testing::postgresAvailable())
        GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
    deruriro::testing::TestData data(deruriro::testing::TestEngine::PostgreSql);
    const db::ServerSetting& s = data.server();
    deruriro::testing::TempFolder folder;
    Settings settings;
    (void)startSettings(settings, {folder.file(u"sysinit.ovl"_qs), QDate(2024, 1, 5), {}, false});
    ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41))};
    // The driver of an installation whose port is the test server's.
    db::ServerSetting installation;
    installation.port = s.port;
    std::unique_ptr<SqlDriver> driver = libpqDriver(installation);
    ScriptedTerminal terminal;
    for (const QString& a : {u"J"_qs, s.host, s.database, s.user, u"' host=other dbname=postgres"_qs, u"J"_qs, s.host,
                             u"no_such_database"_qs, s.user, u""_qs, u"0"_qs})
        terminal.answers.push_back(a);
    ParameterConsole console({settings, messages, clock, terminal, folder.file(u"sysinit.ovl"_qs), {}, driver.get(), {}});
    console.run();
    EXPECT_EQ(messages.boxTexts(), QStringList({"通道測試成功", "通道無法建立,測試失敗"}));
    EXPECT_EQ(console.connection(), nullptr); // the failed test let the earlier one go
}

} // namespace
} // namespace deruriro::core
