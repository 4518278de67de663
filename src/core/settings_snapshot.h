// `chksysMark`: a copy of the settings strings of sets 1 to 9 and 0 kept in the snapshot strings,
// and the list of every position changed since that copy. Positions and lengths count Big5 bytes,
// as every reader of a settings string does. Taking the copy is the only thing that changes it.
#pragma once
#include "core/message_service.h"
#include "core/settings.h"

#include <QString>
#include <QStringView>

namespace deruriro::core {

// 'INIT' copies the ten strings into `_ysysmark` .. `_ysysmark0` and returns "INIT". 'COMP' returns
// the changes, set by set in the order 1 to 9, 0: the set's label, a length item when the lengths
// differ, then "pppp:o/n," for each changed position ("^" for a position one string lacks). With
// 1:107 '!' an empty result becomes "參數無異動" and the result is shown in an information box
// (when `messages` is given). Any other kind does nothing and returns "INIT". The kind is read
// without regard to case or surrounding blanks.
QString chksysMark(Settings& settings, QStringView kind, MessageService* messages = nullptr);

} // namespace deruriro::core
