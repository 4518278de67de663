/*
 * Carries out the console's buttons: SQL for the server, script commands, browsing, copying to a
 * spreadsheet and finding a program file. query() turns the server's answer into a workspace
 * cursor and then shows it, copies it or leaves it open, while browseSelected() and copySelected()
 * start from the table already selected in the workspace. Both copies go through writeSheet() into
 * the one file named by sheetPath(). Results and refusals reach the person through say().
 */
#include "admin/command_console.h"

#include "core/messages.h"
#include "platform/sheet/workbook.h"

#include <QDir>
#include <QFileInfo>

namespace deruriro::admin {
namespace {

const QString kSheetFile = u"sqlquery.xlsx"_qs;
const QString kProgramExtension = u".JS"_qs;

bool modifies(const QString& text)
{
    // Capitals only, anywhere in the text, a column's name or a quoted value included.
    return text.contains(u"UPDATE") || text.contains(u"INSERT");
}

// Keeps numbers, truth values and dates as typed cells. A blank date becomes an empty cell, as
// does a General field; the types not listed go over as text.
sheet::CellValue cellOf(const db::Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return v.toNumber();
    case db::FieldType::Logical: return v.toBool();
    case db::FieldType::Date: return v.toDate().isValid() ? sheet::CellValue(v.toDate()) : sheet::CellValue();
    case db::FieldType::DateTime: return v.toDateTime().isValid() ? sheet::CellValue(v.toDateTime()) : sheet::CellValue();
    case db::FieldType::General: return sheet::CellValue();
    default: return v.toText();
    }
}

// `relative` taken from `base`, each part found in any case when the exact spelling is not there.
QString findCaseless(const QString& base, const QString& relative)
{
    QString path = QDir::isAbsolutePath(relative) ? QString() : base;
    const QStringList parts = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
    if (QDir::isAbsolutePath(relative))
        path = u"/"_qs;
    // Goes down one part at a time, since each folder on the way may differ in case. From "/app",
    // the name "PROG/A.JS" finds "/app/prog/a.js" when that is what the disk holds.
    for (const QString& part : parts) {
        const QString exact = QDir(path).filePath(part);
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        QString found;
        for (const QString& entry : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = QDir(path).filePath(entry);
                break;
            }
        // A part found in no spelling is kept as given, so a file still to be created gets a
        // usable path too.
        path = found.isEmpty() ? exact : found;
    }
    return QDir::cleanPath(path);
}

} // namespace

CommandConsole::CommandConsole(ConsoleParts parts, Browse browse) : p_(std::move(parts)), browse_(std::move(browse)) {}

void CommandConsole::say(core::MessageKind kind, const QString& text) { core::msgbox(p_.messages, kind, text); }

QString CommandConsole::sheetPath() const { return QDir(p_.tempFolder).filePath(kSheetFile); }

void CommandConsole::query(const QString& statement, QueryUse use)
{
    const bool copy = use == QueryUse::Copy;
    if (modifies(statement)) {
        say(core::MessageKind::Information, tr("請輸入查詢的語法"));
        return;
    }
    if (p_.connection <= 0) {
        say(core::MessageKind::Information, copy ? tr("輸入的語法有誤或本版本無法使後檯SQL命令") : tr("你輸入的語法有誤或本版本無法使後檯SQL命令"));
        return;
    }
    const QString cursor = p_.tempNames.tempfile(u'C');
    // Muted only around this one call and switched back before any return, so later messages are
    // shown again. The hook may be unset.
    if (p_.muteServerMessages)
        p_.muteServerMessages(true);
    const bool sent = p_.server.sqlrun(statement, cursor, {}, p_.connection);
    if (p_.muteServerMessages)
        p_.muteServerMessages(false);
    const core::SqlAnswer* answer = sent ? p_.server.cursor(cursor) : nullptr;
    if (!answer) {
        say(core::MessageKind::Information, copy ? tr("SQL通到或語法有誤,請確認") : tr("SQL通道或語法有誤,請確認"));
        return;
    }
    // A statement without a result set (a modifying one typed in lower case) has nothing to keep.
    if (answer->columns.isEmpty()) {
        p_.server.closeCursor(cursor);
        say(core::MessageKind::Information, tr("查無資料"));
        return;
    }
    // The rows become a cursor of the workspace; what was selected before stays selected unless the
    // cursor is to be left open.
    const QString before = p_.workspace.selected();
    // The answer belongs to the pass-through's cursor, so its rows are handed to the workspace
    // before that cursor is closed.
    const db::Status kept = p_.workspace.keepCursor(cursor, answer->columns, answer->columnTypes, answer->rows);
    p_.server.closeCursor(cursor);
    if (!kept) {
        say(core::MessageKind::Stop, kept.error().message);
        return;
    }
    db::RowSet& rows = *p_.workspace.rows(cursor);
    if (rows.rowCount() == 0)
        say(core::MessageKind::Information, tr("查無資料"));
    else if (copy) {
        if (writeSheet(rows))
            say(core::MessageKind::Information, tr("檔案放置在%1").arg(QDir::toNativeSeparators(sheetPath())));
        else
            say(core::MessageKind::Stop, tr("檔案無法寫入(%1)").arg(sheetPath()));
    } else if (browse_) {
        browse_(rows);
    }
    // Reached after an empty result or a failed copy too, so Show and Copy leave no cursor behind
    // and the former selection returns. KeepOpen leaves even an empty cursor open.
    if (use != QueryUse::KeepOpen) {
        p_.workspace.close(cursor);
        p_.workspace.select(before);
    }
}

