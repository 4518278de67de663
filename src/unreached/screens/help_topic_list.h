// The menu's "系統操作說明": the topics of the help file by number in a list, the one chosen shown in
// the help bar's topic window; without a help file (or with one that cannot be read) the help bar's
// own message.
#pragma once
#include "framework/screens/std_screen.h"

namespace deruriro::unreached {

void showHelpTopics(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::unreached
