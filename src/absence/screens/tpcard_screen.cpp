/*
 * Runs a document screen over a row-buffered header and table-buffered lines, which the
 * constructor opens and binds to a ten-column grid. Moving between cells drives the editing help:
 * leaving the employee cell runs the employee step, and entering the line number or a date cell
 * runs its default. The toolbar actions wrap those of the base screen and mostly put the lines
 * back on their first row before redrawing. A save goes through prepareSave, which stops at the
 * first step that fails. A null lineRows_ marks a screen whose views did not open.
 */
#include "absence/screens/tpcard_screen.h"

#include "absence/screens/card_report_screen.h"
#include "absence/screens/card_search.h"
#include "absence/screens/temporary_card_windows.h"
#include "absence/temporary_cards.h"
#include "core/document_kinds.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/record_toolbar.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_tpcard_screen.h"

#include <QApplication>

namespace deruriro::absence {
namespace {

const QString kHeaderView = u"TPCARD_V"_qs;
const QString kLineView = u"TPCITEM_V"_qs;
constexpr int kBoxWidth = 22;
constexpr int kNameWidth = 12;
constexpr int kDateWidth = 12;
constexpr int kGridMinimumWidth = 150;

// The name column shows the line's employee: it reads the employee number.
const QStringList& columnFields()
{
    // The order is that of the Column enum: kNameColumn is 3, so its source is entry 2, the second
    // `salesno`.
    static const QStringList fields{u"line_no"_qs, u"salesno"_qs, u"salesno"_qs,  u"deptno"_qs,   u"incardno"_qs,
                                    u"rcpname"_qs, u"rcpdate"_qs, u"busedate"_qs, u"eusedate"_qs, u"rcpnote"_qs};
    return fields;
}

QStringList columnCaptions()
{
    // The array holds source texts and is translated on each call, so the captions follow the
    // translator installed at that moment. They match columnFields by position.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "項次"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "員工代號"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "員工姓名"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "所屬部門"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "門禁卡號"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "領取人員"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "領用日期"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "使用起日"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "使用止日"),
        QT_TRANSLATE_NOOP("deruriro::absence::TpcardScreen", "說明")};
    QStringList out;
    for (const char* caption : captions)
        out << TpcardScreen::tr(caption);
    return out;
}

// The name beside the employee is never typed.
const QString kColumnMask = u"1101111111"_qs;

// Tells enterCell which field a date column writes; the null answer for other columns is what
// makes it leave them alone.
const char* dateField(int column)
{
    switch (column) {
    case TpcardScreen::kReceiveColumn: return "rcpdate";
    case TpcardScreen::kUseFromColumn: return "busedate";
    case TpcardScreen::kUseToColumn: return "eusedate";
    default: return nullptr;
    }
}

} // namespace

TpcardScreen::TpcardScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"tpcard"_qs, parent), ui_(std::make_unique<Ui::TpcardScreen>())
{
    ui_->setupUi(form());
    header_ = openView(kHeaderView, db::Buffering::Row);
    // A header that failed to open leaves the lines unopened as well, so later code can test
    // lineRows_ alone to know that both views are there.
    lineRows_ = header_ ? openView(kLineView, db::Buffering::Table) : nullptr;
    // Returning here leaves the grid unbound and the calendar button unconnected, because both
    // work on the views.
    if (!header_ || !lineRows_)
        return;
    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::TemporaryCard, ui_->fgetkey1, TypedNumberStart::Proposed);
    // The navigator's browse button has nothing to open here.
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));

    const framework::CharUnits units(form()->font());
    ui_->fgetkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->getkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &TpcardScreen::chooseDate);
}

TpcardScreen::~TpcardScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* TpcardScreen::lineGrid() const { return ui_->xbrowse1; }

// The cell handlers ask this first, so moving through the grid while merely browsing changes no
// data.
bool TpcardScreen::editing() { return framework::inputsEditable(machine().state()); }

void TpcardScreen::sayError(const db::Error& error)
{
    core::msgbox(services().messages, core::MessageKind::Stop, error.message);
}

void TpcardScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources(columnFields());
    grid->setCaptions(columnCaptions());
    grid->pbrowmark = kColumnMask;
    grid->attach(session(), services());

    db::Database& db = services().database;
    framework::RowSetGrid* g = grid->grid();
    // Ten columns with a long note are wider than a small workspace: the grid scrolls, and the
    // screen takes the width its boxes and buttons need.
    g->setSizePolicy(QSizePolicy::Ignored, g->sizePolicy().verticalPolicy());
    g->setMinimumWidth(framework::CharUnits(g->font()).columnsToPixels(kGridMinimumWidth));
    // A blank code is answered without a query. An unknown employee and a failed lookup both show
    // an empty name, so drawing the grid never raises a message box from here.
    names_ = new framework::NameColumnDelegate(
        [&db](const QString& code) {
            if (text::trimBlanks(code).isEmpty())
                return QString();
            const db::Result<std::optional<QString>> found = personnel::employeeName(db, code);
            return found && *found ? text::trimRight(**found) : QString();
        },
        grid);
    // The enum counts columns from 1 and the view from 0, hence the `- 1` at each use on the grid:
    // the name column 3 is section 2.
    g->setItemDelegateForColumn(kNameColumn - 1, names_);

    grid->setLookupCellEditor(kEmployeeColumn - 1, u"seeksales"_qs, u"SALES"_qs, u"salesno"_qs);
    grid->setLookupCellEditor(kDeptColumn - 1, u"seekdept"_qs, u"DEPT"_qs, u"deptno"_qs);

    // Runs once at set-up and again after each model reset, when the rows may belong to another
    // document and the names held so far no longer apply.
    const auto shape = [this, g] {
        names_->forget();
        const framework::CharUnits units(g->font());
        g->setColumnWidth(kNameColumn - 1, units.columnsToPixels(kNameWidth) + 12);
        for (const int c : {kReceiveColumn, kUseFromColumn, kUseToColumn})
            g->setColumnWidth(c - 1, units.columnsToPixels(kDateWidth) + 12);
    };
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, shape);
    shape();

    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

