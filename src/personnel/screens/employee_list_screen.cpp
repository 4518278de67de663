/*
 * Collects the ranges and options for the employee list and hands them to the report. The
 * constructor lays out the form, and load() binds the two year boxes and the two date boxes to the
 * fields defined here. On a run, runbtn() takes the inputs and then calls criteria(), which reads
 * the three code ranges and the option groups from their widgets and the bound boxes by field
 * name. Reading the criteria before the inputs are taken could miss what was just typed.
 */
#include "personnel/screens/employee_list_screen.h"

#include "framework/screens/field_binder.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"

#include "ui_employee_list_screen.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace deruriro::personnel {

using db::FieldType;

namespace {

// These names are the keys that load() binds and criteria() looks up with box(), so a renamed
// field has to change in all three places. The list is built on the first call and lives on, which
// keeps the returned reference valid.
const std::vector<db::FieldDef>& employeeListBoxes()
{
    static const std::vector<db::FieldDef> fields = {
        {u"byear"_qs, FieldType::Numeric, 3, 0},
        {u"eyear"_qs, FieldType::Numeric, 3, 0},
        {u"bdayno"_qs, FieldType::Date, 0, 0},
        {u"edayno"_qs, FieldType::Date, 0, 0},
    };
    return fields;
}

} // namespace

EmployeeListScreen::EmployeeListScreen(framework::ScreenHost& host)
    : ListReportScreen(host, u"psales"_qs), ui_(std::make_unique<Ui::EmployeeListScreen>())
{
    // The widget pointers in ui_ mean nothing until this has run, so it comes before the layout
    // steps.
    ui_->setupUi(form());
    ui_->pchoice_x1->endLabel()->setText(tr("年          至"));
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    for (QLineEdit* box : {ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput()})
        widen(box, 4);
    ui_->pchoice_x1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); // "年" right after it
    for (QLineEdit* box : {ui_->pchoice_x2->beginInput(), ui_->pchoice_x2->endInput()})
        widen(box, 10);
    ui_->pchoice_x2->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    alignCaptions({ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(), ui_->pchoice_w3->beginLabel(),
                   ui_->pchoice_x1->beginLabel(), ui_->pchoice_x2->beginLabel()});
    finish();
}

EmployeeListScreen::~EmployeeListScreen() = default;

void EmployeeListScreen::load()
{
    bindBoxes(employeeListBoxes(), {{ui_->pchoice_x1->beginInput(), "byear"},
                                    {ui_->pchoice_x1->endInput(), "eyear"},
                                    {ui_->pchoice_x2->beginInput(), "bdayno"},
                                    {ui_->pchoice_x2->endInput(), "edayno"}});
}

EmployeeListCriteria EmployeeListScreen::criteria() const
{
    EmployeeListCriteria c;
    c.salesFrom = endText(ui_->pchoice_w1, false);
    c.salesTo = endText(ui_->pchoice_w1, true);
    c.deptFrom = endText(ui_->pchoice_w2, false);
    c.deptTo = endText(ui_->pchoice_w2, true);
    c.jobFrom = endText(ui_->pchoice_w3, false);
    c.jobTo = endText(ui_->pchoice_w3, true);
    c.seniorityFrom = int(box("byear").toNumber());
    c.seniorityTo = int(box("eyear").toNumber());
    c.birthFrom = box("bdayno").toDate();
    c.birthTo = box("edayno").toDate();
    c.status = chosen<EmployeeStatus>(ui_->opkey1);
    c.order = chosen<EmployeeListOrder>(ui_->opkey2);
    c.pension = chosen<PensionScheme>(ui_->opkey3);
    return c;
}

void EmployeeListScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // A false answer ends the run with nothing printed.
    if (takeInputs())
        warnIf(printEmployeeList(output().context(), criteria(), mode, first, last, exportProgram));
}

} // namespace deruriro::personnel
