/*
 * Carries out a script's table commands on tables held open under upper-case aliases, one of which
 * may be selected. Writes to open rows go through changeWhere(), which tests the rows first,
 * changes the chosen ones in memory, then stores them in one transaction. While a test runs, ask()
 * keeps walks_ above zero, and the methods that would open, close, select, write or walk refuse or
 * do nothing. keepCursor() builds a work table, opens it with use(), and marks it so that close()
 * drops it.
 */
#include "platform/script/data_workspace.h"

#include "platform/db/errors.h"
#include "platform/db/statement.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace deruriro::script {
namespace {

db::Error notOpen()
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("script::data_workspace", "未開啟檔案"), {}};
}

db::Error noTable(const QString& name)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("script::data_workspace", "找不到檔案(%1)").arg(name), name};
}

db::Error noField(const QString& name)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("script::data_workspace", "找不到欄位(%1)").arg(name), name};
}

db::Error tooWide(const db::FieldDef& f)
{
    return {db::ErrorKind::BadValue, QCoreApplication::translate("script::data_workspace", "欄位 %1 寬度只有 %2").arg(f.name).arg(f.width), f.name};
}

db::Error stopped()
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("script::data_workspace", "命令中斷"), {}};
}

// A server's column name as a field name: letters, digits and '_', never empty, never twice.
QString fieldName(const QString& column, int number, QStringList& taken)
{
    // Characters outside A-Z, a-z, 0-9 and '_' become '_', so "unit price" gives unit_price. A
    // name that is empty or starts with a digit becomes f and the column's number: "2024" as the
    // third column gives f3.
    QString name = column;
    name.replace(QRegularExpression(u"[^A-Za-z0-9_]"_qs), u"_"_qs);
    if (name.isEmpty() || name.front().isDigit())
        name = u"f%1"_qs.arg(number);
    QString unique = name;
    // Counts up from 2 until the name is free, ignoring case: a second Qty becomes Qty_2, a third
    // Qty_3.
    for (int n = 2; taken.contains(unique, Qt::CaseInsensitive); ++n)
        unique = name + u"_%1"_qs.arg(n);
    taken << unique;
    return unique;
}

constexpr int kWidestText = 254;

bool isText(db::FieldType t) { return t == db::FieldType::Character || t == db::FieldType::Memo; }

} // namespace

DataWorkspace::DataWorkspace(db::Database& db, QString folder) : db_(db), folder_(QDir::cleanPath(std::move(folder))) {}

// Closing drops the cursors' work tables through db_, so the database must outlive the workspace.
DataWorkspace::~DataWorkspace() { closeAll(); }

QString DataWorkspace::resolve(const QString& name) const
{
    return QDir::cleanPath(QDir(folder_).absoluteFilePath(name));
}

bool DataWorkspace::changeFolder(const QString& name)
{
    const QString path = resolve(name);
    if (!QFileInfo(path).isDir())
        return false;
    folder_ = path;
    return true;
}

db::Error DataWorkspace::walkingError()
{
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("script::data_workspace", "逐筆條件執行中,不能開啟、關閉、選擇或寫入資料表"), {}};
}

std::optional<bool> DataWorkspace::ask(const RowTest& test, const db::RowSet& rows)
{
    // A counter raised around the call, because the test may call back into this workspace;
    // walking() is then true for it.
    ++walks_;
    const std::optional<bool> meets = test(rows);
    --walks_;
    return meets;
}

db::Status DataWorkspace::use(const QString& table, const QString& alias)
{
    if (walking())
        return walkingError();
    const QString wanted = table.trimmed();
    // Search order for a bare name. The first container that has the table decides: if opening it
    // there fails, the error is returned and later containers are not tried.
    QStringList containers{u"VK"_qs, u"RZ"_qs, db_.workContainer()};
    QString name = wanted;
    // "VK.sales" searches VK alone for sales. A dot in first place names no container, so the text
    // is then looked up whole.
    if (const qsizetype dot = wanted.indexOf(u'.'); dot > 0) {
        containers = {wanted.left(dot)};
        name = wanted.mid(dot + 1);
    }
    for (const QString& container : containers) {
        const db::TableDef* def = db_.table(container, name);
        if (!def)
            continue;
        // A blank alias takes the name from the definition, not as it was typed. Upper case
        // matches the keys that select(), close() and rows() look up.
        const QString as = (alias.trimmed().isEmpty() ? def->name : alias.trimmed()).toUpper();
        close(as);
        Open open;
        open.session = std::make_unique<db::DataSession>(db_);
        auto rows = open.session->openTable(container, def->name, db::Buffering::Table);
        if (!rows)
            return rows.error();
        open.rows = *rows;
        open_.emplace(as, std::move(open));
        selected_ = as;
        return {};
    }
    return noTable(wanted);
}

