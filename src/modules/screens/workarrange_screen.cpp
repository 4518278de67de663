#include "modules/screens/workarrange_screen.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "framework/row_set_model.h"
#include "framework/screens/colour_number.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "framework/show_grid_model.h"
#include "modules/roster_lists.h"
#include "modules/roster_save.h"
#include "modules/screens/lookstitem_list.h"
#include "modules/screens/workarrangei_screen.h"
#include "output/screens/range_selector.h"
#include "personnel/employee_lists.h"
#include "personnel/screens/multi_select_list.h"
#include "personnel/work_tables.h"
#include "shifts/first_row.h"

#include "ui_workarrange_screen.h"

#include <QBrush>
#include <QFontMetrics>
#include <QHeaderView>

namespace deruriro::modules {
namespace {

constexpr int kTaiwanYearOffset = 1911;
constexpr int kFirstDayColumn = 2; // after the key and the name

std::vector<db::FieldDef> rosterFields()
{
    std::vector<db::FieldDef> fields{{u"salesno"_qs, db::FieldType::Character, 10, 0},
                                     {u"deptno"_qs, db::FieldType::Character, 10, 0},
                                     {u"salesname"_qs, db::FieldType::Character, 20, 0}};
    for (int day = 1; day <= kRosterDays; ++day)
        fields.push_back({u"day%1"_qs.arg(day), db::FieldType::Character, kRosterCellWidth, 0});
    return fields;
}

} // namespace

WorkarrangeScreen::WorkarrangeScreen(framework::ScreenHost& host)
    : StdScreen(host, u"workarrange"_qs), ui_(std::make_unique<Ui::WorkarrangeScreen>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5;
    // The selection boxes take typing from the start; the screen has no record toolbar.
    setCondflag(int(framework::ScreenState::Editing));
    ui_->pchoice_w1->endLabel()->setText(tr("至"));
    ui_->pchoice_w1->beginInput()->pdispvalue = 0;
    ui_->pchoice_w1->endInput()->pdispvalue = 2;
    ui_->pchoice_w1->setOpenTables(&session_);
    for (QPushButton* b : {ui_->cmdload, ui_->cmdbrowse, ui_->btnSave, ui_->cmdexit})
        b->setFocusPolicy(Qt::StrongFocus); // a click leaves the box being typed in, checked first
    ui_->grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui_->cmdload, &QPushButton::clicked, this, [this] {
        if (inputGate()->leaveFocusedInput())
            loadRoster();
    });
    connect(ui_->cmdbrowse, &QPushButton::clicked, this, [this] {
        if (inputGate()->leaveFocusedInput())
            browse();
    });
    connect(ui_->btnSave, &QPushButton::clicked, this, [this] {
        if (inputGate()->leaveFocusedInput())
            save();
    });
    connect(ui_->cmdexit, &QPushButton::clicked, this, [this] { release(); });
    connect(ui_->cmdsales, &QToolButton::clicked, this, &WorkarrangeScreen::pickEmployees);
    connect(ui_->cmddept, &QToolButton::clicked, this, &WorkarrangeScreen::pickDepartments);
    connect(ui_->grid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() >= kFirstDayColumn)
            pickCell(index.row(), index.column() - kFirstDayColumn + 1);
        else if (index.column() == 0)
            pickEmployee(index.row());
    });
    ui_->grid1->horizontalHeader()->setSectionsClickable(true);
    connect(ui_->grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= kFirstDayColumn)
            pickDay(column - kFirstDayColumn + 1);
    });
    for (RosterOperation op : {RosterOperation::Swap, RosterOperation::Copy, RosterOperation::RestToggle,
                               RosterOperation::Clear, RosterOperation::ShiftRight, RosterOperation::Delete})
        connect(operationButton(op), &QPushButton::clicked, this, [this, op] { press(op); });
    connect(ui_->btnContinuous, &QPushButton::clicked, this, [this] {
        if (operations_)
            operations_->continuous();
    });
    connect(ui_->btnStop, &QPushButton::clicked, this, [this] {
        if (operations_)
            operations_->stop();
    });
    openCellWindow = [this](const QString& salesno, const QDate& date) {
        framework::execModalScreen(new WorkarrangeiScreen(this->host(), *roster_, salesno, date), this);
    };
}

