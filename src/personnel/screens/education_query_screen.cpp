/*
 * Collects the education, speciality, licence and language conditions of an employee query and
 * prints the matching list. Each change of a condition goes through changed(), which has
 * afterChange() work out which groups stay open and then enables or disables their inputs. On
 * output, runbtn() takes the inputs, criteria() gathers them from the bound boxes, the range
 * selector and the check boxes, and printEducationQuery gets the result.
 */
#include "personnel/screens/education_query_screen.h"

#include "framework/screens/field_binder.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"

#include "ui_education_query_screen.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace deruriro::personnel {

using db::FieldType;

namespace {

// The static list is built on the first call and returned by reference afterwards. The names given
// here are the ones load() binds and criteria() asks box() for, so the three must agree.
const std::vector<db::FieldDef>& educationQueryBoxes()
{
    static const std::vector<db::FieldDef> fields = {
        {u"deptno"_qs, FieldType::Character, 10, 0},
        {u"skill"_qs, FieldType::Character, 20, 0},
    };
    return fields;
}

} // namespace

EducationQueryScreen::EducationQueryScreen(framework::ScreenHost& host)
    : ListReportScreen(host, u"psalesd"_qs), ui_(std::make_unique<Ui::EducationQueryScreen>())
{
    ui_->setupUi(form());
    layRanges({ui_->pchoice_w1});
    widen(ui_->fgetkey1, 10);
    widen(ui_->getkey1, 20);
    alignCaptions({ui_->fgetkey1->label(), ui_->pchoice_w1->beginLabel(), ui_->Slabel2, ui_->getkey1->label(),
                   ui_->Slabel3, ui_->Slabel4});
    // Speciality is left out of this loop because its input is a text box, which the cast to
    // QCheckBox below would misread; it gets its own connection.
    for (CriterionGroup g : {CriterionGroup::Education, CriterionGroup::Licence, CriterionGroup::Language})
        for (QWidget* input : groupInputs(g))
            connect(static_cast<QCheckBox*>(input), &QCheckBox::toggled, this, [this, g](bool on) { changed(g, on); });
    connect(ui_->getkey1->textBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        // Blanks alone do not count as a speciality: typing "  " reports false, while "C" reports
        // true.
        changed(CriterionGroup::Speciality, !text::trimBlanks(typed).isEmpty());
    });
    finish();
}

EducationQueryScreen::~EducationQueryScreen() = default;

void EducationQueryScreen::load()
{
    bindBoxes(educationQueryBoxes(), {{ui_->fgetkey1, "deptno"}, {ui_->getkey1, "skill"}});
}

// The order within a group matters, since criteria() turns positions into array elements: chkedu1
// becomes education[0] and chkedu9 education[8]. Inserting or moving a box here shifts the meaning
// of those after it.
QList<QWidget*> EducationQueryScreen::groupInputs(CriterionGroup group) const
{
    switch (group) {
    case CriterionGroup::Education:
        return {ui_->chkedu1, ui_->chkedu2, ui_->chkedu3, ui_->chkedu4, ui_->chkedu5,
                ui_->chkedu6, ui_->chkedu7, ui_->chkedu8, ui_->chkedu9};
    case CriterionGroup::Speciality: return {ui_->getkey1};
    case CriterionGroup::Licence: return {ui_->chkbic, ui_->chkcar};
    case CriterionGroup::Language: return {ui_->chklang1, ui_->chklang2, ui_->chklang3, ui_->chklang4, ui_->chklang5};
    }
    // The switch has no default, so a compiler can warn about a group added without its inputs;
    // this line only serves a value outside the enumeration.
    return {};
}

// `chosen` is the new state of the input that changed, not a summary of its group. Enabling a
// widget does not toggle it or alter its text, so this method does not trigger itself.
void EducationQueryScreen::changed(CriterionGroup group, bool chosen)
{
    enabling_ = afterChange(enabling_, group, chosen);
    for (CriterionGroup g : {CriterionGroup::Education, CriterionGroup::Speciality, CriterionGroup::Licence,
                             CriterionGroup::Language})
        for (QWidget* input : groupInputs(g))
            input->setEnabled(enabling_[g]);
}

EducationQueryCriteria EducationQueryScreen::criteria() const
{
    EducationQueryCriteria c;
    c.jobFrom = endText(ui_->pchoice_w1, false);
    c.jobTo = endText(ui_->pchoice_w1, true);
    c.deptno = box("deptno").toText();
    const QList<QWidget*> education = groupInputs(CriterionGroup::Education);
    // The loop is bounded by the criteria's array, so that array may not be longer than the list
    // from groupInputs(). The language loop below has the same condition, with five boxes.
    for (size_t i = 0; i < c.education.size(); ++i)
        c.education[i] = static_cast<QCheckBox*>(education[qsizetype(i)])->isChecked();
    c.speciality = box("skill").toText();
    c.motorcycle = ui_->chkbic->isChecked();
    c.car = ui_->chkcar->isChecked();
    const QList<QWidget*> languages = groupInputs(CriterionGroup::Language);
    for (size_t i = 0; i < c.languages.size(); ++i)
        c.languages[i] = static_cast<QCheckBox*>(languages[qsizetype(i)])->isChecked();
    c.excludeLeft = ui_->chkleft->isChecked();
    return c;
}

void EducationQueryScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // The inputs are taken before criteria() reads them, and a refusal ends the run with nothing
    // printed.
    if (!takeInputs())
        return;
    const db::Result<QueryOutcome> outcome
        = printEducationQuery(output().context(), criteria(), mode, first, last, exportProgram);
    // Only an error is passed on; the outcome of a successful query is reduced to an empty status.
    warnIf(outcome ? db::Status() : db::Status(outcome.error()));
}

} // namespace deruriro::personnel
