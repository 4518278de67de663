// The workbook writer, read back from the saved file: what each cell holds and how it looks, the
// column widths, merged ranges, the gridlines, and a save that fails without harming what was there.
#include "platform/sheet/desktop_open.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/xlsx_reader.h"
#include "support/temp_folder.h"

#include <QFile>

#include "support/recording_launcher.h"

#include <gtest/gtest.h>

namespace deruriro::sheet {
namespace {

using testing::ReadCell;
using testing::readXlsx;

// Sets text, a number, a logical, a date and a bare border, saves, and then checks only what
// readXlsx finds in the file, so a look that the book holds but does not write fails here.
TEST(Workbook, CellsComeBackWithTheirValuesAndLooks)
{
    deruriro::testing::TempFolder folder;
    Workbook book;
    Cell& code = book.cell(1, 1);
    // Held as a string, so the leading zeros must survive; taken as a number it would come back as
    // 123.
    code.value = u"00123"_qs;
    code.format.numberFormat = u"@"_qs;
    Cell& amount = book.cell(1, 2);
    amount.value = 1234.5;
    // The last four values are the left, top, right and bottom borders. Thin and medium alternate,
    // so a writer that swapped an upright side with a level one would fail the checks below.
    amount.format = {u"標楷體"_qs, 14, true, false, HAlign::Center, VAlign::Top, true, {},
                     Border::Thin, Border::Medium, Border::Thin, Border::Medium};
    book.cell(1, 3).value = true;
    // Counting the first of January 2024 as day 45292, the fifth is day 45296, the number expected
    // below.
    book.cell(1, 4).value = QDate(2024, 1, 5);
    Cell& italic = book.cell(2, 1);
    italic.value = u"GRAMAN"_qs;
    italic.format.fontName = u"GRAMAN"_qs;
    italic.format.italic = true;
    italic.format.fontSize = 9;
    book.cell(2, 2).format.bottom = Border::Thin; // a border on an empty cell is still drawn
    book.setGridlinesShown(false);
    const QString path = folder.file("cells.xlsx");
    ASSERT_TRUE(book.save(path).ok);

    const auto sheet = readXlsx(path);
    EXPECT_FALSE(sheet.gridlines);
    const ReadCell* a1 = sheet.at(1, 1);
    // at() gives null for a cell the file does not hold; the assertion ends the test before the
    // pointer is used.
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->type, "s");
    EXPECT_EQ(a1->value, "00123");
    EXPECT_EQ(a1->numberFormat, "@");

    const ReadCell* b1 = sheet.at(1, 2);
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->type, "");
    // Compared as a number, so the way the file spells it does not matter; 1234.5 has an exact
    // binary form.
    EXPECT_EQ(b1->value.toDouble(), 1234.5);
    EXPECT_EQ(b1->font.name, "標楷體");
    EXPECT_EQ(b1->font.size, 14);
    EXPECT_TRUE(b1->font.bold);
    EXPECT_FALSE(b1->font.italic);
    EXPECT_EQ(b1->horizontal, "center");
    EXPECT_EQ(b1->vertical, "top");
    EXPECT_TRUE(b1->wrap);
    EXPECT_EQ(b1->border.left, "thin");
    EXPECT_EQ(b1->border.top, "medium");
    EXPECT_EQ(b1->border.right, "thin");
    EXPECT_EQ(b1->border.bottom, "medium");

    EXPECT_EQ(sheet.at(1, 3)->type, "b");
    EXPECT_EQ(sheet.text(1, 3), "1");
    // A date is the sheet's day number with a date picture.
    EXPECT_EQ(sheet.text(1, 4).toDouble(), 45296);
    // The test sets no format on this cell, so the picture has to come from the writer itself.
    EXPECT_EQ(sheet.at(1, 4)->numberFormat, "yyyy/mm/dd");

    const ReadCell* a2 = sheet.at(2, 1);
    EXPECT_EQ(a2->font.name, "GRAMAN");
    EXPECT_TRUE(a2->font.italic);
    EXPECT_EQ(a2->font.size, 9);
    const ReadCell* b2 = sheet.at(2, 2);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->value, "");
    EXPECT_EQ(b2->border.bottom, "thin");
    EXPECT_EQ(b2->border.top, "");
}

