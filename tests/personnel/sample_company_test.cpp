// The sample company the build writes: its departments, job grades and carded employees, which
// the sample schedules and clock file are made for, valid as the employee screen would keep them.
#include "core/identity.h"
#include "platform/db/database.h"
#include "platform/db/row_set.h"
#include "personnel/personnel_fixture.h"
#include "schema/schema_parser.h"

#include <QCoreApplication>
#include <QDir>

namespace deruriro::personnel::testing {
namespace {

QStringList texts(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    require(stmt ? db::Status() : db::Status(stmt.error()));
    QStringList out;
    while (*stmt->next())
        out << stmt->text(0);
    return out;
}

TEST(SampleCompany, HoldsDepartmentsGradesAndCardedEmployees)
{
    const QString data = QDir(QCoreApplication::applicationDirPath() + u"/../../SMP/data"_qs).absolutePath();
    ASSERT_TRUE(QFile::exists(data + u"/RZ.db"_qs)) << "the program_folders target writes " << data.toStdString();
    auto opened = db::Database::openSqlite({data});
    ASSERT_TRUE(opened.ok());
    db::Database& db = **opened;
    ASSERT_TRUE(db.attach(schema::rzSchema(), db.storageLocation(data, u"RZ"_qs)).ok());
    EXPECT_EQ(texts(db, u"SELECT deptno FROM RZ.DEPT ORDER BY deptno"_qs), (QStringList{"A01", "B01", "C01"}));
    EXPECT_EQ(texts(db, u"SELECT jobno FROM RZ.JOBGRADE ORDER BY jobno"_qs), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(texts(db, u"SELECT salesno || ':' || incardno || ':' || worktype FROM RZ.SALES ORDER BY salesno"_qs),
              (QStringList{"E001:0001:A", "E002:0002:N", "E003:0003:A", "E004:0004:A", "E005:0005:A", "E006:0006:A"}));
    // Every employee's department and grade exist, and every ID number passes the national check.
    EXPECT_EQ(texts(db, u"SELECT count(*) FROM RZ.SALES s WHERE NOT EXISTS (SELECT 1 FROM RZ.DEPT d WHERE "
                        "d.deptno = s.deptno) OR NOT EXISTS (SELECT 1 FROM RZ.JOBGRADE j WHERE j.jobno = s.jobno)"_qs),
              QStringList{"0"});
    for (const QString& id : texts(db, u"SELECT idno FROM RZ.SALES"_qs))
        EXPECT_TRUE(core::chkid(u'P', id.trimmed())) << id.toStdString();
}

} // namespace
} // namespace deruriro::personnel::testing