WorkarrangeScreen::~WorkarrangeScreen()
{
    // The grid's models read the work table; they go first, then the table.
    delete ui_->grid1;
    operations_.reset();
    roster_.reset();
    if (!rosterTable_.isEmpty()) {
        session_.close(rosterTable_);
        (void)services().database.dropTable(services().database.workContainer(), rosterTable_);
    }
}

framework::RowSetGrid* WorkarrangeScreen::grid() const { return ui_->grid1; }
QLineEdit* WorkarrangeScreen::yearBox() const { return ui_->txtyear; }
QLineEdit* WorkarrangeScreen::monthBox() const { return ui_->txtmonth; }
QLineEdit* WorkarrangeScreen::firstDayBox() const { return ui_->txtbday; }
QLineEdit* WorkarrangeScreen::lastDayBox() const { return ui_->txteday; }
QLineEdit* WorkarrangeScreen::employeeListBox() const { return ui_->txtsales; }
QLineEdit* WorkarrangeScreen::departmentListBox() const { return ui_->txtdept; }
output::RangeSelector* WorkarrangeScreen::employeeRange() const { return ui_->pchoice_w1; }
QPushButton* WorkarrangeScreen::loadButton() const { return ui_->cmdload; }
QPushButton* WorkarrangeScreen::browseButton() const { return ui_->cmdbrowse; }
QPushButton* WorkarrangeScreen::exitButton() const { return ui_->cmdexit; }
QToolButton* WorkarrangeScreen::employeeListButton() const { return ui_->cmdsales; }
QToolButton* WorkarrangeScreen::departmentListButton() const { return ui_->cmddept; }
QPushButton* WorkarrangeScreen::saveButton() const { return ui_->btnSave; }
QPushButton* WorkarrangeScreen::continuousButton() const { return ui_->btnContinuous; }
QPushButton* WorkarrangeScreen::stopButton() const { return ui_->btnStop; }

QPushButton* WorkarrangeScreen::operationButton(RosterOperation operation) const
{
    switch (operation) {
    case RosterOperation::Swap: return ui_->btnShift;
    case RosterOperation::Copy: return ui_->btnCopy;
    case RosterOperation::RestToggle: return ui_->btnDayoff;
    case RosterOperation::Clear: return ui_->btnClear;
    case RosterOperation::ShiftRight: return ui_->btnBack;
    case RosterOperation::Delete: return ui_->btnDelete;
    case RosterOperation::None: break;
    }
    return nullptr;
}

void WorkarrangeScreen::load()
{
    (void)services().environment.init(2, services().settings);
    rosterTable_ = services().tempNames.tempfile(u'C');
    const db::Result<db::RowSet*> table
        = personnel::makeWorkTable(session_, db::TableDef{rosterTable_, rosterFields(), {}},
                                   [](db::RowInserter&, db::Transaction&) { return db::Status(); });
    if (!table) {
        rosterTable_.clear();
        refuseOpening(table.error());
        return;
    }
    const QDate today = services().settings.date(u"_xtoday");
    roster_ = std::make_unique<Roster>(services().database, rosterSettings(services().settings),
                                       today.isValid() ? today : QDate::currentDate());
    roster_->mirrorInto(*table);
    operations_ = std::make_unique<RosterOperations>(*roster_);

    rowSetModel_ = new framework::RowSetModel(**table, services().environment.dateFormat(), this);
    model_ = new framework::GridModel(*rowSetModel_, this);
    QStringList columns{u"salesno"_qs, u"salesno"_qs};
    QStringList captions{tr("員工代號"), tr("姓名")};
    for (int day = 1; day <= kRosterDays; ++day) {
        columns << u"day%1"_qs.arg(day);
        captions << QString::number(day);
    }
    model_->setColumns(columns);
    model_->setCaptions(captions);
    db::Database& db = services().database;
    auto* names = new framework::NameColumnDelegate(
        [&db](const QString& code) {
            const db::Result<QString> found = shifts::firstText(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, code,
                                                                u"salesname"_qs);
            return found ? found->trimmed() : QString();
        },
        ui_->grid1);
    ui_->grid1->setItemDelegateForColumn(1, names);
    ui_->grid1->setGridModel(model_);

    // The year and month are refused when they name no month; the day boxes follow an accepted one.
    const auto check = [this](QLineEdit* box, int low, int high, const char* message) {
        inputGate()->bindField(box, db::FieldType::Numeric, [this, box, low, high, message]() -> std::optional<framework::Refusal> {
            const std::optional<int> n = typedNumber(box);
            if (!n || *n < low || *n > high)
                return framework::Refusal([this, message] {
                    core::msgbox(services().messages, core::MessageKind::Information, tr(message));
                });
            resetDays();
            return std::nullopt;
        });
    };
    check(ui_->txtyear, 1, std::numeric_limits<int>::max(), QT_TR_NOOP("年份輸入錯誤，請重新輸入"));
    check(ui_->txtmonth, 1, 12, QT_TR_NOOP("月份輸入錯誤，請重新輸入"));

    const bool taiwan = services().environment.dateFormat() == core::DateFormat::TaiwanYear;
    ui_->txtyear->setText(QString::number(roster_->year() - (taiwan ? kTaiwanYearOffset : 0)));
    ui_->txtmonth->setText(QString::number(roster_->month()));
    resetDays();
    colourDays();
    ui_->txtmonth->setFocus();
}

