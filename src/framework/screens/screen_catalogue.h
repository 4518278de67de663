// The screens the program can open by name: the main screens, each with the function number it is
// opened with, which the menu bar and the start form open; and the dialogs a screen opens with
// arguments of text (an adjustment window with its report screen's name). Each subsystem registers
// its screens as they are built. A name nobody registered is a screen still to come.
#pragma once
#include "framework/screens/console_functions.h"
#include "framework/screens/std_screen.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

namespace deruriro::framework {

class ScreenCatalogue {
public:
    // Makes the screen; `values` are the ones the menu hands it (pad, item, and for some a third).
    using Factory = std::function<StdScreen*(ScreenHost& host, const std::vector<int>& values)>;
    // Makes the dialog; `arguments` are the ones the screen that opens it hands it.
    using DialogFactory = std::function<StdScreen*(ScreenHost& host, const QStringList& arguments)>;

    void add(const QString& name, Factory factory);
    // A main screen that the menu and the start form open modally over the main window.
    void addModal(const QString& name, Factory factory);
    void addDialog(const QString& name, DialogFactory factory);
    bool has(const QString& name) const;
    // The names registered (lower case, sorted), for a look over every screen.
    QStringList mainScreens() const;
    QStringList dialogNames() const;
    bool isModal(const QString& name) const { return modal_.contains(name.toLower()); }
    // The screen or dialog of that name, made but not opened; null when none is registered.
    StdScreen* make(ScreenHost& host, const QString& name, const std::vector<int>& values) const;
    StdScreen* makeDialog(ScreenHost& host, const QString& name, const QStringList& arguments) const;
    // Opens the screen modeless in the workspace with its menu position (the one already open is
    // brought to the front, unless `secondCopy`); null when no such screen is registered. A modal
    // one is run over the workspace's window until it closes, and null is returned.
    StdScreen* openMain(ScreenHost& host, const QString& name, const std::vector<int>& values, bool secondCopy = false) const;
    // Opens it as a modal dialog and waits until it closes; false when no such screen is registered.
    bool execModal(ScreenHost& host, const QString& name, const std::vector<int>& values, QWidget* parent) const;
    // Opens the dialog of that name over `parent` and waits until it closes; false when no such
    // dialog is registered.
    bool execDialog(ScreenHost& host, const QString& name, const QStringList& arguments, QWidget* parent) const;

    // The command console's functions handed by the subsystems that register after it.
    ConsoleFunctions& consoleFunctions() { return consoleFunctions_; }
    const ConsoleFunctions& consoleFunctions() const { return consoleFunctions_; }

private:
    QHash<QString, Factory> factories_; // keyed by the lower-case name
    QSet<QString> modal_;
    QHash<QString, DialogFactory> dialogs_;
    ConsoleFunctions consoleFunctions_;
};

} // namespace deruriro::framework
