// A record screen's search dialog: it answers one `SearchAnswer` (the texts sites' programs read
// are `searchAnswerText`'s) and is released once it has; closed without one it answers a cancel.
#pragma once
#include "framework/screens/std_screen.h"
#include "framework/search_answer.h"

class QToolButton;

namespace deruriro::framework {

class SearchScreen : public StdScreen {
    Q_OBJECT
public:
    using StdScreen::StdScreen;

    virtual void ok() = 0;
    void cancel() { answerWith({SearchAnswer::Kind::Cancelled, {}}); }
    const SearchAnswer& result() const { return result_; }
    QString answer() const override { return searchAnswerText(result_); }

protected:
    void setResult(SearchAnswer answer) { result_ = std::move(answer); }
    // The answer given, and the dialog released.
    void answerWith(SearchAnswer answer)
    {
        setResult(std::move(answer));
        release();
    }
    // The form's OK and cancel in the one look, Escape as cancel, clicked to ok() and cancel().
    void wireOkCancel(QToolButton* ok, QToolButton* cancel);

private:
    SearchAnswer result_;
};

} // namespace deruriro::framework
