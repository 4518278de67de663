/*
 * Reads files back from disk so that tests can check their contents independently of the code that
 * wrote them. A PDF is checked by counting page objects in its raw bytes, or by handing it to
 * poppler's command line tools through run(). A zip is loaded whole; directory() walks its central
 * directory, and zipNames() and zipEntry() work from the entries it lists, with zlib unpacking
 * deflated data.
 */
#include "report_fixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

namespace deruriro::report::testing {

int pdfPageObjects(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps the page tree's own /Type /Pages nodes out of the count: a file with
    // three pages and one tree node gives 3, not 4.
    static const QRegularExpression page(u"/Type\\s*/Page(?![s\\w])"_qs);
    return int(QString::fromLatin1(f.readAll()).count(page));
}

namespace {

std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, arguments);
    // A tool that is installed but fails or runs past 60 seconds yields an empty string, not
    // nullopt, so pdfinfoPages() gives 0 and a test fails instead of skipping its check.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

int pdfinfoPages(const QString& path)
{
    const auto out = run(u"pdfinfo"_qs, {path});
    if (!out)
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_qs).match(*out);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::optional<QString> pdfPageText(const QString& path, int page)
{
    return run(u"pdftotext"_qs, {u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page), u"-layout"_qs, path, u"-"_qs});
}

namespace {

struct ZipEntryInfo {
    QString name;
    quint16 method;
    quint32 packed;
    quint32 size;
    quint32 offset;
};

std::vector<ZipEntryInfo> directory(const QByteArray& zip)
{
    std::vector<ZipEntryInfo> out;
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return out;
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const int count = u16(end + 10);
    qsizetype at = u32(end + 16);
    for (int i = 0; i < count; ++i) {
        const quint16 nameLength = u16(at + 28);
        const quint16 extra = u16(at + 30);
        const quint16 comment = u16(at + 32);
        out.push_back({QString::fromUtf8(zip.mid(at + 46, nameLength)), u16(at + 10), u32(at + 20), u32(at + 24), u32(at + 42)});
        at += 46 + nameLength + extra + comment;
    }
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QStringList zipNames(const QString& path)
{
    QStringList names;
    for (const ZipEntryInfo& e : directory(readAll(path)))
        names << e.name;
    return names;
}

std::optional<QByteArray> zipEntry(const QString& path, const QString& name)
{
    const QByteArray zip = readAll(path);
    for (const ZipEntryInfo& e : directory(zip)) {
        if (e.name != name)
            continue;
        const qsizetype local = e.offset;
        // The name and extra lengths are read again from the local header, since its extra field
        // may differ in length from the one in the central directory. The data starts right after
        // both.
        const quint16 nameLength = qFromLittleEndian<quint16>(zip.constData() + local + 26);
        const quint16 extra = qFromLittleEndian<quint16>(zip.constData() + local + 28);
        const QByteArray packed = zip.mid(local + 30 + nameLength + extra, e.packed);
        if (e.method == 0)
            return packed;
        QByteArray out(qsizetype(e.size), '\0');
        z_stream s{};
        // Negative window bits select raw deflate, because zip entries carry no zlib header or
        // trailer.
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        s.avail_in = uInt(packed.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = uInt(out.size());
        const int r = inflate(&s, Z_FINISH);
        inflateEnd(&s);
        if (r != Z_STREAM_END)
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

} // namespace deruriro::report::testing
