// The users editor's steps on its views: a new user's rows and routes, the save's rights strings and
// dropped blank rows, the rows brought up to date from what was stored, the exact user whose rows
// are read, the id and the password a save takes, and the print that hands the report no password
// and leaves no work table behind.
#include "output/output_fixture.h"
#include "platform/db/document.h"
#include "shell/login.h"
#include "shell/user_editor.h"
#include "shell/user_print.h"
#include "shell/users_fixture.h"

#include <QDir>
#include <QFile>

namespace deruriro::shell {
namespace {

class UserEditorTest : public ::testing::Test, public testing::UsersFixture {
protected:
    void openViews()
    {
        user = &db::testing::openView(session, "USERMARK_V", db::Buffering::Row);
        lines = &db::testing::openView(session, "USERITEM_V", db::Buffering::Table);
    }
    // The user `logno` current, its rows read.
    void show(const char* logno)
    {
        ASSERT_TRUE(user->seek({db::Value::character(QString::fromLatin1(logno))}));
        ASSERT_TRUE(lines->requery().ok());
    }
    QStringList shown() const
    {
        QStringList out;
        for (const RightsRow& r : shownRightsRows(*lines))
            out << r.funno + u':' + rightsString(r.rights);
        return out;
    }
    db::SaveOutcome save() { return db::Document::withLines(*user, {lines}).save(); }

