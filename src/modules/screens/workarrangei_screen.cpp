/*
 * Shows one employee's day of the roster, lets it be edited and hands the result back to that
 * roster. load() asks openCellDetail for the day and fills the boxes. Leaving the shift input runs
 * shiftLeft(), which replaces the four times with those of the typed shift, so times typed earlier
 * are overwritten. store() gathers the boxes into one input for storeCellDetail and closes the
 * window only when that succeeds. Cancel closes it without storing.
 */
#include "modules/screens/workarrangei_screen.h"

#include "absence/screens/absence_screens.h"
#include "core/date_format.h"
#include "core/messages.h"
#include "modules/screens/shift_key.h"

#include "ui_workarrangei_screen.h"

namespace deruriro::modules {

WorkarrangeiScreen::WorkarrangeiScreen(framework::ScreenHost& host, Roster& roster, QString salesno, QDate date)
    : StdScreen(host, u"workarrangei"_qs), ui_(std::make_unique<Ui::WorkarrangeiScreen>()), roster_(roster), salesno_(std::move(salesno)), date_(date)
{
    ui_->setupUi(form());
    pxytype = 5;
    setCondflag(int(framework::ScreenState::Editing));
    ui_->fgetkey1->textBox()->setMaxLength(4);
    ui_->fgetkey1->onLeft = [this] { shiftLeft(); };
    // Strong focus lets each button take the focus by Tab as well as by click.
    for (QPushButton* b : {ui_->cmdsave, ui_->cmdcancel, ui_->cmdleave})
        b->setFocusPolicy(Qt::StrongFocus);
    // The input that still has the focus must agree to be left first. If it refuses, nothing is
    // stored and the window stays as it is.
    connect(ui_->cmdsave, &QPushButton::clicked, this, [this] {
        if (inputGate()->leaveFocusedInput())
            store();
    });
    // Cancel skips the leaving check, so a half-typed value cannot hold the window open.
    connect(ui_->cmdcancel, &QPushButton::clicked, this, [this] { release(); });
    connect(ui_->cmdleave, &QPushButton::clicked, this, [this] {
        if (inputGate()->leaveFocusedInput() && openLeave)
            openLeave(*this, salesno_, date_, ui_->fgetkey1->textBox()->text().trimmed());
    });
    // The leave button reads openLeave at the moment of the click, so a function assigned after
    // construction is the one used.
    openLeave = [](framework::StdScreen& opener, const QString& salesno, const QDate& date, const QString& shift) {
        absence::openLeaveForDay(opener, salesno, date, shift);
    };
}

WorkarrangeiScreen::~WorkarrangeiScreen() = default;

ShiftKey* WorkarrangeiScreen::shiftInput() const { return ui_->fgetkey1; }
// showTimes() pairs these boxes with the times by index, so both arrays must keep the same order.
std::array<QLineEdit*, 4> WorkarrangeiScreen::timeBoxes() const
{
    return {ui_->txtsttime, ui_->txtendtime, ui_->txtaddtime, ui_->txtouttime};
}
QCheckBox* WorkarrangeiScreen::restBox() const { return ui_->chkrest; }
QLabel* WorkarrangeiScreen::leaveNote() const { return ui_->lblleave; }
QLineEdit* WorkarrangeiScreen::dateBox() const { return ui_->txtdate; }
QLineEdit* WorkarrangeiScreen::nameBox() const { return ui_->txtsalesname; }
QPushButton* WorkarrangeiScreen::storeButton() const { return ui_->cmdsave; }
QPushButton* WorkarrangeiScreen::cancelButton() const { return ui_->cmdcancel; }
QPushButton* WorkarrangeiScreen::leaveButton() const { return ui_->cmdleave; }

void WorkarrangeiScreen::load()
{
    // A day that cannot be read refuses the opening before any box is filled.
    const db::Result<CellDetail> d = openCellDetail(services().database, roster_, salesno_, date_);
    if (!d) {
        refuseOpening(d.error());
        return;
    }
    ui_->txtdate->setText(core::formatDate(d->date, services().environment.dateFormat()));
    ui_->txtsalesno->setText(d->salesno);
    ui_->txtsalesname->setText(d->salesname);
    ui_->fgetkey1->textBox()->setText(d->worktype);
    showTimes(d->times);
    for (QLineEdit* box : timeBoxes())
        box->setEnabled(d->timesEditable);
    ui_->chkrest->setChecked(d->rest);
    ui_->chkrest->setEnabled(d->restEditable);
    ui_->lblleave->setText(d->leaveNote);
    ui_->fgetkey1->textBox()->setFocus();
}

void WorkarrangeiScreen::showTimes(const CellTimes& times)
{
    const std::array<QString, 4> values{times.start, times.end, times.overtimeIn, times.overtimeOut};
    const std::array<QLineEdit*, 4> boxes = timeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(values[i].trimmed());
}

// An unknown or unreadable shift is reported and the boxes keep the times they had.
void WorkarrangeiScreen::shiftLeft()
{
    const db::Result<CellTimes> times = shiftTimes(services().database, ui_->fgetkey1->textBox()->text());
    if (!times) {
        core::msgbox(services().messages, core::MessageKind::Stop, times.error().message);
        return;
    }
    showTimes(*times);
}

void WorkarrangeiScreen::store()
{
    CellDetailInput input;
    input.worktype = ui_->fgetkey1->textBox()->text();
    // The mask shows blanks for digits not typed; an empty time is stored empty.
    const auto typed = [](const QLineEdit* box) { return box->text().trimmed(); };
    input.times = {typed(ui_->txtsttime), typed(ui_->txtendtime), typed(ui_->txtaddtime), typed(ui_->txtouttime)};
    input.rest = ui_->chkrest->isChecked();
    // On failure the window stays open with the typed values, so they can be corrected and stored
    // again.
    const db::Result<CellStore> stored = storeCellDetail(services().database, roster_, salesno_, date_, input);
    if (!stored) {
        core::msgbox(services().messages, core::MessageKind::Stop, stored.error().message);
        return;
    }
    release();
}

} // namespace deruriro::modules
