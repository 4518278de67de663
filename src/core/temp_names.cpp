#include "core/temp_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <Qt>
#include <atomic>
#include <cstdint>

namespace deruriro::core {
namespace {

constexpr int kNameDigits = 9;
constexpr std::uint64_t kNameSpace = 101559956668416ULL; // 36^9

// Names are base + n for the n-th call of the process: distinct until 36^9 calls, and the random
// base makes two processes meet only by a one-in-trillions chance.
std::uint64_t nextNameNumber()
{
    static const std::uint64_t base = QRandomGenerator::system()->generate64() % kNameSpace;
    static std::atomic<std::uint64_t> counter{0};
    return (base + counter.fetch_add(1, std::memory_order_relaxed)) % kNameSpace;
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

QString newTempName()
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uint64_t n = nextNameNumber();
    QString name(kNameDigits + 1, u'0');
    name[0] = u'_';
    for (int i = kNameDigits; i >= 1; --i) {
        name[i] = QChar(kDigits[n % 36]);
        n /= 36;
    }
    return name;
}

bool isTempName(const QString& name)
{
    if (name.size() != kNameDigits + 1 || name[0] != u'_')
        return false;
    for (int i = 1; i <= kNameDigits; ++i) {
        const char16_t c = name[i].unicode();
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!ok)
            return false;
    }
    return true;
}

TempNames::TempNames(QString tempFolder)
    : folder_(std::move(tempFolder))
{
    // The setting always ends with a separator; one typed without it would otherwise glue the
    // name onto the folder's own name and put the table beside the folder instead of in it.
    if (!folder_.trimmed().isEmpty() && !isSeparator(folder_.back()))
        folder_ += u'/';
    if (folder_.trimmed().isEmpty())
        folder_.clear();
}

QString TempNames::tempfile(QChar kind)
{
    lastAlias_ = newTempName();
    return kind == u'F' ? folder_ + lastAlias_ : lastAlias_;
}

EraseResult erasetemp(const QString& path)
{
    EraseResult result;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!isTempName(name)) {
        result.refused = true;
        return result;
    }
    QDir dir = info.dir();
    const QStringList files = dir.entryList({name + u".*"_qs}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        const QString full = dir.filePath(file);
        if (QFile::remove(full))
            result.erased.append(full);
        else
            result.failed.append(full);
    }
    return result;
}

int appendkey(int key, int condflag)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    return enter && (condflag == 1 || condflag == 3) ? int(Qt::Key_Down) : key;
}

} // namespace deruriro::core
