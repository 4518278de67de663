// dBASE tables: a file written here reads back equal (Chinese texts cut at their width, numbers,
// dates, logicals, whole numbers, memos), and a file made by hand with deleted rows, lower-case
// field names and a stored count beyond the file reads exactly its rows.
#include "platform/db/dbase_file.h"
#include "platform/text/code_page.h"
#include "support/temp_folder.h"

#include <QFile>

#include <cstring>

#include <gtest/gtest.h>

namespace deruriro::db {
namespace {

using deruriro::testing::TempFolder;

TEST(DbaseFile, WrittenTableReadsBackEqual)
{
    TempFolder dir;
    const QString file = dir.file(u"OADDR.DBF"_qs);
    const std::vector<DbfField> fields = {{"ZIPNO", 'C', 5, 0},  {"ADDR", 'C', 8, 0}, {"AMT", 'N', 10, 2},
                                          {"RATE", 'F', 8, 3},   {"DAY", 'D', 8, 0},  {"OK", 'L', 1, 0},
                                          {"SEQ", 'I', 4, 0},    {"NOTE", 'M', 10, 0}};
    const QString longMemo = QStringLiteral("第一行\n第二行 ").repeated(40).trimmed();
    const std::vector<std::vector<Value>> rows = {
        {Value::character(u"100"_qs), Value::character(u"台北市中正區"_qs), Value::numeric(1234.5), Value::numeric(-0.125),
         Value::date(QDate(2024, 2, 29)), Value::logical(true), Value::integer(-70000), Value::memo(longMemo)},
        {Value::character(u"A"_qs), Value::character(u"abc"_qs), Value::numeric(0), Value::numeric(2),
         Value::date(QDate()), Value::logical(false), Value::integer(7), Value::memo(u"短"_qs)},
        {Value::character({}), Value::character({}), Value::numeric(-9.99), Value::numeric(0),
         Value::date(QDate(1999, 12, 31)), Value::logical(false), Value::integer(0), Value::memo({})},
    };
    ASSERT_TRUE(writeDbf(file, fields, rows).ok());
    auto read = readDbf(file);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    ASSERT_EQ(read->fields.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(read->fields[i].name, fields[i].name);
        EXPECT_EQ(read->fields[i].type, fields[i].type);
    }
    ASSERT_EQ(read->rows.size(), rows.size());
    std::vector<std::vector<Value>> expected = rows;
    expected[0][1] = Value::character(u"台北市中"_qs); // eight Big5 bytes: four characters
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < fields.size(); ++c) {
            const Value& got = read->rows[r][c];
            const Value& want = expected[r][c];
            switch (fields[c].type) {
            case 'C':
            case 'M': EXPECT_EQ(got.toText(), want.toText()) << r << " " << c; break;
            case 'D': EXPECT_EQ(got.toDate(), want.toDate()) << r; break;
            case 'L': EXPECT_EQ(got.toBool(), want.toBool()) << r; break;
            default: EXPECT_DOUBLE_EQ(got.toNumber(), want.toNumber()) << r << " " << c; break;
            }
        }
    EXPECT_EQ(read->field(u"note"_qs), 7);
    // The text is stored in code page 950.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains(text::encode(u"台北市中"_qs)));
}

// A table of two C fields, lower-case names, three records of which the second is deleted, and a
// stored count of 9 in a file that holds three.
QByteArray handMadeTable()
{
    const int headerLength = 32 + 2 * 32 + 1;
    const int recordLength = 1 + 4 + 6;
    QByteArray b(headerLength, '\0');
    b[0] = char(0x03);
    b[4] = char(9);
    b[8] = char(headerLength);
    b[10] = char(recordLength);
    const auto field = [&](int at, const char* name, int width) {
        std::memcpy(b.data() + at, name, std::strlen(name));
        b[at + 11] = 'C';
        b[at + 16] = char(width);
    };
    field(32, "code", 4);
    field(64, "name", 6);
    b[headerLength - 1] = char(0x0D);
    b += QByteArray(" E01 ") + text::encode(u"王小明"_qs);
    b += QByteArray("*E02 ") + text::encode(u"李四"_qs) + "  ";
    b += QByteArray(" E03 abc   ");
    b += char(0x1A);
    return b;
}

TEST(DbaseFile, HandMadeTableReadsExactlyItsRows)
{
    TempFolder dir;
    const QString file = dir.write(u"SALES.DBF"_qs, handMadeTable());
    auto read = readDbf(file);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    const int code = read->field(u"CODE"_qs);
    const int name = read->field(u"Name"_qs);
    ASSERT_GE(code, 0);
    ASSERT_GE(name, 0);
    ASSERT_EQ(read->rows.size(), 2u);
    EXPECT_EQ(read->rows[0][code].toText(), u"E01");
    EXPECT_EQ(read->rows[0][name].toText(), u"王小明");
    EXPECT_EQ(read->rows[1][code].toText(), u"E03");
    EXPECT_EQ(read->rows[1][name].toText(), u"abc");
}

TEST(DbaseFile, FileThatIsNoTableIsRefused)
{
    TempFolder dir;
    QByteArray notTable = handMadeTable();
    notTable[0] = char(0x00);
    EXPECT_FALSE(readDbf(dir.write(u"X.DBF"_qs, notTable)).ok());
    EXPECT_FALSE(readDbf(dir.write(u"Y.DBF"_qs, "short")).ok());
    EXPECT_FALSE(readDbf(dir.file(u"MISSING.DBF"_qs)).ok());
}

} // namespace
} // namespace deruriro::db
