// The company a benchmark measures over: the program's two databases in the benchmark's folder
// (or on its server), attached to one connection, their tables made empty.
#pragma once
#include "bench_checks.h"
#include "schema/schema_parser.h"

namespace deruriro::bench {

inline void attachCompany(db::Database& db, const QString& folder)
{
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        check(db.attach(*def, db.storageLocation(folder, def->name)));
}

// Inside the caller's transaction, so its own rows can follow in the same one.
inline void createCompanyTables(db::Database& db)
{
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        for (const db::TableDef& t : def->tables)
            check(db.createTable(def->name, t));
}

} // namespace deruriro::bench
