// The layouts' reset: every shipped layout byte for byte as it was after a run, a layout the loader
// refuses named and passed over, a folder without layouts still ending with "重置已完成".
#include "unreached/layout_reset.h"

#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

// Checks that resetting a folder of layouts leaves its files untouched and reports its progress
// and refusals through the messages. The digest taken before and after covers each layout's name
// and bytes in name order, so a renamed, added, lost or altered file would change it. The reset
// runs on a copy of the shipped layouts plus one broken file, and then on an empty and on a
// missing folder.
QByteArray digest(const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString& file : dir.entryList({u"*.json"_qs}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        hash.addData(file.toUtf8());
        hash.addData(f.readAll());
    }
    return hash.result();
}

TEST(LayoutReset, EveryShippedLayoutStaysAsItWasAndARefusedOneIsNamed)
{
    deruriro::testing::TempFolder folder;
    const QString rpt = folder.file(u"rpt"_qs);
    // `QFile::copy` does not create folders, so the target has to exist first.
    QDir().mkpath(rpt);
    const QDir shipped(QStringLiteral(DERURIRO_SHIPPED_LAYOUTS));
    for (const QString& file : shipped.entryList({u"*.json"_qs}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), QDir(rpt).filePath(file)));
    QFile broken(QDir(rpt).filePath(u"zzbroken.json"_qs));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The JSON breaks off after a key, so it cannot be parsed.
    broken.write("{\"page\": ");
    // Closing writes out the buffered bytes; the digest and the reset both read the file from
    // disk.
    broken.close();
    const QByteArray before = digest(rpt);

    core::ScriptedMessages messages;
    const LayoutResetOutcome outcome = resetLayouts(messages, rpt);
    // The broken layout counts as walked too, hence the one more than the shipped files.
    EXPECT_EQ(outcome.walked, int(shipped.entryList({u"*.json"_qs}, QDir::Files).size()) + 1);
    EXPECT_EQ(outcome.refused, QStringList{u"zzbroken.json"_qs});
    EXPECT_EQ(digest(rpt), before);
    const QStringList said = messages.boxTexts();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), u"重置已完成"_qs);
    EXPECT_TRUE(said.filter(u"zzbroken.json"_qs).size() >= 1) << said.join(u'|').toStdString();
    // Each layout walked gives one status line, the refused one included. The first carries the
    // running number 1, set to the right behind blanks.
    ASSERT_EQ(messages.statuses().size(), outcome.walked);
    EXPECT_EQ(messages.statuses().front().text, u"整理報表中...請稍候!         1"_qs);
    EXPECT_FALSE(messages.statuses().front().wait);
}

TEST(LayoutReset, AFolderWithoutLayoutsStillEndsWithTheMessage)
{
    deruriro::testing::TempFolder folder;
    for (const QString& rpt : {folder.file(u"rpt"_qs), folder.file(u"missing"_qs)}) {
        // Only "rpt" is created, so the first pass meets an empty folder and the second a path
        // that does not exist.
        QDir().mkpath(folder.file(u"rpt"_qs));
        // New messages for each pass keep the first pass's closing text out of the second's exact
        // comparison.
        core::ScriptedMessages messages;
        EXPECT_EQ(resetLayouts(messages, rpt).walked, 0);
        EXPECT_EQ(messages.boxTexts(), QStringList{u"重置已完成"_qs});
    }
}

} // namespace
} // namespace deruriro::unreached
