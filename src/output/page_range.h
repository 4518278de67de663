// The page scope the page-range dialog answers ("ALL", "NOPRT", a range such as "1-100" or empty),
// read by one parser for the report button bar and the preview window, each of which then applies
// its own rule to the two numbers.
#pragma once
#include <QString>

namespace deruriro::output {

struct PageScope {
    enum class Kind { All, Cancelled, Range };
    Kind kind = Kind::All;
    // The numbers before and after the first '-'; a blank or non-numeric part is 0.
    int first = 0;
    int last = 0;
};

// "NOPRT" is a cancel; a text holding '-' a range; anything else ("ALL", empty) all pages.
PageScope parsePageScope(const QString& scope);

struct PageSpan {
    int first = 0; // 0 and 0: every page
    int last = 0;
};

// The report button bar's printing (the output routine's reading of the two numbers it hands on):
// 0 in either prints every page; a reversed range goes on unchanged.
PageSpan barPages(const PageScope& scope);
// The preview window: a first page of 0 is 1, a last page of 0 is the first, a reversed range is
// put the right way round; all pages stay 0 and 0.
PageSpan previewPages(const PageScope& scope);

} // namespace deruriro::output
