// dBASE table files of outside programs (address import, employee transfer): read and written
// through shapelib's DBF support, texts in code page 950 cut at a character boundary to their width.
// Memo fields live in the memo file (`.fpt`) beside a dBASE table (same stem), which shapelib does not
// read: that part is our own, over the memo header (next free block, block size 0 counting as 1).
// Reading skips rows marked deleted and trusts a stored record count only as far as the file really
// reaches. It takes nothing damaged for data: trailing blanks and NUL bytes pad a field, but a NUL
// inside a text, a memo block or length past the memo file, a memo file missing under non-blank
// blocks, a number or date field holding no number or date, bytes code page 950 cannot read, an
// unknown field type, a blank or repeated field name and a table without fields refuse the whole
// table with a message naming the table, the record and the field.
#pragma once
#include "platform/db/result.h"
#include "platform/db/schema_def.h"
#include "platform/db/value.h"

#include <QString>

#include <vector>

namespace deruriro::db {

struct DbfField {
    QString name;
    char type = 'C'; // C, N, F, D, L, I, M or G (a picture, its bytes kept in the memo file)
    int width = 10;
    int decimals = 0;
};

struct DbfTable {
    std::vector<DbfField> fields;
    std::vector<std::vector<Value>> rows;
    // The field of that name in any case; -1 when there is none.
    int field(const QString& name) const;
};

// A file's field as a field of a table of ours (a number as wide as any the file can hold).
FieldDef fieldDefOf(const DbfField& field);
// The field a described field is written as: its name, type letter, width and decimals (a date and
// time as text of 14, the one kind a table file has no letter for).
DbfField dbfFieldOf(const FieldDef& field);

Result<DbfTable> readDbf(const QString& path);
// Writes a new table (and its memo file when a field is M or G), replacing files of those names.
Status writeDbf(const QString& path, const std::vector<DbfField>& fields, const std::vector<std::vector<Value>>& rows);

} // namespace deruriro::db
