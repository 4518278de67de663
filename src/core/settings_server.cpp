/*
 * Copies settings strings between a Settings object and the program's row on the server. Both
 * directions begin with the same row read and rest on one list of columns, where _x in front of a
 * column gives the setting's name. Saving handles one string and uses the read only to choose
 * between update and insert; loading walks the whole list.
 */
#include "core/settings_server.h"

#include "platform/text/big5_width.h"

#include <optional>

namespace deruriro::core {
namespace {

const QString kCursor = u"sysinit_row"_qs;

// The columns of `sysinit`, in the order of the settings strings they hold.
const QStringList& markColumns()
{
    static const QStringList columns = {
        u"sysmark"_qs,  u"sysmark1"_qs, u"sysmark2"_qs, u"sysmark3"_qs, u"sysmark4"_qs, u"sysmark5"_qs,
        u"sysmark6"_qs, u"sysmark7"_qs, u"sysmark8"_qs, u"sysmark9"_qs, u"sysmark0"_qs, u"sysmarka"_qs,
        u"sysmarkb"_qs, u"sysmarkc"_qs, u"sysmarkd"_qs, u"sysmarke"_qs, u"sysmarkf"_qs, u"sysmarkg"_qs,
        u"sysmarkh"_qs, u"sysmarki"_qs, u"sysmarkj"_qs};
    return columns;
}

// The last character is enough for names from markColumns: sysmark ends in k, just past j, so it
// is not taken for a letter set.
bool isLetterSet(const QString& column)
{
    const QChar last = column.back();
    return last >= u'a' && last <= u'j';
}

// The program's row as the server answered; nullopt when the read failed.
std::optional<SqlAnswer> readRow(SqlPassThrough& sql, const QString& programId)
{
    const bool ran = sql.sqlrun(u"SELECT * FROM sysinit WHERE prgname = ?"_qs, kCursor,
                                {db::Value::character(programId)});
    const SqlAnswer* answer = ran ? sql.cursor(kCursor) : nullptr;
    std::optional<SqlAnswer> row;
    if (answer && answer->hasResultSet)
        row = *answer;
    // Closed after a failed run too; the answer is copied first, so the caller's row does not
    // depend on the cursor.
    sql.closeCursor(kCursor);
    return row;
}

// The text of a column of the first row; nullopt when the row lacks it or it holds no text.
std::optional<QString> columnText(const SqlAnswer& answer, const QString& column)
{
    const int index = answer.columnIndex(column);
    if (index < 0 || size_t(index) >= answer.rows.front().size())
        return std::nullopt;
    const SqlCell& cell = answer.rows.front()[size_t(index)];
    // A cell without a value counts as empty text, not as a missing column, so getsqlmark empties
    // the setting instead of leaving it.
    if (!cell)
        return QString();
    if (cell->type() != db::FieldType::Character && cell->type() != db::FieldType::Memo)
        return std::nullopt;
    return cell->toText();
}

} // namespace

int savesqlmark(SqlPassThrough& sql, const Settings& settings, const QString& programId,
                const QString& markName)
{
    // SysMark3 becomes sysmark3, whose setting is _xsysmark3. The list is checked before any
    // statement runs.
    const QString column = markName.trimmed().toLower();
    if (!markColumns().contains(column))
        return -4;
    const std::optional<SqlAnswer> row = readRow(sql, programId);
    if (!row)
        return -1;
    const db::Value value = db::Value::character(text::padToWidth(settings.text(u"_x"_qs + column), kMarkLength));
    const db::Value id = db::Value::character(programId);
    // The column is one of the fixed names above, never the caller's text.
    if (!row->rows.empty()) {
        // The bound values follow the question marks: value then id here, id then value in the
        // insert.
        if (!sql.sqlrun(u"UPDATE sysinit SET %1 = ? WHERE prgname = ?"_qs.arg(column), {}, {value, id}))
            return -2;
    } else if (!sql.sqlrun(u"INSERT INTO sysinit (prgname, %1) VALUES (?, ?)"_qs.arg(column), {}, {id, value})) {
        return -3;
    }
    return 1;
}

int getsqlmark(SqlPassThrough& sql, Settings& settings, const QString& programId)
{
    const std::optional<SqlAnswer> row = readRow(sql, programId);
    if (!row)
        return -1;
    if (row->rows.empty())
        return -2;
    for (const QString& column : markColumns()) {
        const QString name = u"_x"_qs + column;
        // A letter string not yet declared gets its zeros even when the row has a column for it; a
        // later call finds it declared and loads the stored text.
        if (isLetterSet(column) && !settings.has(name)) {
            settings.set(name, QString(kMarkLength, u'0'));
            continue;
        }
        if (const std::optional<QString> stored = columnText(*row, column))
            settings.set(name, *stored);
    }
    return 1;
}

} // namespace deruriro::core
