/*
 * Renders the same layout over the same work table twice, the first pass only to learn the last
 * page number.
 */
#include "unreached/transfer_print.h"

namespace deruriro::unreached {

db::Result<report::Document> renderIncomingEmployees(const output::OutputContext& context, const QString& workTable)
{
    const output::WorkTable table{context.services.database.workContainer(), workTable};
    report::Variables variables;
    variables.set(u"nTotpage"_qs, db::Value::numeric(0));
    auto counted = output::ReportJob(context, table, variables, QString::fromLatin1(kTransferLayout)).render();
    if (!counted)
        return counted.error();
    // The first pass had 0 here; a failed first pass has already returned, so the count is valid.
    variables.set(u"nTotpage"_qs, db::Value::numeric(counted->lastPageNumber()));
    return output::ReportJob(context, table, variables, QString::fromLatin1(kTransferLayout)).render();
}

} // namespace deruriro::unreached
