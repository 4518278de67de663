/*
 * Prints one employee's data sheet from the row set the caller's screen stands on. The constructor
 * shows the employee's number and fits the report bar to the user's rights; runbtn() then passes
 * the same row set and rights to printDataSheet for the output chosen. The row set is held by
 * reference, so a print reads the row it stands on at that moment, while the number shown was read
 * once at construction.
 */
#include "personnel/screens/data_sheet_print_screen.h"

#include "core/messages.h"
#include "framework/screen_rights.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/report_output.h"
#include "personnel/data_sheet.h"

#include "ui_data_sheet_print_screen.h"

namespace deruriro::personnel {
namespace {

// The employee screen's place on the menu, whose rights the sheet follows.
constexpr framework::MenuPosition kEmployeeScreen{4, 1};
constexpr int kAdjustRight = 7;

} // namespace

DataSheetPrintScreen::DataSheetPrintScreen(framework::ScreenHost& host, const db::RowSet& employee)
    : ReportScreen(host, u"psalfmt"_qs), ui_(std::make_unique<Ui::DataSheetPrintScreen>()), employee_(employee),
      employeeRights_(framework::loadUserRight(host.services.settings, kEmployeeScreen))
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing)); // the report bar's inputs take typing
    ui_->getkey1->textBox()->setText(employee.value("salesno").toText());
    ui_->getkey1->textBox()->setReadOnly(true);
    attachReportBar();
    // This has to follow attachReportBar(), which supplies the bar whose button is hidden here.
    // The right is looked up in the employee screen's rights.
    if (framework::rightHides(services().settings, employeeRights_, kAdjustRight))
        framework::hideForGood(bar()->button(output::ReportButton::Adjust));
}

DataSheetPrintScreen::~DataSheetPrintScreen() = default;

void DataSheetPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (const db::Status s = printDataSheet(output().context(), employee_, employeeRights_, mode, first, last, exportProgram);
        !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

void openDataSheetPrint(framework::ScreenHost& host, const db::RowSet& employee, QWidget* parent)
{
    // The modal run blocks until the screen is closed, which keeps the caller's row set alive for
    // as long as the screen refers to it.
    framework::execModalScreen(new DataSheetPrintScreen(host, employee), parent);
}

} // namespace deruriro::personnel
