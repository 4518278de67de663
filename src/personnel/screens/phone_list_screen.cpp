/*
 * Lets the user set ranges and options for the employee phone list and hands them to the print.
 * The constructor lays out the form; runbtn takes the inputs, collects them through criteria() and
 * gives the print's outcome to warnIf.
 */
#include "personnel/screens/phone_list_screen.h"

#include "framework/screens/field_binder.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"

#include "ui_phone_list_screen.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace deruriro::personnel {

using db::FieldType;

PhoneListScreen::PhoneListScreen(framework::ScreenHost& host)
    : ListReportScreen(host, u"psaltel"_qs), ui_(std::make_unique<Ui::PhoneListScreen>())
{
    ui_->setupUi(form());
    // setupUi has to come first: the control pointers in ui_ are not set until it has run.
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    alignCaptions({ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(), ui_->pchoice_w3->beginLabel()});
    finish();
}

PhoneListScreen::~PhoneListScreen() = default;

PhoneListCriteria PhoneListScreen::criteria() const
{
    PhoneListCriteria c;
    // The flag picks the end of the range: false for its beginning, true for its end.
    c.salesFrom = endText(ui_->pchoice_w1, false);
    c.salesTo = endText(ui_->pchoice_w1, true);
    c.status = chosen<EmployeeStatus>(ui_->opkey1);
    c.order = chosen<PhoneListOrder>(ui_->opkey2);
    c.deptFrom = endText(ui_->pchoice_w2, false);
    c.deptTo = endText(ui_->pchoice_w2, true);
    c.jobFrom = endText(ui_->pchoice_w3, false);
    c.jobTo = endText(ui_->pchoice_w3, true);
    return c;
}

void PhoneListScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // When the inputs are not taken, nothing is printed.
    if (takeInputs())
        warnIf(printPhoneList(output().context(), criteria(), mode, first, last, exportProgram));
}

} // namespace deruriro::personnel
