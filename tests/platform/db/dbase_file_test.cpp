// dBASE tables: a file written here reads back equal (Chinese texts cut at their width, numbers,
// dates, logicals, whole numbers, memos), and a file made by hand with deleted rows, lower-case
// field names and a stored count beyond the file reads exactly its rows.
#include "platform/db/dbase_file.h"
#include "support/english_texts.h"
#include "platform/text/code_page.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <optional>

#include <gtest/gtest.h>

namespace deruriro::db {
namespace {

using deruriro::testing::TempFolder;

// Writes dBASE tables and reads them back, and feeds the reader files built byte by byte. The
// first tests send typed rows through writeDbf and readDbf, so a fault in either one shows as a
// difference. The later tests take their bytes from handMadeTable, rawTable and rawMemo, which lay
// out header, field descriptors, records and memo blocks without the writer's help. A read gives a
// result that is tested for success before its fields and rows are used, so a failed read ends the
// test, or moves on to the next case, and its rows are never indexed.
TEST(DbaseFile, WrittenTableReadsBackEqual)
{
    TempFolder dir;
    const QString file = dir.file(u"OADDR.DBF"_qs);
    // One field for each type the writer is tested with here. ADDR is narrower than the first
    // row's text, and SEQ gets -70000, which would not fit in a signed 16-bit number.
    const std::vector<DbfField> fields = {{"ZIPNO", 'C', 5, 0},  {"ADDR", 'C', 8, 0}, {"AMT", 'N', 10, 2},
                                          {"RATE", 'F', 8, 3},   {"DAY", 'D', 8, 0},  {"OK", 'L', 1, 0},
                                          {"SEQ", 'I', 4, 0},    {"NOTE", 'M', 10, 0}};
    // Eight characters forty times, less the blank that trimmed() takes off the end, make 319
    // characters. In Big5 they take 559 bytes, so the memo is longer than 512 bytes, and it has
    // line breaks inside.
    const QString longMemo = u"第一行\n第二行 "_qs.repeated(40).trimmed();
    // The rows mix full values with empty ones: the second holds a null date and the third has
    // empty texts and an empty memo, so blanks must come back as blanks and not as errors.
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
    // The sizes are asserted before the loops, because a shorter result would be indexed past its
    // end.
    ASSERT_EQ(read->fields.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(read->fields[i].name, fields[i].name);
        EXPECT_EQ(read->fields[i].type, fields[i].type);
    }
    ASSERT_EQ(read->rows.size(), rows.size());
    // The expectation starts as a copy of the input. Only the one text that is too wide for its
    // field is replaced, so the other values must come back unchanged.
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
    // The lookup ignores case: the field was written as NOTE and is the eighth, so its index is 7.
    EXPECT_EQ(read->field(u"note"_qs), 7);
    // The text is stored in code page 950.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Reading back alone would not show the encoding, as a writer and a reader that shared another
    // one would still agree. The raw bytes of the file settle it.
    EXPECT_TRUE(raw.readAll().contains(text::encode(u"台北市中"_qs)));
}

TEST(DbaseFile, APictureComesBackByteForByteBesideAMemo)
{
    TempFolder dir;
    const QString file = dir.file(u"B1.DBF"_qs);
    const std::vector<DbfField> fields = {{"NOTE", 'M', 10, 0}, {"PHOTO", 'G', 10, 0}};
    // The length is given because a QByteArray made from a bare literal stops at the first NUL.
    // The second literal needs that most, as it ends in two NULs; the whole picture is 8 + 70 + 9
    // = 87 bytes.
    QByteArray picture("\x89PNG\r\n\x1a\n", 8);
    picture += QByteArray(70, '\0') + QByteArray("\xff\xd8 end \0\0", 9); // NULs inside and at the end
    // The second row leaves both fields empty, so a record without a block is read beside one that
    // has them.
    const std::vector<std::vector<Value>> rows = {{Value::memo(u"備註"_qs), Value::general(picture)},
                                                  {Value::memo({}), Value::general({})}};
    ASSERT_TRUE(writeDbf(file, fields, rows).ok());
    auto read = readDbf(file);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_EQ(read->fields[1].type, 'G');
    EXPECT_EQ(read->rows[0][0].toText(), u"備註"_qs);
    // Compared as bytes and not as text: trimming the NULs at the end, as is done for a C field,
    // would make this fail.
    EXPECT_EQ(read->rows[0][1].toBytes(), picture);
    EXPECT_TRUE(read->rows[1][1].toBytes().isEmpty());
}

TEST(DbaseFile, AFailedWriteKeepsThePreviousTableAndAGoodOneReplacesIt)
{
    TempFolder dir;
    const QString file = dir.file(u"oaddr.dbf"_qs);
    const std::vector<DbfField> fields = {{"SERNO", 'C', 6, 0}, {"NOTE", 'M', 10, 0}};
    // The table has a memo field, so this first write leaves two files, the table and its memo
    // file. Both must outlive the failed write below.
    ASSERT_TRUE(writeDbf(file, fields, {{Value::character(u"100001"_qs), Value::memo(u"舊"_qs)}}).ok());
    // A field of no width cannot be made: the write fails after the old files were there.
    EXPECT_FALSE(writeDbf(file, {{"SERNO", 'C', 0, 0}}, {{Value::character(u"200001"_qs)}}).ok());
    auto kept = readDbf(file);
    ASSERT_TRUE(kept.ok()) << kept.error().detail.toStdString();
    ASSERT_EQ(kept->rows.size(), 1u);
    // The memo text is checked, and not just the row, because it lives in the second file and
    // would be lost if only the table had been kept.
    EXPECT_EQ(kept->rows[0][1].toText(), "舊");
    // Hidden files are listed too, so a temporary file with a leading dot would be counted. The
    // two expected are the table and its memo file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file is left";

    // Replaced whole: a table without memos leaves no stale memo file behind.
    ASSERT_TRUE(writeDbf(file, {{"SERNO", 'C', 6, 0}}, {{Value::character(u"300001"_qs)}}).ok());
    auto replaced = readDbf(file);
    ASSERT_TRUE(replaced.ok());
    ASSERT_EQ(replaced->rows.size(), 1u);
    EXPECT_EQ(replaced->rows[0][0].toText(), "300001");
    // The list must hold exactly one name, spelt in lower case as it was asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"oaddr.dbf"});
}

// A table of two C fields, lower-case names, three records of which the second is deleted, and a
// stored count of 9 in a file that holds three.
QByteArray handMadeTable()
{
    // The header is 32 bytes, then 32 for each field, then one end byte: 32 + 64 + 1 = 97. A
    // record is the deletion flag and the two widths: 1 + 4 + 6 = 11.
    const int headerLength = 32 + 2 * 32 + 1;
    const int recordLength = 1 + 4 + 6;
    QByteArray b(headerLength, '\0');
    b[0] = char(0x03);
    b[4] = char(9);
    // The header length is a little-endian 16-bit number. 97 fits in its low byte, and the high
    // byte stays 0 from the fill, as does that of the record length.
    b[8] = char(headerLength);
    b[10] = char(recordLength);
    // Fills one 32-byte descriptor: the name from its first byte, the type at 11 and the width at
    // 16. The buffer is already zeroed, so the name is ended without copying a terminator.
    const auto field = [&](int at, const char* name, int width) {
        std::memcpy(b.data() + at, name, std::strlen(name));
        b[at + 11] = 'C';
        b[at + 16] = char(width);
    };
    field(32, "code", 4);
    field(64, "name", 6);
    // This byte ends the list of descriptors and is the last of the header; the first record
    // starts right after it.
    b[headerLength - 1] = char(0x0D);
    // Each record must come to exactly 11 bytes, or the ones after it would shift. Here that is
    // the flag, four bytes of code and three Big5 characters of two bytes each.
    b += QByteArray(" E01 ") + text::encode(u"王小明"_qs);
    // The star in the flag byte marks the record as deleted. Two characters fill only four bytes
    // of the name, so two blanks make up its width.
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
    // Asked for in another case than the file's lower-case names, and checked to be found before
    // they serve as indexes.
    const int code = read->field(u"CODE"_qs);
    const int name = read->field(u"Name"_qs);
    ASSERT_GE(code, 0);
    ASSERT_GE(name, 0);
    // Nine are promised, three are there and one of those is deleted, which leaves two. The second
    // row read is therefore E03.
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
    // Only the first byte is changed, so the refusal can come from nothing but the file's type
    // byte.
    notTable[0] = char(0x00);
    EXPECT_FALSE(readDbf(dir.write(u"X.DBF"_qs, notTable)).ok());
    // Five bytes are less than the 32 of the fixed header, so there is nothing complete to read.
    // The next check names a file that was never written.
    EXPECT_FALSE(readDbf(dir.write(u"Y.DBF"_qs, "short")).ok());
    EXPECT_FALSE(readDbf(dir.file(u"MISSING.DBF"_qs)).ok());
}

// A one-record table of the fields given (name, type, width) and the record's field bytes, with
// the memo file's bytes beside it when given.
struct RawField {
    // Copied into the descriptor as it is, so it has to end before byte 11, where the type is put.
    // An empty name leaves the place zeroed.
    QByteArray name;
    char type;
    // Stored in one byte and added to the record length, which is also stored in one byte here.
    // The widths with the flag must stay below 256.
    int width;
};

QByteArray rawTable(const std::vector<RawField>& fields, const QByteArray& record)
{
    // Three fields give 32 + 96 + 1 = 129, and from seven fields on the length passes 255. That is
    // why both of its bytes are written below.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    int recordLength = 1;
    for (const RawField& f : fields)
        recordLength += f.width;
    QByteArray b(headerLength, '\0');
    b[0] = char(0xF5);
    b[4] = char(1);
    b[8] = char(headerLength & 0xFF);
    b[9] = char(headerLength >> 8);
    b[10] = char(recordLength);
    for (size_t i = 0; i < fields.size(); ++i) {
        const int at = 32 + 32 * int(i);
        std::memcpy(b.data() + at, fields[i].name.constData(), size_t(fields[i].name.size()));
        b[at + 11] = fields[i].type;
        b[at + 16] = char(fields[i].width);
    }
    b[headerLength - 1] = char(0x0D);
    // Pads the field bytes with blanks, or cuts them, to the exact record length. "E01" given for
    // widths 4 and 6 becomes ten bytes, which leaves the second field blank. The blank before them
    // is the flag of a record that is not deleted.
    return b + ' ' + record.leftJustified(recordLength - 1, ' ', true) + char(0x1A);
}

// A memo file of the block size whose block `block` holds `length` (as stored) and `text`.
QByteArray rawMemo(int blockSize, quint32 block, quint32 length, const QByteArray& text)
{
    // A block size of 0 makes block numbers count bytes, so the position is worked out with 1
    // while the header still stores the 0.
    const int size = std::max(1, blockSize);
    // The block begins at number times size: 9 * 64 = 576. The header takes the first 512 bytes,
    // so a product below 512 would put the text at 512, away from where its number points.
    QByteArray m(std::max<qsizetype>(512, qsizetype(block) * size), '\0');
    m += QByteArray("\0\0\0\1", 4);
    // The length is stored high byte first, and as given, not as the text's real size. That lets a
    // case claim 400 bytes over a text of four.
    for (int shift = 24; shift >= 0; shift -= 8)
        m += char((length >> shift) & 0xFF);
    m += text;
    // The block size goes into the header high byte first too, unlike the little-endian numbers of
    // the table file.
    m[6] = char(blockSize >> 8);
    m[7] = char(blockSize & 0xFF);
    return m;
}

// Damage is never taken for data: each case is refused whole, naming the table, the record and the
// field; padding and blanks are what they are.
TEST(DbaseFile, DamagedTablesAreRefusedNamingWhereAndPaddingIsNoDamage)
{
    const deruriro::testing::EnglishTexts english; // the cases give the English
    const std::vector<RawField> plain = {{"CODE", 'C', 4}, {"AMT", 'N', 6}, {"DAY", 'D', 8}};
    // Lays out the 4 + 6 + 8 bytes of a record of `plain`. Two cases drop the front of such a
    // record with mid() and put raw bytes there instead, with the other fields valid, so that CODE
    // is the only damage to report.
    const auto record = [](const QByteArray& code, const QByteArray& amt, const QByteArray& day) {
        return code.leftJustified(4, ' ', true) + amt.rightJustified(6, ' ', true) + day.leftJustified(8, ' ', true);
    };
    const std::vector<RawField> withMemo = {{"CODE", 'C', 4}, {"NOTE", 'M', 10}};
    // The memo field holds its block number as right-aligned text. Cases that use this record all
    // ask for block 9, which in a memo file of 64-byte blocks starts at byte 576.
    const QByteArray memoAt9 = QByteArray("E01 ") + QByteArray("9").rightJustified(10, ' ');
    const QByteArray memoText = text::encode(u"內容"_qs);
    struct Case {
        const char* what;
        QByteArray table;
        // Left empty, no memo file is written at all, which is not the same as writing an empty
        // one.
        std::optional<QByteArray> memo;
        const char* says; // in the English message; nullptr: read, the last field holding `last`
        // Compared as text, a number being turned into its shortest form first, so a blank number
        // gives "0".
        const char* last = "";
    } cases[] = {
        {"trailing NULs pad a text", rawTable({{"CODE", 'C', 4}}, QByteArray("E0\0\0", 4)), {}, nullptr, "E0"},
        {"a NUL inside a text", rawTable(plain, QByteArray("E\0" "1", 3) + record("", "1", "").mid(3)), {}, "record 1, field CODE: a NUL"},
        {"bytes code page 950 cannot read", rawTable(plain, QByteArray("\x81\x20  ", 4) + record("", "1", "").mid(4)), {},
         "record 1, field CODE: bytes that code page 950 cannot read"},
        {"a blank number is 0", rawTable({{"CODE", 'C', 4}, {"AMT", 'N', 6}}, "E01"), {}, nullptr, "0"},
        {"a signed number", rawTable({{"CODE", 'C', 4}, {"AMT", 'N', 6}}, "E01  -1.5"), {}, nullptr, "-1.5"},
        {"letters in a number", rawTable(plain, record("E01", "12a", "")), {}, "record 1, field AMT: no number"},
        {"stars for a number", rawTable(plain, record("E01", "******", "")), {}, "field AMT: no number"},
        {"inf", rawTable(plain, record("E01", "inf", "")), {}, "field AMT: no number"},
        {"nan", rawTable(plain, record("E01", "nan", "")), {}, "field AMT: no number"},
        {"two points", rawTable(plain, record("E01", "1.2.3", "")), {}, "field AMT: no number"},
        {"no date", rawTable(plain, record("E01", "1", "2024x301")), {}, "record 1, field DAY: no date"},
        {"an unknown field type", rawTable({{"CODE", 'C', 4}, {"ODD", 'X', 2}}, "E01 ab"), {}, "field ODD: the field type X is not known"},
        {"a field without a name", rawTable({{"CODE", 'C', 4}, {"", 'C', 2}}, "E01 ab"), {}, "field 2: the field has no name"},
        {"a name given twice", rawTable({{"CODE", 'C', 4}, {"code", 'C', 2}}, "E01 ab"), {}, "field code: the name is given to two fields"},
        {"no fields", rawTable({}, ""), {}, "the table has no fields"},
        {"a memo read", rawTable(withMemo, memoAt9), rawMemo(64, 9, quint32(memoText.size()), memoText), nullptr, "內容"},
        {"a memo block past the memo file", rawTable(withMemo, memoAt9), rawMemo(64, 8, 4, "abcd"),
         "record 1, field NOTE: the memo block 9 lies past the end of the memo file"},
        {"a memo length past the memo file", rawTable(withMemo, memoAt9), rawMemo(64, 9, 400, memoText),
         "record 1, field NOTE: the memo block 9 is 400 bytes long"},
        {"the memo file missing", rawTable(withMemo, memoAt9), {}, "record 1, field NOTE: the memo file"},
        {"a blank memo needs no memo file", rawTable(withMemo, "E01"), {}, nullptr, ""},
        {"a memo with bytes code page 950 cannot read", rawTable(withMemo, memoAt9), rawMemo(64, 9, 2, "\x81\x20"),
         "field NOTE: bytes that code page 950 cannot read"},
        // Block numbers count bytes when the memo header gives a block size of 0.
        {"a memo of block size 0", rawTable(withMemo, QByteArray("E01 ") + QByteArray("600").rightJustified(10, ' ')),
         rawMemo(0, 600, quint32(memoText.size()), memoText), nullptr, "內容"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, since the file names are the same. A memo file left from an
        // earlier case would otherwise be found by the case that needs it missing.
        TempFolder dir;
        const QString file = dir.write(u"SALES.DBF"_qs, c.table);
        // The memo file is found by its name: the table's, with the extension FPT.
        if (c.memo)
            dir.write(u"SALES.FPT"_qs, *c.memo);
        const auto read = readDbf(file);
        if (!c.says) {
            EXPECT_TRUE(read.ok()) << read.error().message.toStdString();
            // The failure is recorded without ending the test, so the remaining cases still run,
            // and the row is not touched when it is not there.
            if (!read.ok() || read->rows.size() != 1) {
                ADD_FAILURE() << "not read as one record";
                continue;
            }
            const Value& last = read->rows[0].back();
            EXPECT_EQ(last.type() == FieldType::Numeric ? QString::number(last.toNumber()) : last.toText(),
                      QString::fromUtf8(c.last));
            continue;
        }
        // An EXPECT followed by a skip, not an ASSERT: a case that was read by mistake has no
        // error to look at, and the ones after it should still be tried.
        EXPECT_FALSE(read.ok());
        if (read.ok())
            continue;
        EXPECT_TRUE(read.error().message.contains(u"SALES.DBF"_qs)) << read.error().message.toStdString();
        // Only a part of the message is looked for, so a case may leave out the record number or
        // the end of the sentence.
        EXPECT_TRUE(read.error().message.contains(QString::fromUtf8(c.says))) << read.error().message.toStdString();
        EXPECT_FALSE(read.error().message.isEmpty());
    }
}

} // namespace
} // namespace deruriro::db
