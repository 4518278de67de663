#include "modules/screens/batch_mail_screen.h"

#include "core/mail_senders.h"
#include "core/messages.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/get_key.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "output/screens/range_selector.h"
#include "personnel/work_tables.h"

#include "ui_batch_mail_screen.h"

#include <QApplication>
#include <QLayout>

namespace deruriro::modules {
namespace {

// Only the number, the tick, the mailing address and the e-mail are typed.
const QString kColumnMask = u"10100011"_qs;
constexpr int kNumberColumn = 0;

} // namespace

BatchMailScreen::BatchMailScreen(framework::ScreenHost& host)
    : StdScreen(host, QString::fromLatin1(kBatchMailScreen)), ui_(std::make_unique<Ui::BatchMailScreen>()),
      session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    for (output::RangeSelector* range : {ui_->pchoice_w1, ui_->pchoice_w2}) {
        range->beginInput()->pdispvalue = 0;
        for (QLineEdit* end : {static_cast<QLineEdit*>(range->beginInput()), static_cast<QLineEdit*>(range->endInput())})
            end->setFixedWidth(end->fontMetrics().averageCharWidth() * 14);
        if (range->layout())
            range->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    }
    ui_->getkey1->textBox()->setValidator(new framework::Big5WidthValidator(6, ui_->getkey1->textBox()));
    ui_->getkey2->textBox()->setValidator(new framework::Big5WidthValidator(60, ui_->getkey2->textBox()));
    ui_->text1->setValidator(new framework::Big5WidthValidator(kBatchMailSubjectWidth, ui_->text1));

    db::Database& db = services().database;
    const db::Result<std::vector<db::FieldDef>> fields = batchMailFields(db);
    db::Result<db::RowSet*> rows =
        fields ? workTable_.open(personnel::fillWorkTable(db, db::TableDef{workTable_.name(), *fields, {}},
                                                          [](db::RowInserter&, db::Transaction&) { return db::Status{}; }))
               : db::Result<db::RowSet*>(fields.error());
    if (!rows) {
        refuseOpening(rows.error());
        return;
    }
    rows_ = *rows;
    // The grid is the clerk's list; it is never written back.
    rows_->setBuffering(db::Buffering::Table);
    pFuture1 = workTable_.name();
    pFuture2 = workTable_.name();
    setUpGrid();
    connect(ui_->cmdall, &QPushButton::clicked, this, &BatchMailScreen::toggleAll);
    connect(ui_->cmdquery, &QPushButton::clicked, this, &BatchMailScreen::query);
    connect(ui_->cmdmail, &QPushButton::clicked, this, &BatchMailScreen::send);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &BatchMailScreen::release);
}

BatchMailScreen::~BatchMailScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* BatchMailScreen::lineGrid() const { return ui_->xbrowse1; }

void BatchMailScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources({u"salesno"_qs, u"salesname"_qs, u"sendmark"_qs, u"deptname"_qs, u"tel"_qs, u"fax"_qs,
                            u"add2"_qs, u"email"_qs});
    grid->setCaptions({tr("員工代號"), tr("員工名稱"), tr("通知"), tr("部門"), tr("電話"), tr("傳真"), tr("通訊地址"),
                       u"E-MAIL"_qs});
    grid->pbrowmark = kColumnMask;
    grid->setRowSet(*rows_, services());
    grid->gridModel()->setTickFields({u"sendmark"_qs});
    grid->setLookupCellEditor(kNumberColumn, u"seeksales"_qs, u"SALES"_qs, u"salesno"_qs);
    grid->button(framework::LineButton::Insert)->hide();
    grid->button(framework::LineButton::Copy)->hide();
    framework::RowSetGrid* g = grid->grid();
    const int c = g->fontMetrics().averageCharWidth();
    g->setColumnWidth(4, c * 12);
    g->setColumnWidth(5, c * 12);
    g->setColumnWidth(6, c * 24);
    g->setColumnWidth(7, c * 24);
    follower_ = new framework::GridCellFollower(
        g, [] { return true; }, [this](const framework::GridCell& cell) { leaveCell(cell.row, cell.column - 1); },
        [](const framework::GridCell&) {});
}

void BatchMailScreen::leaveCell(int row, int column)
{
    if (column != kNumberColumn || row < 0 || row >= rows_->rowCount() || releasing())
        return;
    rows_->goTo(row);
    if (const db::Result<bool> found = refillFromEmployee(services().database, *rows_); !found)
        sayError(found.error());
    lineGrid()->refresh();
}

void BatchMailScreen::sayError(const db::Error& error)
{
    core::msgbox(services().messages, core::MessageKind::Stop, error.message);
}

BatchMailFilter BatchMailScreen::filter() const
{
    BatchMailFilter f;
    f.salesFrom = ui_->pchoice_w1->beginInput()->text();
    f.salesTo = ui_->pchoice_w1->endInput()->text();
    f.deptFrom = ui_->pchoice_w2->beginInput()->text();
    f.deptTo = ui_->pchoice_w2->endInput()->text();
    f.postcode = ui_->getkey1->textBox()->text();
    f.addressPiece = ui_->getkey2->textBox()->text();
    return f;
}

void BatchMailScreen::query()
{
    if (!rows_ || !inputGate()->leaveFocusedInput())
        return;
    follower_->dropOpenCell();
    const db::Result<int> found = queryBatchMail(services().database, *rows_, filter());
    lineGrid()->refresh();
    if (!found) {
        sayError(found.error());
        return;
    }
    if (*found == 0) {
        core::msgbox(services().messages, core::MessageKind::Stop, tr("無此期間資料"));
        ui_->cmdexit->setFocus();
    }
}

void BatchMailScreen::toggleAll()
{
    if (!rows_)
        return;
    follower_->leaveOpenCell(*lineGrid(), true);
    toggleAllTicks(*rows_);
    lineGrid()->refresh();
}

void BatchMailScreen::send()
{
    if (!rows_ || !inputGate()->leaveFocusedInput())
        return;
    if (!follower_->leaveOpenCell(*lineGrid(), true))
        return;
    sendBatchMail(*rows_, ui_->text1->text(), ui_->edit1->toPlainText(), core::smtpServerFromSettings(services().settings),
                  services().messages, services().smtp);
    lineGrid()->refresh();
}

} // namespace deruriro::modules
