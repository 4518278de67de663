#include "shell/screens/print_road.h"

#include "core/messages.h"

namespace deruriro::shell {

// The members are built in the order of their declaration: scripts_ needs scriptServices_,
// programs_ needs scripts_, and context_ comes last because it is given the others.
PrintRoad::PrintRoad(core::Services& services)
    : screens_(services), scriptServices_(services), scripts_(scriptServices_), programs_(scripts_),
      context_{services, printer_, screens_, programs_, opener_, scratch_}
{
}

PrintRoad::~PrintRoad() = default;

void PrintRoad::NotBuiltScreens::showPreview(const report::Document&) { say(output::ReportButton::Preview); }

void PrintRoad::NotBuiltScreens::showPreviewWindow(const output::ReportJob&) { say(output::ReportButton::Convert); }

void PrintRoad::NotBuiltScreens::say(output::ReportButton button)
{
    const bool english = services_.settings.isEnglish();
    const QString name = output::reportButtonCaption(button).toolTipIn(english);
    core::msgbox(services_.messages, english,
                 english ? u"SThe function "_qs + name + u" is not built yet"_qs : u"S「"_qs + name + u"」功能尚未建立"_qs);
}

} // namespace deruriro::shell
