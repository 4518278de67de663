/*
 * Maps lower-case window names to opener functions and runs the one asked for, passing its answer
 * through unchanged.
 */
#include "framework/pick_windows.h"

namespace deruriro::framework {

void PickWindows::add(const QString& name, PickOpener opener) { openers_.insert(name.toLower(), std::move(opener)); }

bool PickWindows::has(QStringView name) const { return openers_.contains(name.toString().toLower()); }

std::optional<QString> PickWindows::open(QStringView name, const PickRequest& request) const
{
    const auto it = openers_.constFind(name.toString().toLower());
    // An empty opener can be registered, and calling an empty std::function throws, so it is
    // treated like an unknown name.
    if (it == openers_.constEnd() || !*it)
        return std::nullopt;
    return (*it)(request);
}

std::optional<QString> pickAnswer(const QString& answer)
{
    QString trimmed = answer;
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    if (trimmed == u"NOSHOW")
        return std::nullopt;
    return answer;
}

} // namespace deruriro::framework
