/*
 * Lets the clerk edit one level of the address tree in a work list, from picking the county and
 * district to loading and saving the rows. The screen collects the picks, commits the grid's open
 * cell and shows the outcome, while AddressMaintenance works on the same row set and decides what
 * is loaded and saved. rules_ is made only once the work table has opened, so a null rules_ marks
 * a failed opening, and the picks, the load and the save test it first. Import and conversion run
 * in modal dialogs of their own.
 */
#include "admin/screens/address_maintenance_screen.h"

#include "admin/screens/address_file_screen.h"
#include "admin/screens/address_level_window.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/get_key.h"
#include "framework/screens/screen_windows.h"
#include "personnel/work_tables.h"
#include "platform/text/big5_width.h"

#include "ui_address_maintenance_screen.h"

#include <QApplication>
#include <QEvent>

namespace deruriro::admin {
namespace {

// "序號" and "上層代號" are not typed.
const QString kColumnMask = u"001111"_qs;

} // namespace

AddressMaintenanceScreen::AddressMaintenanceScreen(framework::ScreenHost& host)
    : StdScreen(host, u"addredit"_qs), ui_(std::make_unique<Ui::AddressMaintenanceScreen>()),
      session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    db::Database& db = services().database;
    const db::Result<db::TableDef> def = addressWorkListDef(db, workTable_.name());
    // The table is created without rows, since the callback inserts none and reports success. A
    // definition that could not be had is passed on as the same kind of result, so one test below
    // covers both failures.
    db::Result<db::RowSet*> rows =
        def ? workTable_.open(personnel::fillWorkTable(db, *def, [](db::RowInserter&, db::Transaction&) {
            return db::Status{};
        }))
            : db::Result<db::RowSet*>(def.error());
    if (!rows) {
        // The return skips everything below: rows_, rules_ and pickNode stay unset and the buttons
        // unconnected.
        refuseOpening(rows.error());
        return;
    }
    rows_ = *rows;
    // The list is the clerk's until the save picks its ticked rows; it is never written back.
    rows_->setBuffering(db::Buffering::Table);
    // The table was created empty, so this is the only row when the grid is bound to it.
    rows_->appendRow();
    // Needs the opened row set, and has to exist before showSaveState() asks it about the save
    // button.
    rules_ = std::make_unique<AddressMaintenance>(db, services().messages, *rows_);
    setUpGrid();
    for (QLineEdit* box : {countyBox(), districtBox()})
        box->installEventFilter(this);
    pickNode = [this](const QString& parentKey) { return pickAddressNode(this->host(), parentKey, this); };
    connect(ui_->cmdload, &QPushButton::clicked, this, &AddressMaintenanceScreen::loadList);
    connect(ui_->cmdsave, &QPushButton::clicked, this, &AddressMaintenanceScreen::saveList);
    connect(ui_->cmdimport, &QPushButton::clicked, this, &AddressMaintenanceScreen::importTree);
    connect(ui_->cmdconvert, &QPushButton::clicked, this, &AddressMaintenanceScreen::convertPostalFile);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &AddressMaintenanceScreen::release);
    showSaveState();
}

AddressMaintenanceScreen::~AddressMaintenanceScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* AddressMaintenanceScreen::lineGrid() const { return ui_->xbrowse1; }
QLineEdit* AddressMaintenanceScreen::countyBox() const { return ui_->getkey1->textBox(); }
QLineEdit* AddressMaintenanceScreen::districtBox() const { return ui_->getkey2->textBox(); }
QPushButton* AddressMaintenanceScreen::loadButton() const { return ui_->cmdload; }
QPushButton* AddressMaintenanceScreen::saveButton() const { return ui_->cmdsave; }
QPushButton* AddressMaintenanceScreen::importButton() const { return ui_->cmdimport; }
QPushButton* AddressMaintenanceScreen::convertButton() const { return ui_->cmdconvert; }
QPushButton* AddressMaintenanceScreen::exitButton() const { return ui_->cmdexit; }

