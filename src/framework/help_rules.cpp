/*
 * Supplies the help bar's contents from two constant tables and launches an installed calculator.
 * The tables hold source texts, and each request for a caption or tool tip translates them anew,
 * so they follow the language installed at that moment. startCalculator takes its program from
 * findCalculator, which tries the known names in order; either way of failing shows one stop
 * message before the result is returned.
 */
#include "framework/help_rules.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace deruriro::framework {
namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction. Its context must stay the one shownCaption
// and shownToolTip pass, or the lookup misses and the source text is shown.
const HelpBarButton kButtons[] = {
    {"cacul", QT_TRANSLATE_NOOP("framework::help_rules", "計算\\<X"), QT_TRANSLATE_NOOP("framework::help_rules", "計算機"),
     HelpTool::Calculator},
    {"zvhelp", QT_TRANSLATE_NOOP("framework::help_rules", "說明\\<Z"), QT_TRANSLATE_NOOP("framework::help_rules", "操作說明"),
     HelpTool::Topic},
    {"cale", QT_TRANSLATE_NOOP("framework::help_rules", "日曆\\<Y"), QT_TRANSLATE_NOOP("framework::help_rules", "萬年曆"),
     HelpTool::Calendar},
};

const HelpBarPicture kPictures[] = {
    {"Image1", "zvcalc2.gif", "accessories-calculator", HelpTool::Calculator},
    {"Image2", "zvcala2.gif", "x-office-calendar", HelpTool::Calendar},
    {"Image3", "zvhelp2.gif", "help-browser", HelpTool::Topic},
};

} // namespace

QString HelpBarButton::shownCaption() const { return QCoreApplication::translate("framework::help_rules", caption); }
QString HelpBarButton::shownToolTip() const { return QCoreApplication::translate("framework::help_rules", toolTip); }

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

CalculatorStart startCalculator(os::Launcher& launcher, core::MessageService& messages,
                                const QStringList& searchPaths)
{
    const QString program = findCalculator(searchPaths);
    if (program.isEmpty()) {
        const QString names = knownCalculators().join(u", "_qs);
        core::msgbox(messages, core::MessageKind::Stop,
                     QCoreApplication::translate("framework::help_rules", "這台電腦沒有安裝計算機程式,請先安裝其中之一:%1")
                         .arg(names));
        return CalculatorStart::NoneInstalled;
    }
    const os::LaunchResult started = launcher.start({program, {}, {}});
    if (started.status != os::LaunchStatus::Started) {
        const QString path = QDir::toNativeSeparators(program);
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // taken for a place marker.
        core::msgbox(messages, core::MessageKind::Stop,
                     QCoreApplication::translate("framework::help_rules", "計算機程式%1無法啟動:%2")
                         .arg(path, started.detail));
        return CalculatorStart::Failed;
    }
    return CalculatorStart::Started;
}

// The third argument sets this title apart from the calendar button's tool tip, which has the same
// source text and context, so each can be translated on its own.
QString calendarTitle() { return QCoreApplication::translate("framework::help_rules", "萬年曆", "calendar window"); }

} // namespace deruriro::framework
