/*
 * Puts process rows into a temporary table for a choice screen and reads the chosen ones back.
 * make() creates the table, fills and commits it; chosen() then requeries it and collects the
 * marked rows, which chosenKeyList turns into a key text. The object owns the file and erases it
 * when destroyed.
 */
#include "touch/tiles/process_choice.h"

#include "core/table_access.h"
#include "platform/text/big5_width.h"
#include "touch/posdata/pos_schema.h"

#include <cmath>

namespace deruriro::touch::tiles {
namespace {

// Writes a field definition as the text createdbf takes: a numeric field of width 14 with 4
// decimals becomes its name followed by N(14,4).
QString descriptor(const db::FieldDef& f)
{
    switch (f.type) {
    case db::FieldType::Numeric: return u"%1 N(%2,%3)"_qs.arg(f.name).arg(f.width).arg(f.decimals);
    case db::FieldType::Character: return u"%1 C(%2)"_qs.arg(f.name).arg(f.width);
    case db::FieldType::Integer: return f.name + u" I"_qs;
    case db::FieldType::Logical: return f.name + u" L"_qs;
    case db::FieldType::Date: return f.name + u" D"_qs;
    case db::FieldType::DateTime: return f.name + u" T"_qs;
    case db::FieldType::Memo: return f.name + u" M"_qs;
    case db::FieldType::General: return f.name + u" G"_qs;
    }
    return f.name;
}

// Every field of the process rows as the host keeps them, the step's name, then the screen's five.
QStringList choiceFields()
{
    QStringList out;
    for (const db::FieldDef& f : posdata::posSchema().table(u"prbitem"_qs)->fields)
        out << descriptor(f);
    // mkname comes from another table's definition, so its width follows that schema.
    for (const db::FieldDef& f : posdata::posSchema().table(u"makei"_qs)->fields)
        if (f.name == u"mkname")
            out << descriptor(f);
    out << u"chomk N(1,0)"_qs << u"saleprice N(14,4)"_qs << u"mkspec2 C(250)"_qs << u"pklist2 C(250)"_qs
        << u"pklist3 C(250)"_qs;
    return out;
}

} // namespace

// Creates nothing; make() does the work that can fail.
ProcessChoiceTable::ProcessChoiceTable(db::Database& db, core::MessageService& messages, QString path, QString alias)
    : session_(db), messages_(messages), path_(std::move(path)), alias_(std::move(alias))
{
}

// Cleanup has no one to report to, so its result is dropped.
ProcessChoiceTable::~ProcessChoiceTable()
{
    (void)core::TableAccess(session_, messages_).erasetemp(path_);
}

db::Result<std::unique_ptr<ProcessChoiceTable>> ProcessChoiceTable::make(db::Database& db, core::TempNames& names,
                                                                        core::MessageService& messages,
                                                                        const std::vector<posdata::ProcessRow>& rows)
{
    const QString path = names.tempfile(u'F');
    // Built before the file is created, so each early return below destroys it and erases whatever
    // was made.
    std::unique_ptr<ProcessChoiceTable> table(new ProcessChoiceTable(db, messages, path, names.lastAlias()));
    auto made = core::TableAccess(table->session_, messages).createdbf(path, choiceFields(), db::Buffering::Table);
    if (!made)
        return made.error();
    db::RowSet& t = **made;
    for (const posdata::ProcessRow& row : rows) {
        t.appendRow();
        // chomk is not set here, so a step counts as chosen only once something writes 1 to it.
        for (const auto& [field, value] :
             {std::pair{"goodno", db::Value::character(row.goodno)}, std::pair{"mkno", db::Value::character(row.mkno)},
              std::pair{"pkno", db::Value::numeric(row.pkno)}, std::pair{"mkname", db::Value::character(row.mkname)}})
            if (db::Status s = t.setValue(field, value); !s)
                return s.error();
    }
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    // The rows are buffered until this write, and the commit must succeed before the table is
    // handed out.
    if (db::Status s = t.write(*tx, db::WriteMode::Forced); !s)
        return s.error();
    if (db::Status s = tx->commit(); !s)
        return s.error();
    t.top();
    return table;
}

db::Result<std::vector<ChosenStep>> ProcessChoiceTable::chosen()
{
    db::RowSet* t = session_.find(alias_);
    // Reached when the session has no table under this alias; the error carries the alias.
    if (!t)
        return db::Error{db::ErrorKind::Definition, alias_, {}};
    // Fetches the rows afresh first, so marks saved to the table since make() are seen.
    if (db::Status s = t->requery(); !s)
        return s.error();
    const auto at = [&](int row, const char* f) { return t->valueAt(row, t->fieldIndex(f)); };
    std::vector<ChosenStep> out;
    for (int i = 0; i < t->rowCount(); ++i)
        if (at(i, "chomk").toNumber() == 1)
            out.push_back({at(i, "pkno").toNumber(), text::trimBlanks(at(i, "mkname").toText()),
                           text::trimBlanks(at(i, "mkspec").toText())});
    return out;
}

// Each key is followed by a comma, the last one too: keys 3 and 12 give "3,12,", and no steps give
// an empty text.
QString chosenKeyList(const std::vector<ChosenStep>& steps)
{
    QString out;
    for (const ChosenStep& s : steps)
        out += QString::number(qint64(std::llround(s.pkno))) + u',';
    return out;
}

} // namespace deruriro::touch::tiles
