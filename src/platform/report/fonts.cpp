/*
 * Turns the families a layout asks for into ones present on this machine: installed looks each
 * name up in a lower-case index of the font database, and resolveFamilies collects the hits
 * without duplicates.
 */
#include "platform/report/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace deruriro::report {

const QStringList& cjkFallbackFamilies()
{
    static const QStringList families = {u"Noto Sans CJK TC"_qs, u"AR PL UMing TW"_qs};
    return families;
}

namespace {

// The installed family of that name as the font database spells it, or empty.
QString installed(const QString& family)
{
    static QHash<QString, QString> known;
    // The database is read on the first call and kept for the life of the process, so a font
    // installed later is not noticed.
    if (known.isEmpty())
        for (const QString& f : QFontDatabase::families())
            known.insert(f.toLower(), f);
    return known.value(family.toLower());
}

} // namespace

QStringList resolveFamilies(const QStringList& wanted)
{
    QStringList out;
    auto add = [&](const QString& family) {
        const QString name = installed(family);
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    };
    for (const QString& f : wanted)
        add(f);
    for (const QString& f : cjkFallbackFamilies())
        add(f);
    if (out.isEmpty()) {
        const QStringList chinese = QFontDatabase::families(QFontDatabase::TraditionalChinese);
        if (!chinese.isEmpty())
            out << chinese.first();
    }
    // The last resort, the application's default family, keeps the result from being an empty
    // list.
    if (out.isEmpty())
        out << QFont().family();
    return out;
}

QFont toQFont(const FontSpec& font, double pointSize)
{
    QFont f;
    f.setFamilies(font.families);
    f.setPointSizeF(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

} // namespace deruriro::report
