// The options dialog's opening rule and the conversions' table, without the dialog.
#include "output/conversion_options.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

TEST(ConversionOptions, TheDialogOpensOnTheTargetsItemAndAFileNameOfThatKind)
{
    // Items count from 1. The opened name drops the folder and swaps only the last extension for
    // the target in capitals: "/home/mary/old.txt" becomes "old.PDF", and "month.2024.xls" keeps
    // its inner dot as "month.2024.XLS".
    const struct {
        const char* target;
        const char* file;
        int item;
        const char* openedFile;
    } cases[] = {
        {"XLS", "output", 1, "output.XLS"},     {"HTML", "output", 2, "output.HTML"},
        {"PDF", "output", 3, "output.PDF"},     {"DOC", "output", 4, "output.DOC"},
        {"DRP", "output", 5, "output.DRP"},     {"XML", "output", 6, "output.XML"},
        {"TXT", "output", 7, "output.TXT"},     {"TIF", "output", 8, "output.TIF"},
        {"JPG", "output", 9, "output.JPG"},     {"PDF", "/home/mary/old.txt", 3, "old.PDF"},
        {"XLS", "month.2024.xls", 1, "month.2024.XLS"},
    };
    for (const auto& c : cases) {
        const ConversionOptions opened = openedOptions({{}, QString::fromUtf8(c.target), QString::fromUtf8(c.file)});
        EXPECT_EQ(formatItem(opened.cTarget), c.item) << c.target;
        EXPECT_EQ(opened.cTarget, QString::fromUtf8(c.target));
        EXPECT_EQ(opened.cOutputFile, QString::fromUtf8(c.openedFile)) << c.target << " " << c.file;
    }
    EXPECT_EQ(formatItems().size(), 9);
    // formatItem() counts from 1 while the list is indexed from 0, so XML, item 6, is read at
    // index 5.
    EXPECT_EQ(formatItems()[formatItem(u"XML"_qs) - 1], u"XML File"_qs);
}

TEST(ConversionOptions, APictureStemKeepsALowerCaseExtension)
{
    report::Document doc;
    doc.pages.resize(3);
    EXPECT_EQ(conversionFiles(doc, u"JPG"_qs, u"/tmp/output.JPG"_qs),
              (QStringList{u"/tmp/output1.JPG"_qs, u"/tmp/output2.JPG"_qs, u"/tmp/output3.JPG"_qs}));
    // Only a capital ".JPG" is taken off the stem before the page number goes in. With "a.jpg" the
    // whole name is the stem, so page 2 alone gives "a.jpg2.JPG".
    EXPECT_EQ(conversionFiles(doc, u"JPG"_qs, u"a.jpg"_qs, {2, 2}), QStringList{u"a.jpg2.JPG"_qs});
    // A PDF holds its pages in one file, so the range adds no number and the given name is
    // returned unchanged.
    EXPECT_EQ(conversionFiles(doc, u"PDF"_qs, u"a.pdf"_qs, {2, 2}), QStringList{u"a.pdf"_qs});
}

} // namespace
} // namespace deruriro::output
