/*
 * Builds the leave type choices by reading the custom types from the settings and appending the
 * usable ones to the fixed names.
 */
#include "core/leave_types.h"

#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "platform/text/big5_width.h"

namespace deruriro::core {

const QStringList& fixedLeaveTypes()
{
    static const QStringList names = u"病假,事假,特休,補休,喪假,公傷假,公假,婚假,產假"_qs.split(u',');
    return names;
}

CustomLeaveTypes customLeaveTypesFrom(const Settings& settings)
{
    CustomLeaveTypes types;
    for (size_t n = 0; n < types.size(); ++n)
        types[n] = {settings.enteredText(kCustomLeaveNames[n]), settings.character(kCustomLeaveInUse[n])};
    return types;
}

QStringList leaveTypeList(const CustomLeaveTypes& custom)
{
    // This is a copy, so appending custom names leaves the shared static list unchanged for later
    // calls.
    QStringList list = fixedLeaveTypes();
    for (const CustomLeaveType& type : custom) {
        const QString name = text::trimBlanks(type.name);
        // Both conditions are needed: a type switched on with a blank name would otherwise add an
        // empty choice.
        if (type.flag == u'1' && !name.isEmpty())
            list.append(name);
    }
    return list;
}

QStringList leaveTypeList(const Settings& settings) { return leaveTypeList(customLeaveTypesFrom(settings)); }

} // namespace deruriro::core
