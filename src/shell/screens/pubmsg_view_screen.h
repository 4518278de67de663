// `fpubmsg` ("發佈詳細內容"): a bulletin message's detail text opened from the start form's board,
// read-only in every state; the box takes the focus (it is no framework input, which the input
// gate keeps out of reach while browsing), so the text can be scrolled, selected and copied.
#pragma once
#include "framework/screens/std_screen.h"

#include <memory>

class QPlainTextEdit;

namespace Ui {
class PubmsgViewScreen;
}

namespace deruriro::shell {

class PubmsgViewScreen : public framework::StdScreen {
    Q_OBJECT
public:
    PubmsgViewScreen(framework::ScreenHost& host, const QString& text);
    ~PubmsgViewScreen() override;

    QPlainTextEdit* textBox() const;

private:
    std::unique_ptr<Ui::PubmsgViewScreen> ui_;
};

} // namespace deruriro::shell
