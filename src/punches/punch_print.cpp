/*
 * Builds a temporary copy of one document's lines and prints from it, so the stored tables are
 * only read. The build checks the definitions, creates the table, fills it through one INSERT ...
 * SELECT and pads it last, stopping at the first error. The print step runs the report only after
 * a successful build, but attempts the cleanup either way.
 */
#include "punches/punch_print.h"

#include "output/output_routine.h"
#include "output/whole_pages.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"

#include <QCoreApplication>

namespace deruriro::punches {
namespace {

// The bare table name is passed beside the translated text; when both tables are absent, BRCITEM
// is the one reported.
db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("punches::punch_print", "找不到資料表(%1)").arg(what), what};
}

} // namespace

// An error after createTable leaves the work table in place, so a direct caller must drop it, as
// printPunchDocument does.
db::Status buildPunchPrint(db::Database& db, const QString& table, const QString& brcno)
{
    const db::TableDef* lines = db.table(kAttendanceContainer, u"BRCITEM"_qs);
    const db::TableDef* headers = db.table(kAttendanceContainer, u"BRCARD"_qs);
    if (!lines || !headers)
        return missing(lines ? u"BRCARD"_qs : u"BRCITEM"_qs);
    db::TableDef work;
    work.name = table;
    work.fields = lines->fields;
    if (db::Status s = db.createTable(db.workContainer(), work); !s)
        return s;

    // Both lists grow in the same loop, so each target column lines up with its source column in
    // the INSERT.
    QStringList into, picked;
    for (const db::FieldDef& f : lines->fields) {
        into << db.quoteName(f.name);
        picked << u"i."_qs + db.quoteName(f.name);
    }
    const QString sql =
        u"INSERT INTO %1 (%2) SELECT %3 FROM %4 i WHERE i.brcno = ? AND EXISTS (SELECT 1 FROM %5 h WHERE h.brcno = i.brcno) "
        "ORDER BY %6"_qs.arg(db.qualifiedTable(db.workContainer(), table), into.join(u", "), picked.join(u", "),
                             db.qualifiedTable(kAttendanceContainer, lines->name),
                             db.qualifiedTable(kAttendanceContainer, headers->name),
                             db::orderTerms(db, *lines, u"i"_qs, {}));
    auto fill = db.prepare(sql);
    if (!fill)
        return fill.error();
    // Trimming comes after the cut, so blanks left at the ten-byte edge go too: "A001" followed by
    // eight blanks is bound as "A001".
    fill->bind(1, db::Value::character(text::trimRight(text::cutToWidth(brcno, 10))));
    if (db::Status s = fill->run(); !s)
        return s;

    // Padding must follow the fill because it depends on the line count: 40 lines take the marker
    // and 29 empty lines to reach 70.
    return output::padToWholePages(db, table, kPunchPrintPageLines,
                                   std::pair{u"incardno"_qs, db::Value::character(kPunchPrintFiller)});
}

db::Status printPunchDocument(const output::OutputContext& context, const QString& brcno, int mode, int first,
                              int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    const QString table = context.services.tempNames.tempfile(u'C');
    db::Status built = buildPunchPrint(db, table, brcno);
    if (built) {
        report::Variables variables;
        variables.set(u"cBrcno"_qs, db::Value::character(text::trimRight(brcno)));
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        output::xReport2(context, {db.workContainer(), table}, variables, mode, QString::fromLatin1(kPunchPrintLayout),
                         first, last, exportProgram);
    }
    // The existence check covers a build that failed before creating the table; a failed drop is
    // ignored and the build's status is still returned.
    if (const db::Result<bool> exists = db.tableExists(db.workContainer(), table); exists && *exists)
        (void)db.dropTable(db.workContainer(), table);
    return built;
}

} // namespace deruriro::punches
