/*
 * Edits one organisation node, the header row, together with the departments listed under it, the
 * line rows. A code accepted by the lookup fills the header through takeDepartment, and the level
 * stored there decides which departments refusalOf and pickDepartment accept in the lines. Query
 * and browse obtain a node code from a modal window, hand it to the navigator and refresh. On
 * saving, prepareSave lets the base class prepare first, then prepares the lines from the header's
 * code and date, and afterSave goes back to the first line.
 */
#include "personnel/screens/org_chart_screen.h"

#include "core/messages.h"
#include "framework/help_rules.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "personnel/org_chart.h"
#include "personnel/screens/node_search_screen.h"
#include "personnel/screens/org_chart_print_screen.h"
#include "personnel/screens/org_chart_windows.h"
#include "personnel/screens/org_inputs.h"
#include "platform/text/big5_width.h"

#include "ui_org_chart_screen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

namespace deruriro::personnel {
namespace {

const QString kHeaderView = u"DEPTORG_V"_qs;
const QString kLineView = u"DORGITEM_V"_qs;
constexpr int kCodeWidth = 10;
constexpr int kNumberColumn = 0;
constexpr int kDeptColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kNameWidth = 20;

} // namespace


OrgChartScreen::OrgChartScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"deptorg"_qs, parent), ui_(std::make_unique<Ui::OrgChartScreen>())
{
    ui_->setupUi(form());
    db::Result<db::RowSet*> header = session().open(kHeaderView, db::Buffering::Row);
    // The lines are opened only when the header was; otherwise the header's error is carried over
    // and one test below covers both.
    db::Result<db::RowSet*> lines
        = header ? session().open(kLineView, db::Buffering::Table) : db::Result<db::RowSet*>(header.error());
    if (!header || !lines) {
        // header_ and lineRows_ are not yet set on this path, which is why takeDepartment,
        // pickDepartment and prepareSave test the header before using it.
        refuseOpening(header ? lines.error() : header.error());
        return;
    }
    header_ = *header;
    lineRows_ = *lines;
    setUpGrid();
    attachRecordControls();

    ui_->fgetkey1->validated = [this](const QString& code) { takeDepartment(code); };
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &OrgChartScreen::chooseDate);
    // Each caption stands just before its box, the captions of a column as wide as each other.
    const framework::CharUnits units(form()->font());
    const std::pair<framework::GetKey*, int> boxes[] = {
        {ui_->fgetkey1, kCodeWidth}, {ui_->getkey2, kCodeWidth + 2}, {ui_->getkey1, kNameWidth}, {ui_->getkey3, 4}};
    int labelWidth = 0;
    for (const auto& [key, width] : boxes)
        labelWidth = std::max(labelWidth, key->label()->sizeHint().width());
    for (const auto& [key, width] : boxes) {
        key->textBox()->setFixedWidth(units.columnsToPixels(width) + 12);
        key->label()->setFixedWidth(labelWidth);
        if (auto* row = qobject_cast<QBoxLayout*>(key->layout()))
            row->addStretch();
    }
    ui_->headerGrid->setColumnStretch(2, 1);
}

OrgChartScreen::~OrgChartScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
    // The watch belongs to this screen, so it has to be taken off the row set before it is freed.
    // Both are tested because the constructor can end before either was set.
    if (lineRows_ && lineWatch_)
        lineRows_->removeListener(lineWatch_.get());
}

framework::LineGrid* OrgChartScreen::lineGrid() const { return ui_->xbrowse1; }
QWidget* OrgChartScreen::calendarButton() const { return ui_->cmdcalendar; }

void OrgChartScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->attach(session(), services());
    framework::RowSetGrid* g = grid->grid();
    names_ = new DepartmentNameDelegate(services().database, grid);
    g->setItemDelegateForColumn(kNameColumn, names_);
    // The width is applied once now and again after each model reset or header change, so the name
    // column keeps its room when the grid's columns are set up anew.
    const auto widenName = [g] {
        g->setColumnWidth(kNameColumn, framework::CharUnits(g->font()).columnsToPixels(kNameWidth) + 12);
    };
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, widenName);
    connect(grid->gridModel(), &QAbstractItemModel::headerDataChanged, this, widenName);
    widenName();
    // The editor gets both ways of filling the cell: typed text is judged by refusalOf and
    // browsing goes to pickDepartment, and both take the level from the header, so they agree on
    // what is allowed.
    grid->setCellEditor(kDeptColumn, [this](QWidget* parent) {
        auto* box = new DepartmentCellBox(
            parent, [this](const QString& typed) { return refusalOf(typed); },
            [this](DepartmentCellBox* b) { pickDepartment(b); });
        box->setToolTip(framework::LookupProtocol::tr("按滑鼠二下可瀏覽資料"));
        return box;
    });
    followCells(grid, {}, [this](const framework::GridCell& c) {
        // The grid counts columns from 1 and the constants here from 0: the number column arrives
        // as 1, and 1 - 1 = 0 lets it through, while the department column arrives as 2 and is
        // passed over.
        if (c.column - 1 != kNumberColumn || !lineRows_)
            return;
        if (const db::Result<bool> took = enterLineCell(*lineRows_, c.row, c.column - 1, machine().state()); !took)
            showMessage({core::MessageKind::Stop, took.error().message});
    });
    // The lines read again (another node, a save, an undo) may name other departments.
    lineWatch_ = std::make_unique<db::ResetWatch>([this] { names_->forget(); });
    lineRows_->addListener(lineWatch_.get());
}

void OrgChartScreen::showMessage(const core::Message& message) { core::msgbox(services().messages, message); }

// The cast only makes machine() callable from a const method; nothing but the state is read
// through it.
bool OrgChartScreen::editing() const { return framework::inputsEditable(const_cast<OrgChartScreen*>(this)->machine().state()); }

void OrgChartScreen::refresh()
{
    RecordScreen::refresh();
    lineGrid()->refresh();
}

// -- the node

void OrgChartScreen::takeDepartment(const QString& code)
{
    // A code validated while the record is merely being shown must not change the header, so only
    // an editing state goes on.
    if (!header_ || !header_->hasCurrentRow() || !editing())
        return;
    // The department is read before any field is written, so a failed lookup leaves the header as
    // it was.
    const db::Result<NodeDepartment> dept = nodeDepartment(services().database, code);
    if (!dept) {
        showMessage({core::MessageKind::Stop, dept.error().message});
        return;
    }
    // Code, name and level are written as a set because the checks on the lines read the level
    // back from here. The code loses its trailing blanks: "A01" padded to ten columns is stored as
    // "A01".
    for (const auto& [field, value] :
         {std::pair{"orgno", db::Value::character(text::trimRight(text::cutToWidth(code, kCodeWidth)))},
          std::pair{"orgname", db::Value::character(dept->name)}, std::pair{"deptleve", db::Value::numeric(dept->level)}})
        if (const db::Status s = header_->setValue(QLatin1StringView(field), value); !s) {
            showMessage({core::MessageKind::Stop, s.error().message});
            return;
        }
    binder().refresh();
}

void OrgChartScreen::chooseDate()
{
    if (pickHeaderDate(header_, "datadate"))
        binder().refresh();
}

// -- the lines' departments

std::optional<core::Message> OrgChartScreen::refusalOf(const QString& typed) const
{
    // Blank text passes without a lookup, so a line's department may be left empty.
    if (!header_ || text::trimBlanks(typed).isEmpty())
        return std::nullopt;
    const double level = header_->hasCurrentRow() ? header_->value("deptleve").toNumber() : 0;
    // A failed lookup and an unknown code are told apart: the first stops with the error's own
    // text, the second, an empty inner value, only informs. No message at all means the code is
    // accepted.
    const db::Result<std::optional<Department>> child = childDepartment(services().database, level, typed);
    if (!child)
        return core::Message{core::MessageKind::Stop, child.error().message};
    if (!*child)
        return core::Message{core::MessageKind::Information, tr("無此部門代號，請重新輸入")};
    return std::nullopt;
}

