// The description of a database container: its tables with fields and tags, and its views. One such
// description per container is the single source of the schema: the builder creates tables from it,
// writes check widths and types against it, views run from it and a rebuild maps rows by it.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace deruriro::db {

// C text of `width` Big5 bytes; N fixed-point (width, decimals); I 32-bit integer; L logical;
// D date; T date and time; M long text; G picture or other object.
enum class FieldType { Character, Numeric, Integer, Logical, Date, DateTime, Memo, General };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Character;
    int width = 0;    // C and N; 0 for the others
    int decimals = 0; // N only
};

// How one field enters a tag's key.
enum class KeyConversion {
    Trimmed,     // text with surrounding blanks removed
    NumberText,  // number as right-aligned text of `width` with `decimals`
    DateYmd,     // date as 8-digit year-month-day text
    DateDisplay, // date as display text in the date format in force
};

struct TagPart {
    QString field;
    KeyConversion conversion = KeyConversion::Trimmed;
    int width = 10;
    int decimals = 0;
};

// An ascending, never unique search order over one or more fields.
struct TagDef {
    QString name;
    std::vector<TagPart> parts;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields; // in table order
    std::vector<TagDef> tags;
};

struct OrderTerm {
    QString field;
    bool descending = false;
};

struct ViewColumn {
    QString name;                          // name in the view
    QString baseField;                     // field of the base table it is read from and written to
                                           // ("TABLE.field" in a view that joins); empty: `name`
    bool key = false;                      // compared with its value as read before an unforced write
    bool updatable = false;                // written back; set on every column of a view that sends
    std::optional<FieldDef> declaredType;  // when the view declares a type other than the base field's
};

// A view reads one base table (or, for one view, a join), filters, orders, and may send changes
// back. The filter is an SQL condition over the base table's fields written in the definition file,
// never built from user input; it names parameters as `?pKeyvalue`, `?pkeyvalue2` or
// `?<VIEW>.<field>` (a field of the current row of another view of the same data session), each
// read afresh at every re-query.
struct ViewDef {
    QString name;
    QString baseTable;
    QString from;                    // SQL source when the view joins tables; empty for the base table
    std::vector<ViewColumn> columns; // in view order; empty: every field of the base table
    QString filter;                  // empty: every row
    std::vector<OrderTerm> order;    // empty: storage (entry) order
    bool sendsChanges = false;
};

struct ContainerDef {
    QString name;                  // "VK", "RZ"
    std::vector<TableDef> tables;  // in builder order
    std::vector<ViewDef> views;    // in builder order

    const TableDef* table(const QString& name) const;
    const ViewDef* view(const QString& name) const;
};

} // namespace deruriro::db
