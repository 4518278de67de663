// The job-grade screen's step before its toolbar saves: no two grades may share a code. The codes
// of the rows not deleted are compared in code order (Big5 order, equal codes in grid order),
// letter case counting and blank codes taking part, and the first code that repeats stops the save
// with every row left as typed. Otherwise the rows become the view's rows again in their grid
// order, so that the save stores exactly the grid: each old grade deleted, each row inserted anew.
#pragma once
#include "core/messages.h"
#include "platform/db/row_set.h"

#include <optional>

namespace deruriro::personnel {

// The first code in code order that more than one row of JOBGRADE_V's buffer holds; nothing when
// every code is its row's own.
std::optional<QString> repeatedJobCode(const db::RowSet& grades);

// "職等代號已重複" and the code as stored (10 wide, the blanks after it not shown), in an
// information box; the message has no English twin.
core::Message repeatedJobCodeMessage(const QString& code);

// The check, then the rows put back in grid order: the repeated code, with nothing changed, or
// nothing once the rows stand ready for the save; the buffer's refusal as an error.
db::Result<std::optional<QString>> prepareJobGradeSave(db::RowSet& grades);

} // namespace deruriro::personnel
