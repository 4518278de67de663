// `poutside`, "外出資料列印視窗": the printed form of the document the outside-work screen shows.
// Its number cannot be typed over; F2 or a double-click picks another in `seekouts`, whose
// document is printed instead. The adjust button follows the opener's adjust right.
#pragma once
#include "output/screens/report_screen.h"

#include <QLineEdit>
#include <memory>

namespace Ui {
class OutsidePrintScreen;
}

namespace deruriro::absence {

class OutsidePrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    OutsidePrintScreen(framework::ScreenHost& host, const QString& outsno);
    ~OutsidePrintScreen() override;

    QLineEdit* numberBox() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

protected:
    // The window it shows in has no minimise and maximise buttons.
    void init(std::optional<framework::MenuPosition> position) override;

private:
    std::unique_ptr<Ui::OutsidePrintScreen> ui_;
};

// Opens the print over the screen that shows the document, which lends it its adjust right.
void execOutsidePrint(framework::StdScreen& opener, const QString& outsno);

} // namespace deruriro::absence
