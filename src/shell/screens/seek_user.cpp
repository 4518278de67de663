/*
 * Sets up a pick window over USERMARK_SV: its title, its size and a grid whose sources and
 * captions pair up by position.
 */
#include "shell/screens/seek_user.h"

namespace deruriro::shell {

SeekUser::SeekUser(framework::ScreenHost& host) : PickWindow(host, u"seekuser"_qs, u"USERMARK_SV"_qs)
{
    form()->setWindowTitle(tr("密碼設定選擇視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"logno"_qs, u"logname"_qs});
    grid->setCaptions({tr("識別碼"), tr("名稱")});
    form()->resize(420, 320);
}

} // namespace deruriro::shell
