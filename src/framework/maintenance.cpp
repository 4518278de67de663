/*
 * Turns the text of the key box into a form with its command and table, computes progress figures,
 * and takes one table through its maintenance steps. The parsed key stays the same for a whole
 * run, and each table is tested against it. Database work goes through the target and questions or
 * messages through the hooks, so no window or schema is needed here.
 */
#include "framework/maintenance.h"

namespace deruriro::framework {

// Case matters except for QUIT, and "@ QUIT" is an ordinary command because the text after "@" is
// not trimmed again. "#ab@cd" finds "@" at 3, giving table "ab" and command "cd"; "#ab" alone
// stays Plain.
MaintenanceKey maintenanceKey(const QString& boxValue)
{
    MaintenanceKey key;
    key.text = boxValue.trimmed();
    const QString& k = key.text;
    if (k.startsWith(u'@')) {
        key.command = k.mid(1);
        key.form = key.command.compare(u"QUIT", Qt::CaseInsensitive) == 0 ? MaintenanceKey::Form::Quit
                                                                           : MaintenanceKey::Form::Command;
    } else if (k == u"ZAP") {
        key.form = MaintenanceKey::Form::Zap;
    } else if (k == u"DEMO") {
        key.form = MaintenanceKey::Form::Demo;
    } else if (k.startsWith(u'#') && k.contains(u'@')) {
        const qsizetype at = k.indexOf(u'@');
        key.form = MaintenanceKey::Form::TableCommand;
        key.table = k.mid(1, at - 1);
        key.command = k.mid(at + 1);
    }
    return key;
}

QString progressText(int done, int total)
{
    // Widened to 64 bits before multiplying, so large counts cannot overflow; 1 of 3 gives 33, and
    // a total of zero gives 0.
    const int percent = total > 0 ? int(qint64(done) * 100 / total) : 0;
    return u"%1%"_qs.arg(percent, 4);
}

int progressWidth(int fullWidth, int done, int total)
{
    return total > 0 ? int(qint64(fullWidth) * done / total) : 0;
}

db::Status maintainTable(MaintenanceTarget& target, const QString& table, const MaintenanceKey& key,
                         const TableWalkHooks& hooks)
{
    if (db::Status s = target.pack(table); !s)
        return s;
    if (key.form == MaintenanceKey::Form::Zap && table.compare(kHelpTable, Qt::CaseInsensitive) != 0)
        if (db::Status s = target.empty(table); !s)
            return s;
    if (key.form == MaintenanceKey::Form::Demo && hooks.askSample)
        hooks.askSample();
    // A failed command is only reported, so the re-index below still runs, unlike after a failed
    // pack or empty.
    if (key.form == MaintenanceKey::Form::TableCommand && key.table == table)
        if (std::optional<QString> error = target.runCommand(key.command, table); error && hooks.commandFailed)
            hooks.commandFailed(table, *error);
    return target.reindex(table);
}

} // namespace deruriro::framework
