// The script host: runs the sites' programs (a screen's start program first of all) in a QJSEngine
// that holds the language's own objects and only what the host adds: the nodes a run binds (`ooKey`,
// the form), the settings reads, `msgbox`. Nothing in it reaches a file or a process. A program runs
// as the body of a function, so `return` ends it early and its `var`s are its own. A run never
// throws: a syntax error, an uncaught exception, the time limit or memory past its bound comes back
// as an outcome with the program's line, and the host is ready for the next run. The engine lives
// in a process of its own, so a program that catches every stop, or allocates without end, is ended
// there and never takes the program with it; its globals last until such an end.
#pragma once
#include "platform/script/data_workspace.h"
#include "platform/script/script_node.h"
#include "platform/script/script_services.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace deruriro::script {

struct ScriptOutcome {
    enum class Status {
        Ok,
        Error,    // the program cannot be read or parsed, or threw and did not catch it
        TimedOut, // interrupted after the time limit
    };
    Status status = Status::Ok;
    QString fileName;
    int line = 0;    // line of the program, from 1; 0 when not known (a thrown value that is no Error)
    QString message; // the engine's words ("ReferenceError: x is not defined") or the host's

    bool ok() const { return status == Status::Ok; }
    // "file:line: message", for a log or an editor's message line.
    QString describe() const;
};

// A node a run makes visible to the program under a global name (`ooKey`).
struct NodeBinding {
    QString name;
    ScriptNode* node = nullptr;
};

class ScriptHost {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeLimit{5000};

    // `services` must outlive the host. The time limit counts the program's own time: a message box
    // waiting for the person does not use it up.
    // With a workspace the programs also have its data functions (use, select, alias, close, fields,
    // field, replace, go, top, bottom, skip, eof, bof, recno, reccount, locate, deleteWhere,
    // replaceWhere, cd, curdir); it must outlive the host.
    explicit ScriptHost(ScriptServices& services,
                        std::chrono::milliseconds timeLimit = kDefaultTimeLimit, DataWorkspace* workspace = nullptr);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // A function of the host's own under a global name, called with the program's arguments; its
    // answer goes back to the program. The time limit stands still while it runs.
    void addFunction(const QString& name, std::function<QVariant(const QVariantList& arguments)> function);

    // The editors' "compile": parses the program as run() would and runs none of it.
    ScriptOutcome check(const QString& source, const QString& fileName);

    // Runs the program with the nodes bound; they must outlive the call and are unbound after it
    // (a node a program kept in a variable of its own answers with an error in a later run). A run
    // started while another is running (from a message box's event loop) is refused.
    ScriptOutcome run(const QString& source, const QString& fileName,
                      const std::vector<NodeBinding>& nodes = {});
    // Reads a program file (UTF-8) and runs it; an unreadable file is an Error outcome.
    ScriptOutcome runFile(const QString& path, const std::vector<NodeBinding>& nodes = {});

    // The text of a program file; an Error outcome when it cannot be read or is not UTF-8.
    static ScriptOutcome readProgram(const QString& path, QString& source);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The file of the program `name` in `folder`: `<name>.js`, its name compared case-insensitively (an
// exact match wins); empty when there is none. A name that already ends in ".js" is taken as it is.
QString findScript(const QString& folder, const QString& name);

} // namespace deruriro::script
