/*
 * Keeps functions in the order their names first came; adding a name again, compared with case,
 * swaps the function without moving its place.
 */
#include "framework/screens/console_functions.h"

#include <algorithm>

namespace deruriro::framework {

void ConsoleFunctions::add(const QString& name, Function function)
{
    const auto same = std::find_if(functions_.begin(), functions_.end(), [&](const auto& f) { return f.first == name; });
    if (same != functions_.end())
        same->second = std::move(function);
    else
        functions_.emplace_back(name, std::move(function));
}

} // namespace deruriro::framework
