// Reads a container definition file into a db::ContainerDef and gives the two compiled-in catalogues.
// A parse never throws: every fault of the text comes back as an error with its line number, and a
// result with errors is never used to build or open a container.
#pragma once
#include "platform/db/schema_def.h"

#include <QString>
#include <vector>

namespace deruriro::schema {

struct SchemaError {
    int line = 0; // 1-based line of the definition text
    QString message;

    QString text() const; // "line 12: ..."
};

struct ParseResult {
    db::ContainerDef container;
    std::vector<SchemaError> errors; // in line order

    bool ok() const { return errors.empty(); }
    QString errorText() const; // every error, one a line
};

// The definition format, line by line (`#` starts a comment, indentation is free):
//   container <NAME>
//   table <NAME>                      then its lines:
//     <field> <type>                  type C(n) N(w) N(w,d) I L D T M G
//     tag <name>: <part>, <part>...   part: <field> [as N(w) | as N(w,d) | as DTOS | as DTOC]
//   view <NAME> on <TABLE>            then its lines, each at most once unless said:
//     from <SQL source>               only for a view that joins tables
//     columns * | <column>, ...       column: field, T.field or T.*; default all fields of the table
//     column <name> as <type>         a declared type other than the base field's (repeatable)
//     where <SQL condition>           over the base fields, the row id `_rid`, and ?pKeyvalue, ?pkeyvalue2,
//                                     ?<VIEW>.<field>
//     order <field> [desc], ...       absent: entry order
//     key <column>, ...
//     sends                           every column updatable and written back; needs a key
ParseResult parseSchema(const QString& text);

// The attendance and personnel catalogues compiled into the program, parsed on first use. A fault in
// a compiled-in file is a build that must never ship: it throws std::logic_error with the errors.
const db::ContainerDef& vkSchema();
const db::ContainerDef& rzSchema();

} // namespace deruriro::schema