void OrgChartScreen::pickDepartment(DepartmentCellBox* box)
{
    if (!editing() || !header_)
        return;
    const double level = header_->hasCurrentRow() ? header_->value("deptleve").toNumber() : 0;
    const QString table = services().tempNames.tempfile(u'C');
    // The list runs its own event loop, during which the cell's editor may be destroyed. The
    // guarded pointer turns null then, and the steps after the list are skipped instead of
    // touching a box that is gone.
    QPointer<DepartmentCellBox> guarded(box);
    box->setPicking(true);
    lineGrid()->keepRowDuring([&] {
        // The session lives inside the lambda so that it is finished with the work table before
        // the table is dropped below, which happens also when the list could not be built.
        db::DataSession lists(services().database);
        const db::Result<db::RowSet*> rows = buildDepartmentList(lists, table, level, box->text());
        if (!rows) {
            showMessage({core::MessageKind::Stop, rows.error().message});
            return;
        }
        const std::optional<QString> chosen = openChoiceList(departmentList(host(), **rows), this);
        cDeptno = chosen ? *chosen : u"NOSHOW"_qs;
        lists.close(table);
    });
    (void)services().database.dropTable(services().database.workContainer(), table);
    if (!guarded)
        return;
    guarded->setPicking(false);
    // The marker for no choice leaves the typed text in the box; a chosen code replaces it without
    // its trailing blanks.
    if (!cDeptno.startsWith(u"NOSHOW"))
        guarded->setText(text::trimRight(cDeptno));
    guarded->activateWindow();
    guarded->setFocus();
}

// -- the toolbar

void OrgChartScreen::queryAction()
{
    // This is asked before the dialog is made, so a state that cannot start a query never shows
    // it.
    if (!machine().allows(framework::RecordEvent::QueryStarted))
        return;
    actions().query([this] {
        cOrgno = framework::execModalScreen(new NodeSearchScreen(host()), this);
        if (cOrgno.startsWith(u"NOSHOW"))
            return;
        if (text::trimBlanks(cOrgno).isEmpty())
            navigator().showFirst(); // no node has a blank code
        else
            navigator().showKey(cOrgno);
    });
    refresh();
}

void OrgChartScreen::browseAction()
{
    // Ten blanks stand for no choice: they stay when the list cannot be built or nothing is
    // picked, and are then what the navigator is given.
    cOrgno = QString(kCodeWidth, u' ');
    const QString table = services().tempNames.tempfile(u'C');
    {
        // The inner block ends the session before the work table is dropped, on the failing path
        // as well.
        db::DataSession lists(services().database);
        const db::Result<db::RowSet*> rows = buildNodeList(lists, table);
        if (!rows) {
            showMessage({core::MessageKind::Stop, rows.error().message});
        } else {
            // The chosen code is brought to the key's fixed width of ten columns, the same form in
            // which the search dialog gives its answer.
            if (const std::optional<QString> chosen = framework::openSortedBrowseList(nodeBrowseList(host(), **rows), this))
                cOrgno = text::padToWidth(text::cutToWidth(*chosen, kCodeWidth), kCodeWidth);
            lists.close(table);
        }
    }
    (void)services().database.dropTable(services().database.workContainer(), table);
    navigator().showKey(cOrgno);
    refresh();
}

void OrgChartScreen::printAction()
{
    actions().print([this] {
        // A rights string of six characters or fewer has no adjust right, and a blank is passed in
        // its place, which overrides the full right the print window starts with.
        const QChar adjust = pUserright.size() > 6 ? pUserright[6] : u' ';
        framework::execModalScreen(new OrgChartPrintScreen(host(), adjust), this);
    });
}

bool OrgChartScreen::prepareSave()
{
    if (!header_ || !RecordScreen::prepareSave())
        return false;
    // The header's code and date are read only after the base class has accepted the save, and a
    // failure here stops the save with its message.
    const db::Status prepared
        = prepareChartLines(*lineRows_, header_->value("orgno").toText(), header_->value("datadate").toDate());
    if (!prepared) {
        showMessage({core::MessageKind::Stop, prepared.error().message});
        return false;
    }
    return true;
}

void OrgChartScreen::afterSave(db::SaveWord)
{
    // The rows are moved to the first line before the refresh, so the grid is shown again from
    // that position.
    lineRows_->top();
    refresh();
}

} // namespace deruriro::personnel
