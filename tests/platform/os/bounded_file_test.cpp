// Small files read only when they are regular files within their bound: what stands in their place
// (a folder, a pipe, a link to a device) is refused at once and never waited on or read without end.
#include "platform/os/bounded_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace deruriro::os {
namespace {

using Status = BoundedRead::Status;

TEST(BoundedFile, OnlyARegularFileWithinTheBoundIsRead)
{
    deruriro::testing::TempFolder folder;
    const QString regular = folder.write(u"a.json"_qs, "{\"a\": 1}");
    folder.write(u"big.json"_qs, QByteArray(65, 'x'));
    QDir(folder.path()).mkdir(u"folder"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(u"pipe"_qs)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, folder.file(u"zero"_qs)));
    ASSERT_TRUE(QFile::link(regular, folder.file(u"link"_qs)));
    ASSERT_TRUE(QFile::link(folder.file(u"pipe"_qs), folder.file(u"linkToPipe"_qs)));

    struct Case {
        const char* name;
        Status status;
    } cases[] = {{"a.json", Status::Ok},         {"link", Status::Ok},
                 {"missing", Status::Missing},   {"folder", Status::NotAFile},
                 {"pipe", Status::NotAFile},     {"linkToPipe", Status::NotAFile},
                 {"zero", Status::NotAFile},     {"big.json", Status::TooLarge}};
    for (const Case& c : cases) {
        const BoundedRead read = readBoundedFile(folder.file(QString::fromLatin1(c.name)), 64);
        EXPECT_EQ(read.status, c.status) << c.name << ": " << read.detail.toStdString();
        EXPECT_EQ(read.ok(), !read.bytes.isEmpty()) << c.name;
        if (!read.ok()) {
            EXPECT_TRUE(read.detail.contains(QString::fromLatin1(c.name))) << read.detail.toStdString();
        }
    }
    EXPECT_EQ(readBoundedFile(regular, 64).bytes, QByteArray("{\"a\": 1}"));
    EXPECT_EQ(readBoundedFile(regular, 8).status, Status::Ok); // exactly the bound
}

} // namespace
} // namespace deruriro::os
