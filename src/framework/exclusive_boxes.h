// The search dialogs whose boxes each search alone (a number or a name, an ID number or a name
// part): while one box holds text the others take none; emptied again, every box takes typing.
#pragma once
#include <QString>

#include <vector>

namespace deruriro::framework {

// Which boxes take typing, given the texts they hold: the first box holding more than blanks alone,
// else every one.
std::vector<bool> exclusiveBoxesEnabled(const std::vector<QString>& texts);

} // namespace deruriro::framework
