// The workspace as the engine calls it: the data functions of a host that has a workspace. Each
// checks its arguments and throws into the program (at its line) what the workspace refuses.
// Internal to the script host.
#pragma once
#include "platform/script/data_workspace.h"
#include "platform/script/script_services.h"

#include <QJSValue>
#include <QObject>

class QJSEngine;

namespace deruriro::script {

class DataBridge : public QObject {
    Q_OBJECT
public:
    DataBridge(QJSEngine& engine, DataWorkspace& workspace, const ScriptServices& services);

    Q_INVOKABLE QJSValue use(const QJSValue& table, const QJSValue& alias);
    Q_INVOKABLE QJSValue select(const QJSValue& alias);
    Q_INVOKABLE QJSValue alias();
    Q_INVOKABLE QJSValue close(const QJSValue& alias);
    Q_INVOKABLE QJSValue fields();
    Q_INVOKABLE QJSValue field(const QJSValue& name);
    Q_INVOKABLE QJSValue replace(const QJSValue& name, const QJSValue& value);
    Q_INVOKABLE QJSValue go(const QJSValue& record);
    Q_INVOKABLE QJSValue top();
    Q_INVOKABLE QJSValue bottom();
    Q_INVOKABLE QJSValue skip(const QJSValue& rows);
    Q_INVOKABLE QJSValue eof();
    Q_INVOKABLE QJSValue bof();
    Q_INVOKABLE QJSValue recno();
    Q_INVOKABLE QJSValue reccount();
    Q_INVOKABLE QJSValue locate(const QJSValue& test);
    Q_INVOKABLE QJSValue deleteWhere(const QJSValue& test);
    Q_INVOKABLE QJSValue replaceWhere(const QJSValue& test, const QJSValue& name, const QJSValue& value);
    Q_INVOKABLE QJSValue cd(const QJSValue& folder);
    Q_INVOKABLE QJSValue curdir();

private:
    bool english() const { return services_.english(); }
    QJSValue fail(const QString& message);
    QJSValue fail(const db::Error& error);
    db::RowSet* selected(const char* function);
    // The current row as an object of its fields, lower-case names.
    QJSValue row(const db::RowSet& rows);
    QJSValue toScript(const db::Value& value);
    // A test function called on each row; what it throws stops the command and is kept for the caller.
    DataWorkspace::RowTest tester(const QJSValue& test, QJSValue& thrown);
    // Runs a walk of the rows with the script's test: what the test throws goes on to the script,
    // a failure of the walk is the script's error, else its answer.
    template <class Walk> QJSValue walkRows(const QJSValue& test, const Walk& walk);

    QJSEngine& engine_;
    DataWorkspace& workspace_;
    const ScriptServices& services_;
};

} // namespace deruriro::script
