/*
 * Runs the single-level approval of outside-work lines on one row set, `rows_`, which the grid
 * shows and the approval functions change. The constructor opens it empty, loadList has
 * loadOutsideLines fill it, and confirm passes it with the approver and the date to
 * confirmOutsideLines. Both methods first commit the cell being edited, so that the row set holds
 * what the user sees, and refresh the grid afterwards. The screen itself holds no approval rule.
 */
#include "approvals/screens/outside_line_screen.h"

#include "absence/leave_types.h"
#include "approvals/outside_line_approval.h"
#include "core/date_format.h"
#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/icons.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/name_column_delegate.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_outside_line_screen.h"

#include <QApplication>

namespace deruriro::approvals {
namespace {

const QString kWorkList = u"OUTSITEM_SS"_qs;
// Only the tick is typed.
const QString kColumnMask = u"0000000001"_qs;
// Column numbers count from 1 while the grid's calls count from 0, hence the `- 1` at each use:
// the name column 4 is index 3.
constexpr int kNameColumn = 4;
constexpr int kNoteColumn = 9;

} // namespace

OutsideLineScreen::OutsideLineScreen(framework::ScreenHost& host)
    : StdScreen(host, u"chkout"_qs), ui_(std::make_unique<Ui::OutsideLineScreen>()), session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    db::Result<db::RowSet*> rows = session_.open(kWorkList, db::Buffering::Table, db::RowsAsked::none());
    // A refused opening returns before the buttons are connected, so no click reaches loadList or
    // confirm while `rows_` is still null.
    if (!rows) {
        refuseOpening(rows.error());
        return;
    }
    rows_ = *rows;
    // The proposed date is the settings' `_xtoday`, not the clock of the machine.
    dateBox()->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    // Must come after `rows_` is set, since setUpGrid registers a listener on it.
    setUpGrid();
    connect(ui_->cmdload, &QPushButton::clicked, this, &OutsideLineScreen::loadList);
    connect(ui_->cmdok, &QPushButton::clicked, this, &OutsideLineScreen::confirm);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &OutsideLineScreen::release);
}

OutsideLineScreen::~OutsideLineScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* OutsideLineScreen::lineGrid() const { return ui_->xbrowse1; }
QLineEdit* OutsideLineScreen::approverBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* OutsideLineScreen::dateBox() const { return ui_->getkey1->textBox(); }
QPushButton* OutsideLineScreen::loadButton() const { return ui_->cmdload; }
QPushButton* OutsideLineScreen::confirmButton() const { return ui_->cmdok; }
QPushButton* OutsideLineScreen::closeButton() const { return ui_->cmdexit; }

void OutsideLineScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    // `salesno` stands twice on purpose: the third column shows the number itself, the fourth is
    // drawn as the employee's name by the delegate set below.
    grid->setColumnSources({u"outsno"_qs, u"line_no"_qs, u"salesno"_qs, u"salesno"_qs, u"outdate"_qs, u"sttime"_qs,
                            u"endtime"_qs, u"srday"_qs, u"srnote"_qs, u"oshour"_qs});
    grid->setCaptions({tr("外出單號"), tr("項次"), tr("員工代號"), tr("員工名稱"), tr("外出日期"), tr("起始時間"),
                       tr("終止時間"), tr("天 數"), tr("外出說明"), tr("核准")});
    // The mask has one digit for each column in the order above, so a column added or moved there
    // needs the same change in the mask. The single '1' belongs to `oshour`.
    grid->pbrowmark = kColumnMask;
    grid->attach(session_, services());
    for (const framework::LineButton b : {framework::LineButton::Insert, framework::LineButton::Delete,
                                          framework::LineButton::Copy})
        grid->button(b)->hide();
    grid->gridModel()->setTickFields({u"oshour"_qs});

    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = services().settings.digit(core::Mark::DayDecimals);
    grid->gridModel()->rowSetModel().setDisplayText([format, dayDecimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
            return absence::daysText(v.toNumber(), dayDecimals);
        return core::displayText(f, v, format);
    });

    db::Database& db = services().database;
    names_ = new framework::NameColumnDelegate(
        [&db](const QString& code) {
            // A failed read and an unknown employee both give an empty cell, without a message,
            // because this runs while the grid paints.
            const db::Result<std::optional<QString>> name = personnel::employeeName(db, code);
            return name && *name ? text::trimRight(**name) : QString();
        },
        grid);
    grid->grid()->setItemDelegateForColumn(kNameColumn - 1, names_);
    // The delegate remembers the names it has looked up. A reset of the row set drops them, so a
    // fresh load looks its names up again.
    rowsWatch_ = std::make_unique<db::ResetWatch>([this] { names_->forget(); });
    rows_->addListener(rowsWatch_.get());

    // The note's sixty characters would push the window past the desktop.
    const int c = grid->grid()->fontMetrics().averageCharWidth();
    grid->grid()->setColumnWidth(kNameColumn - 1, c * 12);
    // Thirty average characters show about half of the longest note.
    grid->grid()->setColumnWidth(kNoteColumn - 1, c * 30);
}

void OutsideLineScreen::loadList()
{
    // Closes the open cell before the rows under it may be replaced. Unlike confirm, the load goes
    // on whatever the commit answers.
    lineGrid()->commitEdit();
    // The question is passed as a callback, so loadOutsideLines decides whether it has to be asked
    // at all; an answer other than yes gives false.
    const auto replace = [this] {
        return core::msgbox(services().messages, core::MessageKind::YesNo, tr("此核准單已有資料,是否刪除重新抓入"))
               == core::kYes;
    };
    loadOutsideLines(services().database, services().messages, *rows_, replace);
    lineGrid()->refresh();
}

void OutsideLineScreen::confirm()
{
    // A tick just set may still sit in the cell editor. Without this commit the confirm would read
    // the old value, and if the commit fails nothing is approved.
    if (!lineGrid()->commitEdit())
        return;
    // Without a usable date the confirm ends here and no row is touched.
    const std::optional<QDate> date = typedDate(dateBox());
    if (!date)
        return;
    confirmOutsideLines(services().database, services().messages,
                        text::cutToWidth(approverBox()->text(), 10), *date, *rows_);
    lineGrid()->refresh();
}

} // namespace deruriro::approvals
