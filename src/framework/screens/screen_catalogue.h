// The main screens the program can open by name, each with the function number it is opened with:
// the menu bar and the start form open them through here, and each subsystem registers its screens
// as they are built. A name nobody registered is a screen still to come.
#pragma once
#include "framework/screens/std_screen.h"

#include <QHash>

#include <functional>

namespace deruriro::framework {

class ScreenCatalogue {
public:
    // Makes the screen; `values` are the ones the menu hands it (pad, item, and for some a third).
    using Factory = std::function<StdScreen*(ScreenHost& host, const std::vector<int>& values)>;

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const;
    // Opens the screen modeless in the workspace with its menu position (the one already open is
    // brought to the front, unless `secondCopy`); null when no such screen is registered.
    StdScreen* openMain(ScreenHost& host, const QString& name, const std::vector<int>& values, bool secondCopy = false) const;
    // Opens it as a modal dialog and waits until it closes; false when no such screen is registered.
    bool execModal(ScreenHost& host, const QString& name, const std::vector<int>& values, QWidget* parent) const;

private:
    QHash<QString, Factory> factories_; // keyed by the lower-case name
};

} // namespace deruriro::framework
