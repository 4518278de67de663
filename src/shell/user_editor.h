// The users editor's steps on its two open views, the user (`usermark_v`) and that user's rights
// rows (`useritem_v`), without its screen: the rows of a new user, the rows brought up to date when
// editing, the rights copied from another user, the "可用" box of a row, and what a save writes (the
// rights strings, the owner's id, the password's verifier). Everything changes the views' buffers
// only; the record toolbar's save writes them in one transaction and its undo discards them.
#pragma once
#include "core/settings.h"
#include "platform/db/row_set.h"
#include "shell/password.h"
#include "shell/user_rights.h"

#include <optional>
#include <vector>

namespace deruriro::shell {

// The rights rows stored for exactly this user id (trailing blanks do not count, letters as typed),
// in the order of their function numbers.
db::Result<std::vector<RightsRow>> storedRightsRows(db::Database& db, const QString& logno);

// The rows the view shows now, in its order.
std::vector<RightsRow> shownRightsRows(const db::RowSet& lines);

// Every row of the view deleted and the given rows appended in their order.
db::Status replaceRightsRows(db::RowSet& lines, const std::vector<RightsRow>& rows);

// 新增: one row per function with every right, and the fifteen sign-off routes from the settings.
db::Status startNewUser(db::RowSet& user, db::RowSet& lines, const std::vector<MenuFunction>& functions,
                        const core::Settings& settings);

// 修改: when the rows shown lag behind the functions, they are rebuilt from the functions, each with
// the rights of the user's stored row of its number (every right for a function that is new to the
// user). True when they were rebuilt.
db::Result<bool> bringRightsUpToDate(db::Database& db, const db::RowSet& user, db::RowSet& lines,
                                     const std::vector<MenuFunction>& functions);

// The "可用" box of the shown row at `position` set to `usable`; the other nine follow withUsable.
db::Status setUsable(db::RowSet& lines, int position, bool usable);

// The user id as it is stored and looked up at the login: without surrounding blanks (only the
// blank counts, as at the login).
QString storedUserId(const QString& typed);

// A new user's id at the save: it must be given, and no other user may have it (another workstation
// may have saved one meanwhile).
enum class NewUserId { Free, Blank, Taken };
db::Result<NewUserId> checkNewUserId(db::Database& db, const QString& logno);

// What the save writes into every rights row: the rights string of its ten boxes, the user's id and
// a blank `logid`; rows without a function number (the grid's blank rows) are deleted.
db::Status prepareRightsForSave(db::RowSet& lines, const QString& logno);

// The value `USERMARK.logid` takes at the save: the verifier of the typed password (its canonical
// form); for a blank entry, the verifier of the empty password for a new user and nothing (the
// stored value stays) for an existing one. An error when the verifier cannot be made.
db::Result<std::optional<QString>> passwordToStore(const QString& typed, bool newUser, HashCost cost);

} // namespace deruriro::shell
