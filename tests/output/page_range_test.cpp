// The page scope read once and taken two ways: by the report button bar and by the preview window.
#include "output/page_range.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

TEST(PageRange, TheBarAndThePreviewReadOneScopeEachByItsRule)
{
    const struct {
        const char* scope;
        PageScope::Kind kind;
        int barFirst, barLast;
        int previewFirst, previewLast;
    } cases[] = {
        {"ALL", PageScope::Kind::All, 0, 0, 0, 0},
        {"", PageScope::Kind::All, 0, 0, 0, 0},          // the window closed by its close box
        {"NOPRT", PageScope::Kind::Cancelled, 0, 0, 0, 0},
        {"    1-100", PageScope::Kind::Range, 1, 100, 1, 100},
        {"0-3", PageScope::Kind::Range, 0, 0, 1, 3},      // the bar prints all when either is 0
        {"5-0", PageScope::Kind::Range, 0, 0, 5, 5},
        {"5-", PageScope::Kind::Range, 0, 0, 5, 5},       // nothing after the '-'
        {"9-5", PageScope::Kind::Range, 9, 5, 5, 9},      // handed on unchanged by the bar, swapped by the preview
        {"-", PageScope::Kind::Range, 0, 0, 1, 1},        // the range input emptied
        {"  2 -  3", PageScope::Kind::Range, 2, 3, 2, 3}, // blanks inside stay and count for nothing
        {"a-b", PageScope::Kind::Range, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        const PageScope scope = parsePageScope(QString::fromLatin1(c.scope));
        EXPECT_EQ(scope.kind, c.kind) << c.scope;
        const PageSpan bar = barPages(scope);
        const PageSpan preview = previewPages(scope);
        EXPECT_EQ(bar.first, c.barFirst) << c.scope;
        EXPECT_EQ(bar.last, c.barLast) << c.scope;
        EXPECT_EQ(preview.first, c.previewFirst) << c.scope;
        EXPECT_EQ(preview.last, c.previewLast) << c.scope;
    }
}

} // namespace
} // namespace deruriro::output
