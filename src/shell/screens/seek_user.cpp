#include "shell/screens/seek_user.h"

namespace deruriro::shell {

SeekUser::SeekUser(framework::ScreenHost& host) : PickWindow(host, u"seekuser"_qs, u"USERMARK_SV"_qs)
{
    form()->setWindowTitle(tr("密碼設定選擇視窗" /*EN:User selection window*/));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"logno"_qs, u"logname"_qs});
    grid->setCaptions({tr("識別碼" /*EN:User ID*/), tr("名稱" /*EN:Name*/)});
    form()->resize(420, 320);
}

} // namespace deruriro::shell
