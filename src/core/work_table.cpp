#include "core/work_table.h"

#include "core/temp_names.h"

namespace deruriro::core {

ScopedWorkTable::ScopedWorkTable(db::DataSession& session)
    : session_(session), container_(session.database().workContainer()), name_(newTempName())
{
}

db::Result<db::RowSet*> ScopedWorkTable::open(const db::Status& filled)
{
    if (!filled)
        return filled.error();
    return session_.openTable(container_, name_, db::Buffering::Row);
}

void ScopedWorkTable::drop()
{
    if (dropped_)
        return;
    dropped_ = true;
    session_.close(name_);
    // A table the fill never made has nothing to drop; one a failed drop leaves goes with the
    // work container at the end of the run.
    (void)session_.database().dropTable(container_, name_);
}

} // namespace deruriro::core
