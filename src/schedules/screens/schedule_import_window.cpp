/*
 * Runs the day or the month CSV import from one designer form, adapted in the constructor to the
 * kind asked for. runImport() lets the importer work on a copy of the draft, shows its messages
 * and keeps the copy only when the import is done. openScheduleImport opens the window modally and
 * returns the done flag it reads at release. An error or a refusal leaves the window open, so the
 * user can correct the path or month and run it again.
 */
#include "schedules/screens/schedule_import_window.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_tables.h"

#include "ui_schedule_import_window.h"

#include <QFileDialog>

namespace deruriro::schedules {
namespace {

// Used here only for the least width of the path box: 52 average characters with the two to spare.
constexpr int kPathWidth = 50;

} // namespace

ScheduleImportWindow::ScheduleImportWindow(framework::ScreenHost& host, bool month, shifts::ScheduleDraft& draft,
                                           const QString& tradeno, ChooseFile chooseFile)
    : StdScreen(host, month ? u"getmonsett"_qs : u"getdaysett"_qs), ui_(std::make_unique<Ui::ScheduleImportWindow>()),
      month_(month), draft_(draft), tradeno_(tradeno), chooseFile_(std::move(chooseFile))
{
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    ui_->setupUi(form());
    form()->setWindowTitle(month ? (tr(" 月匯入")) : (tr("日匯入")));
    path_ = ui_->getkey1;
    browse_ = ui_->cmdbrowse;
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * (kPathWidth + 2));
    // The program's temporary folder stands where a Windows drive's folder would.
    QString start = services().environment.folders().temp;
    // The closing slash lets a file name be typed straight after the folder, and makes
    // absolutePath() in the browse dialog return this folder and not its parent.
    if (!start.isEmpty() && !start.endsWith(u'/'))
        start += u'/';
    path_->setText(start);
    ui_->labelformat->setText(month ? tr("格式:員工編號,員工姓名,1,2,~31(以CSV格式匯入)")
                                    : tr("格式:員工編號,員工姓名,日期,班別(以CSV格式匯入)"));
    if (month) {
        monthKey_ = ui_->getkey2;
        monthKey_->setMaximumWidth(monthKey_->fontMetrics().averageCharWidth() * 10);
        monthKey_->setText(core::monthKey(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    } else {
        // The day import has no month.
        delete ui_->lblmonth;
        // Deleting a widget also takes it out of its parent, but ui_ keeps the old address, so
        // neither pointer may be used again in the day import.
        delete ui_->getkey2;
    }
    connect(browse_, &QPushButton::clicked, this, &ScheduleImportWindow::browse);
    connect(ui_->cmdok, &QPushButton::clicked, this, &ScheduleImportWindow::runImport);
    connect(ui_->cmdcancel, &QPushButton::clicked, this, &ScheduleImportWindow::cancel);
    // The built-in dialog is only the fallback for a caller that passed no chooser of its own.
    if (!chooseFile_)
        chooseFile_ = [this](QWidget* over) -> std::optional<QString> {
            QFileDialog dialog(over, tr("請選擇欲匯入之資料檔"));
            // Qt's own dialog: a desktop's native one would drop the title and the open button's caption.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(QFileDialog::ExistingFile);
            // For "/data/may.csv" this gives "/data", so browsing again starts beside the file
            // chosen before.
            dialog.setDirectory(QFileInfo(path_->text()).absolutePath());
            dialog.setLabelText(QFileDialog::Accept, tr("開啟"));
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.selectedFiles().value(0);
        };
}

// Placed where the generated form header is included, as deleting the form object needs its full
// type.
ScheduleImportWindow::~ScheduleImportWindow() = default;

void ScheduleImportWindow::browse()
{
    if (const std::optional<QString> chosen = chooseFile_(window()))
        path_->setText(*chosen);
}

void ScheduleImportWindow::runImport()
{
    const core::DateFormat format = services().environment.dateFormat();
    shifts::ImportOptions options;
    options.dateFormat = format;
    // This flag follows the date format alone: it is true for TaiwanYear and false for every other
    // format.
    options.taiwanMonthKey = format == core::DateFormat::TaiwanYear;
    options.rowTimes = rowTimesMode(services().settings);
    // The import works on a copy, so a refused one leaves the document as it was.
    shifts::ScheduleDraft draft = draft_;
    db::Database& db = services().database;
    const QString path = text::trimBlanks(path_->text());
    // The month text is read only on the month side of the choice; the day import has no month box
    // to read.
    const db::Result<shifts::ImportOutcome> outcome =
        month_ ? shifts::importMonthFile(db, draft, tradeno_, path, monthKey_->text(), options)
               : shifts::importDayFile(db, draft, tradeno_, path, options);
    // An error ends the attempt with its message, before the outcome is looked into.
    if (!outcome) {
        core::msgbox(services().messages, core::MessageKind::Stop, outcome.error().message);
        return;
    }
    for (const core::Message& message : outcome->notes)
        core::msgbox(services().messages, message);
    // A refused import returns without an error but with `done` false. Its notes have been shown
    // by now, and the changed copy is dropped on return.
    if (!outcome->done)
        return;
    // The draft and the flag are both settled before release(), because the released handler in
    // openScheduleImport reads the flag at once.
    draft_ = std::move(draft);
    done_ = true;
    release();
}

void ScheduleImportWindow::cancel() { release(); }

bool openScheduleImport(framework::ScreenHost& host, QWidget* parent, bool month, shifts::ScheduleDraft& draft,
                        const QString& tradeno, ChooseFile chooseFile)
{
    auto* window = new ScheduleImportWindow(host, month, draft, tradeno, std::move(chooseFile));
    bool done = false;
    // `done` starts as false and changes only through this handler, so cancelling returns false.
    QObject::connect(window, &framework::StdScreen::released, window, [window, &done] { done = window->done(); });
    framework::execModalScreen(window, parent);
    return done;
}

} // namespace deruriro::schedules
