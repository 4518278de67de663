/*
 * Pairs each compiled-in schema with buildContainer, and chains the two builds for a full run.
 */
#include "schema/index_programs.h"

#include "schema/container_builder.h"
#include "schema/schema_parser.h"

namespace deruriro::schema {

db::Status _indexvk(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat)
{
    return buildContainer(db, vkSchema(), dataFolder, status, dateFormat);
}

db::Status _indexrz(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat)
{
    return buildContainer(db, rzSchema(), dataFolder, status, dateFormat);
}

db::Status _index(db::Database& db, const QString& dataFolder, StatusSink& status, core::DateFormat dateFormat)
{
    // Each build completes on its own: if VK fails RZ is never started, and if RZ fails the new VK
    // stays in place.
    if (db::Status s = _indexvk(db, dataFolder, status, dateFormat); !s)
        return s;
    return _indexrz(db, dataFolder, status, dateFormat);
}

} // namespace deruriro::schema
