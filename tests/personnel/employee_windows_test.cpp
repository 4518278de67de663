// The attachment window's answer on Big5 widths and its split into the line's two fields, and the
// stored form of a chosen photo or attachment path.
#include "personnel/employee_windows.h"
#include "platform/text/big5_width.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace deruriro::personnel {
namespace {

TEST(EmployeeWindowsTest, TheAttachmentAnswerIsTwentyBytesOfKindAndFortyOfSummary)
{
    const QString empty = attachmentAnswer(u"合約"_qs, QString());
    EXPECT_EQ(empty, u"合約"_qs + QString(16, u' ') + QString(40, u' '));
    EXPECT_EQ(text::big5Width(empty), 60);
    // A kind too wide loses the character that would straddle byte 20, and the summary still
    // starts at byte 21.
    const QString cut = attachmentAnswer(u"一二三四五六七八九十壹"_qs, u"A摘要"_qs);
    EXPECT_EQ(text::big5Width(cut), 60);
    EXPECT_EQ(cut.left(11), u"一二三四五六七八九十A"_qs);
    const AttachmentText parts = splitAttachmentAnswer(cut);
    EXPECT_EQ(parts.dockind, "一二三四五六七八九十");
    EXPECT_EQ(parts.docrem, "A摘要");
    const QString odd = attachmentAnswer(u"1一二三四五六七八九十"_qs, QString()); // 19 bytes fit, then a blank
    EXPECT_EQ(splitAttachmentAnswer(odd).dockind, "1一二三四五六七八九");
    EXPECT_EQ(text::big5Width(odd), 60);
}

TEST(EmployeeWindowsTest, APathInsideTheProgramFolderIsStoredRelativeAndOneTooLongIsRefused)
{
    const deruriro::testing::TempFolder folder;
    const QString program = folder.path();
    const db::Result<QString> inside = pathToStore(QDir(program).filePath(u"jpg/e001.jpg"_qs), program, 30);
    ASSERT_TRUE(inside.ok());
    EXPECT_EQ(*inside, "jpg/e001.jpg");
    EXPECT_EQ(storedPathFile(*inside, program), QDir(program).filePath(u"jpg/e001.jpg"_qs));

    const QString outside = u"/srv/photos/personnel/2024/e0000000001.jpg"_qs; // 42 bytes
    const db::Result<QString> refused = pathToStore(outside, program, 30);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(outside));
    EXPECT_TRUE(refused.error().message.contains(u"30"_qs));
    EXPECT_TRUE(pathToStore(outside, program, 60).ok()); // an attachment has room for it

    const db::Result<QString> sibling = pathToStore(program + u"-old/a.jpg"_qs, program, 200);
    ASSERT_TRUE(sibling.ok());
    EXPECT_TRUE(QDir::isAbsolutePath(*sibling)); // a folder beside it is not inside it
    EXPECT_EQ(storedPathFile(u"/p/a.jpg"_qs, program), "/p/a.jpg");
}

} // namespace
} // namespace deruriro::personnel
