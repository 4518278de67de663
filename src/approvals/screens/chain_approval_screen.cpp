/*
 * Shows a work list of documents awaiting approval, lets the user tick them and signs them off,
 * for leave, outside work or overtime. The kind given at construction selects a fixed column
 * layout and a descriptor, and both steer the rest. The constructor opens the work list empty and
 * builds the grid, and init then fills in the approver. loadList fetches documents into the shared
 * row set `rows_`, ticking changes it, and confirm passes it to signOff with the approver and date
 * typed. The grid shows that same row set and is refreshed after each of these steps.
 */
#include "approvals/screens/chain_approval_screen.h"

#include "absence/leave_types.h"
#include "approvals/approval_chain.h"
#include "approvals/approval_work_list.h"
#include "approvals/approver_default.h"
#include "approvals/options_from_settings.h"
#include "approvals/screens/line_viewer.h"
#include "approvals/screens/overwork_screen.h"
#include "core/date_format.h"
#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/button_cell_delegate.h"
#include "framework/screens/icons.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/name_column_delegate.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_chain_approval_screen.h"

#include <QApplication>
#include <QTimer>

namespace deruriro::approvals {
namespace {

// The columns of one kind's list; column numbers count from 1, 0 for none.
struct ListLayout {
    // Sources, mask and captions describe the same columns in the same order, so a column added to
    // one must be added to all, and the column numbers after it moved up.
    const char* screenName;
    QStringList sources;
    QString mask;
    int nameColumn;
    int departmentColumn; // the employee's current department, for a document without its own
    int detailColumn;
    int reasonColumn;
};

// The layouts are built once and live until the program ends, so the returned reference may be
// kept. Each mask has one character per source, with its ones at the tick, detail and address
// columns: for leave, which has 12 columns, these are 9, 11 and 12. A field may be listed twice,
// as salesno is, once for the code and once for the name looked up from it.
const ListLayout& layoutOf(DocumentKind kind)
{
    static const ListLayout leave{"chkrest",
                                  {u"srno"_qs, u"salesno"_qs, u"salesno"_qs, u"deptno"_qs, u"srbdate"_qs, u"sredate"_qs,
                                   u"srtday"_qs, u"srtype"_qs, u"chkmk"_qs, u"sruhy"_qs, u"srno"_qs, u"email"_qs},
                                  u"000000001011"_qs,
                                  3,
                                  0,
                                  11,
                                  10};
    static const ListLayout outside{"chkout",
                                    {u"outsno"_qs, u"salesno"_qs, u"salesno"_qs, u"salesno"_qs, u"datadate"_qs,
                                     u"chkmk"_qs, u"rem"_qs, u"outsno"_qs, u"email"_qs},
                                    u"000001011"_qs,
                                    3,
                                    4,
                                    8,
                                    7};
    static const ListLayout overtime{"chkoverwork",
                                     {u"srno"_qs, u"salesno"_qs, u"salesno"_qs, u"deptno"_qs, u"srbdate"_qs,
                                      u"srtday"_qs, u"sredate"_qs, u"srno"_qs, u"chkmk"_qs, u"email"_qs},
                                     u"0000000111"_qs,
                                     3,
                                     0,
                                     8,
                                     0};
    switch (kind) {
    case DocumentKind::Leave: return leave;
    case DocumentKind::OutsideWork: return outside;
    case DocumentKind::Overtime: break;
    }
    return overtime;
}

// The reason is shown in its first hundred characters.
constexpr int kReasonShown = 100;

} // namespace

// The base class is given its name from the parameter `kind`, because `kind_` is not yet set when
// the base is constructed.
ChainApprovalScreen::ChainApprovalScreen(framework::ScreenHost& host, DocumentKind kind)
    : StdScreen(host, QString::fromLatin1(layoutOf(kind).screenName)), kind_(kind),
      ui_(std::make_unique<Ui::ChainApprovalScreen>()), session_(host.services.database)
{
    ui_->setupUi(form());
    switch (kind) {
    case DocumentKind::Leave: form()->setWindowTitle(tr("請假核准管理系統")); break;
    case DocumentKind::OutsideWork: form()->setWindowTitle(tr("員工外出核准管理系統")); break;
    case DocumentKind::Overtime: form()->setWindowTitle(tr("加班核准管理系統")); break;
    }
    pxytype = 2;
    setCondflag(int(framework::ScreenState::Editing));
    // Opened with no rows asked for: the list stays empty until the user loads it.
    db::Result<db::RowSet*> rows = session_.open(kindOf(kind).workList, db::Buffering::Table, db::RowsAsked::none());
    if (!rows) {
        // Leaves before the grid is set up and the buttons are connected, with `rows_` not
        // assigned. init checks for the refusal before it goes on.
        refuseOpening(rows.error());
        return;
    }
    rows_ = *rows;
    // Only a starting value: confirm reads the box again and uses the date that stands there then.
    dateBox()->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    setUpGrid();
    connect(ui_->cmdload, &QPushButton::clicked, this, &ChainApprovalScreen::loadList);
    connect(ui_->cmdok, &QPushButton::clicked, this, &ChainApprovalScreen::confirm);
    connect(ui_->cmdall, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui_->cmdnone, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(ui_->cmdexit, &QPushButton::clicked, this, &ChainApprovalScreen::release);
}

// Cuts the application object's signals to this screen before the members are destroyed, so that a
// focus change caused by the grid's going cannot call back into a half-destroyed screen.
ChainApprovalScreen::~ChainApprovalScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* ChainApprovalScreen::lineGrid() const { return ui_->xbrowse1; }
QLineEdit* ChainApprovalScreen::approverBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* ChainApprovalScreen::dateBox() const { return ui_->getkey1->textBox(); }
QPushButton* ChainApprovalScreen::loadButton() const { return ui_->cmdload; }
QPushButton* ChainApprovalScreen::confirmButton() const { return ui_->cmdok; }
QPushButton* ChainApprovalScreen::selectAllButton() const { return ui_->cmdall; }
QPushButton* ChainApprovalScreen::selectNoneButton() const { return ui_->cmdnone; }
QPushButton* ChainApprovalScreen::closeButton() const { return ui_->cmdexit; }
// The layouts count columns from 1 and the grid's model from 0, so leave's 11 becomes 10 here.
int ChainApprovalScreen::detailColumn() const { return layoutOf(kind_).detailColumn - 1; }

void ChainApprovalScreen::load()
{
    // The overtime approval works with its own copy of the working settings.
    if (kind_ == DocumentKind::Overtime)
        (void)services().environment.init(2, services().settings);
}

// The base class goes first, and a refused opening stops the rest. A failed user lookup is
// reported but does not close the screen: the approver default is then worked out as if no user
// had been found.
void ChainApprovalScreen::init(std::optional<framework::MenuPosition> position)
{
    StdScreen::init(position);
    if (openingRefused())
        return;
    const ApprovalOptions options = approvalOptionsFrom(services().settings);
    ApprovalStore store(services().database);
    const db::Result<std::optional<UserRow>> user = loggedInUser(store, options);
    if (!user)
        core::msgbox(services().messages, core::MessageKind::Stop, user.error().message);
    const ApproverField field = approverFieldDefault(kindOf(kind_), options, user ? *user : std::nullopt);
    approverBox()->setText(field.value);
    // Whether the approver may be changed by hand is decided together with the default value, so
    // the two are applied together.
    ui_->fgetkey1->setEnabled(field.editable);
}

// Called once from the constructor, after `rows_` is assigned, as the listener set here hangs on
// it.
void ChainApprovalScreen::setUpGrid()
{
    const ListLayout& layout = layoutOf(kind_);
    framework::LineGrid* grid = lineGrid();
    grid->pbrowselect = kindOf(kind_).workList;
    grid->setColumnSources(layout.sources);
    QStringList captions;
    switch (kind_) {
    case DocumentKind::Leave:
        captions = {tr("序號"), tr("員工代號"), tr("員工名稱"), tr("部 門"), tr("請假日期"), tr("終止日期"),
                    tr("天 數"), tr("假別"), tr("核准"), tr("原因"), tr("明細"), tr("Email")};
        break;
    case DocumentKind::OutsideWork:
        captions = {tr("外出單號"), tr("員工代號"), tr("員工名稱"), tr("部 門"), tr("處理日期"),
                    tr("核准"), tr("原因"), tr("明細"), tr("E-mail")};
        break;
    case DocumentKind::Overtime:
        captions = {tr("序號"), tr("員工代號"), tr("員工名稱"), tr("部 門"), tr("加班起日"), tr("時 數"),
                    tr("加班迄日"), tr("明細"), tr("核准"), tr("E-Mail")};
        break;
    }
    grid->setCaptions(captions);
    grid->pbrowmark = layout.mask;
    grid->attach(session_, services());
    // Rows enter this list by loading, so the buttons that would add or remove single lines are
    // hidden.
    for (const framework::LineButton b : {framework::LineButton::Insert, framework::LineButton::Delete,
                                          framework::LineButton::Copy})
        grid->button(b)->hide();
    grid->gridModel()->setTickFields({u"chkmk"_qs});

    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = services().settings.digit(core::Mark::DayDecimals);
    // The date format and the decimals are captured by value when the grid is built; a setting
    // changed later does not reach a screen already open. Field names are compared without regard
    // to case.
    grid->gridModel()->rowSetModel().setDisplayText([format, dayDecimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srtday", Qt::CaseInsensitive) == 0)
            return absence::daysText(v.toNumber(), dayDecimals);
        // The cut comes before the blanks are tidied, so the text shown can be shorter than a
        // hundred characters. Line breaks turn into single blanks, which keeps the reason on one
        // line in its cell.
        if (f.name.compare(u"sruhy", Qt::CaseInsensitive) == 0 || f.name.compare(u"rem", Qt::CaseInsensitive) == 0)
            return v.toText().left(kReasonShown).simplified();
        return core::displayText(f, v, format);
    });

    db::Database& db = services().database;
    framework::RowSetGrid* cells = grid->grid();
    // Takes a column number counted from 1 and shifts it for the grid. The grid is given as the
    // delegate's parent, and `lookups_` keeps plain pointers so that the delegates can be reached
    // when the rows are reset.
    const auto lookupColumn = [&](int column, framework::NameColumnDelegate::Lookup lookup) {
        auto* delegate = new framework::NameColumnDelegate(std::move(lookup), grid);
        cells->setItemDelegateForColumn(column - 1, delegate);
        lookups_.push_back(delegate);
    };
    // A failed lookup and a missing employee both give an empty name, so drawing the list never
    // raises a message.
    lookupColumn(layout.nameColumn, [&db](const QString& code) {
        const db::Result<std::optional<QString>> name = personnel::employeeName(db, code);
        return name && *name ? text::trimRight(**name) : QString();
    });
    // Only the outside work layout has a number here; the others hold 0 because they show the
    // document's own deptno.
    if (layout.departmentColumn)
        lookupColumn(layout.departmentColumn, [&db](const QString& code) {
            const db::Result<QString> dept = currentDepartment(db, code);
            return dept ? *dept : QString();
        });
    // When the row set is reset, the lookup columns forget what they have found, so that a fresh
    // load does not show names from an earlier one.
    rowsWatch_ = std::make_unique<db::ResetWatch>([this] {
        for (framework::NameColumnDelegate* d : lookups_)
            d->forget();
    });
    rows_->addListener(rowsWatch_.get());
    cells->setItemDelegateForColumn(detailColumn(), new framework::ButtonCellDelegate(tr("明細"), grid));
    // The detail opens from the event loop after the click has been dealt with, not inside the
    // grid's own handler. The row number is kept until then, and openDetail checks it again. With
    // the screen as context, the call is dropped if the screen is destroyed first.
    connect(cells, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        if (at.isValid() && at.column() == detailColumn())
            QTimer::singleShot(0, this, [this, row = at.row()] { openDetail(row); });
    });

    // Names and reasons give way so that the window fits the desktop.
    const int c = cells->fontMetrics().averageCharWidth();
    cells->setColumnWidth(layout.nameColumn - 1, c * 12);
    if (layout.reasonColumn)
        cells->setColumnWidth(layout.reasonColumn - 1, c * 24);
    cells->setColumnWidth(int(layout.sources.size()) - 1, c * 30); // the address, last

}

void ChainApprovalScreen::loadList()
{
    lineGrid()->commitEdit();
    const KindDescriptor& kind = kindOf(kind_);
    std::function<bool()> replace;
    // The question is built only when the list holds an earlier load; otherwise loadWorkList
    // receives an empty function and has nothing to ask.
    if (holdsEarlierLoad(kind, *rows_))
        replace = [this] {
            return core::msgbox(services().messages, core::MessageKind::YesNo, tr("此核准單已有資料,是否刪除重新抓入"))
                   == core::kYes;
        };
    loadWorkList(kind, {services().database, services().messages, services().smtp}, approverBox()->text(), *rows_,
                 replace);
    lineGrid()->refresh();
}

void ChainApprovalScreen::confirm()
{
    // An edit that cannot be committed stops the sign-off, so that it does not run on values
    // differing from those on the screen.
    if (!lineGrid()->commitEdit())
        return;
    const std::optional<QDate> date = typedDate(dateBox());
    if (!date)
        return;
    // The options are read from the settings at each press, not kept from init, and the approver
    // is whatever stands in the box now.
    signOff(kindOf(kind_), {services().database, services().messages, services().smtp},
            approvalOptionsFrom(services().settings), approverBox()->text(), *date, *rows_);
    lineGrid()->refresh();
}

void ChainApprovalScreen::tickAll(bool ticked)
{
    lineGrid()->commitEdit();
    // A failure is reported and the grid is refreshed all the same, so that it shows the ticks as
    // the row set holds them.
    if (db::Status s = setEveryTick(*rows_, ticked); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
    lineGrid()->refresh();
}

void ChainApprovalScreen::openDetail(int row)
{
    // The call arrives later than the click, when the screen may be closing or the list may have
    // become shorter, so the row is checked against the present count.
    if (releasing() || row < 0 || row >= rows_->rowCount())
        return;
    const KindDescriptor& kind = kindOf(kind_);
    // Each kind names its own key field, so the document number is found by that name and not by a
    // column position.
    const db::Value number = rows_->valueAt(row, rows_->fieldIndex(kind.key));
    if (kind_ == DocumentKind::Overtime) {
        // A blank row stands for no application.
        if (!text::trimBlanks(number.toText()).isEmpty())
            openOvertimeApplication(host(), this, number.toText());
        return;
    }
    // Leave and outside work show their lines in a viewer, which is given the employee as well as
    // the number; overtime has returned above, with or without a number.
    showDocumentLines(host(), this, kind_, number, rows_->valueAt(row, rows_->fieldIndex(u"salesno")).toText());
}

} // namespace deruriro::approvals
