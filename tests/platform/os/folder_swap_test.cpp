// A folder replaced whole: what a swap cut short at each of its steps leaves is finished into the
// old content or the new one, never a mix, the old folder's subfolders kept; copies keep their mode.
#include "platform/os/file_copy.h"
#include "platform/os/folder_swap.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace deruriro::os {
namespace {

using deruriro::testing::TempFolder;

// Every file under a folder with its bytes.
std::map<QString, QByteArray> tree(const QString& folder)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        out[QDir(folder).relativeFilePath(path)] = f.readAll();
    }
    return out;
}

const std::map<QString, QByteArray> kOld{{u"a.txt"_qs, "old a"}, {u"keep/k.txt"_qs, "kept"}, {u"rpt/sub/s.txt"_qs, "sub"}, {u"rpt/r.txt"_qs, "old r"}};
const std::map<QString, QByteArray> kNew{{u"a.txt"_qs, "new a"}, {u"b.txt"_qs, "new b"}, {u"keep/k.txt"_qs, "kept"}, {u"rpt/sub/s.txt"_qs, "sub"}, {u"rpt/r.txt"_qs, "new r"}};

TEST(FolderSwap, WhatAKilledSwapLeftIsFinishedIntoTheOldOrTheNewContent)
{
    // The places a swap passes through, each as a killed run leaves it: which of the folder, its
    // staging (unfinished), its complete new content and the old one stepped aside are there.
    struct Case {
        const char* what;
        bool folder, staging, fresh, old;
        bool expectNew;
    };
    const Case cases[] = {
        {"nothing begun", true, false, false, false, false},
        {"filling the staging folder", true, true, false, false, false},
        {"staging marked complete", true, false, true, false, true},
        {"old stepped aside", false, false, true, true, true},
        {"new in place, old not yet gone", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const QString folder = root.file(u"bak"_qs);
        const auto fill = [&](const QString& at, bool fresh) {
            root.write(at + u"/a.txt"_qs, fresh ? "new a" : "old a");
            if (fresh) {
                root.write(at + u"/b.txt"_qs, "new b");
                root.write(at + u"/rpt/r.txt"_qs, "new r");
            } else {
                root.write(at + u"/keep/k.txt"_qs, "kept");
                root.write(at + u"/rpt/sub/s.txt"_qs, "sub");
                root.write(at + u"/rpt/r.txt"_qs, "old r");
            }
        };
        // A folder once in place as new holds the old subfolders the swap had carried by then: none.
        if (c.folder)
            fill(u"bak"_qs, c.expectNew && !c.fresh);
        if (c.staging)
            root.write(u".bak.staging/a.txt"_qs, "half");
        if (c.fresh)
            fill(u".bak.new"_qs, true);
        if (c.old)
            fill(u".bak.old"_qs, false);

        ASSERT_TRUE(finishFolderSwap(folder));
        EXPECT_EQ(tree(folder), c.expectNew ? kNew : kOld);
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"bak"_qs});
    }
}

TEST(FolderSwap, ACommittedSwapKeepsSubfoldersAndTheFolderMode)
{
    TempFolder root;
    const QString folder = root.file(u"bak"_qs);
    root.write(u"bak/a.txt"_qs, "old a");
    root.write(u"bak/keep/k.txt"_qs, "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    {
        FolderSwap swap(folder);
        ASSERT_TRUE(swap.ready());
        root.write(u".bak.staging/b.txt"_qs, "new b");
        // Not committed: nothing changes.
    }
    EXPECT_EQ(tree(folder), (std::map<QString, QByteArray>{{u"a.txt"_qs, "old a"}, {u"keep/k.txt"_qs, "kept"}}));
    FolderSwap swap(folder);
    ASSERT_TRUE(swap.ready());
    const QString source = root.write(u"secret.txt"_qs, "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0600), 0);
    ASSERT_TRUE(copyFileKeepingMode(source, swap.file(u"secret.txt"_qs)));
    ASSERT_TRUE(swap.commit());
    EXPECT_EQ(tree(folder), (std::map<QString, QByteArray>{{u"keep/k.txt"_qs, "kept"}, {u"secret.txt"_qs, "secret"}}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(QDir(folder).filePath(u"secret.txt"_qs)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
} // namespace deruriro::os
