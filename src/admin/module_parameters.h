// The optional modules' settings as the module settings screen edits them: a second table of
// registry controls (five pages: the clock, approvals, flexible hours, scheduling, mail), loaded
// and encoded by the registry's own steps, and the save that writes 1:245, 2:11, 2:12 and 5:1 to
// 5:163 and no other position (3:45 only set to '1' while approvals are on), then the whole
// settings file once, logged as it starts and ends. The weekend colours are in force as chosen and
// are not the save's: the file written takes them as they stand.
#pragma once
#include "admin/system_parameters.h"
#include "core/change_log.h"

#include <vector>

namespace deruriro::admin {

inline constexpr int kModulePages = 5;

// Every control of the five pages, page by page, each page's rows in order.
const std::vector<ParamControl>& moduleControls();

// The page shown first for the values the menu hands the screen: the third value (1 to 5) when
// there is one, else page 1.
int firstModulePage(const std::vector<int>& values);

// Every control as the screen opens, colours among them.
ParameterEntries loadModuleParameters(const core::Settings& settings);

// Writes the positions of the controls (never the colours); 3:45 becomes '1' when 5:2 does.
void assignModuleParameters(core::Settings& settings, const ParameterEntries& entries);

// "存檔": the start logged, the assignment and one write of the settings file, the end logged and
// the message of the outcome. False when the file could not be written (said; the settings are as
// the file holds them).
bool saveModuleParameters(core::Settings& settings, core::MessageService& messages, core::ChangeLog& changeLog,
                          const ParameterEntries& entries, const QString& settingsFile,
                          const core::SettingsBodyWriter& writeBody = {});

} // namespace deruriro::admin
