// The header repairs over table and memo files built here byte by byte: the record count, the
// memo pointer, the interactive repair with its messages, the refusals, and the byte helpers.
#include "admin/table_repair.h"
#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using deruriro::testing::TempFolder;

// A table file: the type byte, the stored count, header and record lengths, `records` records
// and, when asked, the end-of-file byte.
QByteArray tableFile(unsigned char type, quint32 storedCount, int headerLength, int recordLength, int records,
                     bool eof = true)
{
    QByteArray bytes(headerLength, '\0');
    bytes[0] = char(type);
    // The count is stored low byte first: 70000 is 0x00011170 and lands as 70 11 01 00.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((storedCount >> (8 * i)) & 0xFF);
    bytes[8] = char(headerLength % 256);
    bytes[9] = char(headerLength / 256);
    bytes[10] = char(recordLength % 256);
    bytes[11] = char(recordLength / 256);
    // The product is taken in qsizetype, so a large record count does not overflow int.
    bytes += QByteArray(qsizetype(recordLength) * records, ' ');
    if (eof)
        bytes += '\x1A';
    return bytes;
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes that are
// not empty fails instead of passing unnoticed.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TableRepair, RecordCount)
{
    // A repaired file returns its type byte as a number, 0x30 as 48 and 0x03 as 3; a header
    // already right returns 0 and a refusal a negative code, both with the file unchanged.
    struct Case {
        const char* what;
        QByteArray file;
        int result;
        QByteArray countAfter; // the four bytes at offset 4; empty: the file is unchanged
    };
    // The first file has 392 + 3 * 100 + 1 = 693 bytes; the 301 after the header hold three whole
    // records and the end-of-file byte. The 70000 one-byte records go without that byte, which
    // would be as long as a record itself.
    const Case cases[] = {
        {"three records under a zero count", tableFile(0x30, 0, 392, 100, 3), 48, QByteArray("\x03\0\0\0", 4)},
        {"seventy thousand records, the full four bytes", tableFile(0x03, 5, 392, 1, 70000, false), 3,
         QByteArray("\x70\x11\x01\x00", 4)},
        {"a header already right", tableFile(0xF5, 3, 392, 100, 3), 0, {}},
        {"a file of 64 bytes", tableFile(0x03, 0, 40, 12, 2).left(64), -11, {}},
        {"a type byte not accepted", tableFile(0x00, 0, 392, 100, 3), -12, {}},
        {"a header length of 64", tableFile(0x03, 0, 64, 10, 3), -13, {}},
        {"a header length beyond the file", [] {
             // The length bytes FF 7F read low byte first as 32767, far past the 693 bytes of the
             // file.
             QByteArray b = tableFile(0x03, 0, 392, 100, 3);
             b[8] = char(0xFF);
             b[9] = char(0x7F);
             return b;
         }(), -13, {}},
        {"a record length of 0", tableFile(0x03, 9, 392, 0, 0), -13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const QString file = dir.write(u"T.DBF"_qs, c.file);
        EXPECT_EQ(UFIXDBF(file), c.result);
        const QByteArray after = bytesOf(file);
        EXPECT_EQ(after.size(), c.file.size());
        if (c.countAfter.isEmpty())
            EXPECT_EQ(after, c.file);
        else
            EXPECT_EQ(after.mid(4, 4), c.countAfter);
    }
    TempFolder dir;
    EXPECT_EQ(UFIXDBF(dir.file(u"MISSING.DBF"_qs)), -2);
    EXPECT_EQ(UFIXFPT(dir.file(u"MISSING.FPT"_qs)), -2);
}

TEST(TableRepair, MemoPointer)
{
    struct Case {
        const char* what;
        int size;
        quint16 blockSize;
        QByteArray headerAfter;
    };
    // The pointer is the file size divided by the block size, rounded up and stored high byte
    // first: 1000 / 64 gives 16 (0x10), 512 / 64 exactly 8, and 1000 / 1 gives 0x03E8. The stored
    // block size is kept, even when it is 0.
    const Case cases[] = {
        {"1,000 bytes in blocks of 64", 1000, 64, QByteArray("\0\0\0\x10\0\0\0\x40", 8)},
        {"a block size of 0 counts as 1", 1000, 0, QByteArray("\0\0\x03\xE8\0\0\0\0", 8)},
        {"a file of whole blocks", 512, 64, QByteArray("\0\0\0\x08\0\0\0\x40", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        QByteArray bytes(c.size, 'x');
        // The stale pointer and the nonzero bytes at offsets 4 and 5 show that the repair
        // overwrites all six; the block size follows at offsets 6 and 7.
        bytes.replace(0, 8, QByteArray("\x7F\x7F\x7F\x7F\x01\x02", 6) + ToMSBLSB(c.blockSize, 2));
        const QString file = dir.write(u"T.FPT"_qs, bytes);
        EXPECT_EQ(UFIXFPT(file), 0);
        const QByteArray after = bytesOf(file);
        EXPECT_EQ(after.left(8), c.headerAfter);
        EXPECT_EQ(after.mid(8), bytes.mid(8));
    }
    TempFolder dir;
    // Seven bytes are one short of the eight-byte header, so the file is refused and left alone.
    const QString tiny = dir.write(u"T.FPT"_qs, "1234567");
    EXPECT_EQ(UFIXFPT(tiny), -11);
    EXPECT_EQ(bytesOf(tiny), "1234567");
}

TEST(TableRepair, FixTableCountsItsRepairsAndSaysThem)
{
    struct Case {
        const char* what;
        QByteArray file;
        int repairs;
        QStringList said; // boxes and status windows in order
    };
    const QString start = u"------開始檢查文件錯誤\n1、檢查文件類型字節"_qs;
    // The type byte 00, which UFIXDBF refuses with -12, is repaired here and counted together with
    // the wrong count, hence 2. In the last row the header length becomes 0x7F88 = 32648, past the
    // end of the file, and the stored 7 turns into 0.
    const Case cases[] = {
        {"a header already right", tableFile(0x30, 3, 392, 100, 3), 0,
         {start, u"2、檢查表記錄數目     正常"_qs, u"檢查無誤,或無法修覆"_qs}},
        {"a type byte 00 and a wrong count", tableFile(0x00, 0, 392, 100, 3), 2,
         {start, u"2、檢查表記錄數目     錯誤！！已修復！"_qs, u"共修覆    2個錯誤,修覆完成"_qs}},
        {"a header length beyond the file gives the count 0", [] {
             QByteArray b = tableFile(0x03, 7, 392, 100, 3);
             b[9] = char(0x7F);
             return b;
         }(), 1, {start, u"2、檢查表記錄數目     錯誤！！已修復！"_qs, u"共修覆    1個錯誤,修覆完成"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const QString file = dir.write(u"SALES.DBF"_qs, c.file);
        core::ScriptedMessages messages;
        EXPECT_EQ(FixTable({messages, {}}, file, 1, 1), c.repairs);
        QStringList said;
        for (const auto& s : messages.statuses())
            said << s.text;
        said += messages.boxTexts();
        // The waiting status windows come first in this list, the closing box last.
        EXPECT_EQ(said, c.said);
        // SALES.FIX keeps the bytes from before the repair, and it is there even when nothing was
        // wrong.
        EXPECT_EQ(bytesOf(dir.file(u"SALES.FIX"_qs)), c.file);
        if (c.repairs == 0) {
            EXPECT_EQ(bytesOf(file), c.file);
        }
    }
    core::ScriptedMessages messages;
    QStringList asked;
    const FixTableParts cancelled{messages, [&](const QString& title, const QString& caption, const QString& button) {
                                      asked << title << caption << button;
                                      return QString();
                                  }};
    EXPECT_EQ(FixTable(cancelled), -1);
    EXPECT_EQ(asked, (QStringList{u"選擇需要修復的表格"_qs, u"表格名稱"_qs, u"選定"_qs}));
    TempFolder dir;
    EXPECT_EQ(FixTable({messages, {}}, dir.file(u"MISSING.DBF"_qs), 0, 1), -2);
    // The cancelled call used the same messages, so finding the open error as the first box also
    // shows that the cancel raised none.
    EXPECT_EQ(messages.boxTexts().value(0), u"表格開啟確誤!");
}

TEST(TableRepair, ByteHelpers)
{
    // Dec2Word puts the low byte first, ToMSBLSB the high byte: 258 = 1 * 256 + 2 is 02 01 in one
    // and 01 02 in the other. With a width of 1, ToMSBLSB keeps the low byte.
    EXPECT_EQ(Dec2Word(258), QByteArray("\x02\x01", 2));
    EXPECT_EQ(Dec2Word(65535), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(Word2Dec(QByteArray("\x05", 1)), 5);
    EXPECT_EQ(Word2Dec(QByteArray("\x02\x01", 2)), 258);
    EXPECT_EQ(ToMSBLSB(258, 2), QByteArray("\x01\x02", 2));
    EXPECT_EQ(ToMSBLSB(258, 1), QByteArray("\x02", 1));
    EXPECT_EQ(UnMSBLSB(QByteArray("\0\0\x01\0", 4)), 256u);
}

} // namespace
} // namespace deruriro::admin
