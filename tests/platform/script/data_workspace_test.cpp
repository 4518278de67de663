// The data functions of a host with a workspace: tables opened under aliases and selected, rows
// read, moved, found, replaced and deleted by a condition, each command's writes whole or not at
// all; a server's answer kept as a cursor; and the workspace's own current folder.
#include "platform/db/db_fixture.h"
#include "platform/script/script_host.h"

#include <QDir>
#include <gtest/gtest.h>

namespace deruriro::script {
namespace {

using namespace std::chrono_literals;

// Stands in for the program's services where the tests care only about data: marks come back
// empty, each setting is reported as absent, and a message box is answered with 1 at once, its
// text kept in shown.
class QuietServices : public ScriptServices {
public:
    QString getmark(int, int) const override { return {}; }
    QString get2mark(int, int) const override { return {}; }
    QString getNmark(const QString&, int, int) const override { return {}; }
    std::optional<QVariant> setting(const QString&) const override { return std::nullopt; }
    bool english() const override { return false; }
    int msgbox(const QString& text) override
    {
        shown << text;
        return 1;
    }
    QStringList shown;
};

class DataWorkspaceTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so db is connected here. Failures are
    // reported with EXPECT_TRUE because gtest's fatal ASSERT macros cannot be used in a
    // constructor.
    DataWorkspaceTest()
    {
        // Two LN1 rows share tradeno T1 and one has T2, so a condition on tradeno hits two of
        // three rows while one on salesno picks a single row. The tests count on these values and
        // on this order.
        for (const char* sql : {"INSERT INTO VK.LN1 (tradeno, line_no, salesno, name, hours) VALUES ('T1', 1, 'E1', 'Amy', 8)",
                                "INSERT INTO VK.LN1 (tradeno, line_no, salesno, name, hours) VALUES ('T1', 2, 'E2', 'Bob', 4)",
                                "INSERT INTO VK.LN1 (tradeno, line_no, salesno, name, hours) VALUES ('T2', 1, 'E3', 'Cy', 6)",
                                "INSERT INTO RZ.PERS (salesno, salesname) VALUES ('E1', '王小明')"}) {
            auto stmt = db->prepare(QString::fromUtf8(sql));
            EXPECT_TRUE(stmt.ok() && stmt->run().ok()) << sql;
        }
    }
    // All runs go through one host and one workspace, so what a command opens or selects is still
    // there for the next call within a test.
    ScriptOutcome run(const char* source) { return host.run(QString::fromUtf8(source), u"command"_qs); }
    // Asks the database itself and not the workspace, so a test sees what was really stored and
    // not just what the workspace holds in memory.
    QStringList stored(const char* sql) { return db::testing::texts(*db, QString::fromUtf8(sql)); }

