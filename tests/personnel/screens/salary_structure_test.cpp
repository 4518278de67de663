// Salary structures: the items a structure appends (additions first, repeats kept, all forty, none
// for a code no structure has), its pick window from the typed code with the items' names, and the
// employee screen's button while editing E001, whose save stores the rows under E001.
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "personnel/employee_rules.h"
#include "personnel/salary_structure.h"
#include "personnel/screens/employee_screen.h"
#include "personnel/screens/getstur_dialog.h"
#include "personnel/screens/screens_fixture.h"
#include "personnel/screens/seek_windows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

using framework::ToolbarButton;

class SalaryStructureTest : public ::testing::Test, public ScreensFixture {
protected:
    SalaryStructureTest()
    {
        // P09 fills every field of the row: noa1 to noa20 hold A01 to A20 and nob1 to nob20 hold
        // B01 to B20. The number is padded to two digits, so i = 3 gives A03.
        Fields all{{u"tradeno"_qs, C(u"P09"_qs)}};
        for (int i = 1; i <= 20; ++i) {
            all[u"noa%1"_qs.arg(i)] = C(u"A%1"_qs.arg(i, 2, 10, QChar(u'0')));
            all[u"nob%1"_qs.arg(i)] = C(u"B%1"_qs.arg(i, 2, 10, QChar(u'0')));
        }
        // P01 gives its nob field before its noa field, yet A01 is expected first, so the order
        // comes from the kind of field and not from how the row was written. P05 leaves noa2
        // empty, so a gap must be skipped and must not end the list.
        put("PAYEX", {{{u"tradeno"_qs, C(u"P01"_qs)}, {u"nob1"_qs, C(u"L01"_qs)}, {u"noa1"_qs, C(u"A01"_qs)}},
                      {{u"tradeno"_qs, C(u"P05"_qs)}, {u"struname"_qs, C(u"標準"_qs)}, {u"noa1"_qs, C(u"A01"_qs)},
                       {u"noa3"_qs, C(u"X01"_qs)}, {u"nob1"_qs, C(u"L01"_qs)}},
                      all});
        // X01 has no row here on purpose: P05 uses it, which gives the pick window an item code
        // without a name.
        put("SITEM", {{{u"sitemno"_qs, C(u"A01"_qs)}, {u"itemname"_qs, C(u"本薪"_qs)}},
                      {{u"sitemno"_qs, C(u"L01"_qs)}, {u"itemname"_qs, C(u"勞保"_qs)}}});
        put("SALES", {{{u"salesno"_qs, C(u"E001"_qs)}, {u"salesname"_qs, C(u"王大明"_qs)}}});
        // E001 already has A01, which P05 also contains, so appending P05 shows that a repeated
        // item is kept.
        put("SAITEM", {{{u"salesno"_qs, C(u"E001"_qs)}, {u"sitemno"_qs, C(u"A01"_qs)}, {u"payprice"_qs, N(2400)}}});
    }
};

TEST_F(SalaryStructureTest, TheItemsAStructureGives)
{
    // `first` holds the leading items separated by blanks. Only as many items as it has words are
    // compared, so P09 is checked by its count of 40 and its first two items.
    const struct {
        const char* code;
        int count;
        const char* first;
    } cases[] = {{"P01", 2, "A01 L01"}, {"P05", 3, "A01 X01 L01"}, {"P09", 40, "A01 A02"}, {"", 0, ""}, {"P99", 0, ""}};
    for (const auto& c : cases) {
        // An empty code and an unknown one are not errors: both must come back ok with an empty
        // list.
        auto items = structureItems(*db, QString::fromLatin1(c.code));
        ASSERT_TRUE(items.ok());
        EXPECT_EQ(items->size(), c.count) << c.code;
        EXPECT_EQ(items->mid(0, QString::fromLatin1(c.first).split(u' ', Qt::SkipEmptyParts).size()).join(u' '),
                  QString::fromLatin1(c.first))
            << c.code;
    }
    // Index 20 is the 21st item, the first one after A01 to A20, so this pins the place where the
    // nob fields take over.
    EXPECT_EQ(structureItems(*db, u"P09"_qs)->at(20), u"B01"_qs);
}

