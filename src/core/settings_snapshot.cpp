#include "core/settings_snapshot.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QList>

namespace deruriro::core {
namespace {

const QStringList kComparedSets = {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs,
                                   u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"0"_qs};

// What occupies one byte position: the character covering it, and whether it starts there.
struct Byte {
    QString character;
    bool starts = true;
};

QList<Byte> bytesOf(const QString& s)
{
    QList<Byte> out;
    for (qsizetype i = 0; i < s.size();) {
        const qsizetype units = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QString c = s.mid(i, units);
        const int width = text::big5Width(c);
        for (int b = 0; b < width; ++b)
            out.append({c, b == 0});
        i += units;
    }
    return out;
}

// Sets 1, 2 and 3 keep their Chinese label in English mode.
QString label(QStringView set)
{
    const QChar c = set.front();
    if (c == u'1')
        return QCoreApplication::translate("core::settings_snapshot", "<參 >");
    if (c == u'2' || c == u'3')
        return u"<參"_qs + c + u'>'; // not translated: a disambiguated entry left Chinese would fall back to the English one
    return QCoreApplication::translate("core::settings_snapshot", "<參%1>").arg(c);
}

QString compareSet(const QString& before, const QString& after)
{
    const QList<Byte> oldBytes = bytesOf(before);
    const QList<Byte> newBytes = bytesOf(after);
    QString part;
    if (oldBytes.size() != newBytes.size()) {
        part += QCoreApplication::translate("core::settings_snapshot", "原長:");
        part += QString::number(oldBytes.size());
        part += QCoreApplication::translate("core::settings_snapshot", "新長:");
        part += QString::number(newBytes.size()) + u',';
    }
    const qsizetype positions = qMax(oldBytes.size(), newBytes.size());
    for (qsizetype p = 0; p < positions; ++p) {
        const bool hasOld = p < oldBytes.size();
        const bool hasNew = p < newBytes.size();
        if (hasOld && hasNew) {
            const Byte& o = oldBytes[p];
            const Byte& n = newBytes[p];
            // The second byte of a double-byte character on both sides was told at its first.
            if (!o.starts && !n.starts)
                continue;
            if (o.starts == n.starts && o.character == n.character)
                continue;
        }
        part += QString::number(p + 1).rightJustified(4, u' ') + u':';
        part += hasOld ? oldBytes[p].character : u"^"_qs;
        part += u'/';
        part += hasNew ? newBytes[p].character : u"^"_qs;
        part += u',';
    }
    return part;
}

} // namespace

QString chksysMark(Settings& settings, QStringView kind, MessageService* messages)
{
    const QString k = kind.trimmed().toString().toUpper();
    if (k == u"INIT") {
        for (const QString& set : kComparedSets)
            settings.set(Settings::snapshotName(set), settings.text(Settings::markName(set)));
        return u"INIT"_qs;
    }
    if (k != u"COMP")
        return u"INIT"_qs;

    // The console installs the language as it sets 0:97, so a change that switches English on
    // already reports in English.
    QString result;
    for (const QString& set : kComparedSets) {
        const QString part = compareSet(settings.text(Settings::snapshotName(set)), settings.text(Settings::markName(set)));
        if (!part.isEmpty())
            result += label(set) + part;
    }
    if (settings.isOn(Mark::SnapshotComparisonShown)) {
        if (result.trimmed().isEmpty())
            result = QCoreApplication::translate("core::settings_snapshot", "參數無異動");
        if (messages)
            messages->ask(kindBox(MessageKind::Information, result));
    }
    return result;
}

} // namespace deruriro::core
