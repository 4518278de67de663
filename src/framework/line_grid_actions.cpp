/*
 * Carries out the line grid's row operations on a RowSet it does not own, whose current-row
 * pointer is where most of them start and what they leave moved. The line-number field is looked
 * up once, at construction, and the rows and settings must outlive the object. Inserting and
 * copying place the row first and renumber afterwards, since the numbers come from the final
 * positions.
 */
#include "framework/line_grid_actions.h"

#include <QCoreApplication>
#include "core/mark_catalogue.h"

namespace deruriro::framework {
namespace {

const ButtonCaption kLineButtonCaptions[kLineButtons] = {
    {"Scmdbtn1", nullptr, QT_TRANSLATE_NOOP("framework::ButtonCaption", "插入一行"), "zvinst.bmp", "list-add", 0},
    {"Scmdbtn2", nullptr, QT_TRANSLATE_NOOP("framework::ButtonCaption", "刪除一行"), "zvcutter.bmp", "list-remove", 0},
    {"Scmdbtn3", nullptr, QT_TRANSLATE_NOOP("framework::ButtonCaption", "覆製一行"), "zvcopy.bmp", "edit-copy", 0},
};

bool numberField(const db::FieldDef& f) { return f.type == db::FieldType::Numeric || f.type == db::FieldType::Integer; }

} // namespace

const ButtonCaption& lineButtonCaption(LineButton button) { return kLineButtonCaptions[size_t(button)]; }

int lineNumberField(const db::RowSet& rows)
{
    for (const char* name : {"line_no", "no"}) {
        const int f = rows.fieldIndex(QLatin1String(name));
        // The first name present decides: a text field found here ends the search without trying
        // the other name.
        if (f >= 0)
            return numberField(rows.fields()[size_t(f)].field) ? f : -1;
    }
    return -1;
}

bool columnWritable(QStringView mask, int column, ScreenState state)
{
    if (!inputsEditable(state))
        return false;
    // With the mask "101", column 2 reads mask[1], a '0', and is read-only; column 4 lies beyond
    // the mask and stays writable.
    return column < 1 || column > mask.size() || mask[column - 1] != u'0';
}

LineGridActions::LineGridActions(db::RowSet& rows, const core::Settings& settings)
    : rows_(rows), settings_(settings), lineField_(lineNumberField(rows))
{
}

void LineGridActions::renumber()
{
    if (lineField_ < 0 || rows_.rowCount() == 0)
        return;
    const bool integer = rows_.fields()[size_t(lineField_)].field.type == db::FieldType::Integer;
    // The loop moves the current row to write each number; the guard puts it back when the method
    // returns.
    db::CurrentRowGuard keep(rows_);
    for (int i = 0; i < rows_.rowCount(); ++i) {
        rows_.goTo(i);
        // A line number always fits: the field takes any count of lines.
        (void)rows_.setValue(lineField_, integer ? db::Value::integer(i + 1) : db::Value::numeric(i + 1));
    }
}

bool LineGridActions::insertRow()
{
    const int current = rows_.position();
    if (current < 0)
        return false;
    rows_.insertRow(current + 1);
    renumber();
    return true;
}

bool LineGridActions::deleteRow()
{
    const int current = rows_.position();
    // A delete the view refuses also gives false, before any renumbering or move of the pointer.
    if (current < 0 || !rows_.deleteRow().ok())
        return false;
    if (settings_.character(core::Mark::RenumberLinesAfterDelete) == u'0')
        renumber();
    // `current` counts from 0: the row before the deleted one stands at current - 1.
    if (!rows_.goTo(current > 0 ? current - 1 : 0))
        rows_.top();
    return true;
}

void LineGridActions::copyRow()
{
    // The values are read before appendRow, which makes the new blank row current; read
    // afterwards, they would come from that blank row.
    std::vector<db::Value> values;
    if (rows_.position() >= 0)
        for (int f = 0; f < int(rows_.fields().size()); ++f)
            values.push_back(rows_.value(f));
    rows_.appendRow();
    for (int f = 0; f < int(values.size()); ++f) {
        const db::FieldType type = rows_.fields()[size_t(f)].field.type;
        if (type == db::FieldType::Memo || type == db::FieldType::General)
            continue;
        // Values read from a row of the same view always fit it again.
        (void)rows_.setValue(f, values[size_t(f)]);
    }
    renumber();
    // One step beyond the last row leaves none current, so insertRow and deleteRow do nothing
    // until a row is chosen again.
    rows_.bottom();
    rows_.skip();
}

bool LineGridActions::enter(ScreenState state)
{
    if (!inputsEditable(state))
        return false;
    rows_.top();
    if (rows_.rowCount() > 0)
        return false;
    rows_.appendRow();
    return true;
}

bool LineGridActions::addOnMovingDown(ScreenState state)
{
    if (!inputsEditable(state))
        return false;
    // Whether the pointer stands on the last row is not tested here: in an editing state each call
    // adds a row, so the caller must check first.
    rows_.appendRow();
    return true;
}

} // namespace deruriro::framework
