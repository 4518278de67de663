// The roster's save as one new schedule document: the loaded rows (the snapshot) removed by their row
// ids, documents left empty losing their header and the others renumbered, and every detail row
// written under a number taken through the schedule's own number rule, in one transaction. Inside it
// the month's stored rows of the roster's employees must still be the snapshot; when another
// workstation changed them since the load nothing is stored. The roster itself is never changed here.
#pragma once
#include "core/message_service.h"
#include "core/messages.h"
#include "modules/roster.h"

namespace deruriro::modules {

enum class RosterSaveOutcome {
    Saved,           // "存檔成功": load the roster again
    TypedNumbering,  // "排班單號不可為自行輸入，請重新設定": nothing happened
    NothingToSave,   // "明細內無資料可存檔": no employee on the roster
    ScheduleChanged, // the stored rows are not those loaded: nothing stored
    Failed,          // "存檔失敗，請重存" (or the number's own refusal): nothing stored
};

struct RosterSaveResult {
    RosterSaveOutcome outcome = RosterSaveOutcome::Failed;
    QString number;  // the document number taken (used up also when the write then failed)
    core::Message message; // what to tell, in the installed language
};

RosterSaveResult saveRoster(db::Database& db, core::MessageService& messages, const core::Settings& settings,
                            const Roster& roster, const QDate& today);

} // namespace deruriro::modules
