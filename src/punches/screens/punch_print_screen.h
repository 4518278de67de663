// `pbrcard`, "刷卡記錄資料列印視窗": the print of the document the punch record screen shows. Its
// number cannot be typed over; F2 or a double-click picks another in `seekbrc`. The adjust button
// follows the opener's adjust right.
#pragma once
#include "output/screens/report_screen.h"

#include <QLineEdit>
#include <memory>

namespace Ui {
class PunchPrintScreen;
}

namespace deruriro::punches {

class PunchPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    PunchPrintScreen(framework::ScreenHost& host, const QString& brcno);
    ~PunchPrintScreen() override;

    QLineEdit* numberBox() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::PunchPrintScreen> ui_;
};

// Opens the print over the screen that shows the document, which lends it its adjust right.
void execPunchPrint(framework::StdScreen& opener, const QString& brcno);

} // namespace deruriro::punches
