/*
 * Answers the punch record screen with a typed number or with what a search leads to. ok() takes
 * the number first; only when it is blank does it read the period, have searchPunchDocuments fill
 * a work table and show the rows in LookBrcard, whose answer it passes on. The result waits in
 * answer_ until release() ends the dialog, and cancel() releases without touching it.
 */
#include "punches/screens/brc_search.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "punches/punch_search.h"
#include "framework/screens/ok_cancel_buttons.h"
#include "punches/screens/punch_window_parts.h"
#include "punches/screens/punch_windows.h"

#include "ui_brc_search.h"

namespace deruriro::punches {

BrcSearch::BrcSearch(framework::ScreenHost& host)
    : StdScreen(host, u"brcfmt"_qs), ui_(std::make_unique<Ui::BrcSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->endLabel()->setText(tr("至"));
    ui_->pchoice_x1->beginInput()->setText(today);
    ui_->pchoice_x1->endInput()->setText(today);
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    ui_->pchoice_w1->beginInput()->pdispvalue = 0; // from blank, to the highest number
    // One pair of period boxes serves both searches: the box changes the caption, while the dates
    // already typed stay.
    connect(ui_->chkbox1, &QCheckBox::toggled, this, [this](bool on) {
        ui_->pchoice_x1->setCaption(on ? tr("刷卡期間從") : tr("匯入期間從"));
    });
    framework::setOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(ui_->cmdok, &QToolButton::clicked, this, &BrcSearch::ok);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &BrcSearch::cancel);
}

BrcSearch::~BrcSearch() = default;

QWidget* BrcSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
framework::ChkBox* BrcSearch::linesBox() const { return ui_->chkbox1; }
QLineEdit* BrcSearch::periodFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* BrcSearch::periodTo() const { return ui_->pchoice_x1->endInput(); }
QLineEdit* BrcSearch::employeeFrom() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* BrcSearch::employeeTo() const { return ui_->pchoice_w1->endInput(); }
QLineEdit* BrcSearch::cardBox() const { return ui_->getkey1->textBox(); }
QString BrcSearch::periodCaption() const { return ui_->pchoice_x1->caption(); }

void BrcSearch::ok()
{
    // The input that has the focus must agree to be left before its text is read; a refusal keeps
    // the dialog open.
    if (!inputGate()->leaveFocusedInput())
        return;
    const QString number = text::padToWidth(ui_->fgetkey1->textBox()->text(), kNumberWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        answer_ = number;
        release();
        return;
    }
    const std::optional<QDate> from = typedDate(periodFrom());
    // The end date is read only once the start date has passed.
    const std::optional<QDate> to = from ? typedDate(periodTo()) : std::nullopt;
    if (!from || !to)
        return;
    PunchSearch search;
    search.from = *from;
    search.to = *to;
    search.lines = ui_->chkbox1->isChecked();
    search.employeeFrom = text::cutToWidth(employeeFrom()->text(), kNumberWidth);
    search.employeeTo = text::cutToWidth(employeeTo()->text(), kNumberWidth);
    search.card = text::cutToWidth(cardBox()->text(), kNumberWidth);

    db::Database& db = services().database;
    core::ScopedWorkTable table(session_);
    // The search runs first, as the argument, so the work table is filled before its rows are
    // opened.
    db::Result<db::RowSet*> found = table.open(searchPunchDocuments(db, table.name(), search));
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else if ((*found)->rowCount() == 0) {
        answer_ = u"NOSHOW"_qs;
    } else {
        answer_ = execModalScreen(new LookBrcard(host(), **found, search.lines), this);
    }
    // The list reads the rows of this table, so the drop waits until the modal window has
    // returned; after it, found is tested for success only.
    table.drop();
    // After a failed search the dialog stays open, so the clerk can change the entries and try
    // again.
    if (found)
        release();
}

void BrcSearch::cancel() { release(); }

} // namespace deruriro::punches
