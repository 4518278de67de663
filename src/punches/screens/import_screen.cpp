/*
 * Builds the attendance import window and turns its inputs into one run. The source option decides
 * the path: value 1 imports by the settings, value 2 imports stored punches and shows the employee
 * and date ranges it needs. confirm() has the focused input checked, fills the request, reads the
 * ranges only for value 2 and calls runImport with options taken from the current settings. The
 * file dialog and the wait are held in chooseFile and pause, which the constructor sets and a
 * caller may replace before browse() or confirm() uses them.
 */
#include "punches/screens/import_screen.h"

#include "core/date_format.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/utilities.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "platform/text/big5_width.h"
#include "punches/options_from_settings.h"
#include "punches/screens/key_pause.h"
#include "punches/screens/run_services.h"

#include "ui_import_screen.h"

#include <QFileDialog>

namespace deruriro::punches {
namespace {

constexpr int kEmployeeWidth = 10;

// Gives an employee number without trailing blanks and at most ten columns wide; an empty box
// gives an empty range end.
QString rangeEnd(const QLineEdit* box) { return text::trimRight(text::cutToWidth(box->text(), kEmployeeWidth)); }

} // namespace

ImportScreen::ImportScreen(framework::ScreenHost& host)
    : StdScreen(host, u"impfile"_qs), ui_(std::make_unique<Ui::ImportScreen>()),
      decimals_(core::programDecimalsFrom(host.services.settings)), hourDecimals_(core::hourDecimals(host.services.settings))
{
    ui_->setupUi(form());
    // The boxes take typing from the start.
    setCondflag(int(framework::ScreenState::Editing));
    // Options are numbered from 1, and confirm() and showRanges rely on 2 being the stored
    // punches, so the order of these two captions must not change.
    ui_->opkey1->option(1)->setText(tr("依參數設定"));
    ui_->opkey1->option(2)->setText(tr("依刷卡資料匯入系統"));
    // Set before valueChanged is connected below, so this first choice does not reach showRanges;
    // the constructor hides the ranges itself.
    ui_->opkey1->setValue(1);
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    ui_->pchoice_x1->endLabel()->setText(tr("至"));
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->beginInput()->setText(today);
    ui_->pchoice_x1->endInput()->setText(today);
    // The ranges keep their room while hidden, so the window does not jump as the option changes.
    for (QWidget* range : std::initializer_list<QWidget*>{ui_->pchoice_w1, ui_->pchoice_x1}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to
        // have an effect.
        QSizePolicy policy = range->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        range->setSizePolicy(policy);
    }
    showRanges(false);
    connect(ui_->opkey1, &framework::OpKey::valueChanged, this, [this](int value) { showRanges(value == 2); });

    ui_->cmdbrowse->setText(u"..."_qs);
    ui_->cmdbrowse->setToolTip(tr("選擇刷卡資料檔"));
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdok->setToolTip(tr("確定匯入"));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdexit->setToolTip(tr("結束"));
    for (QToolButton* b : {ui_->cmdok, ui_->cmdexit})
        b->setIconSize(QSize(32, 32));
    // Confirm takes the focus, so the input it leaves is checked first; exit leaves what they hold.
    ui_->cmdok->setFocusPolicy(Qt::StrongFocus);
    ui_->cmdexit->setFocusPolicy(Qt::NoFocus);
    connect(ui_->cmdbrowse, &QToolButton::clicked, this, &ImportScreen::browse);
    connect(ui_->cmdok, &QToolButton::clicked, this, [this] { (void)confirm(); });
    connect(ui_->cmdexit, &QToolButton::clicked, this, [this] { release(); });

    // The dialog sits on the stack and exec() blocks until it is closed. A cancel gives an empty
    // string, which browse() writes into the box like any other answer.
    chooseFile = [this](const QString& prompt, const QString& accept) {
        QFileDialog dialog(window(), prompt);
        // Qt's own dialog: a desktop's native one would drop the prompt and the open button's caption.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(u"TXT (*.txt *.TXT)"_qs);
        dialog.setLabelText(QFileDialog::FileName, prompt);
        dialog.setLabelText(QFileDialog::Accept, accept);
        // value(0) gives an empty string for an empty list, where at(0) or first() would need an
        // entry to be there.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // The run has no use for how the wait ended, so the flag saying that a key was pressed is
    // dropped here.
    pause = [](std::chrono::milliseconds time) { (void)pauseUnlessKey(time); };
    form()->resize(560, 300);
}

ImportScreen::~ImportScreen() = default;

QLineEdit* ImportScreen::fileBox() const { return ui_->getkey1->textBox(); }
framework::OpKey* ImportScreen::sourceOption() const { return ui_->opkey1; }
output::RangeSelector* ImportScreen::employeeRange() const { return ui_->pchoice_w1; }
framework::RangeChoice* ImportScreen::dateRange() const { return ui_->pchoice_x1; }
QAbstractButton* ImportScreen::browseButton() const { return ui_->cmdbrowse; }
QAbstractButton* ImportScreen::confirmButton() const { return ui_->cmdok; }
QAbstractButton* ImportScreen::exitButton() const { return ui_->cmdexit; }

void ImportScreen::showRanges(bool shown)
{
    ui_->pchoice_w1->setVisible(shown);
    ui_->pchoice_x1->setVisible(shown);
}

void ImportScreen::browse()
{
    // Calling an empty std::function throws, so a chooser that was cleared counts as a cancelled
    // dialog.
    const QString file = chooseFile ? chooseFile(tr("請選擇欲匯入之資料檔"), tr("開啟")) : QString();
    fileBox()->setText(file); // a cancelled dialog empties the box
}

std::optional<ImportResult> ImportScreen::confirm()
{
    // Comes before any box is read, since the input that still has the focus may hold a value not
    // yet checked.
    if (!inputGate()->leaveFocusedInput())
        return std::nullopt;
    const core::Settings& settings = services().settings;
    ImportRequest request;
    // Any value other than 2 falls back to the settings as the source.
    request.source = ui_->opkey1->value() == 2 ? ImportSource::StoredPunches : ImportSource::Settings;
    request.fileBox = fileBox()->text();
    request.today = settings.date(u"_xtoday");
    // The ranges are hidden for the other source, so their contents are neither checked nor passed
    // on: a bad date left there cannot stop an import by the settings.
    if (request.source == ImportSource::StoredPunches) {
        request.employeeFrom = rangeEnd(ui_->pchoice_w1->beginInput());
        request.employeeTo = rangeEnd(ui_->pchoice_w1->endInput());
        const std::optional<QDate> from = typedDate(ui_->pchoice_x1->beginInput());
        // The end date is skipped when the begin date was refused; either refusal ends the press
        // without a run.
        const std::optional<QDate> to = from ? typedDate(ui_->pchoice_x1->endInput()) : std::nullopt;
        if (!from || !to)
            return std::nullopt;
        request.dateFrom = *from;
        request.dateTo = *to;
    }
    ImportOptions options = importOptionsFrom(settings);
    // The hour decimals as the screen found them when it opened.
    options.evaluation.hourDecimals = hourDecimals_;
    // The pause is passed by value, so the member stays usable for the next press. The named local
    // keeps the stores alive until runImport has returned.
    RunServices run(services(), pause);
    return runImport(request, options, run.services);
}

} // namespace deruriro::punches
