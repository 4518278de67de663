/*
 * Reads dBASE tables with their memo files into typed rows and writes such rows back. Reading
 * checks the header by hand, lets shapelib locate fields and records, then converts the raw bytes
 * of each field itself; the first damage found ends the read with an error naming its place.
 * Shapelib handles the table alone, so the memo file is parsed and built here in both directions.
 * Writing builds both files under temporary names and renames them into place. The two field
 * mappings, dbfFieldOf() and fieldDefOf(), link the file's types to the program's.
 */
#include "platform/db/dbase_file.h"

#include "platform/db/errors.h"
#include "platform/os/bounded_file.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

namespace deruriro::db {
namespace {

// Past the end it yields a NUL byte, so short files and fields need no length check at the call.
char byteAt(const QByteArray& b, qsizetype i) { return i < b.size() ? b[i] : '\0'; }

constexpr unsigned char kAcceptedTypes[] = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
constexpr int kMemoBlock = 64;
// The header must stay a multiple of the block size, because block numbers are file offsets
// divided by it. With 512 and 64 the first memo gets block 8, and no memo can get block 0, which
// marks an empty one.
constexpr int kMemoHeader = 512;

// Used for the numbers inside the memo file, which stand high byte first; those of the table stand
// low byte first. Bytes past the end count as 0.
quint32 bigEndian(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(at + i < b.size() ? b[at + i] : 0);
    return v;
}

// Starts at the last byte, the highest one: 0x61 0x01 with width 2 gives 0x0161, which is 353.
quint32 littleEndian(const QByteArray& b, int at, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(at + i < b.size() ? b[at + i] : 0);
    return v;
}

// Fills from the last byte backwards: 300 becomes 00 00 01 2C.
QByteArray bigEndianBytes(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

// The memo file beside the table: its stem with the suffix .fpt, either in any letter case.
QString memoPathOf(const QString& table)
{
    const QFileInfo info(table);
    const QString wanted = info.completeBaseName() + u".fpt"_qs;
    // The exact spelling is tried first and saves listing the folder.
    if (QFileInfo::exists(info.dir().filePath(wanted)))
        return info.dir().filePath(wanted);
    // QDir::System also lists special files, so something odd in the memo's place is found and
    // reported rather than taken for missing.
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::System))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.dir().filePath(name);
    // Nothing was found; the expected path is still returned, so that an error can name the
    // missing file.
    return info.dir().filePath(wanted);
}

Error dbfError(const QString& path, const QString& what)
{
    return errors::engine(u"%1: %2"_qs.arg(path, what));
}

// Damage at a place of the table: the file, the record (from 1, as the file counts them, deleted
// ones included) and the field.
Error damaged(const QString& path, int record, const QString& field, const QString& what)
{
    const QString name = QDir::toNativeSeparators(path);
    // Record 0 means that the damage lies in the table's field descriptions and not in a row.
    if (record <= 0)
        return {ErrorKind::BadValue,
                QCoreApplication::translate("db::dbase_file", "資料表 %1 的欄位 %2: %3").arg(name, field, what), path};
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::dbase_file", "資料表 %1 第 %2 筆的欄位 %3: %4").arg(name).arg(record).arg(field, what),
            path};
}

// What a reader of one table needs to name a place and to reach the memos.
struct Reading {
    QString path;
    std::optional<QByteArray> memo; // nullopt: there is no memo file
    QString memoPath;
    quint32 blockSize = 1;
};

// Blanks and NUL bytes both pad a field to its width.
QByteArray withoutPadding(QByteArray bytes)
{
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    return bytes;
}

// Numbers and dates may be padded on either side; text goes through withoutPadding() alone,
// because its leading blanks belong to the value.
QByteArray trimmedField(const QByteArray& bytes)
{
    QByteArray t = withoutPadding(bytes);
    qsizetype start = 0;
    while (start < t.size() && (t[start] == ' ' || t[start] == '\0'))
        ++start;
    return t.mid(start);
}

