/*
 * Collects search criteria in a one-row work table and turns them into one answer: an employee
 * number, nothing found, or cancelled. load() creates the table, gives the inputs their fields and
 * binds them, and ok() does nothing until that has succeeded. ok() commits the boxes to the row,
 * criteria() reads the row back, and searchEmployees() runs on the result. The outcome goes into
 * result_ before release(), while a failed check or database error returns early and leaves the
 * dialog open.
 */
#include "personnel/screens/employee_search_screen.h"

#include "core/messages.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/screens/choice_list.h"
#include "personnel/work_tables.h"
#include "platform/text/big5_width.h"

#include "ui_employee_search_screen.h"

#include <QFocusEvent>

#include <algorithm>

namespace deruriro::personnel {
namespace {

// The boxes' work row: each box's width is its field's.
const std::vector<db::FieldDef>& boxFields()
{
    using db::FieldType;
    // The constructor's input table repeats these character widths to size the boxes, so change
    // both together: esalesname is 40 here and getkey3 is 40 there. The names are also used as
    // text in load() and criteria().
    static const std::vector<db::FieldDef> fields = {
        {u"salesno"_qs, FieldType::Character, 10, 0},   {u"idno"_qs, FieldType::Character, 10, 0},
        {u"salesname"_qs, FieldType::Character, 20, 0}, {u"esalesname"_qs, FieldType::Character, 40, 0},
        {u"tel"_qs, FieldType::Character, 20, 0},       {u"add2"_qs, FieldType::Character, 60, 0},
        {u"bdate1"_qs, FieldType::Date, 0, 0},          {u"bdate2"_qs, FieldType::Date, 0, 0},
        {u"sdate1"_qs, FieldType::Date, 0, 0},          {u"sdate2"_qs, FieldType::Date, 0, 0},
        {u"deptno"_qs, FieldType::Character, 10, 0},
    };
    return fields;
}

} // namespace

EmployeeSearchScreen::EmployeeSearchScreen(framework::ScreenHost& host)
    : StdScreen(host, u"salesfmt"_qs), ui_(std::make_unique<Ui::EmployeeSearchScreen>()),
      session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    // The captions stand one under the other, their boxes aligned, each box as wide as its field.
    const std::pair<framework::GetKey*, int> inputs[] = {
        {ui_->fgetkey1, 10}, {ui_->getkey1, 10}, {ui_->getkey2, 20},  {ui_->getkey3, 40},
        {ui_->getkey4, 20},  {ui_->getkey5, 60}, {ui_->fgetkey2, 10},
    };
    const framework::CharUnits chars(form()->font());
    // Ten pixels are added to the measured columns, so a 20-column box is columnsToPixels(20) + 10
    // wide.
    const auto widen = [&](QLineEdit* box, int width) { box->setFixedWidth(chars.columnsToPixels(width) + 10); };
    QList<QLabel*> labels;
    for (const auto& [input, width] : inputs) {
        labels << input->label();
        widen(input->textBox(), width);
        // The stretch takes the row's spare width, which keeps the fixed-width box beside its
        // caption.
        if (auto* row = qobject_cast<QBoxLayout*>(input->layout()))
            row->addStretch();
    }
    for (framework::RangeChoice* range : {ui_->pchoice_1, ui_->pchoice_2}) {
        labels << range->beginLabel();
        range->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    }
    // The widest caption has to be known before any is fixed, hence two passes: hints of 60, 85
    // and 70 pixels make all three 85.
    int labelWidth = 0;
    for (QLabel* label : labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QLabel* label : labels)
        label->setFixedWidth(labelWidth);
    for (QLineEdit* box : dateBoxes()) {
        // Date fields have width 0 in boxFields(), so the ten columns are given here.
        widen(box, 10);
        box->installEventFilter(this); // an empty one takes the working date as it is entered
    }

    ui_->Command1->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ui_->Command1, ui_->Command2}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus); // a click leaves the box being typed in, checked
    }
    ui_->Command2->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->Command1, &QToolButton::clicked, this, &EmployeeSearchScreen::ok);
    connect(ui_->Command2, &QToolButton::clicked, this, &EmployeeSearchScreen::cancel);
}

EmployeeSearchScreen::~EmployeeSearchScreen()
{
    // The binder writes into the work row while the boxes go; it goes first, then the row's table.
    delete binder_;
    // boxes_ stays empty until load() picks a name, so a dialog that was never loaded has no table
    // to remove. The session closes the table before it is dropped, and the drop's result is
    // discarded.
    if (!boxes_.isEmpty()) {
        session_.close(boxes_);
        (void)services().database.dropTable(services().database.workContainer(), boxes_);
    }
}

// The order matters: load() binds positions 0 to 3 to bdate1, bdate2, sdate1 and sdate2.
QList<QLineEdit*> EmployeeSearchScreen::dateBoxes() const
{
    return {ui_->pchoice_1->beginInput(), ui_->pchoice_1->endInput(), ui_->pchoice_2->beginInput(),
            ui_->pchoice_2->endInput()};
}