// Sources, captions and mask go by position: characters 0 and 1 of the mask belong to serno and
// fatherno, and column 5, whose width is set below, is the remark.
void AddressMaintenanceScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources({u"serno"_qs, u"fatherno"_qs, u"name"_qs, u"areano"_qs, u"tranmk"_qs, u"scoop"_qs});
    grid->setCaptions({tr("序號"), tr("上層代號"), tr("名稱"), tr("區域號碼"), tr("更新"), tr("備註")});
    grid->pbrowmark = kColumnMask;
    grid->setRowSet(*rows_, services());
    grid->gridModel()->setTickFields({u"tranmk"_qs});
    // A hundred characters of remark would push the window past the desktop.
    grid->grid()->setColumnWidth(5, grid->grid()->fontMetrics().averageCharWidth() * 40);
}

// Without rules there is nothing to save, so the button is disabled.
void AddressMaintenanceScreen::showSaveState() { ui_->cmdsave->setEnabled(rules_ && rules_->saveEnabled()); }

// Returning true keeps the double-click from the box, which would otherwise select the word under
// the mouse. The other events go on to the base class.
bool AddressMaintenanceScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == countyBox()) {
            pickCounty();
            return true;
        }
        if (watched == districtBox()) {
            pickDistrict();
            return true;
        }
    }
    return StdScreen::eventFilter(watched, event);
}

// The rules supply the key of the list and are told the node before its name is shown. Whether a
// county was chosen or the list was cancelled, the cursor then moves on to the end of the district
// box.
void AddressMaintenanceScreen::pickCounty()
{
    if (!rules_)
        return;
    if (const std::optional<AddressNode> node = pickNode(rules_->countyListKey())) {
        rules_->chooseCounty(*node);
        countyBox()->setText(node->name);
    }
    districtBox()->setFocus();
    districtBox()->deselect();
    districtBox()->setCursorPosition(int(districtBox()->text().size()));
}

// Works as pickCounty() does, with the district list's key from the rules, but the cursor stays in
// the district's own box.
void AddressMaintenanceScreen::pickDistrict()
{
    if (!rules_)
        return;
    if (const std::optional<AddressNode> node = pickNode(rules_->districtListKey())) {
        rules_->chooseDistrict(*node);
        districtBox()->setText(node->name);
    }
    districtBox()->setFocus();
    districtBox()->deselect();
    districtBox()->setCursorPosition(int(districtBox()->text().size()));
}

void AddressMaintenanceScreen::loadList()
{
    if (!rules_)
        return;
    // Closes the cell being edited before the rows change beneath it. The result is not tested, so
    // unlike in saveList() a refused edit does not stop the action.
    lineGrid()->commitEdit();
    // An empty level sends the clerk back to the county box; the grid and the save button are
    // brought up to date in either case.
    if (rules_->load() == AddressLoadOutcome::Empty)
        countyBox()->setFocus();
    lineGrid()->refresh();
    showSaveState();
}

void AddressMaintenanceScreen::importTree()
{
    auto* dialog = new AddressFileScreen(host(), AddressFileScreen::Kind::Import);
    if (prepareFileDialog)
        prepareFileDialog(*dialog);
    bool replaced = false;
    // The dialog is asked on release, while it still exists. The flag lives on this stack and is
    // read once the modal run is over.
    connect(dialog, &framework::StdScreen::released, this, [dialog, &replaced] { replaced = dialog->replacedTree(); });
    framework::execModalScreen(dialog, this);
    // The list belongs to the tree the import replaced.
    if (replaced)
        release();
}

void AddressMaintenanceScreen::convertPostalFile()
{
    auto* dialog = new AddressFileScreen(host(), AddressFileScreen::Kind::Conversion);
    if (prepareFileDialog)
        prepareFileDialog(*dialog);
    framework::execModalScreen(dialog, this);
}

void AddressMaintenanceScreen::saveList()
{
    // The cell being edited is not in the row until it is committed, so a refused commit ends the
    // save before the rules see the list.
    if (!rules_ || !lineGrid()->commitEdit())
        return;
    const AddressSaveOutcome outcome = rules_->save();
    lineGrid()->refresh();
    showSaveState();
    // With other outcomes the screen stays open on the refreshed list.
    if (outcome == AddressSaveOutcome::Close)
        release();
}

} // namespace deruriro::admin
