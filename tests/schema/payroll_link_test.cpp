// The personnel data of the payroll application linked in place of the program's own: RZ from the
// payroll folder, the program's own kept when the folder holds none, and no link on a server.
#include "schema/payroll_link.h"
#include "schema/schema_parser.h"
#include "support/temp_folder.h"
#include "support/test_engines.h"

#include <QDir>

#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

using db::Database;
using testing::TestEngine;

class PayrollLink : public ::testing::TestWithParam<TestEngine> {
protected:
    // An RZ at `folder` whose one employee is called `name`, left detached.
    void storePersonnel(const QString& folder, const QString& name)
    {
        ASSERT_TRUE(db->attach(rzSchema(), db->storageLocation(folder, u"RZ"_qs)).ok());
        ASSERT_TRUE(db->createTable(u"RZ"_qs, *rzSchema().table(u"SALES"_qs)).ok());
        auto insert = db->prepareInsert(u"RZ"_qs, u"SALES"_qs, {u"salesno"_qs, u"salesname"_qs});
        ASSERT_TRUE(insert.ok());
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(insert->insert(*tx, std::vector{db::Value::character(u"E01"_qs), db::Value::character(name)}).ok());
        ASSERT_TRUE(tx->commit().ok());
        ASSERT_TRUE(db->detach(u"RZ"_qs).ok());
    }
    QString employeeName()
    {
        auto stmt = db->prepare(u"SELECT salesname FROM "_qs + db->qualifiedTable(u"RZ"_qs, u"SALES"_qs));
        return stmt.ok() && *stmt->next() ? stmt->text(0) : QString();
    }

    testing::TestData data{GetParam()};
    std::unique_ptr<Database> db = data.connect();
    deruriro::testing::TempFolder payroll;
};

TEST_P(PayrollLink, RZComesFromThePayrollFolderAndAFolderWithoutOneKeepsTheProgramsOwn)
{
    if (GetParam() == TestEngine::PostgreSql) {
        const db::Status s = attachPayrollPersonnel(*db, payroll.path());
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error().message, payrollLinkOnServer().message);
        EXPECT_TRUE(db->location(u"RZ"_qs).isEmpty());
        return;
    }
    storePersonnel(data.folder(), u"本系統"_qs);
    storePersonnel(payroll.path(), u"薪資系統"_qs);
    const QString own = db->storageLocation(data.folder(), u"RZ"_qs);
    ASSERT_TRUE(db->attach(rzSchema(), own).ok());

    deruriro::testing::TempFolder empty;
    const db::Status missing = attachPayrollPersonnel(*db, empty.path());
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message.startsWith(u"人事薪資路徑中沒有人事資料庫"_qs));
    EXPECT_EQ(employeeName(), u"本系統"_qs);
    EXPECT_FALSE(QFileInfo::exists(db->storageLocation(empty.path(), u"RZ"_qs))); // nothing made there

    ASSERT_TRUE(attachPayrollPersonnel(*db, payroll.path()).ok());
    EXPECT_EQ(employeeName(), u"薪資系統"_qs);
    EXPECT_EQ(QFileInfo(db->location(u"RZ"_qs)), QFileInfo(db->storageLocation(payroll.path(), u"RZ"_qs)));
}

DERURIRO_ON_EVERY_ENGINE(PayrollLink);

} // namespace
} // namespace deruriro::schema
