// The old tables a container is reloaded from: a damaged dBASE file stops the reload with a message
// naming the file, the record and the field.
#include "schema/dbase_source.h"
#include "support/english_texts.h"

#include "platform/db/dbase_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace deruriro::schema {
namespace {

TEST(DbaseSource, ADamagedTableStopsTheReloadSayingWhere)
{
    const deruriro::testing::EnglishTexts english; // the cases give the English
    deruriro::testing::TempFolder folder;
    const QString table = folder.file(u"SALES.DBF"_qs);
    ASSERT_TRUE(db::writeDbf(table, {{u"SALESNO"_qs, 'C', 6, 0}, {u"HOURS"_qs, 'N', 6, 2}},
                             {{db::Value::character(u"E01"_qs), db::Value::numeric(8)}})
                    .ok());
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype hours = bytes.indexOf("  8.00");
    ASSERT_GT(hours, 0);
    bytes.replace(hours, 6, "  8x00"); // no number in the number field
    file.seek(0);
    file.write(bytes);
    file.close();

    QDir(folder.path()).mkdir(u"out"_qs);
    const db::Status reload = writeDbaseSource(u"RZ"_qs, {{u"SALES"_qs, table}}, folder.file(u"out"_qs));
    ASSERT_FALSE(reload.ok());
    EXPECT_TRUE(reload.error().message.contains(u"SALES.DBF"_qs)) << reload.error().message.toStdString();
    EXPECT_TRUE(reload.error().message.contains(u"record 1, field HOURS: no number"_qs)) << reload.error().message.toStdString();
}

} // namespace
} // namespace deruriro::schema
