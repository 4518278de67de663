/*
 * Collects the inputs of the transfer export, keeps them filled from the employee data and starts
 * the export. An event filter on the text inputs drives the filling: a focus move decides whether
 * dates, codes or file names are set anew, and previousFocus_ tells a move within a range from one
 * into it. The names shown follow from the end date alone. confirm() checks the dates and the
 * path, then builds the request from the boxes.
 */
#include "unreached/screens/saltran_screen.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "unreached/transfer_files.h"

#include "ui_saltran_screen.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace deruriro::unreached {

SaltranScreen::SaltranScreen(framework::ScreenHost& host)
    : StdScreen(host, u"saltran"_qs), ui_(std::make_unique<Ui::SaltranScreen>())
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    ui_->pchoice_x1->endLabel()->setText(tr("至"));
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    // Both ends stand at the working date until the focus enters the range from outside;
    // refillDates() then puts the employees' first and last dates in their place.
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->beginInput()->setText(today);
    ui_->pchoice_x1->endInput()->setText(today);
    // Any typed code is taken, and no pick window opens: the range is only a pair of codes here.
    for (output::RangeKey* end : {ui_->pchoice_w1->beginInput(), ui_->pchoice_w1->endInput()}) {
        end->pshowform.clear();
        end->pshowselect = u"sales"_qs;
        end->pshowkey = u"salesno"_qs;
        end->pshoworder = u"salesn"_qs;
        end->pexitcond = u"('.t.')"_qs;
        end->pdispvalue = 0;
    }
    refillCodes();
    if (ui_->txtpath->text().trimmed().isEmpty())
        ui_->txtpath->setText(defaultTransferFolder(services().environment.folders().temp));
    // eventFilter() relies on this list: whatever is not an end of one of the two ranges falls
    // into its last branch, so another input added here would refill the names on every focus
    // change.
    for (QObject* watched : std::initializer_list<QObject*>{
             ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput(), ui_->pchoice_w1->beginInput(),
             ui_->pchoice_w1->endInput(), ui_->txtpath, ui_->txtfile1, ui_->txtfile2, ui_->txtfile3, ui_->txtfile4,
             ui_->txtfile5})
        watched->installEventFilter(this);
    connect(ui_->cmdok, &QPushButton::clicked, this, [this] { (void)confirm(); });
    connect(ui_->cmdexit, &QPushButton::clicked, this, [this] { release(); });
    form()->resize(620, 400);
}

SaltranScreen::~SaltranScreen() = default;

framework::RangeChoice* SaltranScreen::dateRange() const { return ui_->pchoice_x1; }
output::RangeSelector* SaltranScreen::employeeRange() const { return ui_->pchoice_w1; }
framework::ChoiceGroup* SaltranScreen::salaryType() const { return ui_->opkey1; }
QLineEdit* SaltranScreen::pathBox() const { return ui_->txtpath; }
QPushButton* SaltranScreen::confirmButton() const { return ui_->cmdok; }

QLineEdit* SaltranScreen::nameBox(int file) const
{
    QLineEdit* boxes[] = {ui_->txtfile1, ui_->txtfile2, ui_->txtfile3, ui_->txtfile4, ui_->txtfile5};
    // Files count from 1 and other numbers are clamped: 0 gives txtfile1, and one that is too
    // large gives the box numbered kTransferFiles. That constant must not exceed the five entries
    // above.
    return boxes[qBound(1, file, kTransferFiles) - 1];
}

bool SaltranScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        const bool in = event->type() == QEvent::FocusIn;
        // Only a focus that comes from outside a range refills it; moving between its ends keeps
        // what was typed.
        const auto fromOutside = [&](QWidget* range) {
            // Focus coming back from a popup, such as a context menu, is no new entry and must not
            // wipe typed text. Before any watched input has been left previousFocus_ is null,
            // isAncestorOf() answers false, and the first entry refills.
            return in && focus->reason() != Qt::PopupFocusReason && !range->isAncestorOf(previousFocus_);
        };
        if (watched == ui_->pchoice_x1->beginInput() || watched == ui_->pchoice_x1->endInput()) {
            if (fromOutside(ui_->pchoice_x1))
                refillDates();
            // This has to follow refillDates(), as the names are worked out from the end date now
            // in the box.
            if (in && watched == ui_->pchoice_x1->endInput())
                refillNames();
        } else if (watched == ui_->pchoice_w1->beginInput() || watched == ui_->pchoice_w1->endInput()) {
            if (fromOutside(ui_->pchoice_w1))
                refillCodes();
        } else {
            // The path and name boxes land here both on entry and on leaving, so a name typed by
            // hand is replaced as soon as its box is left.
            refillNames();
        }
        // Qt sends the focus-out before the next focus-in, so the next input finds here the one
        // just left. Only watched inputs are recorded: going from a range to a button and back
        // leaves that range on record, and its text stays.
        if (!in)
            previousFocus_ = qobject_cast<QWidget*>(watched);
    }
    return StdScreen::eventFilter(watched, event);
}

void SaltranScreen::refillDates()
{
    // When the spans cannot be read the boxes keep their text and no message appears, since this
    // runs on mere focus moves.
    auto spans = transferSpans(services().database);
    if (!spans)
        return;
    const core::DateFormat format = services().environment.dateFormat();
    ui_->pchoice_x1->beginInput()->setText(core::formatDate(spans->firstDate, format));
    ui_->pchoice_x1->endInput()->setText(core::formatDate(spans->lastDate, format));
}

void SaltranScreen::refillCodes()
{
    auto spans = transferSpans(services().database);
    if (!spans)
        return;
    ui_->pchoice_w1->beginInput()->setText(spans->firstCode);
    ui_->pchoice_w1->endInput()->setText(spans->lastCode);
}

QDate SaltranScreen::endDate() const
{
    // Text that is no date gives a null QDate, which refillNames() turns into five empty names.
    return core::parseDate(ui_->pchoice_x1->endInput()->text(), services().environment.dateFormat()).value_or(QDate());
}

void SaltranScreen::refillNames()
{
    const QDate end = endDate();
    for (int file = 1; file <= kTransferFiles; ++file)
        nameBox(file)->setText(end.isValid() ? transferFileName(end, file) : QString());
}

std::optional<QStringList> SaltranScreen::confirm()
{
    if (!inputGate()->leaveFocusedInput())
        return std::nullopt;
    // The end date is looked at only when the start date was accepted, so one test of `to` below
    // covers both.
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!to)
        return std::nullopt;
    // The name boxes do not enter the request; this only brings them in line with the end date
    // just accepted.
    refillNames();
    if (ui_->txtpath->text().trimmed().isEmpty()) {
        core::msgbox(services().messages, core::MessageKind::Information, tr("請輸入資料輸出之路徑"));
        return std::nullopt;
    }
    const TransferExport request{*from, *to, ui_->pchoice_w1->beginInput()->text(),
                                 ui_->pchoice_w1->endInput()->text(), ui_->opkey1->value(), ui_->txtpath->text()};
    auto written = exportTransferFiles(services().database, request);
    if (!written) {
        core::msgbox(services().messages, core::MessageKind::Stop, written.error().message);
        return std::nullopt;
    }
    core::msgbox(services().messages, core::MessageKind::Information, tr("匯出成功!"));
    return *written;
}

} // namespace deruriro::unreached
