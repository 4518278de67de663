// `looksalesbrs`, the sorted browse list over the employee screen's list: its opening state and
// colours, re-sorting by each entry (the start date by its displayed text), the quick find, and
// the key each way of choosing answers, read through the order in force.
#include "personnel/employee_lists.h"
#include "personnel/screens/employee_browse_list.h"
#include "personnel/screens/screens_fixture.h"

#include <QMouseEvent>

namespace deruriro::personnel::testing {
namespace {

// Seven employees chosen so that each order differs: A2 and A6 share the name 李四, A4 to A6 have no
// ID or start date, and the dates of A1 to A3 run differently by calendar and by text. Each test
// drives one list through browse(), whose callback reads the list and closes it.
class EmployeeBrowseListTest : public ::testing::Test, public ScreensFixture {
protected:
    EmployeeBrowseListTest()
    {
        put("SALES",
            {
                {{"salesno", C("A1")},
                 {"salesname", C("王小明")},
                 {"idno", C("B200000002")},
                 {"startdate", D(2019, 12, 1)}},
                {{"salesno", C("A2")},
                 {"salesname", C("李四")},
                 {"idno", C("A100000001")},
                 {"startdate", D(2023, 1, 5)}},
                {{"salesno", C("A3")},
                 {"salesname", C("王大同")},
                 {"idno", C("C300000003")},
                 {"startdate", D(2020, 3, 1)}},
                {{"salesno", C("A4")}, {"salesname", C("陳一")}},
                {{"salesno", C("A5")}, {"salesname", C("林五")}},
                {{"salesno", C("A6")}, {"salesname", C("李四")}},
                {{"salesno", C("B1")}, {"salesname", C("丁")}, {"leftmark", I(1)}},
            });
    }

