// The host's split-layout screen (`sptable`) as one request and answer: it is handed the mother
// table and an empty set of rows of the table records' structure, and answers the rows it wrote
// (one per resulting table: `tableno`, `tbtop`, `tbleft`, `tbwidth`, `tbHeight`, `tbpamt`; the
// mother's row may carry `usetime` and `prncond` for its time bar) with `lcWork_mark` '0' when
// the clerk abandoned the split.
#pragma once
#include "touch/posdata/table_road.h"

#include <QString>

#include <vector>

namespace deruriro::touch::buttons::tables {

struct SplitLayoutRequest {
    QString motherTable; // trimmed
    QString area;        // trimmed
    qint64 motherPkno = 0;
    const db::TableDef* structure = nullptr; // the table records' fields, for the rows answered
};

struct SplitLayout {
    QChar workMark = u'1'; // lcWork_mark: '0' abandoned
    std::vector<posdata::FieldValues> rows;
};

} // namespace deruriro::touch::buttons::tables
