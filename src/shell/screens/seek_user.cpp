#include "shell/screens/seek_user.h"

namespace deruriro::shell {

SeekUser::SeekUser(framework::ScreenHost& host) : PickWindow(host, u"seekuser"_qs, u"USERMARK_SV"_qs)
{
    const bool en = english();
    form()->setWindowTitle(en ? u"User selection window"_qs : u"密碼設定選擇視窗"_qs);
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"logno"_qs, u"logname"_qs});
    grid->setCaptions(en ? QStringList{u"User ID"_qs, u"Name"_qs} : QStringList{u"識別碼"_qs, u"名稱"_qs});
    form()->resize(420, 320);
}

} // namespace deruriro::shell
