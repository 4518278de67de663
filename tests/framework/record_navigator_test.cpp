// The navigator's steps over a header view that another workstation changes meanwhile, its
// messages on an empty view and at either end, and the lines that follow every step.
#include "button_letters.h"
#include "support/english_texts.h"
#include "record_fixture.h"

namespace deruriro::framework::testing {
namespace {

class RecordNavigatorTest : public RecordFixture {
protected:
    void open()
    {
        openDocument();
        other = db::testing::connect(folder, false);
    }
    // Another workstation's statement.
    void elsewhere(const QString& sql)
    {
        auto stmt = other->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        ASSERT_TRUE(stmt->run().ok());
    }
    QString shown() const { return hdr->value("tradeno").toText(); }

    RecordNavigator navigator{services, session, navigatorConfig(), *this};
    std::unique_ptr<db::Database> other;
};

TEST_F(RecordNavigatorTest, AnEmptyViewSaysSoAndNothingMoves)
{
    open();
    navigator.top();
    navigator.end();
    navigator.back();
    navigator.next();
    EXPECT_EQ(messages.boxTexts(), (QStringList{"檔內無任何資料", "檔內無任何資料", "檔內無任何資料", "檔內無任何資料"}));
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Information);
    EXPECT_EQ(messages.boxes()[2].title, "訊息視窗");
    EXPECT_EQ(messages.boxes()[2].icon, core::MessageIcon::Exclamation);
    EXPECT_FALSE(messages.boxes()[2].bell); // Previous on an empty view rings no bell, Next does
    EXPECT_TRUE(messages.boxes()[3].bell);
    EXPECT_EQ(letters(shownNavigator), "TBNEW");
    EXPECT_EQ(refreshes, 0);

    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    navigator.top();
    navigator.next();
    EXPECT_EQ(messages.boxTexts().mid(4), (QStringList{"File without any data", "File without any data"}));
    EXPECT_EQ(messages.boxes()[4].kind, core::MessageKind::Stop);
}

TEST_F(RecordNavigatorTest, TheEndsStopWithTheirMessageAndTheButtonsThatLeadFurtherOff)
{
    store({"A00001", "A00002", "A00003"});
    open();
    navigator.back();
    EXPECT_EQ(shown(), "A00001");
    EXPECT_EQ(messages.boxTexts(), QStringList{"已最上一筆"});
    EXPECT_TRUE(messages.boxes()[0].bell);
    EXPECT_EQ(letters(shownNavigator), "--NEW");
    navigator.end();
    EXPECT_EQ(shown(), "A00003");
    EXPECT_EQ(letters(shownNavigator), "TB--W");
    navigator.next();
    EXPECT_EQ(shown(), "A00003");
    EXPECT_EQ(messages.boxTexts().last(), "已最後一筆");
    EXPECT_EQ(letters(shownNavigator), "TB--W");
    navigator.back();
    EXPECT_EQ(shown(), "A00002");
    EXPECT_EQ(letters(shownNavigator), "TBNEW");
    navigator.top();
    EXPECT_EQ(shown(), "A00001");
    EXPECT_EQ(letters(shownNavigator), "--NEW");
}

TEST_F(RecordNavigatorTest, EveryStepShowsTheLinesOfTheNewHeaderFromTheirFirst)
{
    store({"A00001", "A00002"}, 3);
    open();
    ASSERT_TRUE(lines1->goTo(2));
    navigator.next();
    EXPECT_EQ(lines1->rowCount(), 3);
    EXPECT_EQ(lines1->position(), 0);
    EXPECT_EQ(lines1->value("salesno"), C("A00002-1"));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RecordNavigatorTest, RowsAnotherWorkstationAddedOrRemovedAreSeenAtTheNextStep)
{
    store({"A00001", "A00003", "A00005"});
    open();
    // Added after the current row: Next reaches it.
    elsewhere("INSERT INTO VK.HDR (tradeno) VALUES ('A00002')");
    navigator.next();
    EXPECT_EQ(shown(), "A00002");

    // The current row removed: Previous lands on the row before it.
    navigator.next();
    ASSERT_EQ(shown(), "A00003");
    elsewhere("DELETE FROM VK.HDR WHERE tradeno = 'A00003'");
    navigator.back();
    EXPECT_EQ(shown(), "A00002");

    // The current row and every row after it removed: Previous lands on the last one left, and
    // Next says it is the last.
    navigator.next();
    ASSERT_EQ(shown(), "A00005");
    elsewhere("DELETE FROM VK.HDR WHERE tradeno >= 'A00002'");
    navigator.back();
    EXPECT_EQ(shown(), "A00001");
    navigator.end();
    elsewhere("DELETE FROM VK.HDR WHERE tradeno = 'A00001'");
    elsewhere("INSERT INTO VK.HDR (tradeno) VALUES ('A00000')");
    navigator.next();
    EXPECT_EQ(shown(), "A00000");
    EXPECT_EQ(messages.boxTexts(), QStringList{"已最後一筆"});
}

TEST_F(RecordNavigatorTest, ABrowseListsChoiceShowsThatRecordAndACancelMovesNothing)
{
    store({"A00001", "A00002", "A00003"});
    open();
    navigator.showKey("A00002");
    EXPECT_EQ(shown(), "A00002");
    EXPECT_EQ(lines1->value("salesno"), C("A00002-1"));
    navigator.showKey("          ");
    EXPECT_EQ(shown(), "A00002");
    navigator.showKey("A00009"); // gone meanwhile: the first row
    EXPECT_EQ(shown(), "A00001");
}

// Numbers taken with a blank prefix begin with a blank: the key is found with its leading blanks,
// its trailing ones not counting, and the navigator's buttons stand by the row reached.
TEST_F(RecordNavigatorTest, AKeyIsFoundWithItsLeadingBlanksAndTheButtonsFollowIt)
{
    store({"  0001", " 00002", "A00003"});
    open();
    navigator.end();
    ASSERT_EQ(letters(shownNavigator), "TB--W");
    const struct {
        const char* key;
        const char* shown;
        const char* buttons;
    } cases[] = {
        {" 00002", " 00002", "TBNEW"},
        {"A00003    ", "A00003", "TB--W"},
        {"00002", "  0001", "--NEW"}, // no number without its blank: the first row
        {" 00002", " 00002", "TBNEW"},
    };
    for (const auto& c : cases) {
        navigator.showKey(c.key);
        EXPECT_EQ(shown(), c.shown) << c.key;
        EXPECT_EQ(letters(shownNavigator), c.buttons) << c.key;
    }
}

} // namespace
} // namespace deruriro::framework::testing