std::optional<int> WorkarrangeScreen::typedNumber(const QLineEdit* box) const
{
    bool ok = false;
    const int n = box->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

void WorkarrangeScreen::resetDays()
{
    const bool taiwan = services().environment.dateFormat() == core::DateFormat::TaiwanYear;
    const int year = typedNumber(ui_->txtyear).value_or(0) + (taiwan ? kTaiwanYearOffset : 0);
    const int month = typedNumber(ui_->txtmonth).value_or(0);
    const QDate first(year, month, 1);
    ui_->txtbday->setText(u"1"_qs);
    ui_->txteday->setText(first.isValid() ? QString::number(first.daysInMonth()) : QString());
}

RosterChoice WorkarrangeScreen::choice() const
{
    const bool taiwan = services().environment.dateFormat() == core::DateFormat::TaiwanYear;
    RosterChoice c;
    c.year = typedNumber(ui_->txtyear).value_or(0) + (taiwan ? kTaiwanYearOffset : 0);
    c.month = typedNumber(ui_->txtmonth).value_or(0);
    c.rangeFrom = ui_->pchoice_w1->beginInput()->text();
    c.rangeTo = ui_->pchoice_w1->endInput()->text();
    c.employees = ui_->txtsales->text();
    c.departments = ui_->txtdept->text();
    return c;
}

void WorkarrangeScreen::fitColumns()
{
    // A month of cells beside the key and the name fits a 1280-pixel desktop; the grid sizes its
    // columns by their fields again whenever its rows are read, so this follows every load.
    const QFontMetrics metrics = ui_->grid1->fontMetrics();
    const int dayWidth = metrics.horizontalAdvance(u"000"_qs) + 10;
    ui_->grid1->setColumnWidth(0, metrics.horizontalAdvance(u"0000000"_qs) + 8);
    ui_->grid1->setColumnWidth(1, metrics.horizontalAdvance(u"王大明王"_qs) + 8);
    int width = ui_->grid1->columnWidth(0) + ui_->grid1->columnWidth(1) + 40;
    for (int day = 1; day <= kRosterDays; ++day) {
        ui_->grid1->setColumnWidth(kFirstDayColumn + day - 1, dayWidth);
        width += dayWidth;
    }
    ui_->grid1->setMinimumSize(std::min(width, 1230), 420);
}

void WorkarrangeScreen::colourDays()
{
    if (!model_)
        return;
    const core::Settings& settings = services().settings;
    const QBrush saturday(framework::colourFromNumber(qint64(settings.number(u"_xsaturdaycolor"))));
    const QBrush sunday(framework::colourFromNumber(qint64(settings.number(u"_xsundaycolor"))));
    for (int day = 1; day <= kRosterDays; ++day) {
        const int column = kFirstDayColumn + day - 1;
        const QDate date = roster_->dateOf(day);
        const int weekday = date.isValid() ? date.dayOfWeek() : 0;
        model_->setColumnBackground(column, weekday == Qt::Saturday ? QVariant(saturday)
                                            : weekday == Qt::Sunday ? QVariant(sunday)
                                                                    : QVariant(QBrush(Qt::white)));
        ui_->grid1->setColumnHidden(column, !date.isValid());
    }
    fitColumns();
}

void WorkarrangeScreen::loadRoster()
{
    if (!roster_)
        return;
    const RosterChoice c = choice();
    if (!QDate(c.year, c.month, 1).isValid())
        return;
    roster_->setSettings(rosterSettings(services().settings));
    if (const db::Status s = roster_->load(c); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
    colourDays();
    ui_->txtsales->clear();
    ui_->grid1->activateCell(0, 0);
}

void WorkarrangeScreen::drawn(const db::Result<std::vector<RosterCell>>& changed)
{
    if (!changed)
        core::msgbox(services().messages, core::MessageKind::Stop, changed.error().message);
}

void WorkarrangeScreen::pickCell(int row, int day)
{
    if (!roster_ || row < 0 || row >= int(roster_->rows().size()) || !roster_->dateOf(day).isValid())
        return;
    picked({PickKind::Cell, day, roster_->rows()[size_t(row)].salesno});
}

void WorkarrangeScreen::pickDay(int day)
{
    if (roster_ && roster_->dateOf(day).isValid())
        picked({PickKind::Column, day, {}});
}

void WorkarrangeScreen::pickEmployee(int row)
{
    if (roster_ && row >= 0 && row < int(roster_->rows().size()))
        picked({PickKind::Row, 0, roster_->rows()[size_t(row)].salesno});
}

void WorkarrangeScreen::press(RosterOperation operation)
{
    if (!operations_)
        return;
    roster_->setSettings(rosterSettings(services().settings));
    if (!operations_->press(operation))
        core::msgbox(services().messages, core::MessageKind::Information, tr("休假參照班別公休檔時，無法使用此功能"));
}

void WorkarrangeScreen::picked(const RosterPick& pick)
{
    roster_->setSettings(rosterSettings(services().settings));
    const db::Result<PickOutcome> out = operations_->pick(pick);
    if (!out) {
        core::msgbox(services().messages, core::MessageKind::Stop, out.error().message);
        return;
    }
    if (out->openCellWindow) {
        const QDate date = roster_->dateOf(pick.day);
        if (openCellWindow)
            openCellWindow(pick.salesno, date);
        drawn(roster_->redrawCell(pick.salesno, pick.day));
    }
    if (out->showRow && *out->showRow >= 0)
        ui_->grid1->activateCell(*out->showRow, std::max(ui_->grid1->currentIndex().column(), 0));
}

QString WorkarrangeScreen::pickList(const QString& kind)
{
    const bool employees = kind == u"employees";
    const core::ScopedWorkTable table(session_);
    const db::Result<db::RowSet*> rows
        = employees ? employeeCandidates(session_, table.name()) : departmentCandidates(session_, table.name());
    QString answer;
    if (!rows) {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
    } else if ((*rows)->rowCount() == 0) {
        core::msgbox(services().messages, core::MessageKind::Information,
                     employees ? tr("無員工資料可選擇") : tr("無部門資料可選擇"));
    } else {
        answer = personnel::openMultiSelectList(
            new personnel::MultiSelectList(host(),
                                           employees ? personnel::employeeMultiSelect()
                                                     : personnel::departmentMultiSelect(),
                                           **rows),
            this);
    }
    return answer.trimmed();
}

void WorkarrangeScreen::pickEmployees()
{
    ui_->txtsales->clear();
    const QString keys = pickList(u"employees"_qs);
    if (!keys.isEmpty())
        ui_->txtsales->setText(keys);
}

void WorkarrangeScreen::pickDepartments()
{
    const QString keys = pickList(u"departments"_qs);
    if (!keys.isEmpty())
        ui_->txtdept->setText(keys);
}

void WorkarrangeScreen::save()
{
    if (!roster_)
        return;
    const RosterSaveResult saved = saveRoster(services().database, services().messages, services().settings, *roster_,
                                              services().settings.date(u"_xtoday"));
    core::msgbox(services().messages, saved.message);
    if (saved.outcome == RosterSaveOutcome::Saved)
        loadRoster();
}

void WorkarrangeScreen::browse()
{
    const RosterChoice c = choice();
    if (!QDate(c.year, c.month, 1).isValid())
        return;
    const core::ScopedWorkTable table(session_);
    const db::Result<db::RowSet*> rows
        = storedScheduleBrowse(session_, table.name(), c, roster_ && roster_->settings().timesFromSchedule);
    if (!rows) {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
    } else if ((*rows)->rowCount() == 0) {
        core::msgbox(services().messages, core::MessageKind::Information, tr("查無資料"));
    } else {
        framework::execModalScreen(new LookstitemList(host(), **rows), this);
    }
}

} // namespace deruriro::modules
