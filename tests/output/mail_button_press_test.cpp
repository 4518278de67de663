// The mail button's press: what reaches the compose window (recipient and subject trimmed, the text
// as it stands, an attachment only when one is named), the completion box once the window has the
// message, and the exclamation box instead when the message cannot be handed over.
#include "core/scripted_messages.h"
#include "output/mail_button_press.h"
#include "support/temp_folder.h"

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// Keeps each draft it is given and returns whatever answer the test has set. An answer left at its
// default counts as handed over, which is what the first test relies on.
class FakeCompose : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft& draft) override
    {
        drafts.push_back(draft);
        return answer;
    }
    std::vector<mail::MailDraft> drafts;
    mail::ComposeResult answer;
};

class MailButtonPressTest : public ::testing::Test {
protected:
    // Must stay declared before the attachment: members are initialised in declaration order, and
    // the attachment's initialiser writes its file into this folder.
    deruriro::testing::TempFolder folder;
    const QString attachment = folder.write(u"rpt.pdf"_qs, "report");
    FakeCompose window;
    core::ScriptedMessages messages;
};

TEST_F(MailButtonPressTest, TheComposeWindowGetsTheTrimmedPartsAndThePressEndsWithTheCompletionBox)
{
    // Each part has blanks around it to show which ones are trimmed. The attachment is padded too,
    // and has to be trimmed for its path to name the file that exists.
    const MailProperties p{u"  mary@example.com "_qs, u" 出勤月報 "_qs, u"  請查收。  "_qs, u"  "_qs + attachment + u"  "_qs};
    EXPECT_TRUE(pressMailButton(window, messages, p));
    ASSERT_EQ(window.drafts.size(), 1u);
    EXPECT_EQ(window.drafts[0].recipient, "mary@example.com");
    EXPECT_EQ(window.drafts[0].subject, "出勤月報");
    EXPECT_EQ(window.drafts[0].text, "  請查收。  ");
    EXPECT_EQ(window.drafts[0].attachment, attachment);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].text, "傳送完成!");
    EXPECT_EQ(messages.boxes()[0].icon, core::MessageIcon::None);

    // English texts hold from here to the end of the test. The attachment of three blanks trims to
    // nothing, so it counts as none named and is not looked for as a file.
    const deruriro::testing::EnglishTexts english;
    EXPECT_TRUE(pressMailButton(window, messages, {u"mary@example.com"_qs, {}, {}, u"   "_qs}));
    EXPECT_EQ(window.drafts.back().attachment, "");
    EXPECT_EQ(messages.boxes().last().text, "The transfer is complete!");
}

TEST_F(MailButtonPressTest, AMessageThatCannotBeHandedOverIsSaidAndNotReportedComplete)
{
    // The number composed tells where the press stopped: 0 when the attachment check ended it
    // before the window was called, 1 when the window got the draft and refused it.
    struct Case {
        const char* what;
        bool english;
        QString attach;
        mail::ComposeResult answer;
        size_t composed;
        QString text;
        QString title;
    };
    // file() only gives a path in the folder, where write() would also create the file, so this
    // attachment does not exist.
    const QString missing = folder.file(u"gone.pdf"_qs);
    const Case cases[] = {
        {"no attachment file", false, missing, {}, 0, u"附件檔案不存在: "_qs + missing, u"訊息視窗"_qs},
        {"no attachment file", true, missing, {}, 0, u"The attachment file does not exist: "_qs + missing, u"Message window"_qs},
        {"no mail client", false, {}, {false, u"xdg-email: not found"_qs}, 1,
         u"電子郵件服務程式未安裝完整,請洽硬體資訊人員\nxdg-email: not found"_qs, u"訊息視窗"_qs},
        {"no mail client", true, {}, {false, {}}, 1,
         u"The e-mail service is not install the full Please contact hardware information staff"_qs, u"Message window"_qs},
    };
    for (const Case& c : cases) {
        // The window and the messages are shared by all cases, so both are emptied first;
        // otherwise the counts of drafts and boxes would include those of earlier cases.
        window.drafts.clear();
        window.answer = c.answer;
        messages.reset();
        // The language lasts for one pass of the loop, so an English case does not colour the
        // next.
        const deruriro::testing::EnglishTexts language(c.english);
        EXPECT_FALSE(pressMailButton(window, messages, {u"a@b.tw"_qs, u"s"_qs, u"t"_qs, c.attach})) << c.what;
        EXPECT_EQ(window.drafts.size(), c.composed) << c.what;
        ASSERT_EQ(messages.boxes().size(), 1) << c.what;
        EXPECT_EQ(messages.boxes()[0].text, c.text);
        EXPECT_EQ(messages.boxes()[0].title, c.title);
        EXPECT_EQ(messages.boxes()[0].icon, core::MessageIcon::Exclamation);
        EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Information); // OK alone
    }
}

} // namespace
} // namespace deruriro::output
