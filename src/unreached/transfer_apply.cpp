/*
 * Turns an incoming set of tables into rows of the personnel tables in two stages. applyTransfer
 * first fills a Plan in memory, with the accepted employees and then the detail lines of their
 * codes; write then deletes the stored rows and inserts the planned ones. Once inLayout has
 * arranged a row, its values are found by position in the table's field order. A status is carried
 * through both stages, and the first error in it decides the outcome reported.
 */
#include "unreached/transfer_apply.h"

#include "personnel/salary_structure.h"
#include "platform/db/query.h"
#include "unreached/transfer_pricing.h"

#include <QCoreApplication>
#include <QFile>

#include <set>
#include <stdexcept>

namespace deruriro::unreached {
namespace {

using Row = std::vector<db::Value>;

// Throws rather than returning a marker: the names asked for are fixed in this code, so a miss
// means the schema does not match and is not a matter of the incoming data.
size_t indexOf(const db::TableDef& table, QStringView name)
{
    for (size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw std::logic_error("no such field");
}

// Trimming makes a code padded to its field width equal to the unpadded one in the plan. A table
// without the field gives a blank code, which applyTransfer skips.
QString codeOf(const db::DbfTable& t, const Row& row)
{
    const int f = t.field(u"salesno"_qs);
    return f < 0 ? QString() : row[size_t(f)].toText().trimmed();
}

double numberOf(const db::DbfTable& t, const Row& row, const QString& field)
{
    const int f = t.field(field);
    return f < 0 ? 0 : row[size_t(f)].toNumber();
}

// The row in the table's own layout: each field by name, brought to the field; one the row lacks empty.
db::Result<Row> inLayout(const db::TableDef& table, const db::DbfTable& from, const Row& row)
{
    Row out;
    for (const db::FieldDef& f : table.fields) {
        // Field names in a dBASE file hold at most ten characters, so a longer table name is
        // looked up by its first ten.
        const int i = from.field(f.name.left(10));
        auto v = i < 0 ? db::Result<db::Value>(db::Value::empty(f.type)) : db::normalize(f, row[size_t(i)]);
        if (!v)
            return v.error();
        out.push_back(std::move(v).value());
    }
    return out;
}

// What the one transaction writes, table by table.
struct Plan {
    // Runs parallel to employees: entry n of both belongs to the same person, and write relies on
    // that when it pairs them by index.
    std::vector<QString> codes;       // the incoming employees, in their order
    std::vector<Row> employees;       // in SALES's layout, amounts still to put back
    std::vector<Row> payItems;        // rebuilt, in SAITEM's layout
    std::vector<Row> previous, family, training;
};

db::Status write(db::Database& db, Plan& plan, const TransferOptions& options, const QStringList& structure)
{
    // The early returns below leave before the commit at the end, which is what keeps a
    // half-written set out of the tables.
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    const db::TableDef& sales = *db.table(u"RZ"_qs, u"SALES"_qs);
    const size_t salaryb = indexOf(sales, u"salaryb"), laboinsu = indexOf(sales, u"laboinsu"),
                 healinsu = indexOf(sales, u"healinsu");
    auto pricing = PricingTables::load(db);
    if (!pricing)
        return pricing.error();
    const db::TableDef& saitem = *db.table(u"RZ"_qs, u"SAITEM"_qs);
    for (size_t e = 0; e < plan.codes.size(); ++e) {
        const db::Value code = db::Value::character(plan.codes[e]);
        Row& employee = plan.employees[e];
        // Must be read before the deletes below remove the row. The values come back in the order
        // asked for: 0 is salaryb, 1 laboinsu, 2 healinsu. With no stored row the employee is new
        // and keeps the incoming amounts.
        auto stored = db::Select(db, u"RZ"_qs, u"SALES"_qs)
                          .fields({u"salaryb"_qs, u"laboinsu"_qs, u"healinsu"_qs})
                          .equals(u"salesno"_qs, code)
                          .first();
        if (!stored)
            return stored.error();
        if (*stored) {
            const Row& was = **stored;
            // The option names what is taken from the incoming row, so the rest is put back:
            // InsuredAmounts restores salaryb, BasePay restores laboinsu and healinsu, None
            // restores all three, and any other choice leaves the incoming amounts alone.
            const bool baseBack = options.amounts == AmountsTaken::InsuredAmounts || options.amounts == AmountsTaken::None;
            const bool insuredBack = options.amounts == AmountsTaken::BasePay || options.amounts == AmountsTaken::None;
            if (baseBack)
                employee[salaryb] = was[0];
            if (insuredBack) {
                employee[laboinsu] = was[1];
                employee[healinsu] = was[2];
            }
        }
        // The stored lines go even if the set brings none for this code. SAITEM joins only for a
        // rebuild; otherwise the stored pay items stay as they are.
        QStringList tables{u"SALES"_qs, u"SACOM"_qs, u"SAFAM"_qs, u"SATRAN"_qs};
        if (options.rebuild)
            tables << u"SAITEM"_qs;
        for (const QString& table : tables)
            if (auto gone = db::Delete(db, u"RZ"_qs, table).equals(u"salesno"_qs, code).run(*tx); !gone)
                return gone.error();
        if (options.rebuild) {
            // Reads the row after the amounts were put back, so the pay items are priced from what
            // will be stored and not from what came in.
            const auto field = [&](const char* name) { return employee[indexOf(sales, QString::fromLatin1(name))]; };
            const PricedEmployee priced{field("salaryb").toNumber(),  field("laboinsu").toNumber(),
                                        field("healinsu").toNumber(), field("people1").toNumber(),
                                        field("people2").toNumber(),  field("allbon").toNumber(),
                                        field("allpre").toBool()};
            // One pay item is made for each structure entry. Filling the line with empty values
            // first keeps it as long as the table's field list; then three fields are set by name.
            // An empty structure leaves the employee without pay items, as the old ones are
            // already deleted.
            for (const QString& item : structure) {
                Row line;
                for (const db::FieldDef& f : saitem.fields)
                    line.push_back(db::Value::empty(f.type));
                line[indexOf(saitem, u"salesno")] = code;
                line[indexOf(saitem, u"sitemno")] = db::Value::character(item);
                line[indexOf(saitem, u"payprice")] =
                    db::Value::numeric(priceEntry(item, priced, options, *pricing));
                plan.payItems.push_back(std::move(line));
            }
        }
    }
    // Inserting starts only after the loop has gone through all the codes, because the rebuilt pay
    // items are not complete before then.
    const std::pair<const char*, std::vector<Row>*> appends[] = {
        {"SALES", &plan.employees}, {"SAITEM", &plan.payItems}, {"SACOM", &plan.previous},
        {"SAFAM", &plan.family},    {"SATRAN", &plan.training},
    };
    // One prepared insert serves all rows of a table; an empty list, such as the pay items without
    // a rebuild, inserts nothing.
    for (const auto& [table, rows] : appends) {
        auto insert = db.prepareInsert(u"RZ"_qs, QString::fromLatin1(table));
        if (!insert)
            return insert.error();
        for (const Row& row : *rows)
            if (auto id = insert->insert(*tx, row); !id)
                return id.error();
    }
    return tx->commit();
}

// Goes through the whole incoming table once for each code, so the work grows with the product of
// the two. Within an employee the file's order is kept: for codes A, B and lines B1, A1, A2 the
// result is A1, A2, B1.
db::Status planLines(db::Database& db, const QString& table, const db::DbfTable& incoming,
                     const std::vector<QString>& codes, std::vector<Row>& out)
{
    const db::TableDef& def = *db.table(u"RZ"_qs, table);
    // Employee by employee, in the incoming order; lines of other codes are dropped.
    for (const QString& code : codes)
        for (const Row& row : incoming.rows)
            if (codeOf(incoming, row) == code) {
                auto line = inLayout(def, incoming, row);
                if (!line)
                    return line.error();
                out.push_back(std::move(line).value());
            }
    return {};
}

core::Message said(bool applied)
{
    return {core::MessageKind::Information,
            applied ? QCoreApplication::translate("deruriro::unreached::TransferApply", "資料傳輸成功")
                    : QCoreApplication::translate("deruriro::unreached::TransferApply", "資料傳輸不成功,請重新傳輸!")};
}

} // namespace

TransferOutcome applyTransfer(db::Database& db, IncomingTransfer incoming, const QString& structureCode,
                              const TransferOptions& options)
{
    Plan plan;
    db::Status planned;
    const db::TableDef& sales = *db.table(u"RZ"_qs, u"SALES"_qs);
    // The first row of a code wins: of the rows A, B, A the last is skipped. This also keeps the
    // code list free of repeats, which would plan the detail lines twice.
    std::set<QString> seen;
    for (const Row& row : incoming.employees.rows) {
        const QString code = codeOf(incoming.employees, row);
        if (code.isEmpty() || !seen.insert(code).second)
            continue;
        auto employee = inLayout(sales, incoming.employees, row);
        if (!employee) {
            planned = employee.error();
            break;
        }
        plan.codes.push_back(code);
        plan.employees.push_back(std::move(employee).value());
    }
    // Detail lines depend on the finished list of codes, so they are planned only if the employees
    // succeeded. The test inside the loop stops at the first table that fails and keeps its error.
    if (planned) {
        const std::pair<const char*, std::pair<const db::DbfTable*, std::vector<Row>*>> details[] = {
            {"SACOM", {&incoming.previous, &plan.previous}},
            {"SAFAM", {&incoming.family, &plan.family}},
            {"SATRAN", {&incoming.training, &plan.training}},
        };
        for (const auto& [table, from] : details)
            if (planned)
                planned = planLines(db, QString::fromLatin1(table), *from.first, plan.codes, *from.second);
    }
    // The plan holds its own rows by now and nothing below reads these files again. They are
    // erased after a failed plan too.
    for (const QString& file : incoming.detailFiles)
        QFile::remove(file);

    db::Status written = planned;
    // With no accepted code the structure is not looked up and no transaction starts; the outcome
    // is then that of the planning, so an empty set counts as applied.
    if (planned && !plan.codes.empty()) {
        auto structure = personnel::structureItems(db, structureCode);
        written = structure ? write(db, plan, options, *structure) : db::Status(structure.error());
    }
    if (!incoming.employeeFile.isEmpty())
        QFile::remove(incoming.employeeFile);
    return {written.ok(), said(written.ok()), written ? QString() : written.error().message + u' ' + written.error().detail};
}

} // namespace deruriro::unreached