// The text of bytes in code page 950, or the damage they are.
Result<QString> textOf(const QByteArray& bytes, const Reading& r, int record, const QString& field)
{
    // Callers strip the padding first, so a NUL byte found here stands inside the text.
    if (bytes.contains('\0'))
        return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "文字中含有空字元"));
    const text::Decoded d = text::decode(bytes);
    if (d.badOffset)
        return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "含有 Big5 無法讀取的位元組"));
    return d.text;
}

// A number as dBASE writes one: an optional sign, digits with at most one point, and for a float an
// exponent; anything else (stars for a value that did not fit, letters, inf, nan) is no number.
bool isWrittenNumber(const QByteArray& t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const qsizetype exponent = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == exponent)
            return false;
    }
    // Whatever is left after the number, even a blank between digits, makes the whole text
    // invalid.
    return i == t.size();
}

// The bytes of the memo block a memo or picture field names, exactly as long as the block says;
// nullopt for an empty field.
Result<std::optional<QByteArray>> readMemoBlock(const QByteArray& raw, const Reading& r, int record, const QString& field)
{
    // Ten digits of text, or four little-endian bytes where the header carries its 263-byte trailer;
    // 0 or blank is an empty memo.
    quint32 block = 0;
    if (raw.size() == 4) {
        block = littleEndian(raw, 0, 4);
    } else {
        const QByteArray t = trimmedField(raw);
        bool ok = true;
        block = t.isEmpty() ? 0 : t.toUInt(&ok);
        if (!ok)
            return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "備註欄的區塊編號不是數字"));
    }
    // An empty field is settled before the memo file is needed, so a table whose memos are all
    // empty can be read without one.
    if (block == 0)
        return std::optional<QByteArray>();
    if (!r.memo)
        return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "備註檔 %1 不存在").arg(QDir::toNativeSeparators(r.memoPath)));
    const QByteArray& memo = *r.memo;
    // Multiplied in 64 bits, since a damaged block number times the block size can exceed 32 bits.
    // Block 8 of 64 bytes starts at byte 512.
    const qint64 at = qint64(block) * r.blockSize;
    // A block opens with 8 bytes, a type and a length of 4 each. They must lie inside the file
    // before the length is read, as bigEndian() would turn absent bytes into zeros and hide the
    // damage.
    if (at + 8 > memo.size())
        return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "備註區塊 %1 超出備註檔").arg(block));
    const quint32 length = bigEndian(memo, int(at + 4));
    // The length comes from the file and is checked in 64 bits; mid() would otherwise silently
    // return a shorter memo.
    if (at + 8 + qint64(length) > memo.size())
        return damaged(r.path, record, field, QCoreApplication::translate("db::dbase_file", "備註區塊 %1 的長度 %2 超出備註檔").arg(block).arg(length));
    return std::optional<QByteArray>(memo.mid(at + 8, qsizetype(length)));
}

Result<Value> readMemo(const QByteArray& raw, const Reading& r, int record, const QString& field)
{
    auto block = readMemoBlock(raw, r, record, field);
    if (!block)
        return block.error();
    if (!*block)
        return Value::memo({});
    // Padding is removed before decoding, because textOf() refuses NUL bytes, even trailing ones.
    auto text = textOf(withoutPadding(**block), r, record, field);
    if (!text)
        return text.error();
    return Value::memo(text::trimRight(*text));
}

// A picture is kept as its bytes, NUL bytes included.
Result<Value> readPicture(const QByteArray& raw, const Reading& r, int record, const QString& field)
{
    auto block = readMemoBlock(raw, r, record, field);
    if (!block)
        return block.error();
    return Value::general(block->value_or(QByteArray()));
}

