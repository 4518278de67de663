// What the start form decides without its window: its date box, whether a screen button opens its
// screen, the window positions it hands to the screens, and what a launcher does.
#pragma once
#include "core/messages.h"
#include "core/settings.h"

#include <QDate>
#include <QString>

#include <vector>

namespace deruriro::shell {

// One column of the date box.
struct DateColumn {
    QString day;       // two characters, a leading blank for 1 to 9
    QString yearMonth; // "2009 /01"
    QString weekday;   // "星 期 日" .. "星 期 六"
    bool weekend = false; // Saturday and Sunday are shown in red
};
DateColumn dateColumn(const QDate& date);

// A screen button of the flow-chart pages: the screen, the pair it is opened with, its caption (the
// menu item's of the same pair), the pages it stands on (1 基本流程, 2 刷卡匯出, 3 出勤結轉).
struct FlowButton {
    QString screen;
    int pad = 0;
    int item = 0;
    QString caption;
    std::vector<int> pages;
    bool needsApproval = false; // opens nothing while the approval module is off
};
const std::vector<FlowButton>& flowButtons();

enum class ButtonOutcome { Open, RightRefused, Nothing };

// A screen button of the pair (pad, item). `needsApproval`: the four approval screens open nothing
// while the approval module (5:2) is not a digit 1 to 9. Under password control a rights string
// beginning with '0' refuses ("S 使用權限不足,不可使用此功能"); no entry opens.
ButtonOutcome screenButton(const core::Settings& settings, int pad, int item, bool needsApproval);
core::Message noRightMessage();

// `_xtop1` .. `_xtop4`, `_xleft1` .. `_xleft4` from the start form's top and left, in character units.
void setWindowPositions(core::Settings& settings, double formTop, double formLeft);

} // namespace deruriro::shell