// Takes any statement: modifies() is not asked here, and the pass-through is not muted as it is in
// query().
void CommandConsole::update(const QString& statement)
{
    if (p_.connection <= 0) {
        say(core::MessageKind::Information, tr("你輸入的語法有誤或本版本無法使後檯SQL命令"));
        return;
    }
    // The pass-through shows its own message when the server refuses the statement.
    say(core::MessageKind::Information, p_.server.sqlrun(statement, {}, {}, p_.connection) ? tr("更新成功") : tr("更新不成功"));
}

void CommandConsole::runCommand(const QString& command)
{
    const QString text = command.trimmed();
    const script::ScriptOutcome outcome = p_.host.run(text, u"command"_qs);
    if (outcome.ok())
        say(core::MessageKind::Information, tr("命令:%1執行完成!").arg(text));
    else
        say(core::MessageKind::Stop, tr("命令錯誤!\n%1").arg(outcome.describe()));
}

void CommandConsole::browseSelected()
{
    // Without a name the workspace answers with the selected table, and null when there is none.
    db::RowSet* rows = p_.workspace.rows();
    if (!rows) {
        say(core::MessageKind::Stop, tr("未開啟檔案!"));
        return;
    }
    if (browse_)
        browse_(*rows);
}

// The command text is only tested and never run; the rows come from the selected table.
void CommandConsole::copySelected(const QString& commandText)
{
    if (modifies(commandText)) {
        say(core::MessageKind::Information, tr("請輸入查詢的語法"));
        return;
    }
    db::RowSet* rows = p_.workspace.rows();
    if (!rows || !writeSheet(*rows)) {
        say(core::MessageKind::Stop, tr("未開啟檔案!"));
        return;
    }
    say(core::MessageKind::Information, tr("檔案放置在%1").arg(QDir::toNativeSeparators(sheetPath())));
}

// A row of the field names, then a row per record, in the table's order; the current row stays.
bool CommandConsole::writeSheet(db::RowSet& rows)
{
    sheet::Workbook book;
    const auto& fields = rows.fields();
    for (size_t f = 0; f < fields.size(); ++f)
        book.cell(1, int(f) + 1).value = fields[f].field.name;
    // Sheet cells count from 1 and row 1 holds the field names, so record 0 goes to row 2.
    for (int r = 0; r < rows.rowCount(); ++r)
        for (size_t f = 0; f < fields.size(); ++f)
            book.cell(r + 2, int(f) + 1).value = cellOf(rows.valueAt(r, int(f)));
    return book.save(sheetPath()).ok;
}

// Blanks are removed inside the name as well: "pay roll" becomes "PAYROLL.JS", and "payroll.js"
// becomes "PAYROLL.JS" without a second extension.
QString CommandConsole::programToEdit(const QString& typed)
{
    QString name = typed;
    name.remove(u' ');
    name = name.toUpper();
    if (name.isEmpty()) {
        say(core::MessageKind::Stop, tr("請輸入程式檔名!"));
        return {};
    }
    if (!name.contains(kProgramExtension))
        name += kProgramExtension;
    const QString file = findCaseless(p_.workspace.folder(), name);
    // Something of that name that is not a file, such as a folder, counts as missing. After a Yes
    // the path is returned although nothing exists there yet; no file is created here.
    if (!QFileInfo(file).isFile()
        && core::msgbox(p_.messages, core::MessageKind::YesNo, tr("程式檔(%1),不存在,開新檔").arg(name)) != core::kYes)
        return {};
    return file;
}

} // namespace deruriro::admin