Result<Value> readValue(const DbfField& f, const char* raw, int size, const Reading& r, int record)
{
    const QByteArray bytes(raw, size);
    switch (f.type) {
    case 'N':
    case 'F': {
        const QByteArray t = trimmedField(bytes);
        // A blank number reads as 0, so the rows do not tell an unfilled field from a stored zero.
        if (t.isEmpty())
            return Value::numeric(0.0);
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!isWrittenNumber(t) || !ok || !std::isfinite(v))
            return damaged(r.path, record, f.name, QCoreApplication::translate("db::dbase_file", "不是數字 (%1)").arg(QString::fromLatin1(t)));
        return Value::numeric(v);
    }
    case 'D': {
        const QByteArray t = trimmedField(bytes);
        // Blanks and eight zeros both mean no date, which is a null date and not damage. The
        // writer stores a null date as blanks.
        if (t.isEmpty() || t == "00000000")
            return Value::date(QDate());
        const QDate d = QDate::fromString(QString::fromLatin1(t), u"yyyyMMdd");
        if (!d.isValid())
            return damaged(r.path, record, f.name, QCoreApplication::translate("db::dbase_file", "不是日期 (%1)").arg(QString::fromLatin1(t)));
        return Value::date(d);
    }
    // T and Y in either case are true; anything else, such as a blank or a question mark, is false
    // without an error.
    case 'L': return Value::logical(QByteArray("TtYy").contains(byteAt(bytes, 0)));
    // Four binary bytes, low byte first. The step through qint32 restores the sign: FF FF FF FF
    // gives -1.
    case 'I': return Value::integer(qint32(littleEndian(bytes, 0, 4)));
    case 'M': return readMemo(bytes, r, record, f.name);
    case 'G': return readPicture(bytes, r, record, f.name);
    default: {
        auto text = textOf(withoutPadding(bytes), r, record, f.name);
        if (!text)
            return text.error();
        return Value::character(text::trimRight(*text));
    }
    }
}

constexpr char kKnownTypes[] = "CNFDLIMG";
// Memo files of a few hundred megabytes are read whole; a device in the memo's place is not.
constexpr qint64 kMaxMemoBytes = 1LL << 30;

} // namespace

// Types without a width of their own get the fixed one of the file format. A DateTime becomes 14
// characters of text and therefore comes back from fieldDefOf() as Character.
DbfField dbfFieldOf(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Numeric: return {field.name, 'N', field.width, field.decimals};
    case FieldType::Integer: return {field.name, 'I', 4, 0};
    case FieldType::Logical: return {field.name, 'L', 1, 0};
    case FieldType::Date: return {field.name, 'D', 8, 0};
    case FieldType::DateTime: return {field.name, 'C', 14, 0};
    case FieldType::Memo: return {field.name, 'M', 10, 0};
    case FieldType::General: return {field.name, 'G', 10, 0};
    case FieldType::Character: break;
    }
    return {field.name, 'C', std::max(field.width, 1), 0};
}

