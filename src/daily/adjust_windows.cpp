#include "daily/adjust_windows.h"

#include "daily/line_programs.h"

namespace deruriro::daily {

std::vector<framework::AdjustWindowDef> adjustWindows()
{
    std::vector<framework::AdjustOption> options{{framework::AdjustEntry::Screen, framework::kScreenEntryLabel}};
    for (const LineProgram& p : linePrograms())
        options.push_back({framework::AdjustEntry::Program, lineProgramText(p.adjustCaption), p.program,
                           lineProgramText(p.missingName)});
    // The attendance screen is titled "出勤記錄管理系統"; its window is named like its siblings'.
    return {{u"scr_dayin"_qs, u"dayin"_qs, u"出勤記錄管理調整劃面"_qs, std::move(options), {}}};
}

} // namespace deruriro::daily