    // Builds the list as the browse button does and opens it; `act` runs on it once it shows.
    std::optional<QString> browse(std::function<void(framework::SortedBrowseList&)> act)
    {
        // The result wraps a pointer, so below the first star unwraps the result and the second
        // reaches the row set. The order of the rows here is the order that equal sort keys keep.
        const db::Result<db::RowSet*> rows = buildEmployeeBrowseList(session, u"BRS"_qs);
        EXPECT_TRUE(rows.ok());
        if (!rows)
            return std::nullopt;
        // Registered before the list opens, because openSortedBrowseList returns only with the
        // answer. `act` must therefore close the list by OK, cancel, Enter, Escape or a
        // double-click, or the test would wait on it.
        whenShown<framework::SortedBrowseList>(std::move(act));
        return framework::openSortedBrowseList(employeeBrowseList(host, **rows), &area);
    }
    // Reads the display text through the model from the top down, so the result is the order in
    // force and not that of the row set beneath.
    static QStringList column(framework::SortedBrowseList& l, int c)
    {
        QStringList out;
        for (int r = 0; r < l.model()->rowCount(); ++r)
            out << l.model()->index(r, c).data().toString();
        return out;
    }
    static QColor cell(framework::SortedBrowseList& l, int row, int c)
    {
        // A cell with no background gives a default brush, whose colour is black, so the model has
        // to supply even the plain white for the comparison to hold.
        return l.model()->index(row, c).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    static QColor header(framework::SortedBrowseList& l, int c)
    {
        return l.model()->headerData(c, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color();
    }
    static void pickEntry(framework::SortedBrowseList& l, int entry)
    {
        // Setting the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so the signal is sent by hand. Entries count from 0 in step with the columns
        // used here: 1 is the name, 3 the start date.
        l.sortChoice()->setCurrentIndex(entry);
        emit l.sortChoice()->activated(entry);
    }
    // A double-click as the window system delivers it: a click, then the double-click event.
    static void doubleClick(QWidget* viewport, const QPoint& at)
    {
        // The events go to the viewport because an item view takes its mouse input there, and `at`
        // is in the viewport's coordinates.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          {});
        QApplication::sendEvent(viewport, &twice);
    }
    static void quickFind(framework::SortedBrowseList& l, const QString& text)
    {
        // The box needs the focus first: without it the Tab would not leave the box and no find
        // would run. setText replaces what an earlier find left there.
        l.quickFindBox()->setFocus();
        l.quickFindBox()->setText(text);
        QTest::keyClick(l.quickFindBox(), Qt::Key_Tab); // leaving the box finds
    }

    // Initialised after the ScreensFixture base, which supplies `db`, and before the constructor
    // body puts the rows. It is a member so that it outlives each list opened over its row set.
    db::DataSession session{*db};
    const QColor marked{128, 255, 128}, markedHeader{236, 236, 255}, white{255, 255, 255}, plainHeader{236, 233, 216};
};

TEST_F(EmployeeBrowseListTest, OpensByNumberWithTheNumberColumnMarked)
{
    QStringList numbers, headers;
    QModelIndex current;
    bool gridHasFocus = false;
    QColor colours[4];
    const auto answer = browse([&](framework::SortedBrowseList& l) {
        // Everything is copied out while the list is open and checked after browse() returns. The
        // QModelIndex can be kept for that too, since it holds its row and column as plain
        // numbers.
        numbers = column(l, 0);
        for (int c = 0; c < l.model()->columnCount(); ++c)
            headers << l.model()->headerData(c, Qt::Horizontal).toString();
        current = l.grid()->currentIndex();
        gridHasFocus = l.grid()->hasFocus();
        // Sorted column first, then its neighbour: header and top cell of column 0, header and top
        // cell of column 1. The name test fills its array in the same order, so there the expected
        // pairs change places.
        colours[0] = header(l, 0), colours[1] = cell(l, 0, 0), colours[2] = header(l, 1), colours[3] = cell(l, 0, 1);
        QTest::keyClick(l.grid(), Qt::Key_Escape);
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(numbers, (QStringList{"A1", "A2", "A3", "A4", "A5", "A6"})); // B1 is marked 1
    EXPECT_EQ(headers.size(), 18);
    EXPECT_EQ(headers.mid(0, 4), (QStringList{"員工代號", "中文姓名", "身份證號", "到職日"}));
    EXPECT_EQ(headers.constLast(), "職等名稱");
    EXPECT_EQ(current.row(), 0);
    EXPECT_EQ(current.column(), 0);
    EXPECT_TRUE(gridHasFocus);
    EXPECT_EQ(colours[0], markedHeader);
    EXPECT_EQ(colours[1], marked);
    EXPECT_EQ(colours[2], plainHeader);
    EXPECT_EQ(colours[3], white);
}

TEST_F(EmployeeBrowseListTest, SortedByNameTheQuickFindGoesToTheFirstNameAtOrAfterTheText)
{
    QStringList names;
    QList<int> found;
    QColor colours[4];
    const auto answer = browse([&](framework::SortedBrowseList& l) {
        pickEntry(l, 1);
        names = column(l, 1);
        colours[0] = header(l, 0), colours[1] = cell(l, 0, 0), colours[2] = header(l, 1), colours[3] = cell(l, 0, 1);
        // `found` collects seven numbers: the row and column after sorting, the row after each of
        // the three finds, then the final column and whether the grid has the focus.
        found << l.grid()->currentIndex().row() << l.grid()->currentIndex().column();
        // The blanks around 張 must not count. A leading blank would sort before all the names and
        // give row 0, where row 5 is expected.
        for (const QString& text : {u"李"_qs, u" 張 "_qs, u"王"_qs}) {
            quickFind(l, text);
            found << l.grid()->currentIndex().row();
        }
        found << l.grid()->currentIndex().column() << int(l.grid()->hasFocus());
        quickFind(l, u"陳"_qs);
        // Sorted by name, row 5 is 陳一 with A4. Row 5 in number order is A6, so an answer taken by
        // unsorted position would show.
        QTest::mouseClick(l.okButton(), Qt::LeftButton);
    });
    // Big5 order; the two 李四 keep the caller's (number) order.
    EXPECT_EQ(names, (QStringList{"王大同", "王小明", "李四", "李四", "林五", "陳一"}));
    EXPECT_EQ(colours[0], plainHeader);
    EXPECT_EQ(colours[1], white);
    EXPECT_EQ(colours[2], markedHeader);
    EXPECT_EQ(colours[3], marked);
    // First row in the name column; 李 the first 李四; 張 (between 林 and 陳) the next name, 陳一;
    // 王 the first 王; the sort column with the focus.
    EXPECT_EQ(found, (QList<int>{0, 1, 2, 5, 0, 1, 1}));
    EXPECT_EQ(answer, std::optional<QString>(u"A4"_qs)); // the row found, not the row set's fifth row
}

TEST_F(EmployeeBrowseListTest, TheStartDateSortsByItsDisplayedText)
{
    // Set before the list opens. With the month first, text order and calendar order disagree: the
    // 2023 date comes before both earlier years, which a sort on the date value would not give.
    useDateFormat(u'1'); // mm/dd/yyyy
    QStringList dates;
    browse([&](framework::SortedBrowseList& l) {
        pickEntry(l, 3);
        dates = column(l, 3);
        l.cancel();
    });
    // Blank dates first, then as text: 01/05/2023 before 03/01/2020 before 12/01/2019.
    EXPECT_EQ(dates.mid(3), (QStringList{"01/05/2023", "03/01/2020", "12/01/2019"}));
}

TEST_F(EmployeeBrowseListTest, WhatEachWayOfChoosingAnswers)
{
    struct Case {
        const char* what;
        std::function<void(framework::SortedBrowseList&)> act;
        std::optional<QString> answer;
    };
    const auto onRow = [](framework::SortedBrowseList& l, int row, int column) {
        // Making the cell current can scroll the grid, so its rectangle is measured afterwards.
        // Callers that only use the keyboard ignore the point returned.
        l.grid()->setCurrentIndex(l.model()->index(row, column));
        return l.grid()->visualRect(l.model()->index(row, column)).center();
    };
    const Case cases[] = {
        {"double-click on the name, sorted by name",
         [&](auto& l) {
             // Sorted by name the top row is 王大同, A3; in number order it would be A1, so the case
             // also shows that the answer follows the sort.
             pickEntry(l, 1);
             doubleClick(l.grid()->viewport(), onRow(l, 0, 1));
         },
         u"A3"_qs},
        {"Enter on the number",
         [&](auto& l) {
             onRow(l, 1, 0);
             QTest::keyClick(l.grid(), Qt::Key_Return);
         },
         u"A2"_qs},
        {"Enter on another column does nothing; OK chooses",
         [&](auto& l) {
             onRow(l, 2, 2);
             QTest::keyClick(l.grid(), Qt::Key_Return);
             // Checked between the two steps, as a list already closing would make the OK below
             // meaningless. Row 2 in number order is A3.
             EXPECT_FALSE(l.releasing());
             QTest::mouseClick(l.okButton(), Qt::LeftButton);
         },
         u"A3"_qs},
        {"OK past the last key chooses nothing",
         [&](auto& l) {
             // The keys run from A1 to A6, so none is at or after Z. The find then leaves no
             // current cell, and OK has no row to answer with.
             quickFind(l, u"Z"_qs);
             EXPECT_FALSE(l.grid()->currentIndex().isValid());
             QTest::mouseClick(l.okButton(), Qt::LeftButton);
         },
         std::nullopt},
        {"cancel", [](auto& l) { QTest::mouseClick(l.cancelButton(), Qt::LeftButton); }, std::nullopt},
    };
    // Each case opens a list of its own, so a sort or a find in one does not carry over to the
    // next.
    for (const Case& c : cases)
        EXPECT_EQ(browse(c.act), c.answer) << c.what;
}

TEST_F(EmployeeBrowseListTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        // The language is set before browse() builds the list, so the list opened in each round is
        // made in that round's language.
        setEnglish(english);
        browse([&](framework::SortedBrowseList& l) {
            pickEntry(l, 1);
            shoot(&l, english ? u"looksalesbrs_en"_qs : u"looksalesbrs_zh"_qs);
            l.cancel();
        });
    }
}

} // namespace
} // namespace deruriro::personnel::testing
