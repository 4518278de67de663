/*
 * Keeps factories in hash tables under lower-case names and runs them on request, so lookups
 * ignore case. Registration fills the tables, and the opening calls look up a factory, make the
 * screen and pass it to showMainScreen or execModalScreen. A screen registered as modal sits in
 * the ordinary table as well as in the modal set, and openMain reads that set to choose between
 * the two ways.
 */
#include "framework/screens/screen_catalogue.h"

#include "framework/screens/screen_windows.h"

#include <QMdiArea>

namespace deruriro::framework {
namespace {

// The first two values become the position and later ones are left out: {3, 2, 7} gives {3, 2},
// while {3} gives none.
std::optional<MenuPosition> positionOf(const std::vector<int>& values)
{
    if (values.size() < 2)
        return std::nullopt;
    return MenuPosition{values[0], values[1]};
}

} // namespace

// Registering a name again replaces its earlier factory, since the hash holds one entry per key.
void ScreenCatalogue::add(const QString& name, Factory factory) { factories_.insert(name.toLower(), std::move(factory)); }

void ScreenCatalogue::addModal(const QString& name, Factory factory)
{
    add(name, std::move(factory));
    modal_.insert(name.toLower());
}

void ScreenCatalogue::addDialog(const QString& name, DialogFactory factory)
{
    dialogs_.insert(name.toLower(), std::move(factory));
}

bool ScreenCatalogue::has(const QString& name) const
{
    return factories_.contains(name.toLower()) || dialogs_.contains(name.toLower());
}

QStringList ScreenCatalogue::mainScreens() const
{
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

QStringList ScreenCatalogue::dialogs() const
{
    QStringList names = dialogs_.keys();
    names.sort();
    return names;
}

StdScreen* ScreenCatalogue::create(ScreenHost& host, const QString& name, const std::vector<int>& values) const
{
    const auto it = factories_.constFind(name.toLower());
    return it == factories_.constEnd() ? nullptr : (*it)(host, values);
}

StdScreen* ScreenCatalogue::createDialog(ScreenHost& host, const QString& name, const QStringList& arguments) const
{
    const auto it = dialogs_.constFind(name.toLower());
    return it == dialogs_.constEnd() ? nullptr : (*it)(host, arguments);
}

// A null return has two meanings here: the name is unknown, or a modal screen has already run and
// closed. Callers that must tell them apart can ask has() or isModal().
StdScreen* ScreenCatalogue::openMain(ScreenHost& host, const QString& name, const std::vector<int>& values,
                                     bool secondCopy) const
{
    const auto it = factories_.constFind(name.toLower());
    if (it == factories_.constEnd())
        return nullptr;
    if (modal_.contains(name.toLower())) {
        execModalScreen((*it)(host, values), host.workspace ? host.workspace->window() : nullptr, positionOf(values));
        return nullptr;
    }
    return showMainScreen((*it)(host, values), positionOf(values), secondCopy);
}

bool ScreenCatalogue::execModal(ScreenHost& host, const QString& name, const std::vector<int>& values, QWidget* parent) const
{
    const auto it = factories_.constFind(name.toLower());
    if (it == factories_.constEnd())
        return false;
    // The modal set is not consulted, so a screen registered with add() can be run modally too.
    execModalScreen((*it)(host, values), parent, positionOf(values));
    return true;
}

bool ScreenCatalogue::execDialog(ScreenHost& host, const QString& name, const QStringList& arguments, QWidget* parent) const
{
    const auto it = dialogs_.constFind(name.toLower());
    if (it == dialogs_.constEnd())
        return false;
    execModalScreen((*it)(host, arguments), parent);
    return true;
}

} // namespace deruriro::framework
