// The decisions of the help bar `fhelp`: its buttons and pictures as data, which calculator the
// desktop has and how it is started, the calendar window's title, and what the help button says
// when it cannot show a topic.
#pragma once
#include "core/message_service.h"
#include "platform/os/launcher.h"

#include <QString>
#include <QStringList>

#include <span>

namespace deruriro::framework {

// The bar's three tools.
enum class HelpTool { Calculator, Topic, Calendar };

// A button of the bar. The captions carry their access key after "\<"; they and the tool tips are
// the same in both languages. Both are QT_TRANSLATE_NOOP("framework::help_rules", …).
struct HelpBarButton {
    const char* objectName;
    const char* caption;
    const char* toolTip;
    HelpTool tool;

    QString shownCaption() const;
    QString shownToolTip() const;
};

// A picture beside the buttons, doing what its button does.
struct HelpBarPicture {
    const char* objectName;
    const char* picture;   // the file of the `jpg` folder it shows
    const char* themeIcon; // the desktop icon theme's name for it
    HelpTool tool;
};

// In the order they stand: calculator, help, calendar.
std::span<const HelpBarButton> helpBarButtons();
// Image1 (calculator), Image2 (calendar), Image3 (help).
std::span<const HelpBarPicture> helpBarPictures();

// The calculators looked for on PATH, the desktops' own first. Linux has no calculator every
// system carries, so the first of these that is installed is the one.
const QStringList& knownCalculators();
// The first known calculator in `searchPaths` (PATH when empty), as an absolute path; empty when
// none is installed.
QString findCalculator(const QStringList& searchPaths = {});

enum class CalculatorStart { Started, NoneInstalled, Failed };
// Starts the calculator without waiting for it, so the screen stays usable while it runs. When
// none is installed or it would not start, a stop message says so.
CalculatorStart startCalculator(os::Launcher& launcher, core::MessageService& messages,
                                const QStringList& searchPaths = {});

// "萬年曆", or "Calendar" in English mode.
QString calendarTitle();

} // namespace deruriro::framework
