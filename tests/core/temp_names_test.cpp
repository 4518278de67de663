/*
 * Checks how temporary table names are made, recognised and used to delete files, and how
 * appendkey() translates the Enter key. tempfile() returns a name or path and keeps the bare name
 * in lastAlias(), which the tests compare with isTempName() or use to lay out files. erasetemp()
 * then gets the path and has to find the files belonging to that name. The erase tests work on
 * real files in a temporary folder, while the naming tests only compare strings.
 */
#include "core/temp_names.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <Qt>
#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

TEST(Tempfile, FileKindGivesAPathInTheFolderAndLeavesTheBareName)
{
    TempNames names(u"/work/tmp/"_qs);
    const QString first = names.tempfile(u'F');
    const QString second = names.tempfile(u'F');
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.startsWith(u"/work/tmp/_"_qs));
    // lastAlias() belongs to the latest call, so it matches second and no longer first.
    EXPECT_EQ(second, u"/work/tmp/"_qs + names.lastAlias());
    EXPECT_TRUE(isTempName(names.lastAlias()));
}

TEST(Tempfile, OtherKindsGiveTheBareName)
{
    TempNames names(u"/work/tmp/"_qs);
    for (QChar kind : {u'C', u'x'}) {
        const QString alias = names.tempfile(kind);
        // Ten characters are the underscore and the nine that follow it, the length isTempName()
        // insists on.
        EXPECT_EQ(alias.size(), 10);
        EXPECT_EQ(alias, names.lastAlias());
        EXPECT_TRUE(isTempName(alias)) << alias.toStdString();
    }
}

TEST(Tempfile, FolderWithoutSeparatorOrBlank)
{
    EXPECT_TRUE(TempNames(u"/work/tmp"_qs).tempfile(u'F').startsWith(u"/work/tmp/_"_qs));
    // A folder of blanks counts as none, so the path is just the bare name.
    TempNames blank(u"   "_qs);
    EXPECT_EQ(blank.tempfile(u'F'), blank.lastAlias()); // the current folder
}

TEST(Tempfile, NamesNeverRepeatWithinARun)
{
    // Two objects take turns so that a counter kept separately in each would be caught. A single
    // repeated name would leave fewer than 40000 entries in the set.
    TempNames a;
    TempNames b;
    QSet<QString> seen;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(a.tempfile(u'C'));
        seen.insert(b.tempfile(u'C'));
    }
    EXPECT_EQ(seen.size(), 40000);
    EXPECT_EQ(newTempName().size(), 10);
}

TEST(IsTempName, AcceptsOnlyTheTemporaryForm)
{
    struct Case { QString name; bool ok; };
    // Letters may be in either case, but the underscore must come first with exactly nine letters
    // or digits after it. Wildcards and dots are turned down, which matters because erasetemp()
    // deletes by such names.
    const Case cases[] = {
        {"_ABC123XYZ", true}, {"_abc123xyz", true}, {"ABC123XYZ0", false}, {"_ABC123XY", false},
        {"_ABC123XYZ0", false}, {"_ABC*23XYZ", false}, {"_ABC.23XYZ", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isTempName(c.name), c.ok) << c.name.toStdString();
}

TEST(Erasetemp, RemovesTheTablesFilesAndNothingElse)
{
    testing::TempFolder folder;
    TempNames names(folder.path());
    const QString path = names.tempfile(u'F');
    const QString alias = names.lastAlias();
    for (const QString& ext : {u".dbf"_qs, u".fpt"_qs, u".cdx"_qs})
        folder.write(alias + ext, "x");
    // These neighbours contain the alias but are not the table's files: one has no extension, one
    // has an extra letter after the alias and one before it. A loose match on the name would
    // delete them.
    const QStringList kept = {alias, alias + u"X.dbf"_qs, u"other.dbf"_qs, u"A"_qs + alias + u".dbf"_qs};
    for (const QString& name : kept)
        folder.write(name, "x");

    const EraseResult result = erasetemp(path);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.erased.size(), 3);
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is listed.
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);

    // Erasing again is harmless: nothing is left to erase.
    const EraseResult again = erasetemp(path);
    EXPECT_TRUE(again.ok());
    EXPECT_TRUE(again.erased.isEmpty());
}

TEST(Erasetemp, RefusesAPathThatIsNoTemporaryTable)
{
    testing::TempFolder folder;
    const QString table = folder.write(u"salary.dbf"_qs, "x");
    // A real table, a wildcard and a null path are all refused, and refused sets this apart from a
    // file that could not be deleted.
    for (const QString& path : {folder.file(u"salary"_qs), folder.file(u"*"_qs), QString()}) {
        const EraseResult result = erasetemp(path);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.refused);
        EXPECT_TRUE(result.erased.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(table));
}

TEST(Appendkey, EnterMovesDownOnlyWhileAddingOrEditing)
{
    struct Case { int key; int condflag; int result; };
    // Only condflag 1 and 3 turn Return or Enter into Down. The value is compared as a whole and
    // not as bits: 7 contains the bits of both and still leaves Return alone. Tab passes through
    // even with 1.
    const Case cases[] = {
        {Qt::Key_Return, 1, Qt::Key_Down}, {Qt::Key_Enter, 3, Qt::Key_Down},
        {Qt::Key_Return, 2, Qt::Key_Return}, {Qt::Key_Return, 4, Qt::Key_Return},
        {Qt::Key_Return, 7, Qt::Key_Return}, {Qt::Key_Tab, 1, Qt::Key_Tab},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appendkey(c.key, c.condflag), c.result) << c.key << " " << c.condflag;
}

} // namespace
} // namespace deruriro::core
