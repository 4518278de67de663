// The export to the five transfer files over a small personnel database, each file read back
// field by field: the ranges, one salary type against all, the path joined as typed, a photo kept
// byte for byte, a second run replacing the first, and a folder that cannot be written.
#include "unreached/transfer_export.h"

#include "platform/db/dbase_file.h"
#include "punches/store_fixture.h"

#include <QDir>
#include <QFile>

namespace deruriro::unreached {
namespace {

using namespace punches::testing;

// Exports a small personnel database to five dBASE files and reads them back. The stored rows each
// fall inside or outside one limit: the date range, the salary type or having an employee at all.
// request() fixes the dates, codes and folder, so a test varies only the type or the path, and
// read() opens a file of that run by its number. File 1 holds employees, 2 pay items and 4 family
// lines; 3 and 5 come out empty because nothing is stored for them.
class TransferExportTest : public StoreTest {
protected:
    TransferExportTest()
    {
        const QStringList sales{u"salesno"_qs, u"salesname"_qs, u"datadate"_qs, u"salarytype"_qs, u"gphoto"_qs};
        // E001 has type 1 and E002 type 2, both dated within the range. E003 has type 2 but dates
        // from 2023, so it is never in the employee file.
        put("RZ", "SALES", sales,
            {{C(u"E001"_qs), C(u"王小明"_qs), D(QDate(2024, 3, 1)), N(1), db::Value::general(photo)},
             {C(u"E002"_qs), C(u"李四"_qs), D(QDate(2024, 3, 10)), N(2), db::Value::general({})},
             {C(u"E003"_qs), C(u"張三"_qs), D(QDate(2023, 1, 1)), N(2), db::Value::general({})}});
        const QStringList item{u"salesno"_qs, u"datadate"_qs, u"sitemno"_qs, u"payprice"_qs};
        // E002's line is entered before E001's, so the expected order E001 E002 shows that the
        // export sorts by code.
        put("RZ", "SAITEM", item,
            {{C(u"E002"_qs), D(QDate(2024, 3, 2)), C(u"A01"_qs), N(900)},
             {C(u"E001"_qs), D(QDate(2024, 3, 2)), C(u"A01"_qs), N(30000)},
             {C(u"E003"_qs), D(QDate(2024, 3, 5)), C(u"B01"_qs), N(50)},  // employee outside the date range
             {C(u"E009"_qs), D(QDate(2024, 3, 5)), C(u"A01"_qs), N(1)},   // no such employee
             {C(u"E001"_qs), D(QDate(2024, 4, 1)), C(u"C01"_qs), N(7)}}); // line outside the range
        put("RZ", "SAFAM", {u"salesno"_qs, u"datadate"_qs, u"line_no"_qs},
            {{C(u"E002"_qs), D(QDate(2024, 3, 3)), N(1)}});
    }
    TransferExport request(int type) const
    {
        return {QDate(2024, 3, 1), QDate(2024, 3, 15), u""_qs, u"E999"_qs, type, out.path() + u"/"_qs};
    }
    db::DbfTable read(int file) const
    {
        auto t = db::readDbf(out.file(u"240315B%1.DBF"_qs.arg(file)));
        // Has to come before the value is taken, because a table that could not be read has none.
        require(t ? db::Status() : db::Status(t.error()));
        return std::move(t).value();
    }
    static QStringList column(const db::DbfTable& t, const char* field)
    {
        QStringList values;
        // The index is used as it comes, so the field must be in the table; the test on types
        // looks for salarytype before asking for it.
        const int f = t.field(QString::fromLatin1(field));
        for (const auto& row : t.rows)
            values << (row[f].type() == db::FieldType::Numeric ? QString::number(row[f].toNumber()) : row[f].toText());
        return values;
    }

