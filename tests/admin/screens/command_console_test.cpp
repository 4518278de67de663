// The command console: its back end without a server and over a scripted one (queries shown, kept
// open, copied; updates; the capitals test), its front end over the script host's workspace
// (commands, the browse window, the copy, the time limit, a refused write), the program editor's
// file, and create, insert and select through it on the test server.
#include "admin/screens/admin_screens.h"
#include "admin/screens/browse_window.h"
#include "admin/screens/command_console_screen.h"
#include "core/scripted_sql_server.h"
#include "framework/record_fixture.h"
#include "framework/screens/screen_windows.h"
#include "platform/sheet/xlsx_reader.h"
#include "shell/screens/main_menu.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace deruriro::admin {
namespace {

using namespace std::chrono_literals;
using framework::testing::ServicesFixture;

// Builds the reply a test puts into the scripted server. hasResultSet is set whatever comes in, so
// answer({}, {}) is still a result set, one without columns or rows, and differs from the
// std::nullopt that stands for a refused statement.
core::SqlAnswer answer(QStringList columns, std::vector<std::vector<core::SqlCell>> rows)
{
    core::SqlAnswer a;
    a.hasResultSet = true;
    a.columns = std::move(columns);
    // The size is read from a.columns because the parameter has just been moved from. One unset
    // type per column keeps the two lists the same length.
    a.columnTypes.assign(size_t(a.columns.size()), std::nullopt);
    a.rows = std::move(rows);
    return a;
}

// Writes a cell as the tests compare it: the number 7.5 gives 7.5, the date 5 January 2024 gives
// 20240105, and a date that holds nothing gives an empty text.
QString shown(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return QString::number(v.toNumber());
    case db::FieldType::Date: return v.toDate().toString(u"yyyyMMdd");
    case db::FieldType::Logical: return v.toBool() ? u"T"_qs : u"F"_qs;
    default: return v.toText();
    }
}

// Puts the console on the fixture's services with recorders in place of the editor and the browse
// window. A test calls make() or open(), presses a button with press(), then compares said(),
// browsed and edited.
class CommandConsoleTest : public ::testing::Test, public ServicesFixture {
protected:
    CommandConsoleTest()
    {
        // The path goes into the settings before init() takes them. sheetFile() and the editor
        // recorder work from the same folder.
        settings.set(u"_xtemppath", folder.path());
        (void)environment.init(1, settings);
        // Two rows with different numbers and names, so that a command meant for the second one
        // would be caught if it changed the first.
        exec(u"INSERT INTO VK.LN1 (tradeno, line_no, salesno, name) VALUES ('T1', 1, 'E1', 'Amy')"_qs);
        exec(u"INSERT INTO VK.LN1 (tradeno, line_no, salesno, name) VALUES ('T1', 2, 'E2', 'Bob')"_qs);
    }
    // Makes a new ConsoleState and opens a screen on it. With a server the driver is a scripted
    // one, which the tests steer through `server`; without one the driver is null and `server`
    // keeps its earlier value. Each call replaces `state`, which is why the screenshot loop
    // releases its screen before it comes round again.
    CommandConsoleScreen* make(bool withServer)
    {
        std::unique_ptr<core::SqlDriver> driver;
        if (withServer) {
            auto scripted = std::make_unique<core::ScriptedSqlServer>();
            // The pointer is taken before the move, since the driver then goes to the
            // ConsoleState. This member owns nothing and must not be used once that state is gone.
            server = scripted.get();
            driver = std::move(scripted);
        }
        // The 300 ms are the time a script may run; a short limit keeps the endless loop tried
        // further down from holding up the tests.
        state = std::make_unique<ConsoleState>(services, std::move(driver), withServer, 300ms);
        return open(*state);
    }
    // Opens a screen over a state the caller owns, so a test can put a second window on a
    // workspace that already holds something, or use a state of its own.
    CommandConsoleScreen* open(ConsoleState& on)
    {
        ConsoleServices s;
        // Notes the file relative to the temporary folder, so tests can compare plain names, and
        // answers true without opening anything.
        s.editor = [this](framework::StdScreen&, const QString& file, const QString&) {
            edited << QDir(folder.path()).relativeFilePath(file);
            return true;
        };
        // The rows are written out while the call lasts, because a plain query closes its cursor
        // once it has been shown. Cells are joined by | and rows by ; so two rows of two columns
        // read as E1|7.5;E2|0.
        s.browse = [this](QWidget*, db::RowSet& rows, core::DateFormat) {
            QStringList lines;
            for (int r = 0; r < rows.rowCount(); ++r) {
                QStringList cells;
                for (size_t f = 0; f < rows.fields().size(); ++f)
                    cells << shown(rows.valueAt(r, int(f)));
                lines << cells.join(u'|');
            }
            browsed << lines.join(u';');
        };
        auto* screen = new CommandConsoleScreen(host, on, s);
        framework::showMainScreen(screen);
        return screen;
    }
    // The whole command text is replaced before the click, so nothing is left from an earlier
    // press; passing {} empties the box.
    void press(CommandConsoleScreen* s, const char* button, const QString& text)
    {
        s->commandBox()->setPlainText(text);
        s->button(button)->click();
    }
    // Returns the message texts since the last call and clears them, so consecutive checks don't
    // see each other's messages. The copy is made before the reset; several presses can be checked
    // with one ordered list.
    QStringList said()
    {
        const QStringList texts = messages.boxTexts();
        messages.reset();
        return texts;
    }
    // Both copy buttons write to this one name, so a test that checks the second copy has to
    // remove the first.
    QString sheetFile() const { return QDir(folder.path()).filePath(u"sqlquery.xlsx"_qs); }

