// `pubmsgm` ("發佈詳細內容"): the detail text of the bulletin screen's current message, in the
// bulletin screen's own data session and state: it takes typing only while that screen edits, and
// what is typed stays held back with the rest of the list until that screen's save or undo.
#pragma once
#include "framework/record_states.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class PubmsgDetailScreen;
}

namespace deruriro::framework {
class FieldBinder;
class TextGet;
}

namespace deruriro::admin {

class PubmsgDetailScreen : public framework::StdScreen {
    Q_OBJECT
public:
    PubmsgDetailScreen(framework::ScreenHost& host, db::DataSession& openerSession, framework::ScreenState state);
    ~PubmsgDetailScreen() override;

    framework::TextGet* textBox() const;
    // "離開": what was typed goes into the row, then the window closes.
    void leave();

private:
    std::unique_ptr<Ui::PubmsgDetailScreen> ui_;
    framework::FieldBinder* binder_ = nullptr;
};

} // namespace deruriro::admin
