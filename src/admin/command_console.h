// The command console's work, apart from its window: statements sent to the installation's database
// server over the pass-through, commands of the script language run against the console's workspace,
// results shown, copied to a spreadsheet and kept as cursors, and the site's programs found for the
// editor. Typed statements and commands are the console's purpose: the right to open it is the only
// guard. The upper-case test for "UPDATE" and "INSERT" of the query buttons is kept as the console
// always had it; it is no guard (a lower-case statement passes it).
#pragma once
#include "core/message_service.h"
#include "core/settings.h"
#include "core/sql_passthrough.h"
#include "core/temp_names.h"
#include "platform/script/data_workspace.h"
#include "platform/script/script_host.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace deruriro::admin {

// What the console works with; it outlives every console window of the run.
struct ConsoleParts {
    const core::Settings& settings;
    core::MessageService& messages;
    core::SqlPassThrough& server;
    int connection = 0; // the handle on `server`; 0 or less: the installation has no server to reach
    script::DataWorkspace& workspace;
    script::ScriptHost& host;
    core::TempNames& tempNames;
    QString tempFolder; // where "COPY XLS" writes sqlquery.xlsx
    // The pass-through's own message for a refused statement is not the query buttons' to show.
    std::function<void(bool muted)> muteServerMessages;
};

enum class QueryUse { Show, KeepOpen, Copy };

class CommandConsole {
    Q_DECLARE_TR_FUNCTIONS(deruriro::admin::CommandConsole)

public:
    // Shows the rows of an open table or cursor in the browse window until the person closes it.
    using Browse = std::function<void(db::RowSet& rows)>;

    CommandConsole(ConsoleParts parts, Browse browse);

    // "查詢命令", "查詢開檔" and the back end's "COPY XLS".
    void query(const QString& statement, QueryUse use);
    // "更新命令".
    void update(const QString& statement);
    // "執行命令": the text, trimmed, as one command of the script language.
    void runCommand(const QString& command);
    // "瀏纜資料".
    void browseSelected();
    // The front end's "COPY XLS".
    void copySelected(const QString& commandText);

    // "編修程式" up to the editor: the program file to edit (the name in capitals, the program
    // extension added, taken from the workspace's folder, an existing file found in any case);
    // empty when the person is told there is no name or declines a new file.
    QString programToEdit(const QString& typed);

    // The spreadsheet file of both copies.
    QString sheetPath() const;

private:
    void say(core::MessageKind kind, const QString& text);
    bool writeSheet(db::RowSet& rows);

    ConsoleParts p_;
    Browse browse_;
};

} // namespace deruriro::admin
