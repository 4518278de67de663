/*
 * Repairs headers in place with small positioned reads and writes, so record and memo contents are
 * never moved. Each repair opens the file through RawFile, works out the right value from the
 * file's size and the lengths in its header, and writes back only header bytes. UFIXDBF and
 * UFIXFPT answer by return code alone; FixTable mends the count itself, with looser checks, and
 * can talk to the user. Table headers are read low byte first, memo headers high byte first.
 */
#include "admin/table_repair.h"

#include "core/messages.h"
#include "platform/text/language.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deruriro::admin {
namespace {

// A file open for reading and writing by its descriptor, closed when it goes.
class RawFile {
public:
    // fd_ is declared before error_, so open() has run by the time errno is copied; swapping the
    // two members would store an older error. The value means something only when open() is false.
    explicit RawFile(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDWR)), error_(errno) {}
    ~RawFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool open() const { return fd_ >= 0; }
    int openError() const { return -error_; }
    qint64 size() const
    {
        struct stat st {};
        // The -1 of a failure falls under the minimum sizes of UFIXDBF and UFIXFPT, which then
        // return -11.
        return ::fstat(fd_, &st) == 0 ? qint64(st.st_size) : -1;
    }
    QByteArray read(qint64 offset, int count) const
    {
        QByteArray bytes(count, '\0');
        const ssize_t got = ::pread(fd_, bytes.data(), size_t(count), off_t(offset));
        // A short read leaves fewer bytes than asked for and a failed one leaves none;
        // littleEndian counts missing bytes as 0.
        bytes.resize(got < 0 ? 0 : int(got));
        return bytes;
    }
    bool write(qint64 offset, const QByteArray& bytes) const
    {
        return ::pwrite(fd_, bytes.constData(), size_t(bytes.size()), off_t(offset)) == ssize_t(bytes.size());
    }
    void flush() const { ::fsync(fd_); }

private:
    int fd_;
    int error_;
};

// Bytes 41 01 (hex) with width 2 give 0x0141 = 321. The result holds 32 bits, so width is at most
// 4.
quint32 littleEndian(const QByteArray& bytes, int offset, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(offset + i < bytes.size() ? bytes[offset + i] : 0);
    return v;
}

