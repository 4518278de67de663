/*
 * Prints schedules by way of a temporary work table. Each print function makes a WorkTable, lets a
 * builder from schedule_tables.h create and fill it under that name, sets the layout's variables
 * and calls output(). The WorkTable object is declared before the build, so its destructor drops
 * the table on every way out, including errors and an empty period.
 */
#include "schedules/schedule_prints.h"

#include "output/output_routine.h"

namespace deruriro::schedules {
namespace {

// The work table of one output run, gone when the run is.
class WorkTable {
public:
    explicit WorkTable(const output::OutputContext& context)
        : db_(context.services.database), name_(context.services.tempNames.tempfile(u'C'))
    {
    }
    // A build can fail before the table is created, so its existence is checked first. The result
    // of the drop is discarded because a destructor cannot return it.
    ~WorkTable()
    {
        if (const db::Result<bool> exists = db_.tableExists(db_.workContainer(), name_); exists && *exists)
            (void)db_.dropTable(db_.workContainer(), name_);
    }
    // Not copyable: a second object with the same name would drop the table while the first still
    // uses it.
    WorkTable(const WorkTable&) = delete;
    WorkTable& operator=(const WorkTable&) = delete;

    db::Database& db() const { return db_; }
    const QString& name() const { return name_; }

    void output(const output::OutputContext& context, report::Variables& variables, const char* layout,
                const OutputRun& run) const
    {
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        output::xReport2(context, {db_.workContainer(), name_}, variables, run.mode, QString::fromLatin1(layout),
                         run.first, run.last, run.exportProgram);
    }

private:
    db::Database& db_;
    QString name_;
};

} // namespace

db::Status printDocument(const output::OutputContext& context, const QString& tradeno, const OutputRun& run)
{
    WorkTable table(context);
    if (db::Status s = buildDocumentPrint(table.db(), table.name(), tradeno); !s)
        return s;
    report::Variables variables;
    variables.set(u"cTradeno"_qs, db::Value::character(tradeno.trimmed()));
    table.output(context, variables, kDocumentPrintLayout, run);
    return {};
}

db::Result<bool> printPeriod(const output::OutputContext& context, const PeriodSelection& selection,
                             const OutputRun& run)
{
    WorkTable table(context);
    const db::Result<int> found = buildPeriodReport(table.db(), table.name(), selection);
    if (!found)
        return found.error();
    // The builder has already created the table, with no rows in it; the destructor removes it
    // here as well.
    if (*found == 0)
        return false;
    report::Variables variables;
    variables.set(u"dBegin"_qs, db::Value::date(selection.from));
    variables.set(u"dEnd"_qs, db::Value::date(selection.to));
    table.output(context, variables, kPeriodReportLayout, run);
    return true;
}

} // namespace deruriro::schedules
