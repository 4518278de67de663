/*
 * Writes settings to a real file in a temporary folder, reads them back and checks that what
 * returns equals what went in. Other tests disturb one side of that round trip: a body cut short,
 * a name given twice, a writer that gives up. Two rules run through them: a malformed file gives a
 * status, a detail text and no entries, and a file already on disk is either replaced whole or
 * left byte for byte as it was. One test skips the disk and hands its bytes straight to
 * decodeSettings().
 */
#include "core/settings_file.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using testing::TempFolder;

// A file that cannot be opened reads as empty bytes, so a comparison with non-empty bytes also
// fails when the file has gone.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Settings everyKind()
{
    Settings s;
    s.set(u"_xtitle", u"德路有限公司  "_qs); // trailing blanks are part of the value
    s.set(u"_xsysmark", QString(500, u' '));
    s.set(u"_xtop1", 12.5);
    s.set(u"_xformrgb", 14215660);
    s.set(u"_xflag", true);
    s.set(u"_xtoday", QDate(2024, 1, 5));
    s.set(u"_xblankdate", QDate());
    // Rows and columns count from 1, so cell (60, 200) is the last one of this table. A cell not
    // set here, such as (4, 7), must come back as None.
    SettingTable rights(60, 200);
    rights.setCell(3, 7, u"1111110000"_qs);
    rights.setCell(60, 200, 2.25);
    rights.setCell(1, 1, false);
    rights.setCell(2, 1, QDate(2023, 12, 31));
    s.set(u"_xur", rights);
    s.set(u"_xurt", SettingTable(1, 1));
    return s;
}

TEST(SettingsFile, WrittenAndRestoredKeepsEveryType)
{
    TempFolder dir;
    const QString path = dir.file(u"sysinit.ovl"_qs);
    const Settings written = everyKind();
    ASSERT_TRUE(writeSettingsFile(path, written).ok());

    const SettingsReadResult read = readSettingsFile(path);
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    // Covers the whole set at once; the checks below name single cells, so a failure there tells
    // what was lost.
    EXPECT_EQ(read.entries, written.entries());
    const SettingValue stored = read.entries.value(u"_xur"_qs);
    const SettingTable* rights = stored.toTable();
    ASSERT_NE(rights, nullptr);
    EXPECT_EQ(rights->rows(), 60);
    EXPECT_EQ(rights->columns(), 200);
    EXPECT_EQ(std::get<QString>(rights->cell(3, 7)), u"1111110000"_qs);
    EXPECT_EQ(cellType(rights->cell(4, 7)), SettingType::None);
}

TEST(SettingsFile, PasswordNeverReachesTheFile)
{
    TempFolder dir;
    const QString path = dir.file(u"sysinit.ovl"_qs);
    Settings s;
    s.set(u"_xtitle", u"x"_qs);
    // The name is set in capitals and the bytes are lowered before the search, so it is caught in
    // whichever case it might be written.
    s.set(u"_XNOWPWD", u"s3cret-pass"_qs);
    ASSERT_TRUE(writeSettingsFile(path, s).ok());
    const QByteArray bytes = contents(path);
    EXPECT_FALSE(bytes.contains("s3cret-pass"));
    EXPECT_FALSE(bytes.toLower().contains("_xnowpwd"));

    // A file from elsewhere that carries one does not bring it back either.
    const QString foreign = dir.write(u"foreign.ovl"_qs,
        R"({"_xnowpwd": {"type": "text", "value": "pw"}, "_xtitle": {"type": "text", "value": "t"}})");
    const SettingsReadResult read = readSettingsFile(foreign);
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.entries.contains(u"_xnowpwd"_qs));
    EXPECT_EQ(read.entries.value(u"_xtitle"_qs).toText(), u"t"_qs);
}