    // The declaration order matters: the database is connected in the folder, the workspace refers
    // to the database, and the host takes the services and the workspace. Destruction runs the
    // other way, so each goes before what it depends on.
    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    DataWorkspace workspace{*db, folder.path()};
    QuietServices services;
    ScriptHost host{services, 300ms, &workspace};
};

TEST_F(DataWorkspaceTest, TablesOpenUnderAliasesAndTheSelectionLastsAcrossRuns)
{
    // Without a second argument the alias comes from the table's name, with one it is that text,
    // and both end up in upper case. The table opened last is the selected one.
    ASSERT_TRUE(run("use('ln1'); use('RZ.pers', 'p'); locate(r => r.salesno == 'E1');").ok());
    EXPECT_EQ(workspace.selected(), "P");
    EXPECT_EQ(workspace.aliases(), QStringList({"LN1", "P"}));
    // A later run finds what the earlier one left.
    ASSERT_TRUE(run("if (field('salesname') != '王小明') throw new Error('wrong row');"
                    "select('ln1'); go(2); if (field('name') != 'Bob' || recno() != 2 || reccount() != 3) throw new Error('moved');"
                    "skip(); skip(); if (!eof()) throw new Error('not at the end');").ok());
    EXPECT_EQ(workspace.rows()->name(), "LN1");
    // The failing use stands on the second line of the program, so the reported line must be 2.
    const ScriptOutcome missing = run("var a = 1;\nuse('nosuch');");
    EXPECT_EQ(missing.line, 2);
    EXPECT_TRUE(missing.message.contains(u"nosuch"));
    const ScriptOutcome unknownField = run("field('nosuch')");
    EXPECT_TRUE(unknownField.message.contains(u"nosuch"));
}

TEST_F(DataWorkspaceTest, WritesAreTypedCheckedAndWholeOrNothing)
{
    // locate leaves the workspace on Bob's row, so replace changes that row alone to 7.5.
    // replaceWhere then renames both T1 rows wherever the current row is, and Cy of T2 keeps his
    // name.
    ASSERT_TRUE(run("use('ln1'); locate(r => r.salesno == 'E2'); replace('hours', 7.5);"
                    "replaceWhere(r => r.tradeno == 'T1', 'name', 'Zed');").ok());
    EXPECT_EQ(stored("SELECT name || ':' || hours FROM VK.LN1 ORDER BY _rid"), QStringList({"Zed:8.0", "Zed:7.5", "Cy:6.0"}));
    // Past the field's width, of the wrong type, or a condition that throws halfway: nothing is stored.
    struct Case {
        const char* command;
        const char* said;
    };
    // E3 is the last row added, so in the two halfway cases the condition has already said true
    // for E1 and E2 when it throws. Those accepted rows must stay as they were too.
    for (const Case c : {Case{"replaceWhere(r => true, 'name', 'ABCDEFGHI')", "name"},
                         Case{"replace('name', '王小明王小')", "name"},
                         Case{"replaceWhere(r => true, 'hours', 'many')", "hours"},
                         Case{"replaceWhere(r => true, 'hours', 123456)", "hours"},
                         Case{"replaceWhere(r => { if (r.salesno == 'E3') throw new Error('halfway'); return true; }, 'name', 'X')",
                              "halfway"},
                         Case{"deleteWhere(r => { if (r.salesno == 'E3') throw new Error('halfway'); return true; })", "halfway"}}) {
        const ScriptOutcome o = run(c.command);
        EXPECT_FALSE(o.ok()) << c.command;
        EXPECT_TRUE(o.message.contains(QString::fromUtf8(c.said))) << o.message.toStdString();
        EXPECT_EQ(stored("SELECT name || ':' || hours FROM VK.LN1 ORDER BY _rid"), QStringList({"Zed:8.0", "Zed:7.5", "Cy:6.0"}))
            << c.command;
        // The workspace's own rows must also be whole after a refusal, not only the stored ones.
        EXPECT_EQ(workspace.rows()->rowCount(), 3);
    }
    // deleteWhere returns how many rows it removed: E1 and E2 belong to T1, so 2.
    ASSERT_TRUE(run("if (deleteWhere(r => r.tradeno == 'T1') != 2) throw new Error('count');").ok());
    EXPECT_EQ(stored("SELECT salesno FROM VK.LN1"), QStringList{"E3"});
}

TEST_F(DataWorkspaceTest, ARunawayConditionIsStoppedAndTheWorkspaceStaysUsable)
{
    // The loop sits inside the condition, so the host's limit of 300 ms has to reach into a walk
    // that is under way. None of the three names may have changed afterwards.
    const ScriptOutcome o = run("use('ln1'); replaceWhere(r => { for (;;) {} }, 'name', 'X');");
    EXPECT_EQ(o.status, ScriptOutcome::Status::TimedOut);
    EXPECT_EQ(stored("SELECT name FROM VK.LN1 ORDER BY _rid"), QStringList({"Amy", "Bob", "Cy"}));
    // The same host and workspace go on working after the stop, and the replace lands on the first
    // row.
    EXPECT_TRUE(run("select('ln1'); replace('name', 'Al');").ok());
    EXPECT_EQ(stored("SELECT name FROM VK.LN1 ORDER BY _rid").value(0), "Al");
}

// A row's condition reads the walked row; it cannot pull the walked rows away from the walk (a
// table closed or opened anew under it), nor select, move or write meanwhile.
TEST_F(DataWorkspaceTest, AConditionCannotOpenCloseSelectMoveOrWriteWhileTheRowsAreWalked)
{
    // P is opened as a second table for the conditions to close or select, and LN1 comes last so
    // that it is the selected one being walked.
    ASSERT_TRUE(run("use('RZ.pers', 'p'); use('ln1');").ok());
    // Each command starts a walk and calls another data function from inside its condition. The
    // last ones nest a walk within a walk.
    const char* refused[] = {
        "locate(r => { use('ln1'); return false; });",
        "locate(r => { use('RZ.pers', 'p'); return false; });",
        "locate(r => { close('ln1'); return false; });",
        "locate(r => { close('p'); return false; });",
        "locate(r => { select('p'); return false; });",
        "locate(r => { go(1); return false; });",
        "locate(r => { skip(); return false; });",
        "locate(r => locate(s => true));",
        "replaceWhere(r => { replace('name', 'X'); return true; }, 'name', 'Y');",
        "deleteWhere(r => deleteWhere(s => true) > 0);",
        "replaceWhere(r => replaceWhere(s => true, 'name', 'X') > 0, 'name', 'Y');",
    };
    for (const char* command : refused) {
        const ScriptOutcome o = run(command);
        EXPECT_FALSE(o.ok()) << command;
        // The expected text says that a row-by-row condition is running, which tells this refusal
        // from an ordinary script error.
        EXPECT_TRUE(o.message.contains(u"逐筆條件執行中"_qs)) << command << " -> " << o.message.toStdString();
        EXPECT_EQ(stored("SELECT name FROM VK.LN1 ORDER BY _rid"), QStringList({"Amy", "Bob", "Cy"})) << command;
        EXPECT_EQ(workspace.aliases(), QStringList({"LN1", "P"})) << command;
        EXPECT_EQ(workspace.selected(), "LN1") << command;
    }
    // Reading the walked row is what a condition is for.
    ASSERT_TRUE(run("if (!locate(r => field('name') == 'Bob') || recno() != 2) throw new Error('not found');").ok());
}

// go() takes a whole record number of the table, nothing a number would wrap or cut to.
TEST_F(DataWorkspaceTest, GoTakesAWholeRecordNumberWithinTheTable)
{
    // Record numbers count from 1 but position() from 0, so go(2) gives position 1. Each bad call
    // below must leave it there.
    ASSERT_TRUE(run("use('ln1'); go(2);").ok());
    // Cut to 32 bits, 4294967297 (2^32 + 1) and -4294967295 (1 - 2^32) would both become 1, a
    // valid record, and 1.5 would be cut to 1 as well.
    for (const char* bad : {"go(0)", "go(4)", "go(1.5)", "go(4294967297)", "go(-4294967295)", "go(NaN)", "go(Infinity)", "go('2')",
                            "go()", "skip('x')"}) {
        const ScriptOutcome o = run(bad);
        EXPECT_FALSE(o.ok()) << bad;
        EXPECT_EQ(workspace.rows()->position(), 1) << bad;
    }
    // Unlike go, skip accepts a distance far outside the table, even outside a 64-bit integer, and
    // stops at the end or the start.
    ASSERT_TRUE(run("go(3); if (field('name') != 'Cy') throw new Error('row 3');"
                    "skip(1e20); if (!eof()) throw new Error('past the end');"
                    "skip(-1e20); if (!bof()) throw new Error('before the start');").ok());
}

TEST_F(DataWorkspaceTest, AnAnswerKeptAsACursorIsReadLikeATable)
{
    // The answer has a repeated column name, a name that is no plain identifier, a column of
    // unknown type and missing values, all of which the cursor must take.
    ASSERT_TRUE(workspace
                    .keepCursor(u"q1"_qs, {u"salesno"_qs, u"sum(hours)"_qs, u"salesno"_qs},
                                {db::FieldType::Character, db::FieldType::Numeric, std::nullopt},
                                {{db::Value::character(u"E1"_qs), db::Value::numeric(8.25), std::nullopt},
                                 {db::Value::character(u"王小明"_qs), std::nullopt, db::Value::character(u"x"_qs)}})
                    .ok());
    EXPECT_EQ(workspace.selected(), "Q1");
    // The brackets in sum(hours) become underscores and the second salesno gets a suffix. The
    // missing number of row 2 must not read as null, since null != 0 is true in JavaScript and
    // would throw.
    ASSERT_TRUE(run("var f = fields(); if (f.join(',') != 'salesno,sum_hours_,salesno_2') throw new Error(f.join(','));"
                    "go(2); if (field('salesno') != '王小明' || field('sum_hours_') != 0) throw new Error('row 2');").ok());
    // Closing the cursor lets its table go.
    const QString table = db->table(db->workContainer(), u"cursor_Q1"_qs) ? u"cursor_Q1"_qs : QString();
    EXPECT_FALSE(table.isEmpty());
    // q1 was the only open alias, so closing it leaves nothing selected as well as dropping its
    // table.
    workspace.close(u"q1"_qs);
    EXPECT_EQ(db->table(db->workContainer(), u"cursor_Q1"_qs), nullptr);
    EXPECT_TRUE(workspace.selected().isEmpty());
}

TEST_F(DataWorkspaceTest, TheWorkspaceKeepsItsOwnCurrentFolder)
{
    QDir(folder.path()).mkpath(u"prg"_qs);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(run("cd('prg'); if (curdir().slice(-3) != 'prg') throw new Error(curdir());").ok());
    EXPECT_EQ(workspace.resolve(u"a.js"_qs), QDir(folder.path()).filePath(u"prg/a.js"_qs));
    // cd moves only the workspace's folder. The current directory of the process is shared by the
    // whole program and must not change.
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(run("cd('nosuch')").ok());
}

} // namespace
} // namespace deruriro::script