// The first match wins, in any letter case. readDbf() also calls it while the list is still
// growing, to find a name used twice.
int DbfTable::field(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Result<DbfTable> readDbf(const QString& path)
{
    // Opening a pipe or a device could block or never reach an end. A path that does not exist
    // passes this test and gets its error from open() below.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return dbfError(path, u"not a regular file"_qs);
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly))
        return dbfError(path, raw.errorString());
    const QByteArray header = raw.read(32);
    const qint64 size = raw.size();
    raw.close();
    if (header.size() < 32 || std::find(std::begin(kAcceptedTypes), std::end(kAcceptedTypes), quint8(header[0]))
                                  == std::end(kAcceptedTypes))
        return dbfError(path, u"not a dBASE table"_qs);
    // Bytes 8 and 9 hold the header length, 10 and 11 the record length. The record length divides
    // below, so 0 must be refused here.
    const quint32 headerLength = littleEndian(header, 8, 2);
    const quint32 recordLength = littleEndian(header, 10, 2);
    if (recordLength == 0 || headerLength > size)
        return dbfError(path, u"damaged header"_qs);
    // The number of whole records the file has room for: with 161 bytes, a header of 97 and
    // records of 21, 64 / 21 gives 3, and the odd byte, often an end mark, is ignored.
    const qint64 inFile = (size - headerLength) / recordLength;

    DBFHandle h = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!h)
        return dbfError(path, u"cannot be read"_qs);
    // Closes the handle on each of the many returns below, errors included.
    struct Closer {
        DBFHandle h;
        ~Closer() { DBFClose(h); }
    } closer{h};
    // A stored count beyond what the file holds would read past its end.
    h->nRecords = int(std::min<qint64>(h->nRecords, inFile));
    DbfTable table;
    Reading reading{path, std::nullopt, memoPathOf(path), 1};
    bool hasMemo = false;
    if (DBFGetFieldCount(h) <= 0)
        return damaged(path, 0, u"-"_qs, QCoreApplication::translate("db::dbase_file", "沒有任何欄位"));
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(h, i, name, &width, &decimals);
        // Until the name has been decoded, the column's position, counted from 1, stands in for it
        // in messages.
        const QString number = QString::number(i + 1);
        auto decodedName = textOf(QByteArray(name), reading, 0, number);
        if (!decodedName)
            return decodedName.error();
        DbfField f{decodedName->trimmed(), DBFGetNativeFieldType(h, i), width, decimals};
        if (f.name.isEmpty())
            return damaged(path, 0, number, QCoreApplication::translate("db::dbase_file", "欄位名稱空白"));
        // `table` holds just the earlier columns at this point, so a hit means a repeated name;
        // NAME and Name count as the same.
        if (table.field(f.name) >= 0)
            return damaged(path, 0, f.name, QCoreApplication::translate("db::dbase_file", "欄位名稱重複"));
        // strchr() also finds the terminating NUL of the list, so a type byte of 0 needs its own
        // test.
        if (!std::strchr(kKnownTypes, f.type) || f.type == '\0')
            return damaged(path, 0, f.name, QCoreApplication::translate("db::dbase_file", "不認得的欄位型態 %1").arg(QLatin1Char(f.type)));
        // Later code reads `width` bytes at this offset of the record without further checks, so a
        // field that reaches past the record must be refused here.
        if (width <= 0 || h->panFieldOffset[i] + width > h->nRecordLength)
            return damaged(path, 0, f.name, QCoreApplication::translate("db::dbase_file", "欄位超出記錄的長度"));
        hasMemo = hasMemo || f.type == 'M' || f.type == 'G';
        table.fields.push_back(f);
    }
    if (hasMemo) {
        const os::BoundedRead memo = os::readBoundedFile(reading.memoPath, kMaxMemoBytes);
        // A missing memo file is no error yet; readMemoBlock() reports it once a record refers to
        // a block. Other failures to read it end the call.
        if (memo.ok()) {
            reading.memo = memo.bytes;
            // A block size of 0 counts as 1.
            reading.blockSize = std::max<quint32>(1, (quint32(quint8(byteAt(memo.bytes, 6))) << 8) | quint8(byteAt(memo.bytes, 7)));
        } else if (memo.status != os::BoundedRead::Status::Missing) {
            return dbfError(reading.memoPath, memo.detail);
        }
    }
    for (int r = 0; r < h->nRecords; ++r) {
        // Deleted records are left out of the rows but still counted, so the number in an error
        // can differ from the row's place in `rows`.
        if (DBFIsRecordDeleted(h, r))
            continue;
        // The pointer leads into a buffer of the handle that the next read reuses; readValue()
        // copies the bytes before that happens.
        const char* tuple = DBFReadTuple(h, r);
        if (!tuple)
            return dbfError(path, u"record %1 cannot be read"_qs.arg(r + 1));
        std::vector<Value> row;
        for (size_t i = 0; i < table.fields.size(); ++i) {
            auto v = readValue(table.fields[i], tuple + h->panFieldOffset[i], h->panFieldSize[i], reading, r + 1);
            if (!v)
                return v.error();
            row.push_back(std::move(v).value());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

namespace {

// Writes the table at `path` (ending in ".dbf") and its memo file at `memoPath` when a field is M.
Status writeDbfFiles(const QString& path, const QString& memoPath, const std::vector<DbfField>& fields,
                     const std::vector<std::vector<Value>>& rows, bool& hasMemo)
{
    // Code page 950 as the table's language driver.
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/120");
    if (!h)
        return dbfError(path, u"cannot be created"_qs);
    hasMemo = false;
    for (const DbfField& f : fields) {
        // Except for C, N and F, the type dictates the width and the one given in the field is
        // ignored.
        const int width = f.type == 'M' || f.type == 'G' ? 10 : f.type == 'D' ? 8 : f.type == 'L' ? 1 : f.type == 'I' ? 4 : f.width;
        if (DBFAddNativeFieldType(h, text::encode(f.name).left(10).constData(), f.type, width,
                                  f.type == 'N' || f.type == 'F' ? f.decimals : 0)
            < 0) {
            DBFClose(h);
            return dbfError(path, u"field %1 cannot be added"_qs.arg(f.name));
        }
        hasMemo = hasMemo || f.type == 'M' || f.type == 'G';
    }
    QByteArray memo = QByteArray(kMemoHeader, '\0');
    for (size_t r = 0; r < rows.size(); ++r) {
        // Byte 0 of a record is its deletion mark, and a blank there means that the record is in
        // use. The blanks also pad values shorter than their field.
        QByteArray tuple(h->nRecordLength, ' ');
        for (size_t i = 0; i < fields.size() && i < rows[r].size(); ++i) {
            const DbfField& f = fields[i];
            const Value& v = rows[r][i];
            const int width = h->panFieldSize[i];
            QByteArray bytes;
            switch (f.type) {
            case 'N':
            case 'F':
                // Width 5 with 2 decimals turns 12.5 into "12.50". 123.456 would need the six
                // characters of "123.46" and becomes five stars, which readValue() later refuses
                // as no number.
                bytes = QByteArray::number(v.toNumber(), 'f', h->panFieldDecimals[i]).rightJustified(width, ' ');
                if (bytes.size() > width)
                    bytes = QByteArray(width, '*'); // too wide for the field, as dBASE shows it
                break;
            case 'D': bytes = v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd").toLatin1() : QByteArray(8, ' '); break;
            case 'L': bytes = v.toBool() ? "T" : "F"; break;
            case 'I': {
                // Through qint32 first, so that negative values keep their two's complement bits;
                // the loop then emits the low byte first, 258 as 02 01 00 00.
                const auto n = quint32(qint32(v.toNumber()));
                for (int b = 0; b < 4; ++b)
                    bytes.append(char((n >> (8 * b)) & 0xFF));
                break;
            }
            case 'M':
            case 'G': {
                // Block type 1 holds text, 0 a picture.
                const QByteArray data = f.type == 'M' ? text::encode(v.toText()) : v.toBytes();
                // No block is written and the field stays blank, which readMemoBlock() takes as
                // empty.
                if (data.isEmpty())
                    break;
                // Valid because the buffer is a multiple of 64 bytes long at this point, which the
                // padding below restores. A first memo of 5 bytes gets block 512 / 64 = 8, takes
                // 13 bytes and is padded by 51 to 576, so the next one gets block 9.
                const quint32 block = quint32(memo.size() / kMemoBlock);
                memo += bigEndianBytes(f.type == 'M' ? 1 : 0) + bigEndianBytes(quint32(data.size())) + data;
                // The outer remainder covers a block that fits exactly: 8 + 56 bytes are 64, and
                // it adds 0 instead of another 64.
                memo.append(QByteArray((kMemoBlock - memo.size() % kMemoBlock) % kMemoBlock, '\0'));
                bytes = QByteArray::number(block).rightJustified(10, ' ');
                break;
            }
            default: bytes = text::encode(text::cutToWidth(v.toText(), width)); break;
            }
            // Copying at most `width` bytes keeps a value from running into the next field.
            std::memcpy(tuple.data() + h->panFieldOffset[i], bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), width)));
        }
        if (!DBFWriteTuple(h, int(r), tuple.data())) {
            DBFClose(h);
            return dbfError(path, u"row %1 cannot be written"_qs.arg(r + 1));
        }
    }
    DBFClose(h);
    // Reopened after DBFClose(), when the library no longer writes the header and cannot overwrite
    // the byte set here.
    QFile table(path);
    if (!table.open(QIODevice::ReadWrite))
        return dbfError(path, table.errorString());
    // The type byte says whether the table has a memo file beside it.
    table.seek(0);
    table.write(QByteArray(1, char(hasMemo ? 0xF5 : 0x03)));
    table.close();
    if (hasMemo) {
        // The header's first number is the next free block, known once the memos are complete: 9
        // for a file of 576 bytes. Bytes 6 and 7 give the block size that readDbf() uses to find
        // the blocks.
        memo.replace(0, 4, bigEndianBytes(quint32(memo.size() / kMemoBlock)));
        memo[6] = char(kMemoBlock >> 8);
        memo[7] = char(kMemoBlock & 0xFF);
        QFile m(memoPath);
        if (!m.open(QIODevice::WriteOnly) || m.write(memo) != memo.size())
            return dbfError(memoPath, m.errorString());
    }
    return {};
}

