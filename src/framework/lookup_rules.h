// The lookup inputs' protocol, without a widget: the validation when a lookup input is left, its
// messages, the existence check through the keyed probe (never a table load), and the opening of
// a pick window, which marks the screen while it is open and puts the grid's current row back.
//
// Validation, the first rule that applies deciding:
//   the screen's pick mark (`pFuture2`) is "WINDOWS"    pass, and the mark is cleared
//   the screen state is 7 (undo running)                pass
//   the value is blank                                  pass
//   otherwise the value is looked up:
//     found      record key (`pmainkey`) in state 1     refuse "此編號已存在檔內"
//     found      otherwise                              pass
//     not found  record key in state 1                  pass (a new key)
//     not found  otherwise, `pexitcond` true            pass
//     not found  otherwise, `pexitcond` false           refuse "此資料不在檔內"
#pragma once
#include "core/date_format.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "framework/pick_windows.h"
#include "framework/record_states.h"
#include "platform/db/key_probe.h"
#include "platform/db/row_set.h"

#include <functional>
#include <optional>

namespace deruriro::framework {

// What `pFuture2` holds while a lookup input's pick window is open.
inline constexpr auto kPickMark = "WINDOWS";

enum class LookupVerdict { Pass, AlreadyInFile, NotInFile };

struct LookupValue {
    QString value;              // as the input holds it
    bool recordKey = false;     // `pmainkey`
    bool exitCondition = false; // `pexitcond` holds
};

// The validation of the table above. `pickMark` is the screen's `pFuture2`; `exists` is asked only
// when the value must be looked up, and its error is the answer.
db::Result<LookupVerdict> validateLookup(QString& pickMark, ScreenState state, const LookupValue& input,
                                         const std::function<db::Result<bool>()>& exists);

// The box a refusal shows: the stop icon, one OK button, titled "訊息視窗".
core::BoxRequest lookupRefusal(LookupVerdict verdict);

// `pexitcond`: the screens use only the constant conditions "('.f.')" and "('.T.')"; a constant
// true (.T., .Y., T, Y, true, in any case, in parentheses and quotes or not) holds, anything else
// does not, so a condition that cannot be read refuses as false does.
bool exitConditionHolds(const QString& pexitcond);

// How a lookup input looks a value up. Both are the keyed probe; they differ only in the value
// handed to it: the query (every labelled input; a lookup text box when setting 1:61 is '1') looks
// up the value as it stands, the index search of a lookup text box its value without surrounding
// blanks. Trailing blanks never count, and the value is cut to the key field's width.
enum class LookupCheck { Query, Seek };
LookupCheck lookupCheck(bool labelled, const core::Settings& settings);
QString probeText(const QString& value, LookupCheck check);

// The keyed existence probe on a lookup input's table (`pshowselect`: a table of VK or RZ, or a
// view that reads one table without a filter) and key field (`pshowkey`), prepared once and
// prepared again when either changes.
class LookupSource {
public:
    explicit LookupSource(db::Database& database) : db_(database) {}

    db::Result<bool> exists(const QString& table, const QString& keyField, const QString& text, core::DateFormat format);

private:
    db::Result<db::KeyProbe*> probe(const QString& table, const QString& keyField);

    db::Database& db_;
    QString table_;
    QString keyField_;
    std::optional<db::KeyProbe> probe_;
};

// Typing in upper case (setting 1:80 '1'): the letters a to z of a typed text become A to Z; no
// other character changes, so neither the text's length nor its width does.
bool typesUpperCase(const core::Settings& settings);
QString typedInUpperCase(const QString& text);

// Opens the pick window `window` for a lookup input: the screen's pick mark is "WINDOWS" while it
// is open, and the validation that its taking of the focus causes has passed through the mark when
// it closes, so leaving the input afterwards checks the chosen key like any other. `gridRows`, the
// row set of the grid a lookup text box edits, stands on the row it stood on again afterwards. The
// chosen key, or nothing when the window was cancelled or does not exist.
std::optional<QString> runPick(const PickWindows& windows, const QString& window, const PickRequest& request,
                               QString& pickMark, db::RowSet* gridRows);

} // namespace deruriro::framework
