// Where the data live: the data folder's server setting, read at start, never holding a password.
#include "platform/db/server_setting.h"
#include "support/english_texts.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace deruriro::db {
namespace {

TEST(ServerSetting, AFolderWithoutOneKeepsItsDataInFiles)
{
    testing::TempFolder folder;
    auto read = readServerSetting(folder.path());
    ASSERT_TRUE(read.ok());
    // A missing file is no error: the read succeeds and holds an empty optional, which callers
    // must tell apart from a failed read.
    EXPECT_FALSE(*read);
}

TEST(ServerSetting, WhatIsWrittenIsReadBackAndRemovingItLeavesTheFiles)
{
    testing::TempFolder folder;
    const ServerSetting s{{}, u"db.example"_qs, u"5433"_qs, u"kavro"_qs, u"clerk"_qs};
    ASSERT_TRUE(writeServerSetting(folder.path(), s).ok());
    EXPECT_EQ(readServerSetting(folder.path()).value(), std::optional<ServerSetting>(s));
    // Writing nullopt takes the setting away, so the next read gives the same empty result as a
    // folder that never had one.
    ASSERT_TRUE(writeServerSetting(folder.path(), std::nullopt).ok());
    EXPECT_FALSE(readServerSetting(folder.path()).value());
}

TEST(ServerSetting, AFileThatCannotBeTakenIsRefusedSayingWhy)
{
    // A port may be a number or text, but must be whole and from 1 to 65535, so both edges and the
    // values just outside them are tried. The last case spells the h of host as an escape, so
    // repeated keys must be compared after unescaping.
    const struct {
        const char* json;
        const char* says; // in the English message; nullptr: taken
    } cases[] = {
        {R"({"host": "db", "database": "kavro", "port": 5432})", nullptr},
        {R"({"service": "kavro"})", nullptr},
        {R"({"host": "db", "database": "kavro", "password": "secret"})", "must not hold a password"},
        {R"({"host": "db", "database": "kavro", "sslmode": "disable"})", "unknown key sslmode"},
        {R"({"host": "db"})", "names neither a database nor a service"},
        {R"({"host": "db", "database": ["kavro"]})", "no text"},
        {R"(["db"])", "is not a JSON object"},
        {R"({"host": )", "is not a JSON object"},
        {R"({"database": "kavro", "port": "5433"})", nullptr},
        {R"({"database": "kavro", "port": 65535})", nullptr},
        {R"({"database": "kavro", "port": 0})", "not from 1 to 65535"},
        {R"({"database": "kavro", "port": 65536})", "not from 1 to 65535"},
        {R"({"database": "kavro", "port": "-1"})", "not from 1 to 65535"},
        {R"({"database": "kavro", "port": 5432.5})", "not from 1 to 65535"},
        {R"({"database": "kavro", "port": "54x"})", "not from 1 to 65535"},
        {R"({"database": "kavro", "port": 1e300})", "not from 1 to 65535"},
        {R"({"database": "kavro", "host": "db\u0000.example"})", "NUL character in host"},
        {R"({"database": "kavro", "host": "db", "host": "other"})", "gives host twice"},
        {R"({"database": "kavro", "\u0068ost": "db", "host": "other"})", "gives host twice"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's file from being read by the next.
        testing::TempFolder folder;
        folder.write(QLatin1String(kServerSettingFile), c.json);
        auto read = readServerSetting(folder.path());
        if (!c.says) {
            ASSERT_TRUE(read.ok()) << c.json;
            EXPECT_TRUE(*read) << c.json;
            continue;
        }
        ASSERT_FALSE(read.ok()) << c.json;
        EXPECT_FALSE(read.error().message.isEmpty());
        // The first read checks only that there is some message in the default language. The
        // wording is compared in English, so the file is read again while this object is alive.
        const testing::EnglishTexts english;
        auto readInEnglish = readServerSetting(folder.path());
        EXPECT_TRUE(readInEnglish.error().message.contains(QLatin1String(c.says))) << readInEnglish.error().message.toStdString();
    }
}

// The start reads the setting before anything else: what stands in its place must not hang it.
TEST(ServerSetting, OnlyARegularFileIsRead)
{
    const deruriro::testing::EnglishTexts english; // the cases give the English
    testing::TempFolder folder;
    const QString path = folder.file(QLatin1String(kServerSettingFile));
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A reader that opened it without checking would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto pipe = readServerSetting(folder.path());
    ASSERT_FALSE(pipe.ok());
    EXPECT_TRUE(pipe.error().message.contains(u"not a regular file")) << pipe.error().message.toStdString();
    // The pipe has to go first, since a link cannot be made under a name that is already taken.
    QFile::remove(path);
    // The device behind the link never reaches an end, so reading it whole would not finish. It
    // must be refused although the name in the folder is only a link.
    ASSERT_TRUE(QFile::link(u"/dev/zero"_qs, path));
    EXPECT_FALSE(readServerSetting(folder.path()).ok());
}

} // namespace
} // namespace deruriro::db
