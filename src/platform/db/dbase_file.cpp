#include "platform/db/dbase_file.h"

#include "platform/db/errors.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <algorithm>
#include <cstring>

namespace deruriro::db {
namespace {

char byteAt(const QByteArray& b, qsizetype i) { return i < b.size() ? b[i] : '\0'; }

constexpr unsigned char kAcceptedTypes[] = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
constexpr int kMemoBlock = 64;
constexpr int kMemoHeader = 512;

quint32 bigEndian(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(at + i < b.size() ? b[at + i] : 0);
    return v;
}

quint32 littleEndian(const QByteArray& b, int at, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(at + i < b.size() ? b[at + i] : 0);
    return v;
}

QByteArray bigEndianBytes(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

QString memoPathOf(const QString& table)
{
    const QFileInfo info(table);
    for (const char* ext : {".fpt", ".FPT", ".Fpt"}) {
        const QString candidate = info.dir().filePath(info.completeBaseName() + QLatin1String(ext));
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".fpt"));
}

Error dbfError(const QString& path, const QString& what)
{
    return errors::engine(QStringLiteral("%1: %2").arg(path, what));
}

QString decoded(const QByteArray& bytes) { return text::decode(bytes).text; }

Value readValue(const DbfField& f, const char* raw, int size, const QByteArray& memo, quint32 blockSize)
{
    const QByteArray bytes(raw, size);
    switch (f.type) {
    case 'N':
    case 'F': {
        const QByteArray t = bytes.trimmed();
        return Value::numeric(t.isEmpty() ? 0.0 : t.toDouble());
    }
    case 'D': return Value::date(QDate::fromString(QString::fromLatin1(bytes.trimmed()), u"yyyyMMdd"));
    case 'L': return Value::logical(QByteArray("TtYy").contains(byteAt(bytes, 0)));
    case 'I': return Value::integer(qint32(littleEndian(bytes, 0, 4)));
    case 'M': {
        const quint32 block = size == 4 ? littleEndian(bytes, 0, 4) : bytes.trimmed().toUInt();
        const qint64 at = qint64(block) * blockSize;
        if (block == 0 || at + 8 > memo.size())
            return Value::memo({});
        const quint32 length = bigEndian(memo, int(at + 4));
        return Value::memo(text::trimRight(decoded(memo.mid(at + 8, qsizetype(length)))));
    }
    default: return Value::character(text::trimRight(decoded(bytes)));
    }
}

} // namespace

int DbfTable::field(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Result<DbfTable> readDbf(const QString& path)
{
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly))
        return dbfError(path, raw.errorString());
    const QByteArray header = raw.read(32);
    const qint64 size = raw.size();
    raw.close();
    if (header.size() < 32 || std::find(std::begin(kAcceptedTypes), std::end(kAcceptedTypes), quint8(header[0]))
                                  == std::end(kAcceptedTypes))
        return dbfError(path, QStringLiteral("not a dBASE table"));
    const quint32 headerLength = littleEndian(header, 8, 2);
    const quint32 recordLength = littleEndian(header, 10, 2);
    if (recordLength == 0 || headerLength > size)
        return dbfError(path, QStringLiteral("damaged header"));
    const qint64 inFile = (size - headerLength) / recordLength;

    DBFHandle h = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!h)
        return dbfError(path, QStringLiteral("cannot be read"));
    // A stored count beyond what the file holds would read past its end.
    h->nRecords = int(std::min<qint64>(h->nRecords, inFile));
    DbfTable table;
    bool hasMemo = false;
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(h, i, name, &width, &decimals);
        DbfField f{decoded(QByteArray(name)).trimmed(), DBFGetNativeFieldType(h, i), width, decimals};
        hasMemo = hasMemo || f.type == 'M';
        table.fields.push_back(f);
    }
    QByteArray memo;
    quint32 blockSize = 1;
    if (hasMemo) {
        QFile m(memoPathOf(path));
        if (m.open(QIODevice::ReadOnly)) {
            memo = m.readAll();
            blockSize = std::max<quint32>(1, (quint32(quint8(byteAt(memo, 6))) << 8) | quint8(byteAt(memo, 7)));
        }
    }
    for (int r = 0; r < h->nRecords; ++r) {
        if (DBFIsRecordDeleted(h, r))
            continue;
        const char* tuple = DBFReadTuple(h, r);
        if (!tuple)
            break;
        std::vector<Value> row;
        for (size_t i = 0; i < table.fields.size(); ++i)
            row.push_back(readValue(table.fields[i], tuple + h->panFieldOffset[i], h->panFieldSize[i], memo, blockSize));
        table.rows.push_back(std::move(row));
    }
    DBFClose(h);
    return table;
}

