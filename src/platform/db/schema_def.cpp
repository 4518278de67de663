#include "platform/db/schema_def.h"

namespace deruriro::db {

// Table and view names are matched without regard to case, as every caller of the platform did.
const TableDef* ContainerDef::table(const QString& name) const
{
    for (const TableDef& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const ViewDef* ContainerDef::view(const QString& name) const
{
    for (const ViewDef& v : views)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

} // namespace deruriro::db
