// The decisions of the small framework classes that no screen of the system places: the output
// choice panel `pchoice_p`, the photo panel `getphoto` and `udfbtn`, the button that runs a program
// named after itself. (The input groups, the slider input and the list box decide nothing of their
// own beyond the editing states of record_states.h.)
#pragma once
#include "core/message_service.h"
#include "core/settings.h"
#include "platform/db/data_session.h"
#include "platform/os/launcher.h"

#include <QString>

#include <span>

namespace deruriro::framework {

// -- `pchoice_p`

enum class OutputDevice { Printer = 1, Screen = 2, File = 3 };

struct OutputChoice {
    OutputDevice device;
    const char* caption; // QT_TRANSLATE_NOOP("framework::unused_rules", …)

    QString shownCaption() const;
};

// The options of `devset` in their order; the screen is chosen at first.
std::span<const OutputChoice> outputChoices();
inline constexpr OutputDevice kFirstOutputDevice = OutputDevice::Screen;

enum class PageSetup {
    Platform,     // the platform's page setup for report output
    PrinterSetup, // the printer setup of the report output, when 1:85 is '1'
};
PageSetup pageSetupFor(const core::Settings& settings);

// -- `getphoto`

// The view and field a picture goes into.
struct PictureField {
    QString view;
    QString field;
};

// `pphofield` as "VIEW.field", or a bare field of `recordView` (the view of the screen's records).
PictureField pictureField(const QString& pphofield, const QString& recordView);

// Stores the picture file into the field of the view's current row. Refused, in both languages,
// when the file cannot be read, the view is not open or has no such field, there is no current
// row, or the field does not hold pictures; nothing is changed then.
db::Status storePicture(db::DataSession& session, const PictureField& target, const QString& file);

// -- `udfbtn`

// The program a button runs: its name followed by "_click".
QString udfProgramName(const QString& buttonName);

// Runs the button's program, `prgFolder`/<name>_click (its name in any case), in `workingFolder`
// through the launcher, waiting for it; never through a shell. True when it ran to its end with exit
// code 0; otherwise (not there, not runnable, failed, crashed, timed out) the stop message
// "程式檔 … 未建立,請先建立!" has been shown and nothing else happens.
bool runUdfProgram(os::Launcher& launcher, core::MessageService& messages, const QString& prgFolder,
                   const QString& workingFolder, const QString& buttonName);

} // namespace deruriro::framework
