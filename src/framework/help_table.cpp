#include "framework/help_table.h"

#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace deruriro::framework {
namespace {

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}

struct Field {
    QString name;
    char type = 'C';
    qsizetype offset = 0; // in the record, after the deletion mark
    int length = 0;
};

// A dBASE table held whole: its header, its fields and its records.
class DbaseTable {
public:
    static std::optional<DbaseTable> read(const QString& path, QString& reason)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
            return std::nullopt;
        }
        DbaseTable table;
        table.path_ = path;
        table.bytes_ = file.readAll();
        const QByteArray& b = table.bytes_;
        if (b.size() < 33) {
            reason = u"not a dBASE table"_qs;
            return std::nullopt;
        }
        table.headerLength_ = littleEndian(b, 8, 2);
        table.recordLength_ = littleEndian(b, 10, 2);
        if (table.headerLength_ < 33 || table.headerLength_ > b.size() || table.recordLength_ < 1) {
            reason = u"not a dBASE table"_qs;
            return std::nullopt;
        }
        qsizetype offset = 1;
        for (qsizetype at = 32; at + 32 <= table.headerLength_ && b[at] != '\x0D'; at += 32) {
            Field f;
            QByteArray name = b.mid(at, 11);
            if (const qsizetype end = name.indexOf('\0'); end >= 0)
                name.truncate(end);
            f.name = QString::fromLatin1(name).trimmed();
            f.type = char(b[at + 11]);
            f.length = quint8(b[at + 16]);
            f.offset = offset;
            offset += f.length;
            table.fields_.push_back(f);
        }
        if (offset > table.recordLength_) {
            reason = u"its fields do not fit its records"_qs;
            return std::nullopt;
        }
        // A table cut short keeps the records it still holds whole.
        const qsizetype held = (b.size() - table.headerLength_) / table.recordLength_;
        table.records_ = std::min<qsizetype>(littleEndian(b, 4, 4), held);
        return table;
    }

    const Field* field(const QString& name) const
    {
        for (const Field& f : fields_)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
    qsizetype records() const { return records_; }
    bool deleted(qsizetype record) const { return bytes_[start(record)] == '*'; }

    // A field's text without trailing blanks; a memo's whole text.
    std::optional<QString> text(qsizetype record, const Field& f, QString& reason) const
    {
        const QByteArray raw = bytes_.mid(start(record) + f.offset, f.length);
        if (f.type != 'M')
            return text::trimRight(text::decode(raw).text);
        return memo(raw, reason);
    }

private:
    qsizetype start(qsizetype record) const { return headerLength_ + record * recordLength_; }

    // A memo field holds its block number either as ten digits of text or, in tables whose header
    // carries a 263-byte trailer after the field list, as four little-endian bytes; 0 or blank is an
    // empty memo.
    std::optional<QString> memo(const QByteArray& raw, QString& reason) const
    {
        const quint32 block = raw.size() == 4 ? littleEndian(raw, 0, 4) : raw.trimmed().toUInt();
        if (block == 0)
            return QString();
        if (!memoRead_) {
            memoRead_ = true;
            memoBytes_ = readMemoFile(memoReason_);
        }
        if (!memoBytes_) {
            reason = memoReason_;
            return std::nullopt;
        }
        const QByteArray& m = *memoBytes_;
        const quint32 blockSize = m.size() >= 8 ? bigEndian(m, 6, 2) : 0;
        const qint64 at = qint64(block) * blockSize;
        if (blockSize == 0 || at + 8 > m.size() || at + 8 + qint64(bigEndian(m, at + 4, 4)) > m.size()) {
            reason = u"its memo file does not hold block %1"_qs.arg(block);
            return std::nullopt;
        }
        return text::decode(m.mid(at + 8, bigEndian(m, at + 4, 4))).text;
    }

    // The memo file beside the table: the same name with the suffix .fpt, in any case.
    std::optional<QByteArray> readMemoFile(QString& reason) const
    {
        const QFileInfo info(path_);
        const QString wanted = info.completeBaseName() + u".fpt"_qs;
        const QStringList names = info.dir().entryList(QDir::Files);
        for (const QString& name : names) {
            if (name.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            QFile file(info.dir().filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                reason = file.errorString();
                return std::nullopt;
            }
            return file.readAll();
        }
        reason = u"its memo file %1 is missing"_qs.arg(wanted);
        return std::nullopt;
    }

    QString path_;
    QByteArray bytes_;
    qsizetype headerLength_ = 0;
    qsizetype recordLength_ = 0;
    qsizetype records_ = 0;
    std::vector<Field> fields_;
    mutable bool memoRead_ = false;
    mutable std::optional<QByteArray> memoBytes_;
    mutable QString memoReason_;
};

HelpLookup unreadable(const QString& reason) { return {HelpLookupStatus::Unreadable, {}, reason}; }

} // namespace

HelpLookup lookUpHelpTopic(const QString& helpFile, const QString& topic)
{
    const QString wanted = text::trimBlanks(topic);
    if (wanted.isEmpty())
        return {};
    if (helpFile.isEmpty() || !QFileInfo(helpFile).isFile())
        return {HelpLookupStatus::NoHelpFile, {}, {}};

    QString reason;
    const std::optional<DbaseTable> table = DbaseTable::read(helpFile, reason);
    if (!table)
        return unreadable(reason);
    const Field* helpno = table->field(u"helpno"_qs);
    if (!helpno)
        return unreadable(u"it has no field helpno"_qs);

    for (qsizetype r = 0; r < table->records(); ++r) {
        if (table->deleted(r))
            continue;
        const std::optional<QString> number = table->text(r, *helpno, reason);
        if (!number)
            return unreadable(reason);
        if (*number != wanted)
            continue;
        HelpLookup found{HelpLookupStatus::Found, {*number, {}, {}, {}}, {}};
        const std::pair<const char*, QString*> rest[] = {
            {"context", &found.topic.context}, {"topic", &found.topic.topic}, {"details", &found.topic.details}};
        for (const auto& [name, into] : rest) {
            const Field* f = table->field(QString::fromLatin1(name));
            if (!f)
                continue;
            const std::optional<QString> value = table->text(r, *f, reason);
            if (!value)
                return unreadable(reason);
            *into = *value;
        }
        found.topic.context = text::trimBlanks(found.topic.context);
        return found;
    }
    return {HelpLookupStatus::NotFound, {}, {}};
}

core::Message helpLookupMessage(const HelpLookup& lookup, const QString& topic)
{
    const QString wanted = text::trimBlanks(topic);
    const auto stop = [](const QString& text) { return core::Message{core::MessageKind::Stop, text}; };
    switch (lookup.status) {
    case HelpLookupStatus::NoTopicAsked:
    case HelpLookupStatus::Found: return {};
    case HelpLookupStatus::NoHelpFile:
        return stop(QCoreApplication::translate("framework::help_table", "程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明"));
    case HelpLookupStatus::Unreadable:
        return stop(QCoreApplication::translate("framework::help_table", "說明檔 helpzv.dbf 無法讀取(%1)")
                        .arg(lookup.detail));
    case HelpLookupStatus::NotFound:
        return stop(QCoreApplication::translate("framework::help_table", "說明檔中沒有說明主題 %1").arg(wanted));
    }
    return {};
}

} // namespace deruriro::framework
