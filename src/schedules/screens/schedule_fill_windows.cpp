/*
 * Builds the bulk fill filter and the day and month import windows in code, and gives each a
 * function that opens it modally. The filter only collects a BulkFillChoice, while the import
 * window reads a CSV file into a copy of the caller's draft and puts the copy in place once the
 * import is done. Both opening functions fetch the result when the window is released, so a result
 * must be stored before release() is called. One import class serves both kinds, and its month
 * flag picks the title, the month box and the importer.
 */
#include "schedules/screens/schedule_fill_windows.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_tables.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace deruriro::schedules {
namespace {

constexpr int kCodeWidth = 10;
// The longest text the path box takes, and with two more its least width in average characters.
constexpr int kPathWidth = 50;

// Makes a range input together with its lookup settings. All texts but the caption go through
// fromLatin1, so they must be plain Latin; a Chinese text has to come in as the QString caption.
// The form owns the new widget.
output::RangeSelector* range(QWidget* form, const char* name, const QString& caption, const char* table,
                             const char* order, const char* key, const char* pick)
{
    auto* r = new output::RangeSelector(form);
    r->setObjectName(QString::fromLatin1(name));
    r->setCaption(caption);
    r->setPshowselect(QString::fromLatin1(table));
    r->setPshoworder(QString::fromLatin1(order));
    r->setPshowkey(QString::fromLatin1(key));
    r->setPshowform(QString::fromLatin1(pick));
    return r;
}

// The leading stretch pushes both buttons to the right edge. The row has no parent yet, so the
// caller must add it to a layout, which then owns it.
QHBoxLayout* buttons(QWidget* form, QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    (void)form;
    return row;
}

} // namespace

// -- getallsett

BulkFillWindow::BulkFillWindow(framework::ScreenHost& host)
    : StdScreen(host, u"getallsett"_qs), payType_(new QButtonGroup(this))
{
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // every input takes typing at once
    form()->setWindowTitle(tr("員工資料整批代入"));
    auto* layout = new QVBoxLayout(form());
    employees_ = range(form(), "pchoice_w1", tr("員工代號 從"), "sales", "salesn", "salesno",
                       "seeksales");
    layout->addWidget(employees_);
    grades_ = range(form(), "pchoice_w2", tr("職等代號 從"), "jobgrade", "jobgdn", "jobno",
                    "seekjobg");
    layout->addWidget(grades_);
    for (output::RangeSelector* r : {employees_, grades_})
        r->endLabel()->setText(tr("至"));
    auto* pay = new QGroupBox(tr("計薪方式"), form());
    auto* payRow = new QHBoxLayout(pay);
    const QStringList kinds = {tr("月薪"), tr("日薪"), tr("時薪"), tr("計件"), tr("全部")};
    for (int i = 0; i < kinds.size(); ++i) {
        auto* option = new QRadioButton(kinds[i], pay);
        option->setObjectName(u"option"_qs + QString::number(i + 1));
        // Ids count from 1 while the loop counts from 0: the first kind is option1 with id 1, the
        // last is option5 with id 5. ok() writes the id as the pay type's digit, so reordering
        // `kinds` changes what an answer means.
        payType_->addButton(option, i + 1);
        payRow->addWidget(option);
    }
    // One option is checked from the start, and an exclusive group keeps one checked, so ok()
    // finds an id from 1 to 5.
    payType_->button(1)->setChecked(true);
    layout->addWidget(pay);
    auto* deptRow = new QHBoxLayout;
    dept_ = new framework::FGetKey(form());
    dept_->setObjectName(u"fgetkey1"_qs);
    dept_->setCaption(tr("部        門"));
    dept_->pshowform = u"seekdept"_qs;
    dept_->pshowselect = u"dept"_qs;
    dept_->pshowkey = u"deptno"_qs;
    dept_->pshoworder = u"deptn"_qs;
    // Room for about 12 average characters, two more than the width of 10 that ok() keeps.
    dept_->textBox()->setMinimumWidth(dept_->textBox()->fontMetrics().averageCharWidth() * 12);
    deptRow->addWidget(dept_);
    deptRow->addWidget(new QLabel(tr("(空白表示全部)"), form()));
    deptRow->addStretch();
    layout->addLayout(deptRow);
    punching_ = new QCheckBox(tr("排除不刷卡者"), form());
    punching_->setObjectName(u"chkbox1"_qs);
    layout->addWidget(punching_);
    auto* ok = new QPushButton(tr("確定"), form());
    ok->setObjectName(u"cmdok"_qs);
    auto* cancel = new QPushButton(tr("取消"), form());
    cancel->setObjectName(u"cmdcancel"_qs);
    layout->addLayout(buttons(form(), ok, cancel));
    connect(ok, &QPushButton::clicked, this, &BulkFillWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &BulkFillWindow::cancel);
}

