// The data layer's own messages, kept in one place so the wording stays consistent. Used inside the
// data layer only; callers read Error::kind and Error::text.
#pragma once
#include "platform/db/result.h"

namespace deruriro::db::errors {

Error wrongType(const QString& field);
Error overflow(const QString& field);
Error badNumber(const QString& field);
Error badDate(const QString& field);
Error conflict(const QString& view);
Error rowGone(const QString& view);
Error busy(const QString& detail);
Error engine(const QString& detail);
Error definition(const QString& detail);
Error noCurrentRow(const QString& view);
Error transactionEnded();
// The connection was lost during a commit: a new one learnt that nothing was stored, or could not
// learn whether it was.
Error notStored(const QString& detail);
Error outcomeUnknown(const QString& detail);

} // namespace deruriro::db::errors
