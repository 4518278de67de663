#include "framework/help_rules.h"

#include "core/messages.h"

#include <QDir>
#include <QStandardPaths>

namespace deruriro::framework {
namespace {

const HelpBarButton kButtons[] = {
    {"cacul", u"計算\\<X"_qs, u"計算機"_qs, HelpTool::Calculator},
    {"zvhelp", u"說明\\<Z"_qs, u"操作說明"_qs, HelpTool::Topic},
    {"cale", u"日曆\\<Y"_qs, u"萬年曆"_qs, HelpTool::Calendar},
};

const HelpBarPicture kPictures[] = {
    {"Image1", "zvcalc2.gif", "accessories-calculator", HelpTool::Calculator},
    {"Image2", "zvcala2.gif", "x-office-calendar", HelpTool::Calendar},
    {"Image3", "zvhelp2.gif", "help-browser", HelpTool::Topic},
};

} // namespace

std::span<const HelpBarButton> helpBarButtons() { return kButtons; }
std::span<const HelpBarPicture> helpBarPictures() { return kPictures; }

const QStringList& knownCalculators()
{
    static const QStringList names{u"gnome-calculator"_qs, u"kcalc"_qs,    u"mate-calc"_qs,
                                   u"galculator"_qs,       u"qalculate-gtk"_qs, u"xcalc"_qs};
    return names;
}

QString findCalculator(const QStringList& searchPaths)
{
    for (const QString& name : knownCalculators()) {
        const QString found = QStandardPaths::findExecutable(name, searchPaths);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

CalculatorStart startCalculator(os::Launcher& launcher, core::MessageService& messages, bool english,
                                const QStringList& searchPaths)
{
    const QString program = findCalculator(searchPaths);
    if (program.isEmpty()) {
        const QString names = knownCalculators().join(u", "_qs);
        core::msgbox(messages, english,
                     english ? u"WNo calculator is installed on this computer; please install one of: "_qs + names
                             : u"W這台電腦沒有安裝計算機程式,請先安裝其中之一:"_qs + names);
        return CalculatorStart::NoneInstalled;
    }
    const os::LaunchResult started = launcher.start({program, {}, {}});
    if (started.status != os::LaunchStatus::Started) {
        const QString path = QDir::toNativeSeparators(program);
        core::msgbox(messages, english,
                     english ? u"WThe calculator "_qs + path + u" could not be started: "_qs + started.detail
                             : u"W計算機程式"_qs + path + u"無法啟動:"_qs + started.detail);
        return CalculatorStart::Failed;
    }
    return CalculatorStart::Started;
}

QString calendarTitle(bool english) { return english ? u"Calendar"_qs : u"萬年曆"_qs; }

} // namespace deruriro::framework
