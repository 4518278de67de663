// Passwords kept as verifiers, the login against USERMARK and USERITEM with its three refusals, the
// plain password of an older database upgraded at its first login, and the login values it sets.
#include "shell/login.h"

#include "core/settings_start.h"
#include "schema/container_builder.h"
#include "schema/schema_parser.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

// Tests the password functions alone, then a login against a VK container built from its schema in
// a temporary folder. The login tests store users with addUser, call login through tryLogin and
// read the tables back with stored to see what the login changed. Hashing runs at HashCost::Least
// throughout, which keeps the many argon2 runs short. The last tests follow the rights from
// USERITEM rows into the _xur table, whose row and column come from the function number.
class QuietStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

TEST(Password, TheCanonicalFormAndItsVerifier)
{
    // Blanks go from both ends and the rest is cut to twenty characters, so the alphabet ends at
    // its twentieth letter, t. Case is kept, and a password of blanks only becomes the empty one.
    const struct {
        const char* typed;
        const char* canonical;
    } cases[] = {
        {"  secret  ", "secret"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"", ""},
        {"   ", ""},
        {"Secret", "Secret"},
        // Only the blank goes: a tab, a line end or a full-width space is part of what was typed.
        {"\tsecret", "\tsecret"},
        {"secret\r\n", "secret\r\n"},
        {" secret\u3000 ", "secret\u3000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canonicalPassword(QString::fromUtf8(c.typed)), QString::fromUtf8(c.canonical)) << c.typed;

    // The blanks typed around the password are dropped before hashing, which is why the bare form
    // matches this verifier further down.
    const QString verifier = *hashPassword(u"  密碼Abc "_qs, HashCost::Least);
    EXPECT_TRUE(isPasswordHash(verifier));
    EXPECT_TRUE(verifier.startsWith(u"$argon2id$"));
    EXPECT_FALSE(verifier.contains(u"密碼Abc"));
    // Two verifiers of one password differ, so a password can be tested only with passwordMatches,
    // never by comparing stored texts.
    EXPECT_NE(*hashPassword(u"密碼Abc"_qs, HashCost::Least), verifier); // a salt of its own each time
    EXPECT_TRUE(passwordMatches(verifier, u"密碼Abc"_qs));
    EXPECT_FALSE(passwordMatches(verifier, u"密碼abc"_qs)); // letters as typed
    EXPECT_FALSE(passwordMatches(verifier, u""_qs));
    // A plain value of an older database, blank-padded on both sides.
    EXPECT_FALSE(isPasswordHash(u"1234"_qs));
    // With no argon2id prefix the stored value is compared as plain text, after the typed one has
    // lost its blanks.
    EXPECT_TRUE(passwordMatches(u"1234"_qs, u" 1234 "_qs));
    // An empty stored value counts as a plain empty password and matches an empty entry.
    EXPECT_TRUE(passwordMatches(u""_qs, u""_qs));
    EXPECT_FALSE(passwordMatches(u"1234"_qs, u"12345"_qs));
}

class LoginTest : public ::testing::Test {
protected:
    LoginTest()
    {
        db = db::Database::openSqlite({folder.path(), 300}).value();
        QuietStatus quiet;
        if (db::Status s = schema::buildContainer(*db, schema::vkSchema(), folder.path(), quiet, core::DateFormat::TaiwanYear); !s)
            throw std::runtime_error(s.error().message.toStdString());
    }

    // Writes one USERMARK row and one USERITEM row for each right, with the same logid in both
    // tables, so that a test can see what the login does to either copy. An empty rights list
    // leaves a user who exists but has no USERITEM row.
    void addUser(const QString& logno, const QString& logid, std::initializer_list<std::pair<const char*, const char*>> rights,
                 int smmark = 0, int transadd = 0)
    {
        exec(u"INSERT INTO VK.USERMARK (logno, logid, smmark, transadd) VALUES (?, ?, ?, ?)"_qs, {logno, logid, QString::number(smmark), QString::number(transadd)});
        for (const auto& [funno, right] : rights)
            exec(u"INSERT INTO VK.USERITEM (logno, logid, funno, usright) VALUES (?, ?, ?, ?)"_qs,
                 {logno, logid, QString::fromLatin1(funno), QString::fromLatin1(right)});
    }
    // Binds every value as text, numbers included, with the first value at parameter 1. It returns
    // void because the ASSERT macros need that.
    void exec(const QString& sql, const QStringList& values)
    {
        auto stmt = db->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        for (int i = 0; i < values.size(); ++i)
            stmt->bindText(i + 1, values[i]);
        ASSERT_TRUE(stmt->run().ok());
    }
    // Gives the first column of the first row. A query without a row fails the test, so it suits
    // only queries that must find something.
    QString stored(const char* sql)
    {
        auto stmt = db->prepare(QString::fromLatin1(sql));
        EXPECT_TRUE(stmt.ok() && stmt->next().value());
        return stmt->text(0);
    }
    LoginResult tryLogin(const QString& id, const QString& password) { return login(*db, id, password, HashCost::Least); }

    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db;
};

TEST_F(LoginTest, TheRefusalsAndWhatTheyAreTold)
{
    addUser(u"clerk"_qs, *hashPassword(u"pass"_qs, HashCost::Least), {{"01.01", "1111111111"}});
    // The right password but no USERITEM row: this user gets past the password test and is refused
    // for the missing rights alone.
    addUser(u"norights"_qs, *hashPassword(u"pass"_qs, HashCost::Least), {});
    const struct {
        const char* id;
        const char* password;
        LoginOutcome outcome;
    } cases[] = {
        {"clerk", "pass", LoginOutcome::LoggedIn},
        {"  clerk  ", "pass", LoginOutcome::LoggedIn},           // the id without its blanks
        {"clerk\t", "pass", LoginOutcome::NoSuchUser},           // a tab is part of the id
        {"clerk", "pass\n", LoginOutcome::WrongPassword},        // a line end is part of the password
        {"CLERK", "pass", LoginOutcome::NoSuchUser},             // letters as typed
        {"nobody", "pass", LoginOutcome::NoSuchUser},
        {"clerk", "Pass", LoginOutcome::WrongPassword},
        {"clerk", "", LoginOutcome::WrongPassword},
        {"norights", "pass", LoginOutcome::NoRights},
    };
    // The cases run in order on one database, so a login, refused or not, must leave the rows fit
    // for the next case.
    for (const auto& c : cases)
        EXPECT_EQ(tryLogin(QString::fromLatin1(c.id), QString::fromLatin1(c.password)).outcome, c.outcome) << c.id << '/' << c.password;
    // The first two texts differ only in their punctuation, a comma for an unknown id and a
    // semicolon for a wrong password, so they must be compared exactly.
    const struct {
        LoginOutcome outcome;
        const char* text;
    } said[] = {
        {LoginOutcome::NoSuchUser, "密碼不符,請重新輸入"},
        {LoginOutcome::WrongPassword, "密碼不符;請重新輸入"},
        {LoginOutcome::NoRights, "使用等級未建立,請洽系統管理員"},
    };
    for (const auto& c : said) {
        EXPECT_EQ(loginMessage(c.outcome).kind, core::MessageKind::Stop);
        EXPECT_EQ(loginMessage(c.outcome).text, QString::fromUtf8(c.text));
    }
}

TEST_F(LoginTest, ALongPasswordCountsItsFirstTwentyCharactersAndTheEmptyOneIsValid)
{
    // The verifier is made from the first twenty letters; the 26 typed below are cut to the same
    // twenty before they are tested.
    addUser(u"long"_qs, *hashPassword(u"abcdefghijklmnopqrst"_qs, HashCost::Least), {{"01.01", "1111111111"}});
    addUser(u"empty"_qs, *hashPassword(QString(), HashCost::Least), {{"01.01", "1111111111"}});
    EXPECT_EQ(tryLogin(u"long"_qs, u"abcdefghijklmnopqrstuvwxyz"_qs).outcome, LoginOutcome::LoggedIn);
    EXPECT_EQ(tryLogin(u"empty"_qs, QString()).outcome, LoginOutcome::LoggedIn);
}

TEST_F(LoginTest, APlainPasswordOfAnOlderDatabaseIsReplacedByItsVerifierAtTheFirstLogin)
{
    // The plain value goes into USERMARK and into both USERITEM rows, three copies in all.
    addUser(u"old"_qs, u"1234"_qs, {{"01.01", "1111111111"}, {"03.02", "1111111111"}});
    EXPECT_EQ(tryLogin(u"old"_qs, u"1234"_qs).outcome, LoginOutcome::LoggedIn);
    const QString verifier = stored("SELECT logid FROM VK.USERMARK WHERE logno = 'old'");
    EXPECT_TRUE(isPasswordHash(verifier));
    // Two empty logids joined by one bar give "|". group_concat leaves out NULLs, so this also
    // shows that both values are empty texts and not NULL.
    EXPECT_EQ(stored("SELECT group_concat(logid, '|') FROM VK.USERITEM WHERE logno = 'old'"), "|");
    EXPECT_EQ(tryLogin(u"old"_qs, u"1234"_qs).outcome, LoginOutcome::LoggedIn); // against the verifier now
    EXPECT_EQ(tryLogin(u"old"_qs, u"12345"_qs).outcome, LoginOutcome::WrongPassword);
    // A new hash would carry a new salt and differ, so equality proves that the later logins, one
    // accepted and one refused, did not write the verifier again.
    EXPECT_EQ(stored("SELECT logid FROM VK.USERMARK WHERE logno = 'old'"), verifier);
}

TEST_F(LoginTest, TheLoginValuesAndTheRightsTableSkipFunctionsOutsideIt)
{
    // Only the first two numbers have a place in the table. Pad 99 is too high, the empty number
    // has no position, and 6.100 has an item of three digits; each must be skipped without failing
    // the login.
    addUser(u"clerk"_qs, *hashPassword(u"pass"_qs, HashCost::Least),
            {{"03.02", "1101111111"}, {"07.03", "0111111111"}, {"99.01", "0000000000"}, {"", "0000000000"}, {"6.100", "0"}},
            1, 0);
    const LoginResult r = tryLogin(u"clerk"_qs, u"pass"_qs);
    ASSERT_EQ(r.outcome, LoginOutcome::LoggedIn);
    core::Settings settings;
    core::startSettings(settings, {folder.file(u"none.ovl"_qs), QDate(2024, 1, 5), {}, false});
    // The login itself only returns its values; nothing reaches the settings until applyLogin
    // copies them there.
    applyLogin(settings, r.values);
    // The user id is kept padded with blanks to twenty characters: five letters and fifteen blanks
    // here.
    EXPECT_EQ(settings.text(u"_xnowuser"), u"clerk"_qs.leftJustified(20));
    EXPECT_EQ(settings.number(u"_xsmmark"), 1);
    EXPECT_EQ(settings.number(u"_xtransadd"), 0);
    const core::SettingTable& rights = *settings.value(u"_xur").toTable();
    // Function 03.02 lands in row 3, column 2, counted from 1.
    EXPECT_EQ(std::get<QString>(rights.cell(3, 2)), "1101111111");
    EXPECT_EQ(std::get<QString>(rights.cell(7, 3)), "0111111111");
    int loaded = 0;
    for (const core::SettingCell& cell : rights.cells())
        loaded += std::holds_alternative<QString>(cell);
    // A cell without a right holds no QString, so the count shows that none of the three skipped
    // numbers was written somewhere else.
    EXPECT_EQ(loaded, 2);
}

TEST(FunctionPosition, PadAndItemOfAFunctionNumber)
{
    EXPECT_EQ(functionPosition(u"07.03"_qs), (std::pair{7, 3}));
    EXPECT_EQ(functionPosition(u"60.99"_qs), (std::pair{60, 99}));
    // Refused are a missing dot, letters, a zero on either side, a pad as high as 99 and an item
    // of three digits; 60.99 above is still accepted.
    for (const char* bad : {"", "99.01", "00.01", "01.00", "01.100", "0101", "a.b"})
        EXPECT_FALSE(functionPosition(QString::fromLatin1(bad))) << bad;
}

} // namespace
} // namespace deruriro::shell
