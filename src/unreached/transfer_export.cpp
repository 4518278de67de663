/*
 * Selects rows from five personnel tables and writes each table to a DBF file of its own. A query
 * step fills a Layout, whose fields and rows must agree column for column, and the writer takes
 * the two together. The employees come from the personnel query, the other four tables from one
 * shared selection. The run remembers the files it has finished, so that a later failure can
 * remove them.
 */
#include "unreached/transfer_export.h"

#include "personnel/employee_selection.h"
#include "platform/db/dbase_file.h"
#include "platform/db/query.h"
#include "unreached/transfer_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <map>

namespace deruriro::unreached {
namespace {

struct Layout {
    std::vector<db::DbfField> fields;
    std::vector<std::vector<db::Value>> rows;
};

// Only the message is replaced, so that it names the target; kind and detail pass through, and a
// caller that looks at them still sees the original cause.
db::Error unwritable(const QString& target, const db::Error& cause)
{
    return db::Error{cause.kind,
                     QCoreApplication::translate("deruriro::unreached::TransferExport", "傳輸檔 %1 無法寫入:%2")
                         .arg(QDir::toNativeSeparators(target), cause.message),
                     cause.detail};
}

db::Result<Layout> employees(db::Database& db, const TransferExport& r)
{
    personnel::EmployeeQuery query(db);
    query.between("datadate", db::Value::date(r.fromDate), db::Value::date(r.toDate));
    query.keyRange("salesno", r.fromCode, r.toCode);
    // The value for all types is a choice on the request and not a type to compare with, so it
    // adds no condition.
    if (r.salaryType != kAllSalaryTypes)
        query.equals("salarytype", db::Value::numeric(r.salaryType));
    auto found = query.run();
    if (!found)
        return found.error();
    Layout layout;
    const db::TableDef* sales = db.table(u"RZ"_qs, u"SALES"_qs);
    for (const db::FieldDef& f : sales->fields)
        layout.fields.push_back(db::dbfFieldOf(f));
    for (auto& row : found->rows) {
        // The query returns more columns than SALES has. The cut keeps each row in step with the
        // field list above, which comes from the table definition alone.
        row.resize(sales->fields.size()); // without the department's name
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

// Every employee's salary type by code, trailing blanks not counting.
db::Result<std::map<QString, double>> salaryTypes(db::Database& db)
{
    std::map<QString, double> types;
    db::Rows rows = db::Select(db, u"RZ"_qs, u"SALES"_qs).fields({u"salesno"_qs, u"salarytype"_qs}).rows();
    // Should a code occur twice, emplace keeps the type read first and ignores the later one.
    for (const db::Row& row : rows)
        types.emplace(row.value(0).toText().trimmed(), row.value(1).toNumber());
    // A read error ends the loop just as the last row does, so it has to be asked for afterwards;
    // otherwise a partial map would pass for a complete one and lines would be dropped silently.
    if (!rows.ok())
        return rows.error();
    return types;
}

// A null types means that all salary types are wanted. Otherwise the map does two jobs: it filters
// the lines and supplies the value of the added salarytype column.
db::Result<Layout> lines(db::Database& db, const QString& table, const TransferExport& r,
                         const std::map<QString, double>* types)
{
    Layout layout;
    for (const db::FieldDef& f : db.table(u"RZ"_qs, table)->fields)
        layout.fields.push_back(db::dbfFieldOf(f));
    // The added field stands last because its value is appended to the end of each row below.
    if (types)
        layout.fields.push_back({u"salarytype"_qs, 'N', 1, 0});
    db::Rows rows = db::Select(db, u"RZ"_qs, table)
                        .between(u"datadate"_qs, db::Value::date(r.fromDate), db::Value::date(r.toDate))
                        .between(u"salesno"_qs, db::Value::character(personnel::keyBound(r.fromCode)),
                                 db::Value::character(personnel::keyBound(r.toCode)))
                        .orderBy(u"salesno"_qs)
                        .rows();
    for (const db::Row& row : rows) {
        std::vector<db::Value> values = row.values();
        if (types) {
            // The map's keys are trimmed, so the line's code must be too. With type 2 asked, a
            // line of a type 1 employee or of an unknown code is skipped, and a line of a type 2
            // employee is written with a 2 at its end.
            const auto type = types->find(row.value(u"salesno").toText().trimmed());
            if (type == types->end() || type->second != r.salaryType)
                continue;
            values.push_back(db::Value::numeric(type->second));
        }
        layout.rows.push_back(std::move(values));
    }
    if (!rows.ok())
        return rows.error();
    return layout;
}

} // namespace

db::Result<TransferSpans> transferSpans(db::Database& db)
{
    TransferSpans spans;
    // Four queries of one row each: the first round sorts upwards and finds the lowest date and
    // code, the second turns the order round and finds the highest.
    for (const bool last : {false, true}) {
        for (const char* field : {"datadate", "salesno"}) {
            auto row = db::Select(db, u"RZ"_qs, u"SALES"_qs)
                           .fields({QString::fromLatin1(field)})
                           .orderBy(QString::fromLatin1(field), last)
                           .limit(1)
                           .first();
            if (!row)
                return row.error();
            // An empty table shows at the very first query, so the spans returned are still blank.
            if (!*row)
                return spans;
            const db::Value& v = (**row)[0];
            if (QLatin1String(field) == u"datadate")
                (last ? spans.lastDate : spans.firstDate) = v.toDate();
            else
                (last ? spans.lastCode : spans.firstCode) = v.toText().trimmed();
        }
    }
    return spans;
}

const QStringList& transferTables()
{
    // The position is the file number less one, and the export treats file 1 as the employees. A
    // change of order or length must go together with kTransferFiles and that test.
    static const QStringList tables{u"SALES"_qs, u"SAITEM"_qs, u"SACOM"_qs, u"SAFAM"_qs, u"SATRAN"_qs};
    return tables;
}

db::Result<QStringList> exportTransferFiles(db::Database& db, const TransferExport& request)
{
    std::optional<std::map<QString, double>> types;
    // Read once and before the first file is written, so a failure here has nothing to undo.
    if (request.salaryType != kAllSalaryTypes) {
        auto read = salaryTypes(db);
        if (!read)
            return read.error();
        types = std::move(read).value();
    }
    QStringList written;
    // Cuts the four characters of ".DBF" to name the memo file: 240315B1.DBF gives 240315B1.fpt.
    // QFile::remove just returns false for a file that is not there, so tables without a memo file
    // need no test.
    const auto undo = [&written] {
        for (const QString& file : written) {
            QFile::remove(file);
            QFile::remove(file.left(file.size() - 4) + u".fpt"_qs); // its memo file
        }
    };
    for (int file = 1; file <= kTransferFiles; ++file) {
        const QString table = transferTables().at(file - 1);
        auto layout = file == 1 ? employees(db, request) : lines(db, table, request, types ? &*types : nullptr);
        if (!layout) {
            undo();
            return layout.error();
        }
        // Only the end date enters the name, so two exports with the same folder and end date but
        // different start dates have the same targets.
        const QString target = transferTarget(request.path, transferFileName(request.toDate, file));
        if (db::Status s = db::writeDbf(target, layout->fields, layout->rows); !s) {
            undo();
            return unwritable(target, s.error());
        }
        // A target is listed only after its write succeeded, so undo removes nothing but files
        // this run completed.
        written << target;
    }
    return written;
}

} // namespace deruriro::unreached