void BulkFillWindow::ok()
{
    // The focused input has to finish first; if it refuses, no choice is made and the window stays
    // open.
    if (!inputGate()->leaveFocusedInput())
        return;
    const auto code = [](const QLineEdit* box) { return text::cutToWidth(box->text(), kCodeWidth); };
    shifts::BulkFillChoice c;
    c.firstEmployee = code(employees_->beginInput());
    c.lastEmployee = code(employees_->endInput());
    c.firstGrade = code(grades_->beginInput());
    c.lastGrade = code(grades_->endInput());
    // The id becomes a digit character: 3 gives '3'. The clamp keeps the result within '1' to '5'
    // even for the -1 of an empty group.
    c.payType = QChar(u'0' + std::clamp(payType_->checkedId(), 1, 5));
    c.deptno = code(departmentBox());
    c.punchingOnly = punching_->isChecked();
    // This has to come before release(), because openBulkFill copies the choice on the released
    // signal.
    choice_ = c;
    release();
}

void BulkFillWindow::cancel()
{
    // Dropping any earlier choice makes answer() a single blank and openBulkFill's result empty.
    choice_.reset();
    release();
}

std::optional<shifts::BulkFillChoice> openBulkFill(framework::ScreenHost& host, QWidget* parent)
{
    auto* window = new BulkFillWindow(host);
    std::optional<shifts::BulkFillChoice> choice;
    // The window is the context object, so the connection ends with it. `choice` is captured by
    // reference and must live until the modal call has returned.
    QObject::connect(window, &framework::StdScreen::released, window, [window, &choice] { choice = window->choice(); });
    framework::execModalScreen(window, parent);
    return choice;
}

// -- getdaysett, getmonsett