db::Status DataWorkspace::keepCursor(const QString& name, const QStringList& columns,
                                     const std::vector<std::optional<db::FieldType>>& types,
                                     const std::vector<std::vector<std::optional<db::Value>>>& rows)
{
    if (walking())
        return walkingError();
    // An open cursor of the same name is closed first, which drops its work table and frees the
    // table name for createTable().
    const QString as = name.trimmed().toUpper();
    close(as);
    db::TableDef def;
    def.name = u"cursor_"_qs + as;
    QStringList taken;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        db::FieldDef f;
        f.name = fieldName(columns[c], int(c + 1), taken);
        f.type = db::FieldType::Character;
        if (size_t(c) < types.size() && types[size_t(c)]) {
            f.type = *types[size_t(c)];
        } else {
            // A column of no known type takes the type of its first value.
            for (const auto& row : rows)
                if (size_t(c) < row.size() && row[size_t(c)]) {
                    f.type = row[size_t(c)]->type();
                    break;
                }
        }
        if (f.type == db::FieldType::Character) {
            // The field is as wide as its widest text without trailing blanks, and at least 1 when
            // there is no text: "AB" and "ABCD  " give 4. A width of 254 stays Character, 255
            // becomes Memo.
            int width = 1;
            for (const auto& row : rows)
                if (size_t(c) < row.size() && row[size_t(c)] && isText(row[size_t(c)]->type()))
                    width = std::max(width, text::big5Width(text::trimRight(row[size_t(c)]->toText())));
            if (width > kWidestText)
                f.type = db::FieldType::Memo;
            else
                f.width = width;
        } else if (f.type == db::FieldType::Numeric) {
            f.width = 20;
            f.decimals = 6;
        }
        def.fields.push_back(f);
    }
    auto tx = db_.begin();
    if (!tx)
        return tx.error();
    if (db::Status s = db_.createTable(db_.workContainer(), def); !s)
        return s;
    auto inserter = db_.prepareInsert(db_.workContainer(), def.name);
    if (!inserter)
        return inserter.error();
    std::vector<db::Value> values(def.fields.size());
    for (const auto& row : rows) {
        for (size_t c = 0; c < def.fields.size(); ++c) {
            const bool given = c < row.size() && row[c];
            // Short rows and nulls get the type's empty value, and so does a value normalize()
            // refuses, so one such cell does not fail the whole answer.
            auto v = given ? db::normalize(def.fields[c], *row[c]) : db::Result<db::Value>(db::Value::empty(def.fields[c].type));
            values[c] = v ? *v : db::Value::empty(def.fields[c].type);
        }
        if (auto id = inserter->insert(*tx, values); !id)
            return id.error();
    }
    if (db::Status s = tx->commit(); !s)
        return s;
    // The name carries its container, so a table of the same name in VK or RZ cannot be found
    // first.
    if (db::Status s = use(db_.workContainer() + u'.' + def.name, as); !s)
        return s;
    // Set after use(), which puts a fresh Open under the alias. From here on close() drops the
    // table; one opened by use() alone has no workTable and is kept.
    open_.at(as).workTable = def.name;
    return {};
}

bool DataWorkspace::select(const QString& alias)
{
    const QString as = alias.trimmed().toUpper();
    if (walking() || !open_.count(as))
        return false;
    selected_ = as;
    return true;
}

void DataWorkspace::close(const QString& alias)
{
    if (walking())
        return;
    const QString as = alias.trimmed().toUpper();
    auto it = open_.find(as);
    if (it == open_.end())
        return;
    // Copied out because erase() destroys the entry. The session goes first, so the table is no
    // longer held by it when it is dropped.
    const QString work = it->second.workTable;
    open_.erase(it);
    if (!work.isEmpty())
        (void)db_.dropTable(db_.workContainer(), work);
    if (selected_ == as)
        selected_.clear();
}

void DataWorkspace::closeAll()
{
    for (const QString& alias : aliases())
        close(alias);
}

QStringList DataWorkspace::aliases() const
{
    QStringList names;
    for (const auto& [alias, open] : open_)
        names << alias;
    return names;
}

db::RowSet* DataWorkspace::rows(const QString& alias) const
{
    const QString as = alias.trimmed().isEmpty() ? selected_ : alias.trimmed().toUpper();
    const auto it = open_.find(as);
    return it == open_.end() ? nullptr : it->second.rows;
}

db::Result<db::RowSet*> DataWorkspace::selectedRows() const
{
    db::RowSet* r = rows();
    if (!r)
        return notOpen();
    return r;
}

db::Result<db::Value> DataWorkspace::field(const QString& name) const
{
    auto r = selectedRows();
    if (!r)
        return r.error();
    // Looked up before the row is checked, so an unknown field is an error even when there is no
    // current row.
    const int f = (*r)->fieldIndex(name.trimmed());
    if (f < 0)
        return noField(name);
    if (!(*r)->hasCurrentRow() || (*r)->eof() || (*r)->bof())
        return db::Value::empty((*r)->fields()[size_t(f)].field.type);
    return (*r)->value(f);
}

