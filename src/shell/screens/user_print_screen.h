// `pusermark`, the print of the user the editor shows, with the rights: the id in a read-only box and
// the report button bar without its program-adjust button. Each output button runs the print over
// the editor's own views (shell::printUser).
#pragma once
#include "output/output_services.h"
#include "output/screens/report_screen.h"
#include "platform/db/row_set.h"

#include <memory>

namespace Ui {
class UserPrintScreen;
}

namespace deruriro::shell {

class UserPrintScreen : public output::ReportScreen {
    Q_OBJECT
public:
    // The views are the editor's; they outlive this modal screen.
    UserPrintScreen(framework::ScreenHost& host, const output::OutputContext& output, const db::RowSet& user,
                    const db::RowSet& lines);
    ~UserPrintScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

private:
    std::unique_ptr<Ui::UserPrintScreen> ui_;
    const output::OutputContext& output_;
    const db::RowSet& user_;
    const db::RowSet& lines_;
};

} // namespace deruriro::shell
