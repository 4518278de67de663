// The company block that heads the program's lists and screens, as the company title screen edits
// it: nine text settings, each in a box of a fixed width in Big5 bytes. A box shows its setting cut
// to the width without its trailing blanks, and a save stores each box padded to its full width,
// then writes the settings file once.
#pragma once
#include "core/message_service.h"
#include "core/settings.h"
#include "core/settings_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace deruriro::admin {

struct TitleField {
    QString setting; // `_xtitle` ...
    int width;       // Big5 bytes
};

// The nine boxes in the order the screen shows them.
const std::vector<TitleField>& titleFields();

// Each box's text: its setting cut to its width, without trailing blanks, so typing goes on after
// the text up to the width.
QStringList titleShown(const core::Settings& settings);

// The confirm button: the nine settings assigned (each text brought to its width), then the whole
// settings file written once and "S更新完成" shown. When the file cannot be written the settings
// keep their former values and the failure is said; false then.
bool saveTitle(core::Settings& settings, core::MessageService& messages, const QStringList& boxes,
               const QString& settingsFile, const core::SettingsBodyWriter& writeBody = {});

} // namespace deruriro::admin
