/*
 * Builds the window that turns two ranges, a shift filter and a cut-off into one import of stored
 * punches. The constructor fills both date boxes with the working date and wires the buttons;
 * confirm() has the focused input checked, reads the boxes, takes the import options from the
 * settings as they stand at that moment and hands both to runClockPunchImport. One figure is older
 * than the run: hourDecimals_, read as the window opened, replaces the hour decimals of the
 * options.
 */
#include "punches/screens/clock_import_screen.h"

#include "core/date_format.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "platform/text/big5_width.h"
#include "punches/options_from_settings.h"
#include "punches/screens/key_pause.h"
#include "punches/screens/run_services.h"

#include "ui_clock_import_screen.h"

#include <QRegularExpressionValidator>

namespace deruriro::punches {
namespace {

constexpr int kEmployeeWidth = 10;

// Cuts first and trims second, so blanks that the cut leaves at the end go too: "A12345678 Z" is
// cut to its first ten columns and then gives "A12345678".
QString rangeEnd(const QLineEdit* box) { return text::trimRight(text::cutToWidth(box->text(), kEmployeeWidth)); }

} // namespace

ClockImportScreen::ClockImportScreen(framework::ScreenHost& host)
    : StdScreen(host, u"impfile2"_qs), ui_(std::make_unique<Ui::ClockImportScreen>()),
      hourDecimals_(core::hourDecimals(host.services.settings))
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    ui_->pchoice_x1->endLabel()->setText(tr("至"));
    // The working date comes from the settings, not from the computer's clock; confirm() reads the
    // same setting again for request.today.
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->beginInput()->setText(today);
    ui_->pchoice_x1->endInput()->setText(today);

    QLineEdit* cutoff = ui_->getkey1->textBox();
    // The mask "9999": up to four digits, blank allowed.
    cutoff->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_qs), cutoff));
    cutoff->setMaxLength(4);
    // Both short boxes are sized from this one font: five zeros plus 12 pixels, so that four
    // digits fit with room for the frame.
    const QFontMetrics metrics(cutoff->font());
    cutoff->setFixedWidth(metrics.horizontalAdvance(u"00000"_qs) + 12);
    ui_->fgetkey1->textBox()->setMaxLength(4);
    ui_->fgetkey1->textBox()->setFixedWidth(metrics.horizontalAdvance(u"00000"_qs) + 12);

    // The two short inputs line up under the ranges' boxes and keep their own width.
    const int labelWidth = ui_->pchoice_w1->beginLabel()->sizeHint().width();
    for (framework::GetKey* key : std::initializer_list<framework::GetKey*>{ui_->fgetkey1, ui_->getkey1}) {
        key->label()->setMinimumWidth(labelWidth);
        key->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }

    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdok->setToolTip(tr("確定匯入"));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdexit->setToolTip(tr("結束"));
    for (QToolButton* b : {ui_->cmdok, ui_->cmdexit})
        b->setIconSize(QSize(32, 32));
    // A click on confirm moves the focus to the button, so the input being typed in is left first;
    // quit takes no focus and leaves that input alone.
    ui_->cmdok->setFocusPolicy(Qt::StrongFocus);
    ui_->cmdexit->setFocusPolicy(Qt::NoFocus);
    connect(ui_->cmdok, &QToolButton::clicked, this, [this] { (void)confirm(); });
    connect(ui_->cmdexit, &QToolButton::clicked, this, [this] { release(); });
    form()->resize(520, 300);
}

ClockImportScreen::~ClockImportScreen() = default;

output::RangeSelector* ClockImportScreen::employeeRange() const { return ui_->pchoice_w1; }
framework::RangeChoice* ClockImportScreen::dateRange() const { return ui_->pchoice_x1; }
framework::FGetKey* ClockImportScreen::shiftFilter() const { return ui_->fgetkey1; }
QLineEdit* ClockImportScreen::cutoffBox() const { return ui_->getkey1->textBox(); }
QAbstractButton* ClockImportScreen::confirmButton() const { return ui_->cmdok; }
QAbstractButton* ClockImportScreen::quitButton() const { return ui_->cmdexit; }

// Returns nothing before any store is opened when the focused input or one of the two dates is
// refused.
std::optional<ClockImportResult> ClockImportScreen::confirm()
{
    if (!inputGate()->leaveFocusedInput())
        return std::nullopt;
    const core::Settings& settings = services().settings;
    ClockImportRequest request;
    request.employeeFrom = rangeEnd(ui_->pchoice_w1->beginInput());
    request.employeeTo = rangeEnd(ui_->pchoice_w1->endInput());
    const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
    // The end date is read only once the begin date has been accepted, so a single press deals
    // with one refused date at a time.
    const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    request.dateFrom = *from;
    request.dateTo = *to;
    request.shiftFilter = ui_->fgetkey1->textBox()->text();
    request.lastDayCutoff = cutoffBox()->text();
    request.today = settings.date(u"_xtoday");
    ImportOptions options = importOptionsFrom(settings);
    // Must follow importOptionsFrom, which builds the whole options value and would otherwise
    // overwrite the figure kept since opening.
    options.evaluation.hourDecimals = hourDecimals_;
    // No download runs here: the pause is never asked for.
    RunServices run(services(), [](std::chrono::milliseconds time) { (void)pauseUnlessKey(time); });
    return runClockPunchImport(request, options, run.services);
}

} // namespace deruriro::punches