TEST_F(SalaryStructureTest, ThePickWindowStartsAtTheTypedCodeWithTheItemsNames)
{
    const auto configs = seekWindows();
    const auto payex = std::find_if(configs.begin(), configs.end(), [](const auto& c) { return c.name == u"seekpayex"; });
    ASSERT_NE(payex, configs.end());
    EXPECT_EQ(payex->columns.size(), 12u);
    auto* window = new SeekWindow(host, *payex);
    // The key is set before the window is shown. P01 sorts before P05 and must be missing from the
    // list.
    window->pKeyvalue = u"P05"_qs;
    framework::showMainScreen(window);
    EXPECT_EQ(columnOf(*window->list(), "tradeno"), (QStringList{u"P05"_qs, u"P09"_qs}));
    // The name columns show, for the code their cell holds, the item's name.
    QAbstractItemView* grid = window->showGrid()->grid();
    // Reads row 0, which is P05 here. A column without a name delegate answers "?", which keeps it
    // apart from the empty string of a delegate that finds no name.
    const auto shown = [grid](int column) {
        auto* names = dynamic_cast<framework::NameColumnDelegate*>(grid->itemDelegateForColumn(column));
        return names ? names->nameOf(grid->model()->index(0, column).data().toString()) : u"?"_qs;
    };
    // Columns 3, 7 and 9 name P05's A01, X01 and L01.
    EXPECT_EQ(shown(3), u"本薪"_qs);
    EXPECT_EQ(shown(7), QString()) << "an item nobody describes";
    EXPECT_EQ(shown(9), u"勞保"_qs);
    window->release();
}

TEST_F(SalaryStructureTest, TheEmployeeScreensButtonAppendsTheStructureAndTheSaveStoresIt)
{
    area.resize(1250, 850);
    area.show();
    auto* s = qobject_cast<EmployeeScreen*>(catalogue.openMain(host, u"sales"_qs, {kEmployeePad, kEmployeeItem}));
    ASSERT_TRUE(s);
    QApplication::setActiveWindow(&area);
    EXPECT_FALSE(s->structureButton()->isEnabled()) << "browsing";
    QTest::mouseClick(s->toolbar()->button(ToolbarButton::Edit), Qt::LeftButton);
    ASSERT_TRUE(s->structureButton()->isEnabled());
    s->pages()->setCurrentIndex(2);
    // The action is registered before the button is clicked, because the dialog opens during that
    // click and has to be answered while it is showing.
    whenShown<GetsturDialog>([](GetsturDialog& d) {
        d.codeBox()->setText(u"P05"_qs);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    s->structureButton()->click();
    // The first A01 is the row E001 already had. The other three are P05's items, added after it
    // without replacing anything.
    EXPECT_EQ(columnOf(*s->lines().items, "sitemno"), (QStringList{u"A01"_qs, u"A01"_qs, u"X01"_qs, u"L01"_qs}));
    // The answer is queued before the click, so that a question raised while saving finds it
    // ready.
    messages.script(core::kNo);
    QTest::mouseClick(s->toolbar()->button(ToolbarButton::Save), Qt::LeftButton);
    // A session of its own reads the table again, so the check sees the stored rows and not the
    // ones the screen still holds.
    db::DataSession check(*db);
    db::RowSet* stored = check.openTable(u"RZ"_qs, u"SAITEM"_qs, db::Buffering::Row).value();
    EXPECT_EQ(columnOf(*stored, "sitemno"), (QStringList{u"A01"_qs, u"A01"_qs, u"X01"_qs, u"L01"_qs}));
    EXPECT_EQ(columnOf(*stored, "salesno"), QStringList(4, u"E001"_qs));
}

} // namespace
} // namespace deruriro::personnel::testing