ScheduleImportWindow::ScheduleImportWindow(framework::ScreenHost& host, bool month, shifts::ScheduleDraft& draft,
                                           const QString& tradeno, ChooseFile chooseFile)
    : StdScreen(host, month ? u"getmonsett"_qs : u"getdaysett"_qs), month_(month), draft_(draft), tradeno_(tradeno),
      chooseFile_(std::move(chooseFile))
{
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    form()->setWindowTitle(month ? (tr(" 月匯入")) : (tr("日匯入")));
    auto* layout = new QGridLayout(form());
    layout->addWidget(new QLabel(tr("匯入檔案名稱"), form()), 0, 0);
    path_ = new QLineEdit(form());
    path_->setObjectName(u"getkey1"_qs);
    path_->setMaxLength(kPathWidth);
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * (kPathWidth + 2));
    // The program's temporary folder stands where a Windows drive's folder would.
    QString start = services().environment.folders().temp;
    // The slash marks the whole text as a folder. With "/tmp/" the browse dialog starts in "/tmp";
    // with "/tmp" it would take the last part for a file name and start in "/".
    if (!start.isEmpty() && !start.endsWith(u'/'))
        start += u'/';
    path_->setText(start);
    layout->addWidget(path_, 0, 1);
    browse_ = new QPushButton(tr("瀏覽"), form());
    browse_->setObjectName(u"cmdbrowse"_qs);
    layout->addWidget(browse_, 0, 2);
    const QString layoutText =
        month ? tr("格式:員工編號,員工姓名,1,2,~31(以CSV格式匯入)") : tr("格式:員工編號,員工姓名,日期,班別(以CSV格式匯入)");
    auto* format = new QLabel(layoutText, form());
    format->setObjectName(u"labelformat"_qs);
    layout->addWidget(format, 1, 1, 1, 2);
    int row = 2;
    // Only the month import makes this box; in the day import monthKey_ stays null.
    if (month) {
        layout->addWidget(new QLabel(tr("匯入月份"), form()), row, 0);
        monthKey_ = new QLineEdit(form());
        monthKey_->setObjectName(u"getkey2"_qs);
        monthKey_->setMaxLength(6);
        monthKey_->setMaximumWidth(monthKey_->fontMetrics().averageCharWidth() * 10);
        // The proposed month comes from the `_xtoday` setting, written in the program's date
        // format. runImport() gives the importer that same format along with the text.
        monthKey_->setText(core::monthKey(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
        layout->addWidget(monthKey_, row++, 1, Qt::AlignLeft);
    }
    auto* run = new QPushButton(tr("匯入"), form());
    run->setObjectName(u"cmdok"_qs);
    auto* cancel = new QPushButton(tr("取消"), form());
    cancel->setObjectName(u"cmdcancel"_qs);
    // The buttons follow the last row used: row 3 in the month import, where row++ has run, and
    // row 2 in the day import.
    layout->addLayout(buttons(form(), run, cancel), row, 0, 1, 3);
    connect(browse_, &QPushButton::clicked, this, &ScheduleImportWindow::browse);
    connect(run, &QPushButton::clicked, this, &ScheduleImportWindow::runImport);
    connect(cancel, &QPushButton::clicked, this, &ScheduleImportWindow::cancel);
    // A chooser given by the caller replaces the dialog. The default one reads path_ each time it
    // runs, so it starts in the folder that the box shows at that moment.
    if (!chooseFile_)
        chooseFile_ = [this](QWidget* over) -> std::optional<QString> {
            QFileDialog dialog(over, tr("請選擇欲匯入之資料檔"));
            // Qt's own dialog: a desktop's native one would drop the title and the open button's caption.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setDirectory(QFileInfo(path_->text()).absolutePath());
            dialog.setLabelText(QFileDialog::Accept, tr("開啟"));
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            // value(0) gives an empty string for an empty list, where indexing would be out of
            // range.
            return dialog.selectedFiles().value(0);
        };
}

void ScheduleImportWindow::browse()
{
    // A cancelled dialog gives nothing and leaves the typed path alone.
    if (const std::optional<QString> chosen = chooseFile_(window()))
        path_->setText(*chosen);
}

void ScheduleImportWindow::runImport()
{
    const core::DateFormat format = services().environment.dateFormat();
    shifts::ImportOptions options;
    options.dateFormat = format;
    options.taiwanMonthKey = format == core::DateFormat::TaiwanYear;
    options.rowTimes = rowTimesMode(services().settings);
    // The import works on a copy, so a refused one leaves the document as it was.
    shifts::ScheduleDraft draft = draft_;
    db::Database& db = services().database;
    const QString path = text::trimBlanks(path_->text());
    // Only the chosen branch is evaluated, which keeps the day import from reading through the
    // null monthKey_.
    const db::Result<shifts::ImportOutcome> outcome =
        month_ ? shifts::importMonthFile(db, draft, tradeno_, path, monthKey_->text(), options)
               : shifts::importDayFile(db, draft, tradeno_, path, options);
    // An import can stop in two ways: with an error, shown here, or with an outcome that is not
    // done, whose notes are shown below. Both leave the window open for another try, with draft_
    // and done_ unchanged.
    if (!outcome) {
        core::msgbox(services().messages, core::MessageKind::Stop, outcome.error().message);
        return;
    }
    // The notes come before the test of `done`, so they are shown for a refused import as well as
    // for a finished one.
    for (const core::Message& message : outcome->notes)
        core::msgbox(services().messages, message);
    if (!outcome->done)
        return;
    // draft_ refers to the caller's draft, so this move is what hands over the rows. It and done_
    // must be set before release(), when openScheduleImport reads done().
    draft_ = std::move(draft);
    done_ = true;
    release();
}

// done_ is still false here, so the caller learns that nothing was imported.
void ScheduleImportWindow::cancel() { release(); }

// The window keeps a reference to `draft`, which therefore has to outlive it; the modal call below
// holds the caller here meanwhile.
bool openScheduleImport(framework::ScreenHost& host, QWidget* parent, bool month, shifts::ScheduleDraft& draft,
                        const QString& tradeno, ChooseFile chooseFile)
{
    auto* window = new ScheduleImportWindow(host, month, draft, tradeno, std::move(chooseFile));
    bool done = false;
    QObject::connect(window, &framework::StdScreen::released, window, [window, &done] { done = window->done(); });
    framework::execModalScreen(window, parent);
    return done;
}

} // namespace deruriro::schedules
