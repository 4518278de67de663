#include "punches/screens/punch_windows.h"

#include "core/date_format.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/temp_names.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "punches/clock_text.h"
#include "punches/punch_search.h"

#include "ui_brcardfl.h"
#include "ui_brcfmt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QVBoxLayout>

namespace deruriro::punches {
namespace {

constexpr int kNumberWidth = 10; // brcno, salesno, incardno

void setOkCancel(QToolButton* ok, QToolButton* cancel)
{
    ok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    cancel->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    ok->setIconSize(QSize(32, 32));
    cancel->setIconSize(QSize(32, 32));
    // OK takes the focus, so the input it leaves is checked first; cancel takes none.
    ok->setFocusPolicy(Qt::StrongFocus);
    cancel->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// -- seekbrc

SeekBrc::SeekBrc(framework::ScreenHost& host) : PickWindow(host, u"seekbrc"_qs, u"BRCARD_SV"_qs)
{
    form()->setWindowTitle(tr("員工刷卡資料選擇視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    grid->setColumnSources({u"brcno"_qs, u"brdate"_qs});
    grid->setCaptions({tr("序號"), tr("匯入日期")});
    form()->resize(300, 320);
}

// -- lookbrcard, lookbrcardi

LookBrcard::LookBrcard(framework::ScreenHost& host, db::RowSet& found, bool lines)
    : StdScreen(host, lines ? u"lookbrcardi"_qs : u"lookbrcard"_qs), grid_(new framework::ShowGrid(form()))
{
    form()->setWindowTitle(tr("刷卡記錄瀏覽視窗"));
    grid_->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    if (lines) {
        grid_->setColumnSources({u"brcno"_qs, u"brdate"_qs, u"incardno"_qs, u"datadate"_qs, u"salesno"_qs,
                                 u"salesname"_qs, u"brtime"_qs});
        grid_->setCaptions({tr("序號"), tr("匯入日期"), tr("卡號"), tr("刷卡日期"), tr("員工編號"), tr("員工名稱"),
                            tr("時間")});
    } else {
        grid_->setColumnSources({u"brcno"_qs, u"brdate"_qs});
        grid_->setCaptions({tr("序號"), tr("匯入日期")});
    }
    grid_->setRowSet(found, services().environment.dateFormat());
    grid_->setChooseAction([this](const QString& brcno) {
        answer_ = text::padToWidth(brcno, kNumberWidth);
        release();
    });
    grid_->setCancelAction([this] {
        answer_ = u"NOSHOW"_qs;
        release();
    });
    form()->resize(lines ? 640 : 300, 320);
}

// -- brcfmt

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
    connect(ui_->chkbox1, &QCheckBox::toggled, this, [this](bool on) {
        ui_->pchoice_x1->setCaption(on ? tr("刷卡期間從") : tr("匯入期間從"));
    });
    setOkCancel(ui_->cmdok, ui_->cmdcancel);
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
    if (!inputGate()->leaveFocusedInput())
        return;
    const QString number = text::padToWidth(ui_->fgetkey1->textBox()->text(), kNumberWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        answer_ = number;
        release();
        return;
    }
    const std::optional<QDate> from = typedDate(periodFrom());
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
    const QString table = core::newTempName();
    const db::Status searched = searchPunchDocuments(db, table, search);
    db::Result<db::RowSet*> found = searched ? session_.openTable(db.workContainer(), table, db::Buffering::Row)
                                             : db::Result<db::RowSet*>(searched.error());
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else if ((*found)->rowCount() == 0) {
        answer_ = u"NOSHOW"_qs;
    } else {
        answer_ = execModalScreen(new LookBrcard(host(), **found, search.lines), this);
    }
    session_.close(table);
    (void)db.dropTable(db.workContainer(), table);
    if (found)
        release();
}

void BrcSearch::cancel() { release(); }

// -- brcardfl

BrcardFile::BrcardFile(framework::ScreenHost& host)
    : StdScreen(host, u"brcardfl"_qs), ui_(std::make_unique<Ui::BrcardFile>())
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    chooseFile = [this] {
        QFileDialog dialog(this, tr("請選擇欲匯入之資料檔"), QString(), u"TXT (*.txt)"_qs);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, tr("開啟"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    setOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(ui_->cmdok, &QToolButton::clicked, this, &BrcardFile::ok);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &BrcardFile::cancel);
    connect(ui_->cmdbrowse, &QPushButton::clicked, this, &BrcardFile::browse);
}

BrcardFile::~BrcardFile() = default;

QLineEdit* BrcardFile::pathBox() const { return ui_->getkey1->textBox(); }

void BrcardFile::browse() { pathBox()->setText(chooseFile()); }

void BrcardFile::ok()
{
    const QString path = pathBox()->text().trimmed();
    if (path.isEmpty()) {
        core::msgbox(services().messages, core::MessageKind::Information, tr("請輸入匯入路徑!!"));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        core::msgbox(services().messages, pathMissingMessage());
        return;
    }
    answer_ = path;
    release();
}

void BrcardFile::cancel()
{
    answer_ = u"NOSHOW"_qs;
    release();
}

} // namespace deruriro::punches