QByteArray littleEndianBytes(quint32 v, int width)
{
    QByteArray out;
    for (int i = 0; i < width; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

} // namespace

bool acceptedTableType(unsigned char type)
{
    for (const unsigned char t : {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB})
        if (type == t)
            return true;
    return false;
}

int UFIXDBF(const QString& file)
{
    RawFile f(file);
    if (!f.open())
        return f.openError();
    const qint64 size = f.size();
    if (size <= 64)
        return -11;
    const QByteArray header = f.read(0, 32);
    const auto type = quint8(header[0]);
    if (!acceptedTableType(type))
        return -12;
    const quint32 headerLength = littleEndian(header, 8, 2);
    const quint32 recordLength = littleEndian(header, 10, 2);
    // A record length of 0 says nothing of the count: nothing is written.
    if (headerLength > size || headerLength <= 64 || recordLength == 0)
        return -13;
    // The division drops an incomplete last record: size 1000, header 296 and records of 50 give
    // 704 / 50 = 14.
    const quint32 right = quint32((size - headerLength) / recordLength);
    if (littleEndian(header, 4, 4) == right)
        return 0;
    if (!f.write(4, littleEndianBytes(right, 4)))
        return -EIO;
    return type;
}

int UFIXFPT(const QString& file)
{
    RawFile f(file);
    if (!f.open())
        return f.openError();
    const qint64 size = f.size();
    // Shorter than its own header, the file is no memo file: nothing is written.
    if (size < 8)
        return -11;
    const QByteArray header = f.read(0, 8);
    // A stored block size of 0 counts as 1, which keeps the division below from failing.
    const quint32 blockSize = std::max<quint32>(1, quint32(UnMSBLSB(header.mid(6, 2))));
    // Rounds up, so the pointer lands past a partly filled last block: 1000 bytes in blocks of 64
    // give 16.
    const quint64 blocks = (quint64(size) + blockSize - 1) / blockSize;
    if (!f.write(0, ToMSBLSB(blocks, 4) + QByteArray(2, '\0') + header.mid(6, 2)))
        return -EIO;
    return 0;
}

int FixTable(const FixTableParts& parts, const QString& given, int backup, int display)
{
    const auto say = [&](core::MessageKind kind, const QString& text) {
        if (display == 1)
            core::msgbox(parts.messages, kind, text);
    };
    QString file = given.trimmed();
    if (file.isEmpty() && parts.chooseFile)
        file = parts.chooseFile(QCoreApplication::translate("admin::table_repair", "選擇需要修復的表格"), QCoreApplication::translate("admin::table_repair", "表格名稱"),
                                QCoreApplication::translate("admin::table_repair", "選定"));
    if (file.trimmed().isEmpty())
        return -1;
    if (backup == 1) {
        // The name swaps its last four characters, so stock.dbf gives stock.FIX. QFile::copy does
        // not overwrite, so an earlier copy has to go first, and copying comes before any repair
        // to keep the damaged state.
        const QString copy = file.left(file.size() - 4) + u".FIX"_qs;
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
    RawFile f(file);
    if (!f.open()) {
        say(core::MessageKind::Stop, QCoreApplication::translate("admin::table_repair", "表格開啟確誤!"));
        return -2;
    }
    say(core::MessageKind::StatusWait, QCoreApplication::translate("admin::table_repair", "------開始檢查文件錯誤\n1、檢查文件類型字節"));
    int repairs = 0;
    const QByteArray header = f.read(0, 32);
    if (header.isEmpty() || !acceptedTableType(quint8(header[0]))) {
        if (f.write(0, QByteArray(1, char(0x30))))
            ++repairs;
    }
    // Both lengths come from the header as read before the type byte was mended; that write
    // touches byte 0 only, so they still hold.
    const qint64 headerLength = littleEndian(header, 8, 2);
    const quint32 recordLength = littleEndian(header, 10, 2);
    const qint64 rest = f.size() - headerLength;
    // A record length of 0 gives no count to compare with: the count is left as it is.
    if (recordLength != 0) {
        // A header length at or past the end of the file gives a count of 0, where UFIXDBF refuses
        // one past the end with -13.
        const quint32 right = rest <= 0 ? 0 : quint32(rest / recordLength);
        if (littleEndian(header, 4, 4) != right) {
            say(core::MessageKind::StatusWait, QCoreApplication::translate("admin::table_repair", "2、檢查表記錄數目     錯誤！！已修復！"));
            if (f.write(4, littleEndianBytes(right, 4))) {
                f.flush();
                ++repairs;
            }
        } else {
            say(core::MessageKind::StatusWait, QCoreApplication::translate("admin::table_repair", "2、檢查表記錄數目     正常"));
        }
    }
    if (repairs == 0)
        say(core::MessageKind::Information, QCoreApplication::translate("admin::table_repair", "檢查無誤,或無法修覆"));
    else
        // The Chinese shows the count right-aligned in five places, the English as it is.
        say(core::MessageKind::Information,
            text::fillIn(QCoreApplication::translate("admin::table_repair", "共修覆%1個錯誤,修覆完成"),
                         {QString::number(repairs).rightJustified(5), QString::number(repairs)}));
    return repairs;
}

// Low byte first: 321 gives 65, 1. Word2Dec reverses it for 0 to 65535; higher bits are dropped.
QByteArray Dec2Word(int n)
{
    QByteArray out(2, '\0');
    out[0] = char(n % 256);
    out[1] = char((n / 256) % 256);
    return out;
}

int Word2Dec(const QByteArray& bytes)
{
    return quint8(bytes.isEmpty() ? 0 : bytes[0]) + quint8(bytes.size() > 1 ? bytes[1] : 0) * 256;
}

quint64 UnMSBLSB(const QByteArray& bytes)
{
    quint64 v = 0;
    for (const char b : bytes)
        v = (v << 8) | quint8(b);
    return v;
}

// Keeps the lowest count bytes, highest first: 300 gives 1, 44 in two bytes and just 44 in one.
QByteArray ToMSBLSB(quint64 n, int count)
{
    if (count < 1)
        count = 1;
    QByteArray out(count, '\0');
    for (int i = count - 1; i >= 0; --i, n >>= 8)
        out[i] = char(n & 0xFF);
    return out;
}

void errHandler(core::MessageService& messages, const QString& number, const QString& message,
                const QString& lineText, const QString& program, const QString& lineNumber)
{
    messages.clearStatus();
    // One arg call takes all five texts, so a %1 inside an error message is not itself replaced.
    // lineNumber goes in before program, unlike in the parameter list.
    messages.showStatus(u"Error number: %1\nError message: %2\nLine of code with error: %3\n"
                                       "Line number of error: %4\nProgram with error: %5"_qs
                            .arg(number, message, lineText, lineNumber, program),
                        true);
}

} // namespace deruriro::admin
