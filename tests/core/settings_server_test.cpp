/*
 * Runs savesqlmark() and getsqlmark() through a SqlPassThrough whose driver is the scripted
 * server, so the tests see the exact statements and bound values without a database. The fixture
 * asks for a connection before each test and keeps the result in _xconnectionid. Saving first
 * reads the program's row and then updates or inserts, so the scripted replies are queued in that
 * order. Reading takes one reply and carries its columns over into the settings strings.
 */
#include "core/settings_server.h"

#include "core/scripted_messages.h"
#include "scripted_sql_server.h"

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::Value;


SqlAnswer noRow()
{
    return {true, {u"prgname"_qs, u"sysmark"_qs}, {db::FieldType::Character, db::FieldType::Character}, {}};
}

// A default-built answer stands for a write that succeeded; a failure is scripted as nullopt
// instead.
SqlAnswer done()
{
    return {};
}

class SettingsServerTest : public ::testing::Test {
protected:
    SettingsServerTest()
    {
        settings.bringMarksToForm();
        settings.set(u"_xconnectionid", sql.getcnt(u"server"_qs, u"kavro"_qs));
    }

    Settings settings;
    ScriptedMessages messages;
    ScriptedSqlServer server;
    // Declared last because it is given the three members above: members are built in declaration
    // order and destroyed in reverse, so those three are there for its whole life.
    SqlPassThrough sql{settings, messages, &server};
};

TEST_F(SettingsServerTest, SavesqlmarkUpdatesOrAddsTheProgramsRow)
{
    SqlAnswer row = noRow();
    row.rows.push_back({Value::character(u"KAVRO_V60"_qs), Value::character(QString(500, u' '))});
    struct Case {
        const char* what;
        QString name;
        std::vector<std::optional<SqlAnswer>> replies;
        int result;
        QStringList statements;
    };
    const QString read = u"SELECT * FROM sysinit WHERE prgname = ?"_qs;
    // 1 means saved; -1, -2 and -3 tell a failed read, update and insert apart; -4 refuses the
    // name before anything is sent, as the empty statement list shows. The second case also has
    // the name trimmed and lowered before it goes into the statement text.
    const Case cases[] = {
        {"row present", u"sysmark2"_qs, {row, done()}, 1,
         {read, u"UPDATE sysinit SET sysmark2 = ? WHERE prgname = ?"_qs}},
        {"no row yet", u" SYSMARK2 "_qs, {noRow(), done()}, 1,
         {read, u"INSERT INTO sysinit (prgname, sysmark2) VALUES (?, ?)"_qs}},
        {"the read fails", u"sysmark2"_qs, {std::nullopt}, -1, {read}},
        {"the update fails", u"sysmark2"_qs, {row, std::nullopt}, -2,
         {read, u"UPDATE sysinit SET sysmark2 = ? WHERE prgname = ?"_qs}},
        {"the insert fails", u"sysmark2"_qs, {noRow(), std::nullopt}, -3,
         {read, u"INSERT INTO sysinit (prgname, sysmark2) VALUES (?, ?)"_qs}},
        {"no settings string", u"sysmarkk"_qs, {}, -4, {}},
        {"a name that would change the statement", u"sysmark2 = 'x', sysmark"_qs, {}, -4, {}},
    };
    for (const Case& c : cases) {
        // The same server serves the whole loop, so its records are cleared to leave just this
        // case's statements.
        server.statements.clear();
        server.parameters.clear();
        server.replies.assign(c.replies.begin(), c.replies.end());
        // Set without padding, so the blanks expected in the bound value must be added on the way
        // to the server.
        settings.set(u"_xsysmark2", u"12中"_qs);
        EXPECT_EQ(savesqlmark(sql, settings, u"KAVRO_V60"_qs, c.name), c.result) << c.what;
        EXPECT_EQ(server.statements, c.statements) << c.what;
        if (c.result == 1) {
            // The value is bound, in its 500-position form, beside the program id.
            const std::vector<Value>& bound = server.parameters.back();
            // 中 takes two positions, so 1 + 1 + 2 + 496 = 500, though the string holds 499
            // characters.
            const QString stored = u"12中"_qs + QString(496, u' ');
            const bool update = server.statements.back().startsWith(u"UPDATE");
            EXPECT_EQ(bound[update ? 0 : 1].toText(), stored) << c.what;
            EXPECT_EQ(bound[update ? 1 : 0].toText(), u"KAVRO_V60"_qs) << c.what;
        }
    }
}

TEST_F(SettingsServerTest, GetsqlmarkSetsTheStringsFromTheRow)
{
    SqlAnswer row;
    row.hasResultSet = true;
    // SYSMARK stands in capitals, so the match between column and setting must ignore case.
    row.columns = {u"prgname"_qs, u"SYSMARK"_qs, u"sysmark2"_qs, u"sysmark0"_qs, u"sysmarka"_qs, u"sysmarkb"_qs};
    row.columnTypes.assign(6, db::FieldType::Character);
    row.rows.push_back({Value::character(u"KAVRO_V60"_qs), Value::character(u"1 from the server"_qs),
                        Value::character(u"2 from the server"_qs), std::nullopt,
                        Value::character(u"a from the server"_qs), Value::character(u"b from the server"_qs)});
    server.replies = {row};
    settings.release(u"_xsysmarkb");
    const QString set3 = settings.text(u"_xsysmark3");

    EXPECT_EQ(getsqlmark(sql, settings, u"KAVRO_V60"_qs), 1);
    EXPECT_EQ(server.parameters.back().front().toText(), u"KAVRO_V60"_qs);
    EXPECT_EQ(settings.text(u"_xsysmark"), u"1 from the server"_qs);
    EXPECT_EQ(settings.text(u"_xsysmark2"), u"2 from the server"_qs);
    EXPECT_EQ(settings.text(u"_xsysmark0"), QString()); // a null column
    EXPECT_EQ(settings.text(u"_xsysmark3"), set3);      // a column the row lacks
    EXPECT_EQ(settings.text(u"_xsysmarka"), u"a from the server"_qs);
    EXPECT_EQ(settings.text(u"_xsysmarkb"), QString(500, u'0')); // did not exist: made, not read
}

TEST_F(SettingsServerTest, GetsqlmarkWithoutARowChangesNothing)
{
    struct Case {
        const char* what;
        std::optional<SqlAnswer> reply;
        int result;
    };
    const Case cases[] = {{"no row", noRow(), -2}, {"the read fails", std::nullopt, -1}};
    for (const Case& c : cases) {
        server.replies = {c.reply};
        // A copy, not a reference, so a change made by the call cannot alter what it is compared
        // with.
        const auto before = settings.entries();
        EXPECT_EQ(getsqlmark(sql, settings, u"KAVRO_V60"_qs), c.result) << c.what;
        EXPECT_EQ(settings.entries(), before) << c.what;
    }
}

} // namespace
} // namespace deruriro::core
