/*
 * Shows the bulk fill filter on its designer form and turns the inputs into a BulkFillChoice.
 * openBulkFill runs the window modally and copies the choice out when the window is released. ok()
 * stores a choice before releasing and cancel() clears it, so a cancelled window answers with
 * nothing. The button ids given in the constructor become the pay type's digit in ok().
 */
#include "schedules/screens/bulk_fill_window.h"

#include "framework/record_states.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"

#include "ui_bulk_fill_window.h"

namespace deruriro::schedules {
namespace {

constexpr int kCodeWidth = 10;

} // namespace

BulkFillWindow::BulkFillWindow(framework::ScreenHost& host)
    : StdScreen(host, u"getallsett"_qs), ui_(std::make_unique<Ui::BulkFillWindow>()), payType_(new QButtonGroup(this))
{
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // every input takes typing at once
    ui_->setupUi(form());
    // Unnamed, so the options keep their object paths ("Form1.option1").
    ui_->grppay->setObjectName(QString());
    employees_ = ui_->pchoice_w1;
    grades_ = ui_->pchoice_w2;
    dept_ = ui_->fgetkey1;
    punching_ = ui_->chkbox1;
    for (output::RangeSelector* r : {employees_, grades_})
        r->endLabel()->setText(tr("至"));
    // The pay types answer as their digit, 1 to 5.
    int id = 0;
    for (QRadioButton* option : {ui_->option1, ui_->option2, ui_->option3, ui_->option4, ui_->option5})
        payType_->addButton(option, ++id);
    dept_->textBox()->setMinimumWidth(dept_->textBox()->fontMetrics().averageCharWidth() * 12);
    connect(ui_->cmdok, &QPushButton::clicked, this, &BulkFillWindow::ok);
    connect(ui_->cmdcancel, &QPushButton::clicked, this, &BulkFillWindow::cancel);
}

BulkFillWindow::~BulkFillWindow() = default;

void BulkFillWindow::ok()
{
    // When the focused input cannot be left, the window stays open and choice_ keeps its value.
    if (!inputGate()->leaveFocusedInput())
        return;
    const auto code = [](const QLineEdit* box) { return text::cutToWidth(box->text(), kCodeWidth); };
    shifts::BulkFillChoice c;
    c.firstEmployee = code(employees_->beginInput());
    c.lastEmployee = code(employees_->endInput());
    c.firstGrade = code(grades_->beginInput());
    c.lastGrade = code(grades_->endInput());
    // checkedId() is -1 while no option is checked, and the clamp turns that into '1'; option5
    // gives '5'.
    c.payType = QChar(u'0' + std::clamp(payType_->checkedId(), 1, 5));
    c.deptno = code(departmentBox());
    c.punchingOnly = punching_->isChecked();
    choice_ = c;
    release();
}

void BulkFillWindow::cancel()
{
    choice_.reset();
    release();
}

std::optional<shifts::BulkFillChoice> openBulkFill(framework::ScreenHost& host, QWidget* parent)
{
    auto* window = new BulkFillWindow(host);
    std::optional<shifts::BulkFillChoice> choice;
    // The choice is taken while the window is being released, so nothing has to read the window
    // after execModalScreen returns. Without a release the result stays empty.
    QObject::connect(window, &framework::StdScreen::released, window, [window, &choice] { choice = window->choice(); });
    framework::execModalScreen(window, parent);
    return choice;
}

} // namespace deruriro::schedules