TEST(SettingsFile, BrokenFilesGiveAnErrorAndStayAsTheyAre)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        SettingsFileStatus status;
    };
    // The junk bytes carry their length, 3 + 7 = 10, because the leading zero byte would otherwise
    // end the array at once. The last cases give a name twice: differing in case, letter for
    // letter, with its underscore escaped, after a byte-order mark, and with a text full of stray
    // brackets between the two.
    const Case cases[] = {
        {"half a file", R"({"_xtitle": {"type": "text", "val)", SettingsFileStatus::Malformed},
        {"not an object", "[1, 2]", SettingsFileStatus::Malformed},
        {"empty file", "", SettingsFileStatus::Malformed},
        {"binary junk", QByteArray("\x00\xff\x10garbage", 10), SettingsFileStatus::Malformed},
        {"unknown type", R"({"_xtitle": {"type": "memo", "value": "x"}})", SettingsFileStatus::Malformed},
        {"value of another type", R"({"_xtop1": {"type": "number", "value": "12"}})", SettingsFileStatus::Malformed},
        {"bad date", R"({"_xtoday": {"type": "date", "value": "20241305"}})", SettingsFileStatus::Malformed},
        {"entry not an object", R"({"_xtitle": "x"})", SettingsFileStatus::Malformed},
        {"table cells short", R"({"_xurt": {"type": "table", "value": {"rows": 2, "columns": 2, "cells": [null]}}})",
         SettingsFileStatus::Malformed},
        {"table of no rows", R"({"_xurt": {"type": "table", "value": {"rows": 0, "columns": 1, "cells": []}}})",
         SettingsFileStatus::Malformed},
        {"name twice by case", R"({"_xtitle": {"type": "text", "value": "a"}, "_XTITLE": {"type": "text", "value": "b"}})",
         SettingsFileStatus::Malformed},
        // The JSON reader keeps one of two same names, so the text itself is what shows the second.
        {"name twice as written", R"({"_xtitle": {"type": "text", "value": "a"}, "_xtitle": {"type": "text", "value": "b"}})",
         SettingsFileStatus::Malformed},
        {"name twice, once escaped", R"({"_xtop1": {"type": "number", "value": 1}, "\u005fxtop1": {"type": "number", "value": 2}})",
         SettingsFileStatus::Malformed},
        {"name twice after a byte-order mark", "\xEF\xBB\xBF" R"({"_xsysmark": {"type": "text", "value": "1"},
            "_xsysmark": {"type": "number", "value": 1}})", SettingsFileStatus::Malformed},
        {"name twice after a nested one", R"({"_xur": {"type": "table", "value": {"rows": 1, "columns": 1, "cells": [null]}},
            "_xtel": {"type": "text", "value": "}]{"}, "_xur": {"type": "text", "value": "x"}})", SettingsFileStatus::Malformed},
    };
    // A fresh folder for each case keeps its file apart from the others. No entries may come back
    // even where the first part of the file was sound, as in the cases that repeat a name.
    for (const Case& c : cases) {
        TempFolder dir;
        const QString path = dir.write(u"sysinit.ovl"_qs, c.bytes);
        const SettingsReadResult read = readSettingsFile(path);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_TRUE(read.entries.isEmpty()) << c.what;
        EXPECT_FALSE(read.detail.isEmpty()) << c.what;
        EXPECT_EQ(contents(path), c.bytes) << c.what;
    }
    TempFolder dir;
    EXPECT_EQ(readSettingsFile(dir.file(u"sysinit.ovl"_qs)).status, SettingsFileStatus::Missing);
    // A folder now has the file's name, so the path exists but cannot be opened as a file:
    // Unreadable, not Missing. The check for Missing has to come before this.
    QDir(dir.path()).mkdir(u"sysinit.ovl"_qs);
    EXPECT_EQ(readSettingsFile(dir.file(u"sysinit.ovl"_qs)).status, SettingsFileStatus::Unreadable);
}

TEST(SettingsFile, NamesInsideValuesAreNotEntries)
{
    // Quotes, braces and commas inside texts, and the names of nested objects, are no entry names.
    const QByteArray bytes = R"({"_xtitle": {"type": "text", "value": "c:\\\", \"_xtel\": {\"type\""},
        "_xur": {"type": "table", "value": {"rows": 1, "columns": 2,
                 "cells": [{"type": "text", "value": "_xtitle"}, {"type": "number", "value": 1}]}},
        "_xtel": {"type": "text", "value": "{[,\"_xur\":"}})";
    const SettingsReadResult read = decodeSettings(bytes);
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.entries.size(), 3);
    // In the raw text three backslashes stand before the quote: two make one backslash and the
    // third escapes the quote, so the text runs on through what looks like a new entry.
    EXPECT_EQ(read.entries.value(u"_xtitle"_qs).toText(), uR"(c:\", "_xtel": {"type")"_qs);
    EXPECT_EQ(read.entries.value(u"_xtel"_qs).toText(), uR"({[,"_xur":)"_qs);
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileWhole)
{
    TempFolder dir;
    const QString path = dir.file(u"sysinit.ovl"_qs);
    Settings old;
    old.set(u"_xtitle", u"舊公司"_qs);
    ASSERT_TRUE(writeSettingsFile(path, old).ok());
    const QByteArray before = contents(path);

    // The writer dies halfway through the body.
    const auto halfThenFail = [](QIODevice& device, const QByteArray& body) {
        device.write(body.left(body.size() / 2));
        // Half the body has already gone to the device when false reports the failure, so the old
        // file survives only if the body was not written over it.
        return false;
    };
    const SettingsWriteResult failed = writeSettingsFile(path, everyKind(), halfThenFail);
    EXPECT_EQ(failed.status, SettingsFileStatus::WriteFailed);
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"sysinit.ovl"_qs}); // no stray part file

    // A value the format cannot hold is refused before anything is touched.
    Settings bad;
    // JSON numbers cannot express infinity, so this value has no valid form in the file.
    bad.set(u"_xtop1", std::numeric_limits<double>::infinity());
    EXPECT_EQ(writeSettingsFile(path, bad).status, SettingsFileStatus::WriteFailed);
    EXPECT_EQ(contents(path), before);

    // A folder that does not exist cannot take the file.
    EXPECT_EQ(writeSettingsFile(dir.file(u"no/such/sysinit.ovl"_qs), old).status, SettingsFileStatus::WriteFailed);
}

// The second set has no _xtel, so a write that merged into the old file would leave 02-1234 behind
// and the last comparison would fail.
TEST(SettingsFile, ASecondWriterReplacesTheWholeFile)
{
    TempFolder dir;
    const QString path = dir.file(u"sysinit.ovl"_qs);
    Settings first;
    first.set(u"_xtitle", u"a"_qs);
    first.set(u"_xtel", u"02-1234"_qs);
    Settings second;
    second.set(u"_xtitle", u"b"_qs);
    ASSERT_TRUE(writeSettingsFile(path, first).ok());
    ASSERT_TRUE(writeSettingsFile(path, second).ok());
    EXPECT_EQ(readSettingsFile(path).entries, second.entries());
}

} // namespace
} // namespace deruriro::core
