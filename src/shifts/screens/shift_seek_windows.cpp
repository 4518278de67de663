/*
 * Describes three pick windows as data and registers an opener for each under its name. One seek
 * window class serves all three; a configuration gives its name, its caption, the view it lists
 * and the columns with their headings. The names must match those that the lookup inputs ask for,
 * such as seekwt in the shift search.
 */
#include "shifts/screens/shift_seek_windows.h"

namespace deruriro::shifts {

const std::vector<personnel::SeekWindowConfig>& shiftSeekWindows()
{
    static const std::vector<personnel::SeekWindowConfig> windows = {
        {u"seekwt"_qs,
         u"工作項目流覽視窗"_qs,
         u"WITEM_SV"_qs,
         {{u"worktype"_qs, u"班別代號"_qs},
          {u"workname"_qs, u"班別名稱"_qs},
          {u"sttime"_qs, u"上   班"_qs},
          {u"endtime"_qs, u"下  班"_qs},
          {u"addtime"_qs, u"加班進"_qs},
          {u"outtime"_qs, u"加班出"_qs}},
         false},
        {u"seekrst"_qs,
         u"班別公休日期資料選擇視窗"_qs,
         u"RSTDAY_SV"_qs,
         {{u"rstno"_qs, u"序    號"_qs},
          {u"hmonth"_qs, u"月    份"_qs},
          {u"worktype"_qs, u"班   別"_qs},
          {u"monthday"_qs, u"日曆天數"_qs},
          {u"hwkday"_qs, u"應出勤天數"_qs}},
         false},
        {u"seekjob"_qs,
         u"任務編組選擇視窗"_qs,
         u"JOBGP_SV"_qs,
         {{u"jbgpno"_qs, u"編組代號"_qs},
          {u"jbgpname"_qs, u"組別名稱"_qs},
          {u"caseno"_qs, u"專案代號"_qs},
          {u"casename"_qs, u"專案名稱"_qs},
          {u"datadate"_qs, u"建檔日期"_qs}},
         false},
    };
    return windows;
}

void registerShiftSeekWindows(framework::ScreenHost& host, framework::PickWindows& windows)
{
    // Each opener keeps its own copy of the configuration but only a reference to the host, so the
    // host must outlive the registered windows.
    for (const personnel::SeekWindowConfig& config : shiftSeekWindows())
        windows.add(config.name, [&host, config](const framework::PickRequest& request) {
            return framework::openPickWindow(new personnel::SeekWindow(host, config),
                                             qobject_cast<QWidget*>(request.caller), request.value, request.row,
                                             request.column);
        });
}

} // namespace deruriro::shifts