// The data layer cuts a text to its field; a command is told instead, before anything is written.
db::Status DataWorkspace::fits(const db::RowSet& rows, const QString& name, const db::Value& value) const
{
    const int f = rows.fieldIndex(name.trimmed());
    if (f < 0)
        return noField(name);
    const db::FieldDef& def = rows.fields()[size_t(f)].field;
    // Trailing blanks do not count: in a field of width 4, "ABCD  " fits and "ABCDE" is refused.
    if (def.type == db::FieldType::Character && isText(value.type())
        && text::big5Width(text::trimRight(value.toText())) > def.width)
        return tooWide(def);
    if (auto normal = db::normalize(def, value); !normal)
        return normal.error();
    return {};
}

db::Status DataWorkspace::replace(const QString& name, const db::Value& value)
{
    if (walking())
        return walkingError();
    auto r = selectedRows();
    if (!r)
        return r.error();
    db::RowSet& rows = **r;
    if (db::Status s = fits(rows, name, value); !s)
        return s;
    if (rows.position() < 0)
        return db::errors::noCurrentRow(rows.name());
    // The one-row case of changeWhere(): the test picks the row by position. `at` is copied before
    // the walk because the walk itself moves the current row; comparing with the live
    // rows.position() would match each row.
    auto changed = changeWhere([at = rows.position()](const db::RowSet& each) -> std::optional<bool> { return each.position() == at; },
                               [&](db::RowSet& each) { return each.setValue(name.trimmed(), value); });
    if (!changed)
        return changed.error();
    return {};
}

db::Result<int> DataWorkspace::replaceWhere(const RowTest& test, const QString& name, const db::Value& value)
{
    auto r = selectedRows();
    if (!r)
        return r.error();
    // Checked once before the walk, so a value the field cannot hold is refused even when no row
    // would have met the test.
    if (db::Status s = fits(**r, name, value); !s)
        return s.error();
    return changeWhere(test, [&](db::RowSet& rows) { return rows.setValue(name.trimmed(), value); });
}

db::Result<int> DataWorkspace::deleteWhere(const RowTest& test)
{
    return changeWhere(test, [](db::RowSet& rows) { return rows.deleteRow(); });
}

// Changes every row that meets the test, then writes them in one transaction; on any failure the
// rows are put back as they were read and nothing is stored. The current row stays where it was.
db::Result<int> DataWorkspace::changeWhere(const RowTest& test, const std::function<db::Status(db::RowSet&)>& change)
{
    if (walking())
        return walkingError();
    auto r = selectedRows();
    if (!r)
        return r.error();
    db::RowSet& rows = **r;
    const int was = rows.position();
    std::vector<int> chosen;
    // Undoes the buffered changes first and then checks `was` against the row count, since
    // reverting may bring back deleted rows.
    const auto fail = [&](const db::Error& e) -> db::Result<int> {
        rows.revertAll();
        if (was >= 0 && was < rows.rowCount())
            rows.goTo(was);
        return e;
    };
    // The rows are tested before one is changed, so a new value cannot sway the test of a later
    // row, and a stop here comes while nothing has been altered.
    for (int p = 0; p < rows.rowCount(); ++p) {
        rows.goTo(p);
        const std::optional<bool> meets = ask(test, rows);
        if (!meets)
            return fail(stopped());
        if (*meets)
            chosen.push_back(p);
    }
    // Deleting hides a row, so the later positions are taken first.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        // With rows 1 and 3 chosen, deleting 3 leaves 1 in place; deleting 1 first would turn 3
        // into 2.
        rows.goTo(*it);
        if (db::Status s = change(rows); !s)
            return fail(s.error());
    }
    if (!chosen.empty()) {
        auto tx = db_.begin();
        if (!tx)
            return fail(tx.error());
        if (db::Status s = rows.write(*tx, db::WriteMode::Forced); !s)
            return fail(s.error());
        if (db::Status s = tx->commit(); !s)
            return fail(s.error());
    }
    // Deletion may leave fewer rows than `was`: from row 4 with 3 rows left it moves to 2, the
    // last. A `was` of -1 goes to row 0, and an empty set is left alone.
    if (was >= 0 && was < rows.rowCount())
        rows.goTo(was);
    else if (rows.rowCount() > 0)
        rows.goTo(std::min(std::max(was, 0), rows.rowCount() - 1));
    return int(chosen.size());
}

db::Result<bool> DataWorkspace::locate(const RowTest& test)
{
    if (walking())
        return walkingError();
    auto r = selectedRows();
    if (!r)
        return r.error();
    db::RowSet& rows = **r;
    for (int p = 0; p < rows.rowCount(); ++p) {
        rows.goTo(p);
        const std::optional<bool> meets = ask(test, rows);
        if (!meets)
            return stopped();
        if (*meets)
            return true;
    }
    // One step past the last row is the end position, where field() gives the type's empty value.
    rows.bottom();
    rows.skip(1);
    return false;
}

} // namespace deruriro::script
