// The compose window through xdg-email: the program and its argument list as a recording launcher
// sees them, each value its own argument, blank parts left out, and a launcher that cannot start it.
#include "core/mail_senders.h"
#include "platform/mail/xdg_email.h"
#include "support/english_texts.h"
#include "support/temp_folder.h"

#include "support/recording_launcher.h"

#include <gtest/gtest.h>

namespace deruriro::mail {
namespace {

using RecordingStarter = deruriro::testing::RecordingLauncher;

// The order is fixed: --utf8, then the options of the parts that are given, then the recipient. A
// part that is empty or only blanks adds neither its option nor a value, so four blank parts leave
// --utf8 alone.
TEST(XdgEmail, ZvmailBuildsTheArgumentsOfTheGivenPartsOnly)
{
    deruriro::testing::TempFolder folder;
    const QString attachment = folder.write("報表 1.pdf", "x");
    const struct {
        const char* name;
        QString recipient, subject, text, attachment;
        QStringList arguments;
    } cases[] = {
        {"all four", "boss@example.com", "月報; rm -rf ~", "第一行\n第二行 \"引號\" $HOME", attachment,
         {"--utf8", "--subject", "月報; rm -rf ~", "--body", "第一行\n第二行 \"引號\" $HOME", "--attach", attachment,
          "boss@example.com"}},
        {"all blank: an empty compose window", "", " ", "", "  ", {"--utf8"}},
        {"recipient and text", "a@example.com", "", "hello", "", {"--utf8", "--body", "hello", "a@example.com"}},
        {"a recipient that looks like an option stays last", "--attach", "s", "", "",
         {"--utf8", "--subject", "s", "--attach"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStarter starter;
        XdgEmailComposer composer(starter);
        EXPECT_TRUE(core::zvmail(composer, c.recipient, c.subject, c.text, c.attachment).ok);
        // One composed mail is one start; the check also guards the index used below.
        ASSERT_EQ(starter.started.size(), 1u);
        EXPECT_EQ(starter.started[0].program, "xdg-email");
        // The whole list is compared, so the semicolon, quotes, line break and $HOME must arrive
        // as typed. No shell reads them, and quoting them would change the text.
        EXPECT_EQ(starter.started[0].arguments, c.arguments);
    }
}

TEST(XdgEmail, AnAttachmentGoesWithItsAbsolutePath)
{
    // The braces fill recipient, subject, text and attachment in that order. The file is never
    // created, so the path is made absolute without asking whether it exists.
    const os::LaunchRequest r = xdgEmailRequest({{}, {}, {}, u"relative/file.pdf"_qs});
    EXPECT_EQ(r.arguments, (QStringList{"--utf8", "--attach", QDir::current().absoluteFilePath("relative/file.pdf")}));
}

TEST(XdgEmail, AComposeWindowThatCannotBeShownIsTheCallersToSay)
{
    RecordingStarter starter;
    // The launcher is told to answer that the program did not start, with this text as its reason.
    starter.startAnswer = {os::LaunchStatus::NotStarted, -1, u"execvp: No such file or directory"_qs};
    XdgEmailComposer composer(starter);
    const ComposeResult result = core::zvmail(composer, {}, {}, {}, {});
    EXPECT_FALSE(result.ok);
    // The launcher's reason comes back unchanged, and the user's message is fetched separately
    // from mailServiceMissing.
    EXPECT_EQ(result.detail, "execvp: No such file or directory");
    EXPECT_EQ(core::mailServiceMissing().kind, core::MessageKind::Stop);
    EXPECT_EQ(core::mailServiceMissing().text, "電子郵件服務程式未安裝完整,請洽硬體資訊人員");
    // Declared after the Chinese check on purpose: from here on the same call gives the English
    // text.
    const testing::EnglishTexts english;
    EXPECT_EQ(core::mailServiceMissing().text,
              "The e-mail service is not install the full Please contact hardware information staff");
}

} // namespace
} // namespace deruriro::mail