    framework::OpenScreens openScreens;
    QMdiArea area;
    framework::ScreenCatalogue catalogue;
    // Members are built in the order they are declared, and the host is given the three above it,
    // so they have to stay ahead of it.
    framework::ScreenHost host{services, openScreens, nullptr, &area, nullptr, &catalogue};
    core::ScriptedSqlServer* server = nullptr;
    std::unique_ptr<ConsoleState> state;
    QStringList edited;
    QStringList browsed;
};

// Goes through the menu instead of make(), so the registration in the catalogue and the name the
// screen is found under are tested as well.
TEST_F(CommandConsoleTest, TheMenuOpensItInTheEditingState)
{
    registerScreens(host, catalogue);
    QMenuBar bar;
    shell::MainMenu menu{&bar, host, catalogue, {}};
    menu.refresh();
    QAction* item = menu.action(u"07.11"_qs);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    auto* s = qobject_cast<CommandConsoleScreen*>(openScreens.find(u"sqlquery"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->condflag(), 3);
    EXPECT_EQ(s->caption(), "後端資料庫查詢及更新");
    EXPECT_TRUE(s->noServerLine()->isVisibleTo(s)); // the test's data are files
}

// With a null driver the query, the update and the copy each end in a single message. The copy's
// text differs from that of the other two by its first character, hence the separate checks.
TEST_F(CommandConsoleTest, WithoutAServerTheBackEndSaysSoAndNothingMore)
{
    CommandConsoleScreen* s = make(false);
    EXPECT_TRUE(s->noServerLine()->isVisibleTo(s));
    press(s, "cmdquery", u"select * from sales"_qs);
    EXPECT_EQ(said(), QStringList{"你輸入的語法有誤或本版本無法使後檯SQL命令"});
    press(s, "cmdupdate", u"update sales set a = 1"_qs);
    EXPECT_EQ(said(), QStringList{"你輸入的語法有誤或本版本無法使後檯SQL命令"});
    press(s, "cmdsqlxls", u"select 1"_qs);
    EXPECT_EQ(said(), QStringList{"輸入的語法有誤或本版本無法使後檯SQL命令"});
}

TEST_F(CommandConsoleTest, AScriptedServersAnswersShownKeptCopiedAndRefused)
{
    CommandConsoleScreen* s = make(true);
    EXPECT_FALSE(s->noServerLine()->isVisibleTo(s));
    // This answer serves the queries below until another is set, unlike `replies`, which are used
    // up one at a time.
    server->answer = answer({u"salesno"_qs, u"hours"_qs}, {{db::Value::character(u"E1"_qs), db::Value::numeric(7.5)},
                                                           {db::Value::character(u"E2"_qs), std::nullopt}});
    press(s, "cmdquery", u"select salesno, hours from sales"_qs);
    EXPECT_TRUE(said().isEmpty());
    // The missing hours of E2 come out as 0, because shown() reads a numeric cell through
    // toNumber().
    EXPECT_EQ(browsed, QStringList{"E1|7.5;E2|0"});
    EXPECT_TRUE(state->workspace().aliases().isEmpty()); // closed after it was shown

    // Kept open, the front end's copy writes it.
    press(s, "cmdqueryopen", u"select salesno, hours from sales"_qs);
    press(s, "cmddbfxls", u"select salesno, hours from sales"_qs);
    EXPECT_EQ(said(), QStringList{u"檔案放置在"_qs + QDir::toNativeSeparators(sheetFile())});
    const sheet::testing::ReadSheet book = sheet::testing::readXlsx(sheetFile());
    // Row 1 holds the column names, so E2 is on row 3. The assert shows that the cell of the
    // missing hours is present in the sheet.
    ASSERT_TRUE(book.at(3, 2));
    EXPECT_EQ(book.at(1, 1)->value, "salesno");
    EXPECT_EQ(book.at(2, 2)->value, "7.5");
    EXPECT_EQ(book.at(3, 1)->value, "E2");

    // The back end's own copy, and its cursor gone after it.
    QFile::remove(sheetFile());
    press(s, "cmdsqlxls", u"select salesno, hours from sales"_qs);
    EXPECT_EQ(said(), QStringList{u"檔案放置在"_qs + QDir::toNativeSeparators(sheetFile())});
    EXPECT_EQ(sheet::testing::readXlsx(sheetFile()).at(2, 1)->value, "E1");
    EXPECT_EQ(state->workspace().aliases().size(), 1); // the one kept open before

    // The capitals test, a column's name or a quoted value included; lower case passes it.
    const qsizetype sent = server->statements.size();
    for (const char* button : {"cmdquery", "cmdqueryopen", "cmdsqlxls"}) {
        press(s, button, u"select * from log where note = 'UPDATE'"_qs);
        EXPECT_EQ(said(), QStringList{"請輸入查詢的語法"}) << button;
    }
    // The count has not moved, so the three refusals came before anything was sent to the server.
    EXPECT_EQ(server->statements.size(), sent);
    // An empty result set now: the lower-case update passes the capitals test, reaches the server,
    // and the console reports that there are no data.
    server->answer = answer({}, {});
    press(s, "cmdquery", u"update sales set hours = 0"_qs);
    EXPECT_EQ(server->statements.back(), "update sales set hours = 0");
    EXPECT_EQ(said(), QStringList{"查無資料"});

    // A statement the server refuses, on the query buttons and the update.
    server->replies = {std::nullopt, std::nullopt, std::nullopt};
    press(s, "cmdquery", u"select nosuch"_qs);
    press(s, "cmdsqlxls", u"select nosuch"_qs);
    press(s, "cmdupdate", u"update nosuch set a = 1"_qs);
    EXPECT_EQ(said(), QStringList({"SQL通道或語法有誤,請確認", "SQL通到或語法有誤,請確認", "通道無法建立,請重新進入",
                                   "更新不成功"}));
    // The refusals are used up, so the same button succeeds again on the same server.
    press(s, "cmdupdate", u"update sales set hours = 1"_qs);
    EXPECT_EQ(said(), QStringList{"更新成功"});
}

// The steps depend on each other: use() and locate() leave LN1 selected on the row of E2, and the
// later replace() and alias() work on that selection.
TEST_F(CommandConsoleTest, TheFrontEndRunsCommandsOnItsWorkspace)
{
    CommandConsoleScreen* s = make(false);
    press(s, "cmdbrowse", {});
    press(s, "cmddbfxls", {});
    EXPECT_EQ(said(), QStringList({"未開啟檔案!", "未開啟檔案!"}));

    const QString command = u"use('ln1'); locate(r => r.salesno == 'E2')"_qs;
    // The message quotes the command without the blanks and the line break put around it here, so
    // the text is trimmed on the way.
    press(s, "cmdrun", u"  "_qs + command + u"\n"_qs);
    EXPECT_EQ(said(), QStringList{u"命令:"_qs + command + u"執行完成!"_qs});
    press(s, "cmdbrowse", {});
    ASSERT_EQ(browsed.size(), 1);
    // The browse begins at the first row although locate() has left the table on the second.
    // Further columns follow the name, so just the start is compared.
    EXPECT_TRUE(browsed[0].startsWith(u"T1|1|E1|Amy"_qs)) << browsed[0].toStdString();

    // The mistake is on the second line, and the message gives the source name and that line as
    // command:2:.
    press(s, "cmdrun", u"var a = 1;\nvar = 2;"_qs);
    const QStringList error = said();
    ASSERT_EQ(error.size(), 1);
    EXPECT_TRUE(error[0].startsWith(u"命令錯誤!\ncommand:2:"_qs)) << error[0].toStdString();

    // A runaway loop is stopped; the console and what it holds are still there.
    press(s, "cmdrun", u"for (;;) {}"_qs);
    EXPECT_TRUE(said().value(0).startsWith(u"命令錯誤!"_qs));
    // Nine characters for a field of eight are refused, not cut to fit; the query below finds both
    // names unchanged.
    press(s, "cmdrun", u"replace('name', 'Abcdefghi')"_qs); // the field holds 8
    EXPECT_TRUE(said().value(0).startsWith(u"命令錯誤!"_qs));
    EXPECT_EQ(db::testing::texts(*db, u"SELECT name FROM VK.LN1 ORDER BY _rid"_qs), QStringList({"Amy", "Bob"}));
    // Still on the row of E2 after three failed commands, so Bob becomes Bea and Amy stays.
    press(s, "cmdrun", u"replace('name', 'Bea')"_qs);
    EXPECT_EQ(db::testing::texts(*db, u"SELECT name FROM VK.LN1 ORDER BY _rid"_qs), QStringList({"Amy", "Bea"}));

    // The workspace outlives the window.
    s->button("cmdquit")->click();
    // No event loop is running here, so a pending deferred delete is carried out by hand; the old
    // window is gone before the new one opens on the same state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CommandConsoleScreen* again = open(*state);
    messages.reset();
    // The script throws unless LN1 is still selected on the row with Bea, so the success message
    // proves that both outlived the window.
    press(again, "cmdrun", u"if (alias() != 'LN1' || field('name') != 'Bea') throw new Error(alias());"_qs);
    EXPECT_TRUE(said().value(0).startsWith(u"命令:"_qs));
}

TEST_F(CommandConsoleTest, TheProgramEditorsFileIsTheNameInCapitalsOrTheOneThereInAnyCase)
{
    CommandConsoleScreen* s = make(false);
    // A name of blanks counts as no name.
    s->programName()->setText(u"  "_qs);
    s->button("cmdedit")->click();
    EXPECT_EQ(said(), QStringList{"請輸入程式檔名!"});

    QFile f(QDir(folder.path()).filePath(u"scr_abc.js"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The name is typed without an extension. The file found is scr_abc.js, and it is opened under
    // its own lower-case name, not the one in capitals.
    s->programName()->setText(u"scr_abc"_qs);
    s->button("cmdedit")->click();
    EXPECT_EQ(edited, QStringList{"scr_abc.js"});
    EXPECT_EQ(said(), QStringList{"請按確定鈕開始編譯程式!"});

    messages.script(core::kNo);
    // The blank inside the name is dropped and the rest put in capitals, so new prog.js becomes
    // NEWPROG.JS. No such file exists, so the console asks first, and a no leaves the editor
    // unopened.
    s->programName()->setText(u"new prog.js"_qs);
    s->button("cmdedit")->click();
    EXPECT_EQ(said(), QStringList{"程式檔(NEWPROG.JS),不存在,開新檔"});
    EXPECT_EQ(edited.size(), 1);
    messages.script(core::kYes);
    s->button("cmdedit")->click();
    EXPECT_EQ(edited.back(), "NEWPROG.JS");
}

// Makes its own screen, since open() supplies no file picker.
TEST_F(CommandConsoleTest, ThePickersFileGoesIntoTheProgramName)
{
    std::unique_ptr<ConsoleState> on = std::make_unique<ConsoleState>(services, nullptr, false);
    QStringList asked;
    QString answer = u"/sites/prg/scr_dept.js"_qs;
    ConsoleServices picking;
    // `answer` is captured by reference, so clearing it later plays a cancelled picker. The
    // starting folder is noted relative to the temporary one, where a dot means that folder
    // itself.
    picking.chooseFile = [&](QWidget*, const QString& title, const QString& accept, const QString& from) {
        asked << title + u'|' + accept + u'|' + QDir(folder.path()).relativeFilePath(from);
        return answer;
    };
    auto* s = new CommandConsoleScreen(host, *on, picking);
    framework::showMainScreen(s);
    s->button("cmdfile")->click();
    EXPECT_EQ(s->programName()->text(), answer);
    EXPECT_EQ(asked, QStringList{"請選擇欲開啟之程式檔|開啟|."});
    answer.clear();
    s->button("cmdfile")->click();
    EXPECT_TRUE(s->programName()->text().isEmpty()); // cancelled
    // Released here because the state it works on is local to this test.
    s->release();
}

TEST_F(CommandConsoleTest, CreateInsertAndSelectOnTheTestServer)
{
    if (!deruriro::testing::postgresAvailable())
        GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
    // Declared ahead of the state, so at the end of the test the state with its driver is
    // destroyed first.
    deruriro::testing::TestData data(deruriro::testing::TestEngine::PostgreSql);
    ConsoleState onServer(services, core::libpqDriver(data.server()), true);
    CommandConsoleScreen* s = open(onServer);
    press(s, "cmdupdate", u"create table visits (name text, hours numeric(5,1), day date)"_qs);
    // The doubled quote is SQL for one quote inside a text. The second row adds wide characters
    // and a date that is null.
    press(s, "cmdupdate", u"insert into visits values ('O''Brien', 2.5, '2024-01-05'), ('王小明', 1, null)"_qs);
    EXPECT_EQ(said(), QStringList({"更新成功", "更新成功"}));
    press(s, "cmdqueryopen", u"select name, hours, day from visits order by hours"_qs);
    // Ordered by hours, 1 comes before 2.5; the null date leaves nothing after the second bar.
    EXPECT_EQ(browsed, QStringList{"王小明|1|;O'Brien|2.5|20240105"});
    // Records count from 1, so go(2) reaches O'Brien, and a script reads the date as eight digits.
    press(s, "cmdrun", u"go(2); if (field('day') != '20240105') throw new Error(field('day'));"_qs);
    EXPECT_TRUE(said().value(0).startsWith(u"命令:"_qs));
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

TEST_F(CommandConsoleTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Lives for one pass of the loop, so the texts of one language don't reach into the next
        // pass.
        const deruriro::testing::EnglishTexts installed(english);
        CommandConsoleScreen* s = make(false);
        s->commandBox()->setPlainText(u"use('ln1'); locate(r => r.salesno == 'E2')"_qs);
        area.resize(1000, 640);
        area.show();
        if (auto* window = qobject_cast<QWidget*>(s->parent()))
            window->adjustSize();
        QTest::qWait(200);
        area.grab().save(QDir(folderName).filePath(english ? u"sqlquery_en.png"_qs : u"sqlquery_zh.png"_qs));
        db::RowSet* rows = nullptr;
        ASSERT_TRUE(state->workspace().use(u"ln1"_qs).ok());
        rows = state->workspace().rows();
        // The window is given the workspace's own rows, so it has to be gone before the next pass
        // replaces the state; being local to the loop body, it is.
        BrowseWindow browse(*rows, core::DateFormat{}, nullptr);
        browse.show();
        QTest::qWait(100);
        browse.grab().save(QDir(folderName).filePath(english ? u"browse_en.png"_qs : u"browse_zh.png"_qs));
        s->release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

// The weekday backups are functions of the console's host: declined, the program runs on; run,
// the program ends through the end service.
TEST_F(CommandConsoleTest, TheWeekdayBackupsAreFunctionsOfTheConsolesHost)
{
    // Counts the requests to end the program instead of ending the test process.
    struct Ends final : EndService {
        void endProgram() override { ++ended; }
        int ended = 0;
    } ends;
    // The folder checked at the end is built from these: BK, then the program name without its
    // first two characters, then the number of the day, then data.
    settings.set(u"_xprogram", u"ZVKAVRO_V60"_qs);
    settings.set(u"_xbkdisk", folder.path());
    settings.set(u"_xbkdir", u"BK"_qs);
    ConsoleState on(services, nullptr, false, 5000ms, &ends);
    // A declined backup answers false to the script, which goes on, and the end service is not
    // called.
    messages.script(core::kNo);
    auto declined = on.host().run(u"if (backup7() !== false) throw new Error('ran');"_qs, u"command"_qs);
    EXPECT_TRUE(declined.ok()) << declined.describe().toStdString();
    EXPECT_EQ(ends.ended, 0);
    messages.script(core::kYes);
    auto ran = on.host().run(u"backupcld();"_qs, u"command"_qs);
    EXPECT_TRUE(ran.ok()) << ran.describe().toStdString();
    EXPECT_EQ(ends.ended, 1);
    EXPECT_TRUE(QFileInfo(folder.file(u"BK/KAVRO_V60/5/data"_qs)).isDir()); // the fixture's Friday
}

} // namespace
} // namespace deruriro::admin

namespace deruriro::admin {
namespace {

TEST_F(CommandConsoleTest, TheTableRepairsAreFunctionsOfTheConsolesHost)
{
    ConsoleState on(services, nullptr, false);
    // A header of 392 bytes and three records of 100. The length goes in low byte first, 136 and
    // then 1, while the record count in bytes 4 to 7 is zero although the records are there.
    QByteArray table(392 + 300, ' ');
    table[0] = char(0x30);
    table[8] = char(392 % 256);
    table[9] = char(392 / 256);
    table[10] = char(100);
    table[11] = 0;
    for (int i = 4; i < 8; ++i)
        table[i] = '\0';
    const QString file = folder.write(u"T.DBF"_qs, table);
    // Each check throws its own word, so a failure names the function. The second UFIXDBF call on
    // the same file gives 0, as the first has dealt with it. 258 is 1 * 256 + 2, so swapped bytes
    // would show, and 70000 doesn't fit in two bytes. A file that isn't there gives -2 without
    // stopping the script.
    auto ran = on.host().run(uR"(
        if (UFIXDBF("%1") !== 48) throw new Error("count");
        if (UFIXDBF("%1") !== 0) throw new Error("again");
        if (Word2Dec(Dec2Word(258)) !== 258) throw new Error("word");
        if (UnMSBLSB(ToMSBLSB(70000, 4)) !== 70000) throw new Error("msb");
        if (UFIXFPT("%2") !== -2) throw new Error("missing");
    )"_qs.arg(file, folder.file(u"NONE.FPT"_qs)), u"command"_qs);
    EXPECT_TRUE(ran.ok()) << ran.describe().toStdString();
}

} // namespace
} // namespace deruriro::admin
