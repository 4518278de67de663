#include "core/leave_types.h"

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
    for (int n = 1; n <= 6; ++n) {
        const int at = customLeaveTypeAt(n);
        types[size_t(n - 1)] = {settings.getNmark(u"3", at, 6), settings.markChar(u"3", at + 6)};
    }
    return types;
}

QStringList leaveTypeList(const CustomLeaveTypes& custom)
{
    QStringList list = fixedLeaveTypes();
    for (const CustomLeaveType& type : custom) {
        const QString name = text::trimBlanks(type.name);
        if (type.flag == u'1' && !name.isEmpty() && name != u"000000")
            list.append(name);
    }
    return list;
}

QStringList leaveTypeList(const Settings& settings) { return leaveTypeList(customLeaveTypesFrom(settings)); }

} // namespace deruriro::core
