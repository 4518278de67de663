// The workspace as a program calls it: the data functions of a host that has a workspace. Each
// checks its arguments and answers with the value, or with a fault naming what the workspace
// refused. A row walk asks the program's test for each row through the host. Internal to the script
// host.
#pragma once
#include "platform/script/data_workspace.h"
#include "platform/script/script_services.h"
#include "platform/script/wire.h"

#include <functional>

namespace deruriro::script {

class DataBridge {
public:
    // The program's test on one row: its answer, or nothing when it threw (`threw` set) or the run
    // ended meanwhile.
    using Test = std::function<std::optional<bool>(const wire::FunctionRef& test, const wire::Object& row, bool& threw)>;

    DataBridge(DataWorkspace& workspace, const ScriptServices& services);

    // The data functions' globals and the calls they make.
    static wire::Object globals();
    // A call `data.<function>` with the program's arguments.
    wire::Message answer(const QString& call, const wire::List& arguments, const Test& test);

private:
    wire::Message fail(const QString& message) const;
    wire::Message fail(const db::Error& error) const;
    // The selected rows, or the fault for a function that needs them.
    db::RowSet* selected(const char* function, wire::Message& fault) const;
    // The current row as an object of its fields, lower-case names.
    wire::Object row(const db::RowSet& rows) const;
    wire::Value toWire(const db::Value& value) const;
    // Runs a walk with the program's test: what the test throws goes on to the program, a failure
    // of the walk is the program's error, else its answer.
    template <class Walk> wire::Message walkRows(const wire::Value& test, const Test& call, const Walk& walk);
    wire::Message call(const QString& function, const wire::List& a, const Test& test);

    DataWorkspace& workspace_;
    const ScriptServices& services_;
};

} // namespace deruriro::script
