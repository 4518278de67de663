// `seekuser`, the pick window of the users: USERMARK_SV from the typed id on, in two columns, the id
// and the name; choosing a row gives its id, a cancel nothing. The password is no column of it.
#pragma once
#include "framework/screens/pick_window.h"

namespace deruriro::shell {

class SeekUser : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekUser(framework::ScreenHost& host);
};

} // namespace deruriro::shell
