// `phelpzv` ("Orvane系統操作說明列印"): the help numbers from .. to over the topics the editor holds,
// from the smallest to the largest at the start; each output button prints every topic of the range
// as a run of its own (unreached/help_print.h), or says "無此資料".
#pragma once
#include "output/screens/report_screen.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class HelpPrintScreen;
}

namespace deruriro::unreached {

class HelpPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit HelpPrintScreen(framework::ScreenHost& host);
    ~HelpPrintScreen() override;

    QLineEdit* fromBox() const;
    QLineEdit* toBox() const;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::HelpPrintScreen> ui_;
};

} // namespace deruriro::unreached
