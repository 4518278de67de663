// The choice table of a process goods: a work table of the run (a temporary name) holding a copy of
// the goods' process rows, each with its step's name and the columns the host's choice screen fills.
// The copy is what the screen edits, so the process rows themselves are never written; the table
// lives for one touch and is dropped on every way out, whatever the screen or a read answered.
#pragma once
#include "core/message_service.h"
#include "core/temp_names.h"
#include "platform/db/data_session.h"
#include "platform/db/result.h"
#include "touch/posdata/pos_rows.h"

#include <QString>

#include <memory>
#include <vector>

namespace deruriro::touch::tiles {

// A row the screen left chosen (`chomk` 1), as the touch writes its step line from it.
struct ChosenStep {
    double pkno = 0;
    QString mkname;
    QString mkspec;
};

class ProcessChoiceTable {
public:
    // Made in `db`'s work container under a name from `names.tempfile('F')`, filled with `rows` in
    // their order (`mkspec` cleared) and written whole, so a screen of its own finds it by alias.
    static db::Result<std::unique_ptr<ProcessChoiceTable>> make(db::Database& db, core::TempNames& names,
                                                                 core::MessageService& messages,
                                                                 const std::vector<posdata::ProcessRow>& rows);
    ~ProcessChoiceTable(); // dropped, files and all

    // `cTaliasprbitem`: the bare name the screen opens.
    const QString& alias() const { return alias_; }
    // The rows the screen left with `chomk` 1, read again from the table, in its order.
    db::Result<std::vector<ChosenStep>> chosen();

private:
    ProcessChoiceTable(db::Database& db, core::MessageService& messages, QString path, QString alias);

    db::DataSession session_;
    core::MessageService& messages_;
    QString path_, alias_;
};

// `lcPklist1`: each key written whole and followed by a comma ("3,7," for keys 3 and 7).
QString chosenKeyList(const std::vector<ChosenStep>& steps);

} // namespace deruriro::touch::tiles
