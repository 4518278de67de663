/*
 * Runs a print from start to end around a temporary work table: fill it, pad it if asked, hand it
 * to the output routine and drop it. The name from tempfile ties these steps together.
 */
#include "shifts/print_runs.h"

#include "output/output_routine.h"
#include "output/whole_pages.h"

namespace deruriro::shifts {

db::Status runPrint(const output::OutputContext& context, const std::vector<db::FieldDef>& columns,
                    const personnel::WorkTableFill& fill, report::Variables variables, const QString& layout,
                    int mode, int first, int last, const QString& exportProgram,
                    const std::vector<report::TableLink>& links, int wholePageRows, int pageCountMode)
{
    db::Database& db = context.services.database;
    const QString name = context.services.tempNames.tempfile(u'C');
    if (db::Status made = personnel::fillWorkTable(db, {name, columns, {}}, fill); !made)
        return made;
    // Padding comes before the output so that the blank rows are part of what is laid out. On a
    // failure the table is dropped here, because the return skips the drop at the end.
    if (wholePageRows > 0)
        if (db::Status padded = output::padToWholePages(db, name, wholePageRows); !padded) {
            (void)db.dropTable(db.workContainer(), name);
            return padded;
        }
    // `variables` is the function's own copy, so the caller's set does not gain nTotpage; a value
    // already there under that name gives way to pageCountMode.
    variables.set(u"nTotpage"_qs, db::Value::numeric(pageCountMode));
    output::xReport2(context, {db.workContainer(), name}, variables, mode, layout, first, last, exportProgram, links);
    if (const db::Result<bool> exists = db.tableExists(db.workContainer(), name); exists && *exists)
        (void)db.dropTable(db.workContainer(), name);
    return {};
}

// Returns a copy, so the caller may add or change fields for a work table without touching the
// table's definition.
std::vector<db::FieldDef> tableFields(db::Database& db, const QString& container, const QString& table)
{
    const db::TableDef* def = db.table(container, table);
    return def ? def->fields : std::vector<db::FieldDef>{};
}

} // namespace deruriro::shifts
