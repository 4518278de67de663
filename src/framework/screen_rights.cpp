/*
 * Decides from stored rights strings what a user may do on screens and in the menu.
 * loadUserRight() and isgetright() share one lookup in the `_xur` table, and a missing string
 * permits everything in both.
 */
#include "framework/screen_rights.h"

#include "core/mark_catalogue.h"

namespace deruriro::framework {
namespace {

// The rights string stored for (pad, item), if the login stored one.
std::optional<QString> storedRight(const core::Settings& settings, int pad, int item)
{
    const core::SettingTable* table = settings.value(u"_xur").toTable();
    if (!table)
        return std::nullopt;
    // A cell holding anything but a string counts as having no right stored.
    if (const auto* text = std::get_if<QString>(&table->cell(pad, item)))
        return *text;
    return std::nullopt;
}

} // namespace

bool rightsControlled(const core::Settings& settings) { return settings.isOn(core::Mark::PasswordControl); }

QString loadUserRight(const core::Settings& settings, std::optional<MenuPosition> position)
{
    if (!position)
        return QString::fromLatin1(kAllRights);
    if (!rightsControlled(settings))
        return QString(10, u' ');
    return storedRight(settings, position->pad, position->item).value_or(QString::fromLatin1(kAllRights));
}

bool rightHides(const core::Settings& settings, const QString& userRight, int position)
{
    // Positions count from 1: with "1101111111", position 3 reads index 2, finds '0' and hides the
    // button. A position outside the string hides nothing.
    return rightsControlled(settings) && position >= 1 && position <= userRight.size()
           && userRight[position - 1] == u'0';
}

bool isgetright(const core::Settings& settings, int pad, int item)
{
    if (!rightsControlled(settings))
        return false;
    const std::optional<QString> right = storedRight(settings, pad, item);
    return right && right->startsWith(u'0');
}

} // namespace deruriro::framework