void EmployeeSearchScreen::load()
{
    // The name is kept before the table is made, so the destructor also cleans up after a failed
    // creation.
    boxes_ = services().tempNames.tempfile(u'C');
    const db::Result<db::RowSet*> boxes
        = makeWorkTable(session_, db::TableDef{boxes_, boxFields(), {}},
                        [](db::RowInserter&, db::Transaction&) { return db::Status(); });
    // On failure row_ and binder_ stay null; the dialog remains, OK returns at once and cancel
    // still answers.
    if (!boxes) {
        core::msgbox(services().messages, core::MessageKind::Stop, boxes.error().message);
        return;
    }
    row_ = *boxes;
    row_->appendRow(); // blank boxes, dates empty
    const std::pair<QObject*, const char*> sources[] = {
        {ui_->fgetkey1, "salesno"},   {ui_->getkey1, "idno"},     {ui_->getkey2, "salesname"},
        {ui_->getkey3, "esalesname"}, {ui_->getkey4, "tel"},      {ui_->getkey5, "add2"},
        {dateBoxes()[0], "bdate1"},   {dateBoxes()[1], "bdate2"}, {dateBoxes()[2], "sdate1"},
        {dateBoxes()[3], "sdate2"},   {ui_->fgetkey2, "deptno"},
    };
    // Each input is given its source as table.field before bindAll() goes over the form; a table
    // named T would give "T.salesno".
    for (const auto& [input, field] : sources)
        input->setProperty("controlSource", boxes_ + u'.' + QString::fromLatin1(field));
    binder_ = new framework::FieldBinder(session_, services(), this);
    binder_->bindAll(form());
    binder_->setEditable(true);
    ui_->fgetkey1->textBox()->setFocus();
    window()->adjustSize();
}

bool EmployeeSearchScreen::eventFilter(QObject* watched, QEvent* event)
{
    // An empty date box takes the working date as it is entered.
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto state = framework::ScreenState(condflag());
        // A box holding only blanks counts as empty, while a date already there is kept.
        if (box && dateBoxes().contains(box) && text::trimBlanks(box->text()).isEmpty()
            && (state == framework::ScreenState::Adding || state == framework::ScreenState::Editing))
            box->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    }
    // The event is passed on in either case, so filling in the date does not stop the normal focus
    // handling.
    return StdScreen::eventFilter(watched, event);
}

// Reads the work row and not the boxes, so typed text counts only after commitInputs(). Without a
// row the criteria stay at their defaults.
EmployeeCriteria EmployeeSearchScreen::criteria() const
{
    EmployeeCriteria c;
    if (!row_)
        return c;
    const auto text = [this](const char* field) { return row_->value(QLatin1String(field)).toText(); };
    const auto date = [this](const char* field) { return row_->value(QLatin1String(field)).toDate(); };
    c.salesno = text("salesno");
    c.idno = text("idno");
    c.salesname = text("salesname");
    c.esalesname = text("esalesname");
    c.tel = text("tel");
    c.add2 = text("add2");
    c.birthFrom = date("bdate1");
    c.birthTo = date("bdate2");
    c.startFrom = date("sdate1");
    c.startTo = date("sdate2");
    c.deptno = text("deptno");
    return c;
}

void EmployeeSearchScreen::ok()
{
    // The checks run left to right: a non-null row_ means load() went on to create binder_, and
    // the focused input must agree to be left before the boxes are committed.
    if (!row_ || !inputGate()->leaveFocusedInput() || !binder_->commitInputs())
        return;
    const db::Result<EmployeeSearchOutcome> found = searchEmployees(services().database, criteria());
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        return;
    }
    if (found->typedNumber) {
        result_ = {framework::SearchAnswer::Kind::Number, *found->typedNumber};
        release();
        return;
    }
    // This is the answer unless a hit is chosen, so leaving the hit list without a choice also
    // gives NothingFound.
    result_ = {framework::SearchAnswer::Kind::NothingFound, {}};
    if (!found->hits.empty()) {
        const QString table = services().tempNames.tempfile(u'C');
        const db::Result<db::RowSet*> hits = storeEmployeeHits(session_, table, found->hits);
        if (!hits) {
            core::msgbox(services().messages, core::MessageKind::Stop, hits.error().message);
            return;
        }
        // The number is taken from the first ten columns of the chosen text, the width of salesno,
        // and its padding is trimmed: "E0012     Lin" gives "E0012".
        if (const std::optional<QString> chosen = openChoiceList(employeeHitList(host(), **hits), this))
            result_ = {framework::SearchAnswer::Kind::Number, text::trimRight(text::cutToWidth(*chosen, 10))};
        // The list works on this table's row set, so the table is closed and dropped only after
        // openChoiceList() has returned.
        session_.close(table);
        (void)services().database.dropTable(services().database.workContainer(), table);
    }
    release();
}

void EmployeeSearchScreen::cancel()
{
    // Set afresh because an OK that failed while storing its hits has already put NothingFound
    // here.
    result_ = {framework::SearchAnswer::Kind::Cancelled, {}};
    release();
}

framework::SearchAnswer openEmployeeSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new EmployeeSearchScreen(host), parent);
}

} // namespace deruriro::personnel
