/*
 * Reads the five transfer files into memory and carries the employee table into a work table of
 * the session and back. On the way in, openIncomingEmployees adds a payexno column holding the
 * structure code; on the way back, incomingEmployeesOf leaves it out, so the result has the
 * employee fields alone.
 */
#include "unreached/transfer_import.h"

#include "personnel/work_tables.h"
#include "unreached/transfer_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace deruriro::unreached {

db::Result<IncomingTransfer> readIncomingTransfer(const QString& folder, const QString& yymmdd)
{
    IncomingTransfer in;
    // The order here is the file numbering: file n fills entry n - 1.
    db::DbfTable* tables[] = {&in.employees, &in.payItems, &in.previous, &in.family, &in.training};
    for (int file = 1; file <= kTransferFiles; ++file) {
        const QString path = transferTarget(folder, yymmdd.trimmed() + u'B' + QString::number(file) + u".DBF"_qs);
        // The files are tested and read one by one, so the error names the first that is missing.
        // The tables read before it are dropped, and nothing on disk changes.
        if (!QFileInfo(path).isFile())
            return db::Error{db::ErrorKind::Engine,
                             QCoreApplication::translate("deruriro::unreached::TransferImport", "傳輸檔 %1 不存在")
                                 .arg(QDir::toNativeSeparators(path)),
                             {}};
        auto read = db::readDbf(path);
        if (!read)
            return read.error();
        *tables[file - 1] = std::move(read).value();
        if (file == 1)
            in.employeeFile = path;
        else
            in.detailFiles << path;
    }
    return in;
}

// The result is exactly ten characters, the width of payexno: "A1" gains eight blanks, and a
// longer text is cut.
QString structureCodeOf(const QString& typed) { return typed.leftJustified(10, u' ', true); }

db::TableDef incomingEmployeeLayout(db::Database& db, const QString& name)
{
    db::TableDef def{name, db.table(u"RZ"_qs, u"SALES"_qs)->fields, {}};
    def.fields.push_back({u"payexno"_qs, db::FieldType::Character, 10, 0});
    return def;
}

db::Result<db::RowSet*> openIncomingEmployees(db::DataSession& session, const QString& name,
                                              const db::DbfTable& employees, const QString& structureCode)
{
    const db::TableDef def = incomingEmployeeLayout(session.database(), name);
    return personnel::makeWorkTable(session, def, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const auto& row : employees.rows) {
            std::vector<db::Value> values;
            for (const db::FieldDef& f : def.fields) {
                // No file supplies payexno, so -1 keeps it out of the lookup and the structure
                // code fills it in every row. The other fields are looked up by their first ten
                // characters, and one the file lacks becomes empty.
                const int i = f.name == u"payexno" ? -1 : employees.field(f.name.left(10));
                const db::Value given = f.name == u"payexno" ? db::Value::character(structureCode)
                                        : i < 0           ? db::Value::empty(f.type)
                                                          : row[size_t(i)];
                // The value is fitted to its field before the insert; the first that cannot be
                // fitted ends the filling with its error.
                auto v = db::normalize(f, given);
                if (!v)
                    return v.error();
                values.push_back(std::move(v).value());
            }
            if (auto id = insert.insert(tx, values); !id)
                return id.error();
        }
        return {};
    });
}

db::DbfTable incomingEmployeesOf(const db::RowSet& rows)
{
    db::DbfTable t;
    std::vector<int> taken;
    for (size_t f = 0; f < rows.fields().size(); ++f) {
        const db::FieldDef& field = rows.fields()[f].field;
        if (field.name.compare(u"payexno", Qt::CaseInsensitive) == 0)
            continue;
        // The declared type and width are the same for all fields, whatever the values hold. The
        // apply finds fields by name and takes the values as they are, so it does not depend on
        // this declaration.
        t.fields.push_back({field.name, 'C', 10, 0});
        // Remembering the source positions keeps values and fields aligned wherever payexno
        // stands.
        taken.push_back(int(f));
    }
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (const int f : taken)
            row.push_back(rows.valueAt(r, f));
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace deruriro::unreached