    db::DataSession session{*db};
    db::RowSet* user = nullptr;
    db::RowSet* lines = nullptr;
};

const std::vector<MenuFunction> kFunctions = {{"01.01", "name 01.01", "備考", 1, 2}, {"01.02", "name 01.02", {}, 0, 0}};

TEST_F(UserEditorTest, ANewUserGetsEveryRightOfEachFunctionAndTheRoutesOfTheSettings)
{
    settings.setMark(u"5", 10, 10, u"R1");
    settings.setMark(u"5", 50, 10, u"R5");
    settings.setMark(u"5", 60, 10, u"O1");
    settings.setMark(u"5", 110, 10, u"A1");
    settings.setMark(u"5", 150, 10, u"A5");
    openViews();
    user->appendRow();
    ASSERT_TRUE(startNewUser(*user, *lines, kFunctions, settings).ok());
    ASSERT_TRUE(user->setValue("logno", db::Value::character(u"clerk"_qs)).ok());
    lines->appendRow(); // the blank row the grid gives while adding
    ASSERT_TRUE(prepareRightsForSave(*lines, u"clerk"_qs).ok());
    ASSERT_TRUE(save().committed());

    EXPECT_EQ(storedRights("clerk"), (QStringList{"01.01:1111111111", "01.02:1111111111"}));
    EXPECT_EQ(storedText(u"SELECT funname || '|' || rem || '|' || menucol || '|' || menurow || '|' || logid || '|' "
                         "FROM VK.USERITEM WHERE funno = '01.01'"_qs),
              "name 01.01|備考|1.0|2.0||");
    EXPECT_EQ(storedText(u"SELECT count(*) FROM VK.USERITEM"_qs), "2"); // the blank row went
    EXPECT_EQ(storedText(u"SELECT rsalesno1 || '|' || rsalesno5 || '|' || osalesno1 || '|' || asalesno5 || '|' || asalesno1 "
                         "|| '|' FROM VK.USERMARK"_qs),
              "R1|R5|O1|A5|A1|");
}

TEST_F(UserEditorTest, RowsAreBroughtUpToDateFromTheStoredRightsAndOnlyWhenTheFunctionsChanged)
{
    storeUser("clerk", "Clerk", "pw", {"01.01:1010101010", "09.09:0000000001"});
    openViews();
    show("clerk");
    // A function only removed from the list leaves the rows as they are.
    EXPECT_EQ(bringRightsUpToDate(*db, *user, *lines, {{"01.01", "name 01.01", {}, 0, 0}}).value(), false);
    EXPECT_EQ(shown(), (QStringList{"01.01:1010101010", "09.09:0000000001"}));

    // A new function: rebuilt, the stored rights kept, not an edit of the buffer.
    lines->goTo(0);
    ASSERT_TRUE(lines->setValue("ok1", db::Value::logical(true)).ok());
    EXPECT_EQ(bringRightsUpToDate(*db, *user, *lines, kFunctions).value(), true);
    EXPECT_EQ(shown(), (QStringList{"01.01:1010101010", "01.02:1111111111"}));

    // A renamed function: rebuilt under the new name with its rights.
    const std::vector<MenuFunction> renamed = {{"01.01", "新的名稱", {}, 0, 0}, {"01.02", "name 01.02", {}, 0, 0}};
    EXPECT_EQ(bringRightsUpToDate(*db, *user, *lines, renamed).value(), true);
    EXPECT_EQ(shownRightsRows(*lines)[0].funname, "新的名稱");
    EXPECT_EQ(shown().first(), "01.01:1010101010");
}

TEST_F(UserEditorTest, TheStoredRowsAreThoseOfExactlyThatUser)
{
    storeUser("A", "A", "", {"01.02:1111111111", "01.01:0111111111"});
    storeUser("AB", "AB", "", {"01.03:1111111111"});
    storeUser("a", "a", "", {"01.04:1111111111"});
    const auto funnos = [this](const char* logno) {
        QStringList out;
        const std::vector<RightsRow> rows = storedRightsRows(*db, QString::fromLatin1(logno)).value();
        for (const RightsRow& r : rows)
            out << r.funno + u':' + rightsString(r.rights);
        return out;
    };
    EXPECT_EQ(funnos("A"), (QStringList{"01.01:0111111111", "01.02:1111111111"}));
    EXPECT_EQ(funnos("A                   "), funnos("A")); // the copy dialog's full width
    EXPECT_TRUE(funnos("B").isEmpty());
}

TEST_F(UserEditorTest, TheUsableBoxOfARowSwitchesItsOtherRights)
{
    storeUser("clerk", "Clerk", "pw", {"01.01:1000000000", "01.02:1111111111"});
    openViews();
    show("clerk");
    ASSERT_TRUE(setUsable(*lines, 1, false).ok());
    ASSERT_TRUE(setUsable(*lines, 0, true).ok()); // ticked with the nine clear: all ten
    EXPECT_EQ(shown(), (QStringList{"01.01:1111111111", "01.02:0000000000"}));
}

TEST_F(UserEditorTest, ANewIdMustBeGivenAndFree)
{
    storeUser("clerk", "Clerk", "pw", {});
    const struct {
        const char* typed;
        NewUserId verdict;
    } cases[] = {{"", NewUserId::Blank}, {"   ", NewUserId::Blank}, {"clerk", NewUserId::Taken},
                 {" clerk ", NewUserId::Taken}, {"CLERK", NewUserId::Free}, {"clerk2", NewUserId::Free}};
    for (const auto& c : cases)
        EXPECT_EQ(checkNewUserId(*db, QString::fromLatin1(c.typed)).value(), c.verdict) << c.typed;
    EXPECT_EQ(storedUserId(u"  clerk "_qs), "clerk");
    EXPECT_EQ(storedUserId(u"\u3000clerk\t"_qs), u"\u3000clerk\t"_qs); // only the blank goes, as at the login
}

TEST_F(UserEditorTest, ASavedPasswordIsTheVerifierOfWhatTheLoginChecks)
{
    const struct {
        const char* typed;
        bool newUser;
        const char* logsInWith; // nullptr: the stored value stays
    } cases[] = {
        {"  pw  ", false, "pw"},
        {"abcdefghijklmnopqrstuvwxyz", true, "abcdefghijklmnopqrst"},
        {"", true, ""},
        {"", false, nullptr},
        {"   ", false, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> stored = passwordToStore(QString::fromLatin1(c.typed), c.newUser, HashCost::Least).value();
        ASSERT_EQ(stored.has_value(), c.logsInWith != nullptr) << c.typed;
        if (!stored)
            continue;
        EXPECT_TRUE(isPasswordHash(*stored));
        EXPECT_TRUE(passwordMatches(*stored, QString::fromLatin1(c.logsInWith))) << c.typed;
    }
}

// The output road's preview window as a fake: it renders the job and notes the work table's columns.
class PreviewWindow : public output::testing::FakeScreens {
public:
    explicit PreviewWindow(db::Database& db) : db_(db) {}
    void showPreviewWindow(const output::ReportJob& job) override
    {
        columns = db::testing::texts(db_, u"SELECT name FROM pragma_table_info('%1')"_qs.arg(job.table().table));
        const db::Result<report::Document> document = job.render();
        ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
        pages = document->pageTotal();
        for (const report::Page& page : document->pages)
            texts << output::testing::texts(page);
    }
    QStringList columns;
    QStringList texts;
    int pages = 0;

private:
    db::Database& db_;
};

// The print over the editor's views, through the output road with fakes for its screens.
class UserPrintTest : public UserEditorTest, public output::testing::PrintRoad<PreviewWindow> {
protected:
    UserPrintTest() : PrintRoad(services, *db)
    {
        output::testing::copyShippedLayouts(folder.path(), {u"rpumark.json"_qs});
        printToPdf(folder.file(u"rpumark.pdf"_qs));
        // An older database's copy of the password in the rights rows.
        storeUser("clerk", "Clerk", "secret", {});
        for (const MenuFunction& f : shippedMenuFunctions())
            exec(u"INSERT INTO VK.USERITEM (logno, logid, funno, funname, usright, ok0, ok3) VALUES ('clerk', 'PLAIN', '%1', '%2', "
                 "'1001000000', 1, 1)"_qs.arg(f.funno, f.funname));
        exec(u"UPDATE VK.USERMARK SET deptno = 'D01', rem = '備註內容'"_qs);
        openViews();
        show("clerk");
    }
    QStringList workTables() { return db::testing::texts(*db, u"SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"_qs); }
};

TEST_F(UserPrintTest, TheReportGetsTheUserAndTheRightsButNoPasswordAndNoTableIsLeft)
{
    QStringList named;
    const report::Variables variables = userPrintVariables(*user);
    for (const auto& [name, value] : variables.entries())
        named << name + u'=' + value.toText();
    EXPECT_EQ(named, (QStringList{"cLogno=clerk", "cLogname=Clerk", "cDeptno=D01", "cAddress=", "cTel=", "cLogname2=",
                                  "cLogname3=", "cLogname4=", "cLogname5=", "cRem=備註內容"}));

    const QStringList before = workTables();
    ASSERT_TRUE(printUser(context, *user, *lines, output::kPreviewWindow, 0, 0, {}).ok());
    EXPECT_FALSE(screens.columns.isEmpty());
    EXPECT_FALSE(screens.columns.contains(u"logid"_qs, Qt::CaseInsensitive));
    EXPECT_EQ(screens.pages, 2); // 63 functions
    EXPECT_TRUE(screens.texts.contains(u"Clerk"_qs));
    EXPECT_TRUE(screens.texts.contains(u"第 2 頁 / 共 2 頁"_qs));
    for (const QString& t : screens.texts)
        EXPECT_FALSE(t.contains(u"PLAIN") || t.contains(u"$argon2id$")) << t.toStdString();
    EXPECT_EQ(workTables(), before);

    ASSERT_TRUE(printUser(context, *user, *lines, output::kPrinter, 0, 0, {}).ok());
    EXPECT_EQ(output::testing::pdfPages(folder.file(u"rpumark.pdf"_qs)), 2);
    EXPECT_EQ(workTables(), before);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'|').toStdString();
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the print of a user is written there as a
// PDF, for a person to look at.
TEST_F(UserPrintTest, Pages)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    exec(u"UPDATE VK.USERMARK SET logname = '系統管理員', address = '台北市中山區南京東路二段100號', tel = '02-2345-6789', "
         "logname2 = '王經理', logname3 = '李協理', rem = '負責系統維護與帳號管理,每月檢查一次權限。'"_qs);
    exec(u"UPDATE VK.USERITEM SET ok1 = 0, ok6 = 1, rem = '僅限主管' WHERE funno = '04.01'"_qs);
    (void)user->requery();
    show("clerk");
    printer.setOutputFileName(QDir(folderName).filePath(u"rpumark.pdf"_qs));
    ASSERT_TRUE(printUser(context, *user, *lines, output::kPrinter, 0, 0, {}).ok());
}

} // namespace
} // namespace deruriro::shell
