// Table and tag DDL generated from a TableDef through the engine's dialect, after checking that the
// description is one the data layer can hold. Data layer use only.
#pragma once
#include "platform/db/engine.h"

#include <vector>

namespace deruriro::db {

// A name the program may use for a container, table, field or tag: a letter or '_' followed by
// letters, digits and '_'.
bool isPlainName(const QString& name);

Status checkTableDef(const TableDef& table);

// The terms of a tag's index: its fields as stored, then the row id.
std::vector<IndexTerm> tagTerms(const TableDef& table, const TagDef& tag);
// The name of a tag's index: <table>_<tag>.
QString tagIndexName(const TableDef& table, const TagDef& tag);

// CREATE TABLE with the hidden row id first, then one index per tag.
std::vector<QString> createTableStatements(const Engine& engine, const QString& container, const TableDef& table);

} // namespace deruriro::db