// QFile::rename() refuses an existing target, while std::filesystem::rename() replaces it. The
// error_code form reports failure without throwing.
bool renameOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    return !error;
}

} // namespace

FieldDef fieldDefOf(const DbfField& f)
{
    switch (f.type) {
    case 'N':
    case 'F': // wide enough for any number the file can hold
        // The extra 2 are for a leading zero and the point: a field of width 3 with 2 decimals can
        // hold ".12", which written out as "0.12" needs 4.
        return {f.name, FieldType::Numeric, std::max(f.width, f.decimals + 2), f.decimals};
    case 'D': return {f.name, FieldType::Date, 0, 0};
    case 'L': return {f.name, FieldType::Logical, 0, 0};
    case 'I': return {f.name, FieldType::Integer, 0, 0};
    case 'M': return {f.name, FieldType::Memo, 0, 0};
    default: return {f.name, FieldType::Character, std::max(f.width, 1), 0};
    }
}

Status writeDbf(const QString& path, const std::vector<DbfField>& fields, const std::vector<std::vector<Value>>& rows)
{
    // Written whole under names of its own, then renamed into place: a failed write keeps the
    // previous table, and a reader never meets half a file.
    const QFileInfo info(path);
    const QString stem = info.completeBaseName();
    const QString memoPath = info.dir().filePath(stem + u".fpt"_qs);
    // In the same folder, so that the rename stays within one file system, and with the process
    // id, so that two processes writing the same table do not share a temporary file.
    const QString partial = info.dir().filePath(u".%1.%2.writing"_qs.arg(stem).arg(QCoreApplication::applicationPid()));
    const QString partialTable = partial + u".dbf"_qs;
    const QString partialMemo = partial + u".fpt"_qs;
    // Both names are tried whichever files were made; removing one that does not exist does no
    // harm.
    const auto dropPartial = [&] {
        QFile::remove(partialTable);
        QFile::remove(partialMemo);
    };
    bool hasMemo = false;
    if (Status s = writeDbfFiles(partialTable, partialMemo, fields, rows, hasMemo); !s) {
        dropPartial();
        return s;
    }
    if (hasMemo ? !renameOver(partialMemo, memoPath) : (QFile::exists(memoPath) && !QFile::remove(memoPath))) {
        dropPartial();
        return dbfError(memoPath, u"cannot be replaced"_qs);
    }
    if (!renameOver(partialTable, path)) {
        dropPartial();
        return dbfError(path, u"cannot be replaced"_qs);
    }
    // A table of the same stem in another case would be found before this one, as before.
    if (const QString lowerCase = info.dir().filePath(stem + u".dbf"_qs); lowerCase != path)
        QFile::remove(lowerCase);
    return {};
}

} // namespace deruriro::db
