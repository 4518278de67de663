// The report `pdtpcard` of the temporary-card documents over number, employee and receive-date
// ranges: one list, or one report per document (absence/temporary_card_lists.h).
#pragma once
#include "output/screens/report_screen.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>
#include <optional>

namespace Ui {
class CardReportScreen;
}

namespace deruriro::absence {

struct CardReportSelection;

// "臨時卡領用明細表列印".
class CardReportScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit CardReportScreen(framework::ScreenHost& host);
    ~CardReportScreen() override;

    // What the inputs hold, once their dates read; nothing (the reason said) when one does not.
    std::optional<CardReportSelection> selection();
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

    QLineEdit* numberFrom() const;
    QLineEdit* numberTo() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QCheckBox* perDocumentBox() const;

private:
    std::unique_ptr<Ui::CardReportScreen> ui_;
};

} // namespace deruriro::absence
