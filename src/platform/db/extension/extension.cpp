// The entry point the database's shell calls on `.load`: the program's collation and functions on
// the shell's connection, so the data files can be queried, checked and dumped there.
#include "platform/db/sqlite_functions.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

// The shell finds the entry by the file's name: deruriro.so gives sqlite3_deruriro_init.
extern "C" __attribute__((visibility("default"))) int sqlite3_deruriro_init(sqlite3* db, char** error,
                                                                            const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    const int rc = deruriro::db::registerSqliteFunctions(db);
    if (rc != SQLITE_OK && error)
        *error = sqlite3_mprintf("deruriro: %s", sqlite3_errstr(rc));
    return rc;
}
