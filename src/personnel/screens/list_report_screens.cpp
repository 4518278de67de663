/*
 * Gives the list report windows their common groundwork and enters four of them in the catalogue
 * as modal screens. bindBoxes makes a one-row work table and ties the given inputs to its fields;
 * before a run takeInputs commits what was typed to that row, and box reads it back. The table
 * lasts as long as the window and is dropped by the destructor. The form's widgets must exist
 * before the inputs are bound or the ranges laid out, and finish comes after the layout because it
 * sizes the window.
 */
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

#include "personnel/screens/card_list_screen.h"
#include "personnel/screens/education_query_screen.h"
#include "personnel/screens/employee_list_screen.h"
#include "personnel/screens/phone_list_screen.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace deruriro::personnel {
namespace {

using db::FieldType;

// Every key of a range end takes no more than the key fields' ten bytes.
void limitEnds(const output::RangeSelector* range)
{
    // The width is counted in Big5 bytes, where a Chinese character takes two, so an end is full
    // with ten Latin letters or with five Chinese characters. Each validator belongs to its box
    // and goes with it.
    for (QLineEdit* box : {static_cast<QLineEdit*>(range->beginInput()), static_cast<QLineEdit*>(range->endInput())})
        box->setValidator(new framework::Big5WidthValidator(10, box));
}

} // namespace

ListReportScreen::ListReportScreen(framework::ScreenHost& host, const QString& name)
    : ReportScreen(host, name), session_(host.services.database)
{
    setCondflag(int(framework::ScreenState::Editing)); // the inputs take typing at once
}

QString ListReportScreen::endText(const output::RangeSelector* range, bool end)
{
    return (end ? range->endInput() : range->beginInput())->text();
}

ListReportScreen::~ListReportScreen()
{
    // The binder writes into the work row while the boxes go; it goes first, then the row's table.
    delete binder_;
    // An empty name means there is no work table, because none was asked for or making it failed,
    // so there is nothing to close or drop.
    if (!boxes_.isEmpty()) {
        session_.close(boxes_);
        (void)services().database.dropTable(services().database.workContainer(), boxes_);
    }
}

void ListReportScreen::bindBoxes(const std::vector<db::FieldDef>& fields,
                                 const std::vector<std::pair<QObject*, const char*>>& sources)
{
    boxes_ = services().tempNames.tempfile(u'C');
    // The fill callback inserts nothing and reports success; the single row is appended through
    // the row set once the table is open.
    const db::Result<db::RowSet*> boxes = makeWorkTable(
        session_, db::TableDef{boxes_, fields, {}}, [](db::RowInserter&, db::Transaction&) { return db::Status(); });
    if (!boxes) {
        // Clearing the name keeps the destructor from dropping a table that was not made. The row
        // and the binder stay null, so box then gives an empty value and takeInputs has nothing to
        // commit.
        boxes_.clear();
        core::msgbox(services().messages, core::MessageKind::Stop, boxes.error().message);
        return;
    }
    row_ = *boxes;
    row_->appendRow();
    // Each input carries its source as table.field, with the generated table name in front, and
    // must have it before the binder goes over the form.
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
    // Leaving the focused input comes first and may be refused, in which case nothing is committed
    // to the row and the run must not go on.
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
    // Two passes are needed because the common width is known only after every label has been
    // measured: hints of 40, 64 and 52 pixels make all three labels 64 wide.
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
        // The empty expanding spacer takes the spare width, so the two ends keep their fixed size;
        // the layout owns it from here on.
        range->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    }
}

void ListReportScreen::finish()
{
    attachReportBar();
    window()->adjustSize();
}

void registerListReportScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    using Factory = framework::StdScreen* (*)(framework::ScreenHost&, const std::vector<int>&);
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    // Each call makes a new window and ignores the numbers passed to it.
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