Status writeDbf(const QString& path, const std::vector<DbfField>& fields, const std::vector<std::vector<Value>>& rows)
{
    QFile::remove(path);
    QFile::remove(QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".dbf")));
    const QString memoPath = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".fpt"));
    QFile::remove(memoPath);
    // Code page 950 as the table's language driver.
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/120");
    if (!h)
        return dbfError(path, QStringLiteral("cannot be created"));
    bool hasMemo = false;
    for (const DbfField& f : fields) {
        const int width = f.type == 'M' ? 10 : f.type == 'D' ? 8 : f.type == 'L' ? 1 : f.type == 'I' ? 4 : f.width;
        if (DBFAddNativeFieldType(h, text::encode(f.name).left(10).constData(), f.type, width,
                                  f.type == 'N' || f.type == 'F' ? f.decimals : 0)
            < 0) {
            DBFClose(h);
            return dbfError(path, QStringLiteral("field %1 cannot be added").arg(f.name));
        }
        hasMemo = hasMemo || f.type == 'M';
    }
    QByteArray memo = QByteArray(kMemoHeader, '\0');
    for (size_t r = 0; r < rows.size(); ++r) {
        QByteArray tuple(h->nRecordLength, ' ');
        for (size_t i = 0; i < fields.size() && i < rows[r].size(); ++i) {
            const DbfField& f = fields[i];
            const Value& v = rows[r][i];
            const int width = h->panFieldSize[i];
            QByteArray bytes;
            switch (f.type) {
            case 'N':
            case 'F':
                bytes = QByteArray::number(v.toNumber(), 'f', h->panFieldDecimals[i]).rightJustified(width, ' ');
                if (bytes.size() > width)
                    bytes = QByteArray(width, '*'); // too wide for the field, as dBASE shows it
                break;
            case 'D': bytes = v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd").toLatin1() : QByteArray(8, ' '); break;
            case 'L': bytes = v.toBool() ? "T" : "F"; break;
            case 'I': {
                const auto n = quint32(qint32(v.toNumber()));
                for (int b = 0; b < 4; ++b)
                    bytes.append(char((n >> (8 * b)) & 0xFF));
                break;
            }
            case 'M': {
                const QByteArray data = text::encode(v.toText());
                if (data.isEmpty())
                    break;
                const quint32 block = quint32(memo.size() / kMemoBlock);
                memo += bigEndianBytes(1) + bigEndianBytes(quint32(data.size())) + data;
                memo.append(QByteArray((kMemoBlock - memo.size() % kMemoBlock) % kMemoBlock, '\0'));
                bytes = QByteArray::number(block).rightJustified(10, ' ');
                break;
            }
            default: bytes = text::encode(text::cutToWidth(v.toText(), width)); break;
            }
            std::memcpy(tuple.data() + h->panFieldOffset[i], bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), width)));
        }
        if (!DBFWriteTuple(h, int(r), tuple.data())) {
            DBFClose(h);
            return dbfError(path, QStringLiteral("row %1 cannot be written").arg(r + 1));
        }
    }
    DBFClose(h);
    // shapelib names the file it makes with ".dbf" after the stem, whatever the extension asked.
    const QString made = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".dbf"));
    if (made != path && !QFile::rename(made, path))
        return dbfError(path, QStringLiteral("cannot be renamed from %1").arg(made));
    QFile table(path);
    if (!table.open(QIODevice::ReadWrite))
        return dbfError(path, table.errorString());
    // The type byte says whether the table has a memo file beside it.
    table.seek(0);
    table.write(QByteArray(1, char(hasMemo ? 0xF5 : 0x03)));
    table.close();
    if (hasMemo) {
        memo.replace(0, 4, bigEndianBytes(quint32(memo.size() / kMemoBlock)));
        memo[6] = char(kMemoBlock >> 8);
        memo[7] = char(kMemoBlock & 0xFF);
        QFile m(memoPath);
        if (!m.open(QIODevice::WriteOnly) || m.write(memo) != memo.size())
            return dbfError(memoPath, m.errorString());
    }
    return {};
}

} // namespace deruriro::db
