#include "personnel/screens/list_report_screens.h"

#include "core/messages.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "personnel/work_tables.h"
#include "platform/text/big5_width.h"

#include "ui_psalcard.h"
#include "ui_psales.h"
#include "ui_psalesd.h"
#include "ui_psaltel.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace deruriro::personnel {
namespace {

using db::FieldType;

// A range end's text as the run reads it; the lookup has checked it on leaving.
QString endText(const output::RangeSelector* range, bool end)
{
    return (end ? range->endInput() : range->beginInput())->text();
}

// Every key of a range end takes no more than the key fields' ten bytes.
void limitEnds(const output::RangeSelector* range)
{
    for (QLineEdit* box : {static_cast<QLineEdit*>(range->beginInput()), static_cast<QLineEdit*>(range->endInput())})
        box->setValidator(new framework::Big5WidthValidator(10, box));
}

template <class E> E chosen(const framework::ChoiceGroup* group) { return E(std::max(1, group->value())); }

} // namespace

ListReportScreen::ListReportScreen(framework::ScreenHost& host, const QString& name)
    : ReportScreen(host, name), session_(host.services.database)
{
    setCondflag(int(framework::ScreenState::Editing)); // the inputs take typing at once
}

ListReportScreen::~ListReportScreen()
{
    // The binder writes into the work row while the boxes go; it goes first, then the row's table.
    delete binder_;
    if (!boxes_.isEmpty()) {
        session_.close(boxes_);
        (void)services().database.dropTable(services().database.workContainer(), boxes_);
    }
}

void ListReportScreen::bindBoxes(const std::vector<db::FieldDef>& fields,
                                 const std::vector<std::pair<QObject*, const char*>>& sources)
{
    boxes_ = services().tempNames.tempfile(u'C');
    const db::Result<db::RowSet*> boxes = makeWorkTable(
        session_, db::TableDef{boxes_, fields, {}}, [](db::RowInserter&, db::Transaction&) { return db::Status(); });
    if (!boxes) {
        boxes_.clear();
        core::msgbox(services().messages, core::MessageKind::Stop, boxes.error().message);
        return;
    }
    row_ = *boxes;
    row_->appendRow();
    for (const auto& [input, field] : sources)
        input->setProperty("controlSource", boxes_ + u'.' + QString::fromLatin1(field));
    binder_ = new framework::FieldBinder(session_, services(), this);
    binder_->bindAll(form());
    binder_->setEditable(true);
}

db::Value ListReportScreen::box(const char* field) const
{
    return row_ ? row_->value(QLatin1String(field)) : db::Value();
}

bool ListReportScreen::takeInputs()
{
    if (!inputGate()->leaveFocusedInput())
        return false;
    return !binder_ || binder_->commitInputs();
}

void ListReportScreen::warnIf(const db::Status& status)
{
    if (!status)
        core::msgbox(services().messages, core::MessageKind::Stop, status.error().message);
}

void ListReportScreen::alignCaptions(const QList<QLabel*>& labels)
{
    int width = 0;
    for (QLabel* label : labels)
        width = std::max(width, label->sizeHint().width());
    for (QLabel* label : labels) {
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ListReportScreen::widen(QLineEdit* box, int columns)
{
    box->setFixedWidth(units().columnsToPixels(columns) + 10);
}

void ListReportScreen::widen(framework::GetKey* input, int columns)
{
    widen(input->textBox(), columns);
    if (auto* row = qobject_cast<QBoxLayout*>(input->layout()))
        row->addStretch(); // the box right after its caption
}

void ListReportScreen::layRanges(const QList<output::RangeSelector*>& ranges)
{
    for (output::RangeSelector* range : ranges) {
        limitEnds(range);
        widen(range->beginInput(), 10);
        widen(range->endInput(), 10);
        range->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    }
}

void ListReportScreen::finish()
{
    attachReportBar();
    window()->adjustSize();
}

// ---- psales

namespace {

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
    if (takeInputs())
        warnIf(printEmployeeList(output().context(), criteria(), mode, first, last, exportProgram));
}

// ---- psalesd

namespace {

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
    for (CriterionGroup g : {CriterionGroup::Education, CriterionGroup::Licence, CriterionGroup::Language})
        for (QWidget* input : groupInputs(g))
            connect(static_cast<QCheckBox*>(input), &QCheckBox::toggled, this, [this, g](bool on) { changed(g, on); });
    connect(ui_->getkey1->textBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        changed(CriterionGroup::Speciality, !text::trimBlanks(typed).isEmpty());
    });
    finish();
}

EducationQueryScreen::~EducationQueryScreen() = default;

void EducationQueryScreen::load()
{
    bindBoxes(educationQueryBoxes(), {{ui_->fgetkey1, "deptno"}, {ui_->getkey1, "skill"}});
}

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
    return {};
}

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
    if (!takeInputs())
        return;
    const db::Result<QueryOutcome> outcome
        = printEducationQuery(output().context(), criteria(), mode, first, last, exportProgram);
    warnIf(outcome ? db::Status() : db::Status(outcome.error()));
}

// ---- psalcard

namespace {

const std::vector<db::FieldDef>& cardListBoxes()
{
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
    ui_->getkey1->textBox()->setReadOnly(true);
    ui_->getkey1->textBox()->setFocusPolicy(Qt::NoFocus);
    alignCaptions({ui_->fgetkey1->label(), ui_->pchoice_w1->beginLabel()});
    ui_->fgetkey1->whenLeft = [this] { showDepartmentName(); };
    finish();
}

CardListScreen::~CardListScreen() = default;

void CardListScreen::load() { bindBoxes(cardListBoxes(), {{ui_->fgetkey1, "deptno"}}); }

void CardListScreen::showDepartmentName()
{
    const db::Result<QString> name = departmentName(services().database, ui_->fgetkey1->textBox()->text());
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
    c.salesFrom = endText(ui_->pchoice_w1, false);
    c.salesTo = endText(ui_->pchoice_w1, true);
    return c;
}

void CardListScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (takeInputs())
        warnIf(printCardList(output().context(), criteria(), mode, first, last, exportProgram));
}

// ---- psaltel

PhoneListScreen::PhoneListScreen(framework::ScreenHost& host)
    : ListReportScreen(host, u"psaltel"_qs), ui_(std::make_unique<Ui::PhoneListScreen>())
{
    ui_->setupUi(form());
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    alignCaptions({ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(), ui_->pchoice_w3->beginLabel()});
    finish();
}

PhoneListScreen::~PhoneListScreen() = default;

PhoneListCriteria PhoneListScreen::criteria() const
{
    PhoneListCriteria c;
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
    if (takeInputs())
        warnIf(printPhoneList(output().context(), criteria(), mode, first, last, exportProgram));
}

void registerListReportScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    using Factory = framework::StdScreen* (*)(framework::ScreenHost&, const std::vector<int>&);
    const std::pair<const char16_t*, Factory> screens[] = {
        {u"psales", [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
             return new EmployeeListScreen(h);
         }},
        {u"psalesd", [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
             return new EducationQueryScreen(h);
         }},
        {u"psalcard", [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
             return new CardListScreen(h);
         }},
        {u"psaltel", [](framework::ScreenHost& h, const std::vector<int>&) -> framework::StdScreen* {
             return new PhoneListScreen(h);
         }},
    };
    for (const auto& [name, factory] : screens)
        catalogue.addModal(QString::fromUtf16(name), factory);
}

} // namespace deruriro::personnel
