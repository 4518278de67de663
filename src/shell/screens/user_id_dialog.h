// The two small dialogs of the users editor that ask for a user id: the search `usermarksfmt` and
// the copy `usermarkcopy`. Each is modal with one lookup input over the users (a typed id must exist,
// a blank one passes) and an OK and a cancel button, both of which close it. The search answers the
// id as typed, or "NOSHOW" for a cancel; the copy answers the id on its field's full width, or a
// blank for a cancel.
#pragma once
#include "framework/screens/std_screen.h"

#include <memory>

namespace Ui {
class UserIdDialog;
}

namespace deruriro::shell {

class UserIdDialog : public framework::StdScreen {
    Q_OBJECT
public:
    enum class Kind { Search, Copy };

    UserIdDialog(framework::ScreenHost& host, Kind kind);
    ~UserIdDialog() override;

    QString answer() const override { return answer_; }

    void ok();
    void cancel();

private:
    std::unique_ptr<Ui::UserIdDialog> ui_;
    Kind kind_;
    QString answer_;
};

} // namespace deruriro::shell