    // The length is given so that the zero bytes after the first three are kept.
    QByteArray photo = QByteArray("\xff\xd8\xff\x00\x00 picture \x00", 14);
    // Holds only what the export writes, which lets the last test expect an empty listing.
    deruriro::testing::TempFolder out;
};

TEST_P(TransferExportTest, RangesAndSalaryTypeChooseTheRows)
{
    // Pay items go by their own date, so type 2 brings E003's line although the employee is out of
    // range. E009 has no employee and so no type: it appears only when all types are asked for,
    // and the file then has no salarytype column. Type 4 fits nobody and still gives five files.
    // E001's April line never appears, or its code would show twice.
    const struct {
        int type;
        const char* employees;
        const char* items;
        const char* itemTypes; // "" where the trailing type is not written
        const char* family;
    } cases[] = {
        {2, "E002", "E002 E003", "2 2", "E002"},
        {1, "E001", "E001", "1", ""},
        {4, "", "", "", ""},
        {kAllSalaryTypes, "E001 E002", "E001 E002 E003 E009", "", "E002"},
    };
    for (const auto& c : cases) {
        // All cases write to the same file names, so rows left from an earlier case would show in
        // the next.
        auto written = exportTransferFiles(*db, request(c.type));
        ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
        ASSERT_EQ(written->size(), 5);
        EXPECT_EQ(column(read(1), "salesno").join(u' '), QString::fromLatin1(c.employees)) << c.type;
        const db::DbfTable items = read(2);
        EXPECT_EQ(column(items, "salesno").join(u' '), QString::fromLatin1(c.items)) << c.type;
        EXPECT_EQ(items.field(u"salarytype"_qs) >= 0, c.type != kAllSalaryTypes) << c.type;
        if (c.type != kAllSalaryTypes)
            EXPECT_EQ(column(items, "salarytype").join(u' '), QString::fromLatin1(c.itemTypes)) << c.type;
        EXPECT_EQ(column(read(4), "salesno").join(u' '), QString::fromLatin1(c.family)) << c.type;
        // Tables without rows still get their files, and these can be read.
        EXPECT_TRUE(read(3).rows.empty() && read(5).rows.empty());
    }
}

TEST_P(TransferExportTest, EveryFieldOfTheEmployeeComesBackAndAPhotoByteForByte)
{
    ASSERT_TRUE(exportTransferFiles(*db, request(1)).ok());
    const db::DbfTable b1 = read(1);
    const db::TableDef* sales = db->table(u"RZ"_qs, u"SALES"_qs);
    ASSERT_EQ(b1.fields.size(), sales->fields.size());
    // dBASE field names hold at most ten characters, so a longer column name is compared by its
    // first ten, whatever the case.
    for (size_t i = 0; i < b1.fields.size(); ++i)
        EXPECT_EQ(b1.fields[i].name.toLower(), sales->fields[i].name.toLower().left(10));
    ASSERT_EQ(b1.rows.size(), 1u);
    EXPECT_EQ(b1.rows[0][b1.field(u"salesname"_qs)].toText(), u"王小明"_qs);
    EXPECT_EQ(b1.rows[0][b1.field(u"datadate"_qs)].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(b1.rows[0][b1.field(u"gphoto"_qs)].toBytes(), photo);
    const db::DbfTable b2 = read(2);
    // Row 0 is the only one: E001's second line is dated 1 April, past the end of the range.
    EXPECT_EQ(b2.rows[0][b2.field(u"payprice"_qs)].toNumber(), 30000);
    EXPECT_EQ(b2.rows[0][b2.field(u"datadate"_qs)].toDate(), QDate(2024, 3, 2));
}

TEST_P(TransferExportTest, ThePathIsJoinedAsTypedAndASecondRunReplacesTheFirst)
{
    TransferExport typed = request(kAllSalaryTypes);
    // The leading blanks are dropped, the backslash becomes a separator and the name is joined
    // directly to "pre", giving pre240315B1.DBF inside the folder.
    typed.path = u"  "_qs + out.path() + u"\\pre"_qs; // no closing separator, a typed backslash
    ASSERT_TRUE(exportTransferFiles(*db, typed).ok());
    EXPECT_TRUE(QFile::exists(out.file(u"pre240315B1.DBF"_qs)));
    EXPECT_TRUE(QFile::exists(out.file(u"pre240315B5.DBF"_qs)));

    // The first of these runs writes E001 and E002, the second only E001. Reading back E001 alone
    // shows that the file was replaced, not added to.
    ASSERT_TRUE(exportTransferFiles(*db, request(kAllSalaryTypes)).ok());
    ASSERT_TRUE(exportTransferFiles(*db, request(1)).ok());
    EXPECT_EQ(column(read(1), "salesno"), QStringList{u"E001"_qs});
}

TEST_P(TransferExportTest, AFileThatCannotBeWrittenIsSaidAndLeavesNoFileOfTheRun)
{
    TransferExport nowhere = request(1);
    // The folder does not exist and is not created, so the very first file fails and is the one
    // named.
    nowhere.path = out.path() + u"/missing/"_qs;
    auto written = exportTransferFiles(*db, nowhere);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(u"240315B1.DBF"_qs)) << written.error().message.toStdString();

    // A directory under the third file's name blocks that file alone. Files 1 and 2 can be
    // written, yet must be gone once the run has failed.
    ASSERT_TRUE(QDir(out.path()).mkdir(u"240315B3.DBF"_qs)); // the third file's place taken
    written = exportTransferFiles(*db, request(1));
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(u"240315B3.DBF"_qs)) << written.error().message.toStdString();
    // Hidden files are listed too, so a leftover under a hidden name would count. The blocking
    // directory does not, as only files are asked for.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Runs each test above once for every engine, with the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, TransferExportTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::unreached
