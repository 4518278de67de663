// `addcard`, the software time clock: a card entered is resolved to an employee, the shift and the
// month figures are shown, and the punch is recorded; ten seconds after each entry the screen
// clears. Always in the edit state; its own start only starts the one-second tick and centres it.
#pragma once
#include "framework/screens/std_screen.h"
#include "modules/clock_month.h"

#include <QTimer>

#include <memory>

namespace Ui {
class AddcardScreen;
}

namespace deruriro::modules {

class AddcardScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit AddcardScreen(framework::ScreenHost& host);
    ~AddcardScreen() override;

    // The entry of a card as the card box is left; a blank entry does nothing.
    void enterCard();
    // What the ten-second clear does.
    void clearShown();
    bool clearPending() const { return clear_.isActive(); }

protected:
    void startForm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void showFigures(const ClockMonthFigures& f);
    void openByName(const QString& name, bool modal);

    std::unique_ptr<Ui::AddcardScreen> ui_;
    int dayDecimals_ = 0;
    ClockMonthOptions monthOptions_;
    bool severalShiftsShown_ = false;
    QChar prefix_;
    QTimer tick_;
    QTimer clear_;
};

} // namespace deruriro::modules
