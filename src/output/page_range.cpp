/*
 * Turns the page dialog's answer into two page numbers, then into the span each caller works with.
 * A number left out or unusable becomes 0 at parsing, so both span functions only have to test for
 * 0.
 */
#include "output/page_range.h"

#include <utility>

namespace deruriro::output {
namespace {

int number(const QString& part)
{
    bool ok = false;
    const int n = part.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

PageScope parsePageScope(const QString& scope)
{
    const QString text = scope.trimmed();
    if (text == u"NOPRT")
        return {PageScope::Kind::Cancelled, 0, 0};
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return {PageScope::Kind::All, 0, 0};
    // Splitting at the first dash gives 5 and 0 for "5-", and 0 and 5 for "-5".
    return {PageScope::Kind::Range, number(text.left(dash)), number(text.mid(dash + 1))};
}

PageSpan barPages(const PageScope& scope)
{
    if (scope.kind != PageScope::Kind::Range || scope.first == 0 || scope.last == 0)
        return {};
    return {scope.first, scope.last};
}

PageSpan previewPages(const PageScope& scope)
{
    if (scope.kind != PageScope::Kind::Range)
        return {};
    int first = scope.first == 0 ? 1 : scope.first;
    int last = scope.last == 0 ? first : scope.last;
    if (last < first)
        std::swap(first, last);
    return {first, last};
}

} // namespace deruriro::output
