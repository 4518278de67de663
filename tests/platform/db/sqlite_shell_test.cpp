// A copy of the sample company's data opened with the database's command-line shell and the
// program's loadable extension, as an administrator does: it counts, sorts texts in Big5 order as
// the program does, passes the integrity check and dumps; without the extension the shell cannot
// read what the data layer declared (the BIG5 collation).
#include "platform/db/database.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace deruriro::db {
namespace {

struct Shell {
    int exitCode = -1;
    QStringList lines;
};

Shell shell(const QString& file, const QStringList& commands, bool withExtension)
{
    QStringList arguments{u"-batch"_qs, u"-bail"_qs};
    if (withExtension)
        arguments << u"-cmd"_qs << u".load "_qs + QStringLiteral(DERURIRO_SQLITE_EXTENSION_FILE);
    arguments << file;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"sqlite3"_qs, arguments);
    p.write(commands.join(u'\n').toUtf8() + '\n');
    p.closeWriteChannel();
    Shell out;
    if (!p.waitForFinished(60000))
        return out;
    out.exitCode = p.exitCode();
    out.lines = QString::fromUtf8(p.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return out;
}

TEST(SqliteShell, OpensACopyOfTheDataWithTheProgramsExtension)
{
    if (QStandardPaths::findExecutable(u"sqlite3"_qs).isEmpty())
        GTEST_SKIP() << "the database's command-line shell (sqlite3) is not installed";
    const QString sample = QDir(QCoreApplication::applicationDirPath() + u"/../../../SMP/data"_qs).absolutePath();
    ASSERT_TRUE(QFile::exists(sample + u"/RZ.db"_qs)) << "the program_folders target writes " << sample.toStdString();
    deruriro::testing::TempFolder folder;
    const QString copy = folder.file(u"RZ.db"_qs);
    ASSERT_TRUE(QFile::copy(sample + u"/RZ.db"_qs, copy));

    const QString byName = u"SELECT salesname FROM SALES ORDER BY salesname;"_qs;
    const Shell without = shell(copy, {byName}, false);
    EXPECT_NE(without.exitCode, 0);
    EXPECT_TRUE(without.lines.join(u'\n').contains(u"no such collation sequence: BIG5"_qs)) << without.lines.join(u'\n').toStdString();

    const Shell with = shell(copy, {u"SELECT count(*) FROM SALES;"_qs, byName, u"PRAGMA integrity_check;"_qs,
                                    u"SELECT count(*) FROM SALES WHERE salesname = '王大明   ';"_qs,
                                    u"SELECT count(*) FROM SALES WHERE begins_with(salesname, '王');"_qs},
                             true);
    ASSERT_EQ(with.exitCode, 0) << with.lines.join(u'\n').toStdString();
    // Big5 byte order: 王 A4FD, 李 A7F5, 林 AA4C, 張 B169, 陳 B3AF, 黃 B6C0 (by code point 張 would lead).
    EXPECT_EQ(with.lines, (QStringList{u"6"_qs, u"王大明"_qs, u"李建宏"_qs, u"林美玲"_qs, u"張淑芬"_qs, u"陳志強"_qs, u"黃雅婷"_qs,
                                       u"ok"_qs, u"1"_qs, u"1"_qs}));

    // A dump the shell reads back into a new file holds every row.
    const Shell dump = shell(copy, {u".dump SALES"_qs}, true);
    ASSERT_EQ(dump.exitCode, 0);
    const QString restored = folder.file(u"restored.db"_qs);
    const Shell load = shell(restored, {dump.lines.join(u'\n'), u"SELECT count(*) FROM SALES;"_qs}, true);
    EXPECT_EQ(load.lines.value(load.lines.size() - 1), u"6"_qs) << load.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace deruriro::db
