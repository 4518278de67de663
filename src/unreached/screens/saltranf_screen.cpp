/*
 * Shows incoming employees in an editable grid over a work table, then applies the edited rows to
 * the database or prints them. The constructor fills the table, and the destructor drops it.
 * apply() and print() first commit the cell being typed in, so that the last edit counts. If the
 * table cannot be opened, employees_ stays null: print() then does nothing, and apply() has no
 * edited rows to put in place of the received ones.
 */
#include "unreached/screens/saltranf_screen.h"

#include "core/messages.h"
#include "framework/screens/line_grid.h"
#include "output/screens/get_prn.h"
#include "output/screens/report_output.h"
#include "platform/report/targets.h"
#include "unreached/transfer_print.h"

#include "ui_saltranf_screen.h"

#include <QPrintDialog>
#include <QPushButton>

namespace deruriro::unreached {

SaltranfScreen::SaltranfScreen(framework::ScreenHost& host, IncomingTransfer incoming, const QString& structureCode)
    : StdScreen(host, u"saltranf"_qs), ui_(std::make_unique<Ui::SaltranfScreen>()), incoming_(std::move(incoming)),
      structureCode_(structureCodeOf(structureCode)), session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    // The name is kept in a member because print() and the destructor refer to the table by it.
    workTable_ = services().tempNames.tempfile(u'C');
    auto rows = openIncomingEmployees(session_, workTable_, incoming_.employees, structureCode_);
    if (rows) {
        employees_ = *rows;
        // Sources and captions pair up by position, nine of each: `datadate` stands under the
        // first caption, `payexno` under the ninth. A column added to or moved in one list needs
        // the same change in the other.
        ui_->xbrowse1->setColumnSources({u"datadate"_qs, u"salesno"_qs, u"salesname"_qs, u"idno"_qs, u"startdate"_qs,
                                         u"laboinsu"_qs, u"healinsu"_qs, u"salaryb"_qs, u"payexno"_qs});
        ui_->xbrowse1->setCaptions({tr("異動日期"), tr("員工代號"), tr("員工姓名"), tr("身份證字號"), tr("到職日"),
                                    tr("勞保保額"), tr("健保保額"), tr("底薪"), tr("結構代號")});
        ui_->xbrowse1->setRowSet(*employees_, services());
    } else {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
    }
    connect(ui_->cmdok, &QPushButton::clicked, this, [this] { (void)apply(); });
    connect(ui_->cmdcancel, &QPushButton::clicked, this, [this] { release(); });
    connect(ui_->cmdprint, &QPushButton::clicked, this, [this] { (void)print(); });
    form()->resize(900, 460);
}

SaltranfScreen::~SaltranfScreen()
{
    if (!workTable_.isEmpty()) {
        // The session closes the table before it is dropped. The result of the drop is discarded,
        // as a destructor has no caller to tell.
        session_.close(workTable_);
        (void)services().database.dropTable(services().database.workContainer(), workTable_);
    }
}

framework::LineGrid* SaltranfScreen::grid() const { return ui_->xbrowse1; }
QPushButton* SaltranfScreen::applyButton() const { return ui_->cmdok; }
QPushButton* SaltranfScreen::printButton() const { return ui_->cmdprint; }
QPushButton* SaltranfScreen::cancelButton() const { return ui_->cmdcancel; }

TransferOutcome SaltranfScreen::apply()
{
    TransferOutcome outcome;
    // An edit that cannot be committed returns a default outcome, and this is the one path on
    // which the screen stays open.
    if (!ui_->xbrowse1->commitEdit())
        return outcome;
    // Only the employees are taken from the grid; the rest of the transfer goes on as received.
    // Working on a copy leaves incoming_ itself unchanged.
    IncomingTransfer in = incoming_;
    if (employees_)
        in.employees = incomingEmployeesOf(*employees_);
    outcome = applyTransfer(services().database, std::move(in), structureCode_,
                            TransferOptions::fromSettings(services().settings));
    core::msgbox(services().messages, outcome.message);
    release();
    return outcome;
}

bool SaltranfScreen::print()
{
    if (!employees_ || !ui_->xbrowse1->commitEdit())
        return false;
    output::ReportOutput& road = output::ReportOutput::of(host());
    // The report is built from the work table by name, not from incoming_, so it follows the grid.
    // Rendering comes before the printer is chosen, which lets a failure show before any dialog
    // opens.
    auto document = renderIncomingEmployees(road.context(), workTable_);
    if (!document) {
        core::msgbox(services().messages, core::MessageKind::Stop, document.error().message);
        return false;
    }
    (void)output::getPrn(road, services().settings, this);
    // The settings are read only after getPrn() was given them, so a target it sets there counts
    // for this print.
    if (!TransferOptions::fromSettings(services().settings).toPrinter) {
        road.showPreview(*document);
        return true;
    }
    QPrintDialog dialog(&road.printer(), this);
    // Cancelling the dialog returns false like a failed print, but without a message.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (db::Status printed = report::printDocument(*document, road.printer()); !printed) {
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
        return false;
    }
    return true;
}

} // namespace deruriro::unreached