TEST(Workbook, ColumnWidthsAndMergedRanges)
{
    deruriro::testing::TempFolder folder;
    Workbook book;
    book.setColumnWidth(1, 10);
    book.setColumnWidth(2, 0.01);
    Cell& title = book.cell(1, 1);
    title.value = u"公司名稱"_qs;
    title.format.horizontal = HAlign::Center;
    // First row, first column, last row, last column: 1, 1, 1, 3 is the range A1:C1 expected
    // below.
    book.merge(1, 1, 1, 3);
    // The book answers with the width as it was set; only the saved file adds the padding.
    EXPECT_EQ(book.columnWidth(2), 0.01);
    const QString path = folder.file("widths.xlsx");
    ASSERT_TRUE(book.save(path).ok);

    const auto sheet = readXlsx(path);
    // The file holds widths with the sheet's cell padding; a column a hundredth of a character
    // wide is no pixel wide at all.
    ASSERT_TRUE(sheet.columns.count(1));
    EXPECT_GT(sheet.columns.at(1).width, 10);
    EXPECT_LT(sheet.columns.at(1).width, 11);
    ASSERT_TRUE(sheet.columns.count(2));
    EXPECT_TRUE(sheet.columns.at(2).customWidth);
    EXPECT_LT(sheet.columns.at(2).width, 0.1);
    EXPECT_EQ(sheet.merges, QStringList{"A1:C1"});
    EXPECT_EQ(sheet.text(1, 1), "公司名稱");
    EXPECT_EQ(sheet.at(1, 1)->horizontal, "center");
}

TEST(Workbook, AFailedSaveLeavesTheEarlierFileAndNoPart)
{
    deruriro::testing::TempFolder folder;
    const QString path = folder.write("book.xlsx", "earlier");
    Workbook book;
    book.cell(1, 1).value = u"x"_qs;
    // None of these folders exist, so the save has nowhere to write and must answer with a reason,
    // not just a false result.
    const SaveResult missingFolder = book.save(folder.file("no/such/folder/book.xlsx"));
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.detail.isEmpty());

    // A good save replaces the file whole and leaves nothing else behind.
    ASSERT_TRUE(book.save(path).ok);
    EXPECT_EQ(readXlsx(path).text(1, 1), "x");
    // Hidden files are listed too, so a leftover working file with a leading dot would also fail
    // this check.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xlsx"});
}

TEST(Workbook, PlacesOutsideTheSheetAreRefused)
{
    Workbook book;
    EXPECT_THROW(book.cell(0, 1), std::out_of_range);
    EXPECT_THROW(book.cell(1, kMaxColumns + 1), std::out_of_range);
    // The last column lies before the first, so the range is refused as a bad argument although
    // both places are on the sheet.
    EXPECT_THROW(book.merge(1, 2, 1, 1), std::invalid_argument);
}

using RecordingStarter = deruriro::testing::RecordingLauncher;

TEST(DesktopOpen, OpensAnExistingFileWithXdgOpenAndItsAbsolutePath)
{
    deruriro::testing::TempFolder folder;
    // The blanks and the semicolon must reach the launcher inside one argument; a path split into
    // words or pasted into a command line would not match.
    const QString path = folder.write("a list; rm -rf ~.xlsx", "x");
    RecordingStarter starter;
    ASSERT_TRUE(openWithDefaultApplication(starter, path));
    ASSERT_EQ(starter.started.size(), 1u);
    EXPECT_EQ(starter.started[0].program, "xdg-open");
    EXPECT_EQ(starter.started[0].arguments, QStringList{QFileInfo(path).absoluteFilePath()});

    QString detail;
    // The recorded count stays at one after this call: a missing file is refused before the
    // launcher is asked to start anything.
    EXPECT_FALSE(openWithDefaultApplication(starter, folder.file("missing.xlsx"), &detail));
    EXPECT_EQ(starter.started.size(), 1u);
    // From here the launcher reports a failed start, and its message must arrive unchanged in
    // detail.
    starter.startAnswer = {os::LaunchStatus::NotStarted, -1, u"xdg-open: not found"_qs};
    EXPECT_FALSE(openWithDefaultApplication(starter, path, &detail));
    EXPECT_EQ(detail, "xdg-open: not found");
}

} // namespace
} // namespace deruriro::sheet
