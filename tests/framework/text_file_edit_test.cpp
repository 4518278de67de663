// A site's file as the editor holds it: a refused save leaves the file byte for byte as it was, a
// saved one keeps the file's line ends and byte-order mark, a file that is not UTF-8 is not taken,
// and a missing file is a new one that the first save writes.
#include "framework/text_file_edit.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(TextFileEdit, ARefusedSaveLeavesTheFileAsItWasAndASavedOneKeepsItsForm)
{
    deruriro::testing::TempFolder folder;
    const QByteArray original = "\xEF\xBB\xBF" "var a = 1;\r\nvar b = '\xE5\x93\xA1';\r\n";
    const QString path = folder.write(u"prg/scr_dept.js"_qs, original);
    TextFileEdit edit(path, u"prg/scr_dept.js"_qs, [](const QString& text) -> std::optional<db::Error> {
        if (text.contains(u"bad"_qs))
            return db::Error{db::ErrorKind::Definition, u"不行"_qs};
        return std::nullopt;
    });
    ASSERT_FALSE(edit.load());
    EXPECT_EQ(edit.text(), u"var a = 1;\nvar b = '員';\n"_qs);
    EXPECT_FALSE(edit.changed(u"var a = 1;\nvar b = '員';\n"_qs));

    const std::optional<db::Error> refused = edit.save(u"bad\n"_qs);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "不行");
    EXPECT_EQ(bytesOf(path), original);
    EXPECT_EQ(QDir(folder.file(u"prg"_qs)).entryList(QDir::Files), QStringList{"scr_dept.js"}); // no leftover

    ASSERT_FALSE(edit.save(u"var a = 2;\nvar b = '員';\n"_qs));
    EXPECT_EQ(bytesOf(path), QByteArray("\xEF\xBB\xBF" "var a = 2;\r\nvar b = '\xE5\x93\xA1';\r\n"));
    EXPECT_FALSE(edit.changed(u"var a = 2;\nvar b = '員';\n"_qs));
}

TEST(TextFileEdit, AFileThatIsNotUtf8IsNotTakenAndAMissingOneIsNew)
{
    deruriro::testing::TempFolder folder;
    const QString big5 = folder.write(u"prg/ex_psales.js"_qs, "var a = '\xAD\xFB';\n"); // 員 in Big5
    TextFileEdit unreadable(big5, u"prg/ex_psales.js"_qs);
    const std::optional<db::Error> refused = unreadable.load();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "檔案 prg/ex_psales.js 不是 UTF-8 文字檔,無法編輯");
    {
        const deruriro::testing::EnglishTexts english;
        const std::optional<db::Error> inEnglish = TextFileEdit(big5, u"prg/ex_psales.js"_qs).load();
        ASSERT_TRUE(inEnglish);
        EXPECT_EQ(inEnglish->message, "The file prg/ex_psales.js is not UTF-8 text and cannot be edited");
    }

    const QString path = folder.file(u"prg/new.json"_qs);
    TextFileEdit fresh(path, u"rpt/new.json"_qs);
    ASSERT_FALSE(fresh.load());
    EXPECT_TRUE(fresh.text().isEmpty());
    ASSERT_FALSE(fresh.save(u"{}\n"_qs));
    EXPECT_EQ(bytesOf(path), QByteArray("{}\n"));
}

} // namespace
} // namespace deruriro::framework
