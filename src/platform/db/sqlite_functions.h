// What the data layer's SQL needs of a SQLite connection beyond SQLite itself: the BIG5 collation
// every text column is declared with, and the functions its filters call (begins_with,
// contains_text, cut_to_width). The program registers them on its own connection; the loadable
// extension built from the same file gives them to the database's command-line shell, so an
// administrator can query, check and dump a copy of the data.
#pragma once

struct sqlite3;

namespace deruriro::db {

// SQLITE_OK, or the code of the first registration SQLite refused.
int registerSqliteFunctions(sqlite3* db);

} // namespace deruriro::db
