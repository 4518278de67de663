/*
 * Supplies the cell editors of the attendance line grid and the one function that dresses that
 * grid. dressAttendanceGrid sets the display text, column widths and delegates, then registers a
 * factory per editable column, so an editor is built only when a cell is opened. A time cell takes
 * its value in through setCellValue, is tested by leaveCheck and hands back through cellValue
 * either accepted text or the value it opened with. An unknown employee number, by contrast, is
 * reported but never holds the cell.
 */
#include "daily/screens/line_cells.h"

#include "core/clock_time.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/utilities.h"
#include "daily/batch_search.h"
#include "daily/cell_rules.h"
#include "daily/editor_options.h"
#include "framework/screens/char_units.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/lookup_cell.h"
#include "framework/screens/number_tick_delegate.h"
#include "framework/screens/std_screen.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "punches/leave_conversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace deruriro::daily {

// -- the time cell

TimeCellEditor::TimeCellEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // Filters typing only: nothing or one to four digits pass. Whether those digits make a time is
    // decided by core::isTimeCellText, which cellValue and leaveCheck both use, so they can't
    // disagree about a text.
    setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_qs), this));
}

QString TimeCellEditor::cellValue() const
{
    return core::isTimeCellText(text()) ? text::trimBlanks(text()) : opened_;
}

void TimeCellEditor::setCellValue(const QString& value)
{
    // Kept as given, untested, because cellValue falls back to it when the typed text is refused.
    opened_ = value;
    setText(value);
}

std::optional<framework::Refusal> TimeCellEditor::leaveCheck()
{
    // Until attached() has supplied a screen there is nowhere to show a message, so the check
    // passes; cellValue still withholds a bad text.
    if (!screen_ || core::isTimeCellText(text()))
        return std::nullopt;
    core::Services& services = screen_->services();
    // The message appears when the refusal is run, not here. The closure holds the services by
    // reference, so they must outlive it.
    return framework::Refusal([&services] { core::msgbox(services.messages, punches::badPunchTimeMessage()); });
}

bool TimeCellEditor::event(QEvent* event)
{
    // Qt polishes a widget before its first show, so the editor is attached to the input gate
    // before its keys are guarded.
    if (event->type() == QEvent::Polish)
        framework::InputGate::attachInput(this);
    else if (event->type() == QEvent::Show)
        framework::guardCellEditor(this, this);
    return QLineEdit::event(event);
}

// -- lookup cells

EmployeeCellBox::EmployeeCellBox(QWidget* parent) : framework::LookupCellBox(parent, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs) {}

std::optional<framework::Refusal> EmployeeCellBox::leaveCheck()
{
    // The base class decides whether the number is on file; this override only turns its refusal
    // into a notice and reports the cell as free to leave.
    std::optional<framework::Refusal> refusal = framework::LookupCellBox::leaveCheck();
    if (!refusal)
        return std::nullopt;
    // Said once the cell is left; the number stays and the line's fills go on.
    framework::InputGate* gate = framework::InputGate::of(this);
    // Qt drops a pending single shot when its context object is destroyed, so the message can't
    // run for a closed screen. Without a gate the application object stands in.
    QObject* context = gate ? static_cast<QObject*>(&gate->screen()) : static_cast<QObject*>(qApp);
    QTimer::singleShot(0, context, std::move(*refusal));
    return std::nullopt;
}

// -- the employee name

EmployeeNameDelegate::EmployeeNameDelegate(db::Database& db, QObject* parent)
    : NameColumnDelegate(
          [&db](const QString& salesno) {
              // A failed query and a number without an employee both give an empty name. The
              // database is captured by reference and must outlive the delegate.
              const db::Result<std::optional<QString>> found = personnel::employeeName(db, salesno);
              return found && *found ? **found : QString();
          },
          parent)
{
}

EmployeeNameDelegate* dressAttendanceGrid(framework::LineGrid& grid, db::RowSet& rows, const core::Services& services,
                                          int hourDecimals)
{
    // The name column is as wide as a name, whatever the number it is read from; every other column
    // as its field, through the one sizing of the grids.
    const db::FieldDef nameField{u"salesname"_qs, db::FieldType::Character, 20, 0};
    constexpr int kGridMinimumWidth = 90;

    // Copied into the display closure below, which runs at later paints, long after this function
    // has returned.
    const core::DateFormat format = services.environment.dateFormat();
    grid.gridModel()->rowSetModel().setDisplayText([format, hourDecimals](const db::Value& v, const db::FieldDef& f) {
        // Only the overtime hours depart from the common display: they take the hour picture with
        // the caller's decimals, and lose the picture's padding.
        if (f.name.compare(u"addno", Qt::CaseInsensitive) == 0)
            return core::writeNumber(v.toNumber(), core::kHourPicture, hourDecimals).trimmed();
        return core::displayText(f, v, format);
    });

    framework::RowSetGrid* g = grid.grid();
    // More columns than any screen is wide: the grid scrolls, and the screen takes the width its
    // boxes and buttons need.
    g->setSizePolicy(QSizePolicy::Ignored, g->sizePolicy().verticalPolicy());
    // Ignored drops the size hint but not the minimum, so this still keeps the grid 90 character
    // columns wide.
    g->setMinimumWidth(framework::CharUnits(g->font()).columnsToPixels(kGridMinimumWidth));
    auto* names = new EmployeeNameDelegate(services.database, &grid);
    // The column constants count from 1 and the view from 0, hence the - 1 here and below. The
    // view does not own its delegates; the grid does, as their parent.
    g->setItemDelegateForColumn(kNameColumn - 1, names);
    g->setItemDelegateForColumn(kRestColumn - 1, new framework::NumberTickDelegate(&grid));
    // Captures by value because the connections below call it after the locals are gone. The
    // caption is read anew at each call, so a changed header is measured as it now stands.
    const auto widen = [g, nameField] {
        const QString caption = g->model()->headerData(kNameColumn - 1, Qt::Horizontal).toString();
        g->setColumnWidth(kNameColumn - 1, framework::gridColumnWidth(g->font(), nameField, caption));
    };
    QObject::connect(grid.gridModel(), &QAbstractItemModel::modelReset, &grid, widen);
    QObject::connect(grid.gridModel(), &QAbstractItemModel::headerDataChanged, &grid, widen);
    // The signals report later changes only; the header already present is sized here.
    widen();

    // The editors are created later and keep this pointer, so the row set must live as long as the
    // grid can open a cell.
    db::RowSet* lines = &rows;
    grid.setCellEditor(kDeptColumn - 1, [lines](QWidget* parent) {
        auto* box = new framework::LookupCellBox(parent, u"seekdept"_qs, u"dept"_qs, u"deptno"_qs);
        box->setGridRows(lines);
        return box;
    });
    grid.setCellEditor(kShiftColumn - 1, [lines](QWidget* parent) {
        auto* box = new framework::LookupCellBox(parent, u"seekwt"_qs, u"witem"_qs, u"worktype"_qs);
        box->setGridRows(lines);
        return box;
    });
    for (const int column : {kInColumn, kOutColumn, kOvertimeInColumn, kOvertimeOutColumn, kNoonReturnColumn})
        grid.setCellEditor(column - 1, [](QWidget* parent) { return new TimeCellEditor(parent); });
    return names;
}

} // namespace deruriro::daily
