// A table of the run's work container under a fresh temporary name, owned like a local: a search
// fills it, a list shows it through a session, and it is closed in that session and dropped when
// its owner goes (or at drop()), so neither a failed fill nor a cancelled list leaves it behind.
#pragma once
#include "platform/db/data_session.h"

#include <QString>

namespace deruriro::core {

class ScopedWorkTable {
public:
    explicit ScopedWorkTable(db::DataSession& session);
    ~ScopedWorkTable() { drop(); }
    ScopedWorkTable(const ScopedWorkTable&) = delete;
    ScopedWorkTable& operator=(const ScopedWorkTable&) = delete;

    const QString& name() const { return name_; }
    const QString& container() const { return container_; }
    // The table opened row by row once `filled` says the fill that wrote it worked; else that
    // fill's failure.
    db::Result<db::RowSet*> open(const db::Status& filled);
    // Closes and drops it now, for a list that must be gone before its caller's window is.
    void drop();

private:
    db::DataSession& session_;
    QString container_;
    QString name_;
    bool dropped_ = false;
};

} // namespace deruriro::core
