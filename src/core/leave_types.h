// The leave type list every leave screen offers: the nine fixed names, then the custom types of
// settings string 3 that are switched on. The list is read from the settings at the moment it is
// asked for, so a type switched on by the system parameters is offered at once.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace deruriro::core {

class Settings;

// A custom leave type of settings string 3: its name (six positions, as stored; blank while it
// holds the filler "000000" of a never-saved string) and its switch.
struct CustomLeaveType {
    QString name;
    QChar flag; // '1': offered
};
using CustomLeaveTypes = std::array<CustomLeaveType, 6>;

// The nine names every list begins with, in their order.
const QStringList& fixedLeaveTypes();

// Custom types 1 to 6: names at 3:1, 3:8 ... 3:36 (six positions), switches at 3:7 ... 3:42.
CustomLeaveTypes customLeaveTypesFrom(const Settings& settings);

// The choice list: the fixed names, then each custom type whose switch is '1' and whose trimmed
// name is not empty, in custom-type order. A custom name equal to a fixed one is listed twice.
QStringList leaveTypeList(const CustomLeaveTypes& custom);
QStringList leaveTypeList(const Settings& settings);

} // namespace deruriro::core
