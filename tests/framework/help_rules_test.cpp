// The help bar's decisions: the calculator found on PATH and started without waiting, and help
// topics read from the help table the program folder holds.
#include "framework/help_rules.h"
#include "framework/help_table.h"
#include "framework/help_table_file.h"
#include "support/recording_launcher.h"

#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QFile>
#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

using deruriro::testing::TempFolder;

// A file from TempFolder::write is not executable by itself, so the owner's execute right is added
// to the rights it has.
QString executable(const TempFolder& folder, const QString& name)
{
    const QString path = folder.write(name, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// The folder fills up as the test goes on, and kcalc wins over the xcalc installed before it: the
// order of the known names decides, not that of installing. The gnome-calculator there lacks the
// execute right and is passed over each time.
TEST(Calculator, TheFirstKnownCalculatorInstalledIsTheOne)
{
    TempFolder folder;
    EXPECT_EQ(findCalculator({folder.path()}), QString());
    folder.write("gnome-calculator", "#!/bin/sh\n"); // not executable: not a program
    executable(folder, "xcalc");
    EXPECT_EQ(findCalculator({folder.path()}), folder.file("xcalc"));
    executable(folder, "kcalc");
    EXPECT_EQ(findCalculator({folder.path()}), folder.file("kcalc"));
}

TEST(Calculator, StartsWithoutWaitingOrSaysWhyNot)
{
    TempFolder folder;
    // One message recorder and one launcher serve the whole test, so the counts add up: two boxes
    // for the two calls without a calculator, still two after a good start, and a third when the
    // start fails.
    core::ScriptedMessages messages;
    deruriro::testing::RecordingLauncher launcher;

    EXPECT_EQ(startCalculator(launcher, messages, {folder.path()}), CalculatorStart::NoneInstalled);
    {
        const deruriro::testing::EnglishTexts english;
        EXPECT_EQ(startCalculator(launcher, messages, {folder.path()}), CalculatorStart::NoneInstalled);
    }
    EXPECT_TRUE(launcher.started.empty());
    ASSERT_EQ(messages.boxTexts().size(), 2);
    EXPECT_EQ(messages.boxTexts()[0], "這台電腦沒有安裝計算機程式,請先安裝其中之一:gnome-calculator, kcalc, mate-calc, "
                                      "galculator, qalculate-gtk, xcalc");
    EXPECT_TRUE(messages.boxTexts()[1].startsWith("No calculator is installed on this computer"));

    const QString calculator = executable(folder, "galculator");
    EXPECT_EQ(startCalculator(launcher, messages, {folder.path()}), CalculatorStart::Started);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, calculator);
    EXPECT_TRUE(launcher.started[0].arguments.isEmpty());
    EXPECT_TRUE(launcher.waited.empty());
    EXPECT_EQ(messages.boxTexts().size(), 2);

    // The launcher gives this prepared answer to the next start; its text must turn up at the end
    // of the message.
    launcher.startAnswer = {os::LaunchStatus::NotStarted, -1, u"Permission denied"_qs};
    EXPECT_EQ(startCalculator(launcher, messages, {folder.path()}), CalculatorStart::Failed);
    EXPECT_EQ(messages.boxTexts().last(), "計算機程式" + calculator + "無法啟動:Permission denied");
}

class HelpTable : public ::testing::Test {
protected:
    // Only the table's path is returned, and the lookup has to find the memo file beside it. A
    // second call in one test overwrites the files of the first.
    QString write(const std::vector<HelpRow>& rows, bool binaryBlocks = false, const QString& memoName = "helpzv.fpt")
    {
        const HelpTableFile file = helpTableFile(rows, binaryBlocks);
        folder.write(memoName, file.memo);
        return folder.write("helpzv.dbf", file.table);
    }
    TempFolder folder;
};

TEST_F(HelpTable, FindsTheTopicByItsHelpNumberInEitherMemoBlockForm)
{
    const std::vector<HelpRow> rows = {
        {"CH01", "系統簡介", "第一行", 1},
        {"CH07", "舊的公告說明", "已刪除", 7, true},
        {"CH07", "公告欄", "公告的第一行\r\n第二行:中文與 English", 7},
        {"CH08", "沒有內容", "", 8},
    };
    for (const bool binaryBlocks : {false, true}) {
        SCOPED_TRACE(binaryBlocks ? "four-byte block numbers" : "ten-digit block numbers");
        const QString file = write(rows, binaryBlocks);
        // The blanks around the topic must not count, as the stored number is itself padded to ten
        // bytes.
        const HelpLookup found = lookUpHelpTopic(file, "  CH07 ");
        ASSERT_EQ(found.status, HelpLookupStatus::Found) << found.detail.toStdString();
        EXPECT_EQ(found.topic.helpno, "CH07");
        EXPECT_EQ(found.topic.context, "7");
        EXPECT_EQ(found.topic.topic, "公告欄"); // the deleted row before it is not seen
        EXPECT_EQ(found.topic.details, "公告的第一行\r\n第二行:中文與 English");

        // Empty details get no memo block: the table holds block 0 in binary or ten blanks in
        // text. That is a found topic with nothing to say, not an error.
        const HelpLookup empty = lookUpHelpTopic(file, "CH08");
        ASSERT_EQ(empty.status, HelpLookupStatus::Found);
        EXPECT_EQ(empty.topic.details, "");

        // The whole number has to match, case included: neither the beginning CH0 nor ch07 finds
        // CH07.
        EXPECT_EQ(lookUpHelpTopic(file, "CH0").status, HelpLookupStatus::NotFound);
        EXPECT_EQ(lookUpHelpTopic(file, "ch07").status, HelpLookupStatus::NotFound);
    }
}

TEST_F(HelpTable, AMemoFileNamedInAnotherCaseIsFound)
{
    const QString file = write({{"CH07", "公告欄", "內容", 7}}, false, "HELPZV.FPT");
    EXPECT_EQ(lookUpHelpTopic(file, "CH07").topic.details, "內容");
}

// A memo header's block size of 0 counts as 1: block numbers are then byte offsets.
TEST_F(HelpTable, AMemoBlockSizeOfZeroCountsAsOne)
{
    HelpTableFile file = helpTableFile({{"CH07", "公告欄", "內容", 7}});
    // The memo header takes 512 bytes and blocks are 64, so the only entry starts at block 512 /
    // 64 = 8. With a block size of 1 the same place is 8 * 64 = 512, which replaces the 8 in the
    // table.
    const QByteArray eighth = QByteArray::number(8).rightJustified(10, ' ');
    // replace would quietly change nothing if the field were laid out differently, so its presence
    // is checked first.
    ASSERT_TRUE(file.table.contains(eighth));
    file.table.replace(eighth, QByteArray::number(8 * 64).rightJustified(10, ' '));
    // Bytes 6 and 7 hold the block size with the high byte first; both are cleared, though for 64
    // only the second is non-zero.
    file.memo[6] = '\0';
    file.memo[7] = '\0';
    folder.write("helpzv.fpt", file.memo);
    const HelpLookup found = lookUpHelpTopic(folder.write("helpzv.dbf", file.table), "CH07");
    ASSERT_EQ(found.status, HelpLookupStatus::Found) << found.detail.toStdString();
    EXPECT_EQ(found.topic.details, "內容");
}

TEST_F(HelpTable, SaysWhyATopicCannotBeShown)
{
    const QString file = write({{"CH07", "公告欄", "內容", 7}});
    struct Case {
        const char* what;
        QString helpFile;
        QString topic;
        HelpLookupStatus status;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"blank topic", {}, "   ", HelpLookupStatus::NoTopicAsked, "", ""},
        {"no help file", {}, "CH07", HelpLookupStatus::NoHelpFile, "程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明",
         "The program folder has no help file helpzv.dbf; the help cannot be shown"},
        {"help file gone", folder.file("gone.dbf"), "CH07", HelpLookupStatus::NoHelpFile,
         "程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明",
         "The program folder has no help file helpzv.dbf; the help cannot be shown"},
        {"no such topic", file, "CH09", HelpLookupStatus::NotFound, "說明檔中沒有說明主題 CH09",
         "The help file has no topic CH09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case lacks both topic and help file and expects NoTopicAsked, so the topic is
        // checked first.
        const HelpLookup lookup = lookUpHelpTopic(c.helpFile, c.topic);
        EXPECT_EQ(lookup.status, c.status);
        const core::Message chinese = helpLookupMessage(lookup, c.topic);
        const core::Message english = [&] {
            const deruriro::testing::EnglishTexts inEnglish;
            return helpLookupMessage(lookup, c.topic);
        }();
        // An empty expected text stands for no message, whose kind is None.
        const core::MessageKind kind = *c.chinese ? core::MessageKind::Stop : core::MessageKind::None;
        EXPECT_EQ(chinese.kind, kind);
        EXPECT_EQ(english.kind, kind);
        EXPECT_EQ(chinese.text, QString::fromUtf8(c.chinese));
        EXPECT_EQ(english.text, QString::fromUtf8(c.english));
    }
}

TEST_F(HelpTable, ABrokenTableOrMemoFileIsUnreadableNeverAWrongTopic)
{
    const HelpTableFile good = helpTableFile({{"CH07", "公告欄", "內容", 7}});
    struct Case {
        const char* what;
        QByteArray table;
        QByteArray memo; // empty: no memo file
    };
    // The memo is 512 header bytes plus one 64-byte block. Cut at 520, it keeps the entry's 8
    // bytes of type and length but none of the text they announce.
    QByteArray shortMemo = good.memo.left(520);
    QByteArray badFields = good.table;
    // Bytes 10 and 11 are the record length, low byte first: 66 becomes 5, while the fields alone
    // need 65.
    badFields[10] = 5; // records shorter than their fields
    const Case cases[] = {
        {"not a table", "just some text", good.memo},
        {"fields longer than the record", badFields, good.memo},
        {"memo file missing", good.table, {}},
        {"memo block past the end", good.table, shortMemo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, or the one without a memo file would find the memo left by
        // the case before.
        TempFolder own;
        const QString file = own.write("helpzv.dbf", c.table);
        if (!c.memo.isEmpty())
            own.write("helpzv.fpt", c.memo);
        const HelpLookup lookup = lookUpHelpTopic(file, "CH07");
        EXPECT_EQ(lookup.status, HelpLookupStatus::Unreadable);
        EXPECT_FALSE(lookup.detail.isEmpty());
        const core::Message message = helpLookupMessage(lookup, "CH07");
        EXPECT_EQ(message.kind, core::MessageKind::Stop);
        EXPECT_TRUE(message.text.startsWith("說明檔 helpzv.dbf 無法讀取("));
    }
}

} // namespace
} // namespace deruriro::framework::testing
