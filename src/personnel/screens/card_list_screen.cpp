/*
 * Takes the status, department and range for the card list and hands them to `printCardList`. The
 * department code is bound to a field named `deptno`, and the criteria read that field, while the
 * name beside the box is looked up from the text on display. Failures of the lookup and of the
 * print both go to `warnIf`.
 */
#include "personnel/screens/card_list_screen.h"

#include "framework/screens/field_binder.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"

#include "ui_card_list_screen.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace deruriro::personnel {

using db::FieldType;

namespace {

const std::vector<db::FieldDef>& cardListBoxes()
{
    // The name here must equal the one used in `load()` and in `criteria()`, which reach the box's
    // value through it.
    static const std::vector<db::FieldDef> fields = {{u"deptno"_qs, FieldType::Character, 10, 0}};
    return fields;
}

} // namespace

CardListScreen::CardListScreen(framework::ScreenHost& host)
    : ListReportScreen(host, u"psalcard"_qs), ui_(std::make_unique<Ui::CardListScreen>())
{
    ui_->setupUi(form());
    layRanges({ui_->pchoice_w1});
    widen(ui_->fgetkey1, 10);
    widen(ui_->getkey1, 20);
    // This box only shows the department's name, so it takes neither typing nor focus.
    ui_->getkey1->textBox()->setReadOnly(true);
    ui_->getkey1->textBox()->setFocusPolicy(Qt::NoFocus);
    alignCaptions({ui_->fgetkey1->label(), ui_->pchoice_w1->beginLabel()});
    // The name is looked up when the code box is left, not at each key.
    ui_->fgetkey1->whenLeft = [this] { showDepartmentName(); };
    finish();
}

CardListScreen::~CardListScreen() = default;

void CardListScreen::load() { bindBoxes(cardListBoxes(), {{ui_->fgetkey1, "deptno"}}); }

void CardListScreen::showDepartmentName()
{
    const db::Result<QString> name = departmentName(services().database, ui_->fgetkey1->textBox()->text());
    // After a failed lookup the name shown before stays in place.
    if (!name) {
        warnIf(name.error());
        return;
    }
    ui_->getkey1->textBox()->setText(*name);
}

CardListCriteria CardListScreen::criteria() const
{
    CardListCriteria c;
    c.status = chosen<EmployeeStatus>(ui_->opkey1);
    c.deptno = box("deptno").toText();
    // The flag picks the end of the range: false the begin box, true the end box.
    c.salesFrom = endText(ui_->pchoice_w1, false);
    c.salesTo = endText(ui_->pchoice_w1, true);
    return c;
}

void CardListScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // The inputs are taken before `criteria()` reads them; when that is refused, nothing is
    // printed.
    if (takeInputs())
        warnIf(printCardList(output().context(), criteria(), mode, first, last, exportProgram));
}

} // namespace deruriro::personnel