void TpcardScreen::refresh()
{
    // The base screen is refreshed first. The grid follows if the header view opened, since
    // without it setUpGrid was never reached.
    RecordScreen::refresh();
    if (header_)
        lineGrid()->refresh();
}

// -- the cells of the grid

void TpcardScreen::leaveCell(const Cell& cell)
{
    // The row is checked against the present count because the cell reported as left may belong to
    // a line that has since gone.
    if (!editing() || cell.column != kEmployeeColumn || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    if (const db::Status s = cardEmployeeLeft(services().database, *lineRows_, cell.row); !s)
        sayError(s.error());
    // Also reached after an error message: the employee number may have changed although the
    // lookup failed, so the name beside it has to be drawn again.
    names_->forget();
    lineGrid()->grid()->viewport()->update();
}

void TpcardScreen::enterCell(const Cell& cell)
{
    if (!editing() || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    // The two kinds of default are exclusive. The date one comes from the `_xtoday` setting and
    // not from the computer's clock.
    if (cell.column == kLineNoColumn)
        cardLineNumberEntered(*lineRows_, cell.row);
    else if (const char* field = dateField(cell.column))
        cardDateEntered(*lineRows_, cell.row, field, services().settings.date(u"_xtoday"));
}

// -- the toolbar

void TpcardScreen::newAction()
{
    if (!lineRows_)
        return;
    RecordScreen::newAction();
}

void TpcardScreen::queryAction()
{
    // Tested before anything else, so that a query the state machine refuses does not move the
    // lines to their first row either.
    if (!lineRows_ || !machine().allows(framework::RecordEvent::QueryStarted))
        return;
    actions().query([this] {
        // Emptied before the dialog opens, so that the previous answer cannot be read from the
        // property while the search is still running.
        cTpcno.clear();
        const framework::SearchAnswer answer = openCardSearch(host(), this);
        cTpcno = framework::searchAnswerText(answer);
        navigator().showAnswer(answer);
    });
    lineRows_->top();
    refresh();
}

void TpcardScreen::deleteAction()
{
    RecordScreen::deleteAction();
    refresh();
}

void TpcardScreen::undoAction()
{
    // The base undo runs even when the views did not open; the steps after it need the lines.
    RecordScreen::undoAction();
    if (!lineRows_)
        return;
    lineRows_->top();
    refresh();
}

void TpcardScreen::printAction()
{
    if (!lineRows_ || !machine().allows(framework::RecordEvent::PrintStarted))
        return;
    // The window's answer is not used: the screen is redrawn whether or not something was printed.
    actions().print([this] { (void)framework::execPrintWindow(new CardReportScreen(host()), *this); });
    refresh();
}

bool TpcardScreen::prepareSave()
{
    // The header must stand on a row because its application date is read further down.
    if (!lineRows_ || !header_->hasCurrentRow())
        return false;
    // Comes before the other steps because documentNumber() is read below to stamp the lines.
    if (!RecordScreen::prepareSave())
        return false;
    // The answer has two levels: a failed result means the check could not be carried out, a
    // message inside it means the check ran and refuses the save, and an empty optional lets the
    // save go on.
    const db::Result<std::optional<core::Message>> refusal =
        checkTemporaryCards(services().database, cardLinesOf(*lineRows_));
    if (!refusal) {
        sayError(refusal.error());
        return false;
    }
    if (*refusal) {
        core::msgbox(services().messages, **refusal);
        return false;
    }
    // Placed after the check, so a refused save returns before this step touches the lines.
    if (const db::Status s = prepareTemporaryCardLines(*lineRows_, documentNumber(), header_->value("datadate").toDate()); !s) {
        sayError(s.error());
        return false;
    }
    return true;
}

void TpcardScreen::afterSave(db::SaveWord)
{
    // The save word is not looked at: the lines return to the first row and the screen is redrawn
    // whatever it says.
    lineRows_->top();
    refresh();
}

void TpcardScreen::chooseDate()
{
    // Redraws when a date was set; otherwise the screen already shows the header as it is.
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

} // namespace deruriro::absence
