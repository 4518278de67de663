// The company title screen `settitle`: the nine boxes of the company block, in the editing state
// from opening to closing. "確  定" stores them (company_title.h) and closes; "放  棄" closes and
// stores nothing.
#pragma once
#include "framework/screens/get_key.h"
#include "framework/screens/std_screen.h"

#include <memory>
#include <vector>

namespace Ui {
class TitleScreen;
}

namespace deruriro::admin {

class TitleScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit TitleScreen(framework::ScreenHost& host);
    ~TitleScreen() override;

    // The boxes in the order of titleFields().
    const std::vector<framework::GetKey*>& boxes() const { return boxes_; }

    void confirm();
    void giveUp();

private:
    std::unique_ptr<Ui::TitleScreen> ui_;
    std::vector<framework::GetKey*> boxes_;
};

} // namespace deruriro::admin
