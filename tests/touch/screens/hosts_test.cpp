// The test hosts of the tiles: each opens, its members stand where the tiles' paths name them and
// take what the host's interface writes, its dialogs answer as scripted, and lines appended to its
// order are saved by its toolbar and read again as written.
#include "host_fixture.h"
#include "support/english_texts.h"
#include "rental_test_host.h"
#include "sales_test_host.h"
#include "weighing_test_host.h"

#include "framework/object_path.h"
#include "framework/screens/show_grid.h"

#include <QLabel>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using framework::ToolbarButton;

// Tries the test hosts by themselves, with no tile at work: each test plays the tile's part,
// writes through the SalesHost, OrderHost or WeighingHost interface, and looks for the result in
// the boxes found by object path, in the order's row sets or in the saved tables. The tiles' tests
// rest on these hosts, so a broken path or script shows here first. The hosts share the fixture's
// database and kit, and each is closed with closeHost before the fixture goes.
db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Uses the plain fixture, so no goods or customers are in the tables unless a test enters them.
class TileHostsTest : public HostFixture {};

// An order host as a screen and as the tiles see it.
struct OrderHostScreen {
    // Both pointers lead to the same object, seen through two of its bases; closing it through
    // screen ends host as well.
    framework::RecordScreen* screen;
    tiles::OrderHost* host;
    // A template because the conversion to both bases needs the host's own type, which is no
    // longer known once the two pointers are stored.
    template <class Host>
    static OrderHostScreen of(Host* h)
    {
        return {h, h};
    }
};

// The widget classes that the paths may lead to. Panel is the loosest, as it takes any widget.
enum class Kind { Text, Grid, Button, Label, Panel };

// Each cast gives null for an object of another class, which the return turns into false.
bool isKind(QObject* o, Kind kind)
{
    switch (kind) {
    case Kind::Text: return qobject_cast<QLineEdit*>(o);
    case Kind::Grid: return qobject_cast<framework::RowSetGrid*>(o);
    case Kind::Button: return qobject_cast<QAbstractButton*>(o);
    case Kind::Label: return qobject_cast<QLabel*>(o);
    case Kind::Panel: return qobject_cast<QWidget*>(o);
    }
    // No listed kind gets here; it gives the function a result for any other value.
    return false;
}

// Expects instead of asserting, so one run names every path that is missing or of the wrong kind.
void expectMembers(framework::StdScreen* s, const std::vector<std::pair<const char16_t*, Kind>>& members)
{
    for (const auto& [path, kind] : members) {
        QObject* found = framework::resolveObjectPath(s, path);
        EXPECT_TRUE(found && isKind(found, kind)) << QString::fromUtf16(path).toStdString();
    }
}

QString textAt(framework::StdScreen* s, const char16_t* path)
{
    auto* box = qobject_cast<QLineEdit*>(framework::resolveObjectPath(s, path));
    return box ? box->text() : u"<none>"_qs;
}

TEST_F(TileHostsTest, TheSalesHostsMembersTakeWhatItsInterfaceWrites)
{
    SalesTestHost* s = openHost<SalesTestHost>();
    expectMembers(s, {{u"form1.cmdmenu1", Kind::Panel},        {u"form1.fpointer1", Kind::Panel},
                      {u"form1.fgetkey2.text1", Kind::Text},   {u"form1.getkey6.text1", Kind::Text},
                      {u"form1.getkey7.text1", Kind::Text},    {u"form1.getkey11.text1", Kind::Text},
                      {u"form1.stextbox1", Kind::Text},        {u"form1.stextbox2", Kind::Text},
                      {u"form1.stextbox3", Kind::Text},        {u"form1.stextbox8", Kind::Text},
                      {u"form1.stextbox9", Kind::Text},        {u"form1.stextbox10", Kind::Text},
                      {u"form1.stextbox11", Kind::Text},       {u"form1.xbrowse1.grid1", Kind::Grid},
                      {u"form1.shape9", Kind::Button},         {u"form1.shape48", Kind::Button},
                      {u"form1.gphoto.image3", Kind::Label},   {u"form1.tileholder.slabel1", Kind::Label}});
    // From here the host is used through the interface the tiles know, so the calls are the ones a
    // tile can make.
    tiles::SalesHost& h = *s;

    // The host only shows what it is given: the total with tax is passed in as 126, not added up
    // from 120 and 6.
    h.setAmount(120);
    h.setTax(6);
    h.setTotalWithTax(126);
    h.setLineCount(3);
    h.setTotalQuantity(4.5);
    h.setShownName(u"紅茶"_qs);
    h.setShownLineNumber(3);
    h.setShownQuantity(2);
    h.setTotalTime(u"(3.00)"_qs);
    // Money and quantities come out with the kit's two decimals, 4.5 as 4.50; the line count and
    // line number are shown without any.
    const std::pair<const char16_t*, const char*> shown[] = {
        {u"form1.getkey6.text1", "120.00"}, {u"form1.getkey7.text1", "6.00"}, {u"form1.stextbox3", "126.00"},
        {u"form1.stextbox8", "3"},          {u"form1.stextbox9", "4.50"},      {u"form1.stextbox1", "紅茶"},
        {u"form1.stextbox2", "3"},          {u"form1.stextbox10", "2.00"},       {u"form1.stextbox11", "(3.00)"}};
    for (const auto& [path, text] : shown)
        EXPECT_EQ(textAt(s, path).toStdString(), text) << QString::fromUtf16(path).toStdString();
    EXPECT_EQ(h.amount(), 120); // read back, as the sales tile does
    EXPECT_EQ(h.tax(), 6);

    qobject_cast<QLineEdit*>(s->object(u"form1.getkey11.text1"))->setText(u"三聯"_qs);
    EXPECT_EQ(h.invoiceKind(), u"三聯"_qs);

    int lineEdits = 0, followUps = 0;
    QObject::connect(qobject_cast<QAbstractButton*>(s->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++lineEdits; });
    QObject::connect(qobject_cast<QAbstractButton*>(s->object(u"form1.shape48")), &QAbstractButton::clicked,
                     [&] { ++followUps; });
    // Both calls work by a click on a shape, so a test can listen to the shape's signal in place
    // of the form that would follow.
    h.runLineEdit();
    h.runGoodsFollowUp();
    EXPECT_EQ(lineEdits, 1);
    EXPECT_EQ(followUps, 1);

    h.setHolderLabelFontSize(16);
    EXPECT_EQ(qobject_cast<QLabel*>(s->object(u"form1.tileholder.slabel1"))->font().pointSize(), 16);

    // The photo only where nPshowipicx is a number and 1.
    EXPECT_FALSE(h.photoShown());
    // The text "1" is not enough, since the property's type is checked as well as its value.
    s->setProperty("nPshowipicx", u"1"_qs);
    EXPECT_FALSE(h.photoShown());
    s->setProperty("nPshowipicx", 1);
    EXPECT_TRUE(h.photoShown());

    // Compares addresses: the host must refer to the kit's settings themselves, so that marks set
    // after it opened still reach it.
    EXPECT_EQ(&h.settings(), &kit.settings) << "the host's own settings, not the attendance program's";
    EXPECT_EQ(h.today(), QDate(2024, 6, 15));
    // The kit has no server reads unless a test puts them there, so this host works on the local
    // ones.
    EXPECT_EQ(h.serverReads(), nullptr);
    closeHost(s);
}

TEST_F(TileHostsTest, TheSalesHostsDialogsAnswerAsScripted)
{
    SalesTestHost* s = openHost<SalesTestHost>();
    tiles::SalesHost& h = *s;
    tiles::AddOnOffer offer;
    offer.addOnNumber = u"X1"_qs;
    offer.maximum = 2;
    // One answer for two questions: the first call uses it up, and the second gets the answer of a
    // cancelled picker, ok 0 with a quantity of 1.
    s->addOnAnswers = {{1, 2}};
    EXPECT_EQ(h.pickAddOn(offer).ok, 1);
    const tiles::AddOnAnswer cancelled = h.pickAddOn(offer);
    EXPECT_EQ(cancelled.ok, 0);
    EXPECT_EQ(cancelled.quantity, 1) << "the picker starts at one";
    // Offers are recorded whether they are confirmed or cancelled, so a test can count how often a
    // tile asked.
    ASSERT_EQ(s->addOnOffers.size(), 2u);
    EXPECT_EQ(s->addOnOffers.front().addOnNumber, u"X1"_qs);

    s->peopleAnswers = {3};
    // The same pattern with numbers: 3 as scripted, then 0 when the script has run out. Both
    // questions are counted.
    EXPECT_EQ(h.askPeople(), 3);
    EXPECT_EQ(h.askPeople(), 0);
    EXPECT_EQ(s->peopleAsked, 2);

    EXPECT_EQ(h.chooseProcess({false, u"_T0000001"_qs, 1, 0}).confirmed, 0) << "no script: cancelled";
    // The process dialog is scripted by a function because its answer may depend on the request;
    // here a quantity of 1 is doubled to 2.
    s->processChoice = [](const tiles::ProcessChoiceRequest& r) {
        return tiles::ProcessChoiceAnswer{1, r.quantity * 2, 80, u"2,"_qs, {}};
    };
    const tiles::ProcessChoiceAnswer chosen = h.chooseProcess({true, u"_T0000002"_qs, 1, 0});
    EXPECT_EQ(chosen.confirmed, 1);
    EXPECT_EQ(chosen.quantity, 2);
    // The request cancelled for want of a script was recorded too, so the confirmed one is the
    // last of two.
    ASSERT_EQ(s->processRequests.size(), 2u);
    EXPECT_EQ(s->processRequests.back().table, u"_T0000002"_qs);
    EXPECT_TRUE(s->processRequests.back().keypad);
    closeHost(s);
}

// Lines a tile appends (a product line and its attached line), saved by the toolbar of each order
// host and read again from the tables and by the host opened anew.
TEST_F(TileHostsTest, LinesAppendedAreSavedByTheToolbarAndStandAsWritten)
{
    // What differs between the two order hosts: how they open, their header and line tables and
    // the name of the quantity field. The host is opened by a function, so it comes up only in its
    // own round, after the one before it is closed.
    const struct {
        const char* name;
        std::function<OrderHostScreen()> open;
        QString header, lines, quantity;
    } hosts[] = {
        {"sales", [this] { return OrderHostScreen::of(openHost<SalesTestHost>()); }, u"outp"_qs, u"opitem"_qs,
         u"tradeqty"_qs},
        {"rental", [this] { return OrderHostScreen::of(openHost<RentalTestHost>()); }, u"rent"_qs, u"rentitem"_qs,
         u"rentqty"_qs},
    };
    for (const auto& host : hosts) {
        SCOPED_TRACE(host.name);
        OrderHostScreen s = host.open();
        // New must come first: it puts the screen into entry, condflag 1, with an empty order to
        // write to.
        press(s.screen, ToolbarButton::New);
        ASSERT_EQ(s.screen->condflag(), 1);
        db::RowSet& order = s.host->order();
        // Number and customer are set in the order row and in their boxes, so that the two agree
        // when the order is saved.
        require(order.setValue("tradeno", C("T00001")));
        qobject_cast<QLineEdit*>(s.screen->object(u"form1.fgetkey1.text1"))->setText(u"T00001"_qs);
        require(order.setValue("ctmno", C("C01")));
        qobject_cast<QLineEdit*>(s.screen->object(u"form1.fgetkey2.text1"))->setText(u"C01"_qs);
        // What a touch writes: the counter, then its lines.
        db::RowSet& lines = s.host->orderLines();
        // Set to 2 beforehand, the highest pkno of the two lines that follow.
        require(order.setValue("imaxno", N(2)));
        // A row just appended is the current one, and the setValue calls after it write there.
        lines.appendRow();
        require(lines.setValue("line_no", N(1)));
        require(lines.setValue("pkno", N(1)));
        require(lines.setValue("goodno", C("A00001")));
        require(lines.setValue(host.quantity, N(2)));
        require(lines.setValue("saleprice", N(30)));
        // The attached line gets no price, which the saved table shows as 0.0.
        lines.appendRow();
        require(lines.setValue("line_no", N(2)));
        require(lines.setValue("pkno", N(2)));
        require(lines.setValue("goodno", C("X1")));
        require(lines.setValue(host.quantity, N(5)));
        // Tells the host that its lines were changed behind the grid, as a tile does after writing
        // them.
        s.host->refreshLines();
        press(s.screen, ToolbarButton::Save);
        EXPECT_EQ(s.screen->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
        // The test never writes a date, so 20240615 was filled in by the host.
        EXPECT_EQ(rows(u"SELECT tradeno, ctmno, tradedate, imaxno FROM POS.%1"_qs.arg(host.header)),
                  QStringList{u"T00001|C01|20240615|2.0"_qs});
        // A line of opitem also has to carry the customer and the date. The test writes neither
        // them nor the order's number to the lines, so what is read here was carried over from the
        // header. For rentitem only the number is compared.
        const QString keys = host.lines == u"opitem" ? u"tradeno || '/' || ctmno || '/' || tradedate"_qs : u"tradeno"_qs;
        EXPECT_EQ(rows(u"SELECT %1, line_no, pkno, goodno, %2, saleprice FROM POS.%3 ORDER BY line_no"_qs.arg(
                      keys, host.quantity, host.lines)),
                  (host.lines == u"opitem"
                       ? QStringList{u"T00001/C01/20240615|1.0|1.0|A00001|2.0|30.0"_qs, u"T00001/C01/20240615|2.0|2.0|X1|5.0|0.0"_qs}
                       : QStringList{u"T00001|1.0|1.0|A00001|2.0|30.0"_qs, u"T00001|2.0|2.0|X1|5.0|0.0"_qs}));
        closeHost(s.screen);

        // A host opened anew finds the saved order without being told its number: both lines in
        // their order, and the counter from which the next touch would go on.
        OrderHostScreen again = host.open();
        ASSERT_EQ(again.host->orderLines().rowCount(), 2);
        EXPECT_EQ(again.host->orderLines().valueAt(1, again.host->orderLines().fieldIndex("goodno")), C("X1"));
        EXPECT_EQ(again.host->order().value("imaxno"), N(2));
        closeHost(again.screen);
    }
}

TEST_F(TileHostsTest, ANewOrderWithoutANumberIsNotSaved)
{
    SalesTestHost* s = openHost<SalesTestHost>();
    // New without a number: the line below is filled, so the missing number alone stops the save.
    press(s, ToolbarButton::New);
    s->orderLines().appendRow();
    require(s->orderLines().setValue("goodno", C("A00001")));
    press(s, ToolbarButton::Save);
    // Taking the first message by value(0) gives an empty text if there was none, so the
    // comparison fails without reading past the list.
    EXPECT_EQ(messages.boxTexts().value(0), u"單號不可空白,請輸入單號"_qs);
    // No line may reach the table when the order is refused, not even without its header.
    EXPECT_EQ(rows(u"SELECT count(*) FROM POS.opitem"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(s->condflag(), 1) << "the order stays in hand";
    closeHost(s);
}

TEST_F(TileHostsTest, TheWeighingHostsFieldsTakeATouch)
{
    // The hosts' lookup inputs check their numbers against the tables, so the goods has to exist
    // before its number is put into the box.
    auto insert = db->prepareInsert(u"POS"_qs, u"goods"_qs, {u"goodno"_qs});
    ASSERT_TRUE(insert.ok());
    {
        auto tx = db->begin();
        const std::array<db::Value, 1> goods{C("A00001")};
        ASSERT_TRUE(insert->insert(*tx, goods).ok());
        // Committed before the host opens, so the host reads a finished row.
        require(tx->commit());
    }
    WeighingTestHost* s = openHost<WeighingTestHost>();
    expectMembers(s, {{u"form1.fgetkey2.text1", Kind::Text}, {u"form1.getkey1.text1", Kind::Text},
                      {u"form1.getkey2.text1", Kind::Text},  {u"form1.getkey3.text1", Kind::Text},
                      {u"form1.getkey4.text1", Kind::Text},  {u"form1.getkey5.text1", Kind::Text},
                      {u"form1.getkey6.text1", Kind::Text},  {u"form1.getkey7.text1", Kind::Text},
                      {u"form1.getkey8.text1", Kind::Text},  {u"form1.stextbox4", Kind::Text},
                      {u"form1.stextbox5", Kind::Text}});
    tiles::WeighingHost& h = *s;
    h.setGoodsNumber(u"A00001"_qs);
    h.setGoodsName(u"豬肉"_qs);
    h.setSpecification(u"里肌"_qs);
    h.setUnit(u"盒"_qs);
    h.setWeightUnit(u"台斤"_qs);
    h.setWeightPrice(180);
    h.setQuantity(1);
    h.setWeight(1.25);
    h.setEntryMode(u"商品"_qs);
    // Each value has to arrive in its own box. The weight is shown with three decimals, 1.25 as
    // 1.250, the price and the quantity with two.
    const std::pair<const char16_t*, const char*> shown[] = {
        {u"form1.fgetkey2.text1", "A00001"}, {u"form1.getkey4.text1", "豬肉"}, {u"form1.getkey1.text1", "里肌"},
        {u"form1.getkey3.text1", "盒"},      {u"form1.getkey5.text1", "台斤"}, {u"form1.getkey8.text1", "180.00"},
        {u"form1.getkey7.text1", "1.00"},       {u"form1.getkey6.text1", "1.250"}, {u"form1.stextbox5", "商品"}};
    for (const auto& [path, text] : shown)
        EXPECT_EQ(textAt(s, path).toStdString(), text) << QString::fromUtf16(path).toStdString();

    auto* entry = qobject_cast<QLineEdit*>(s->object(u"form1.stextbox4"));
    // Some text has to be there first, or the check that the box is emptied would prove nothing.
    entry->setText(u"typed before"_qs);
    QCoreApplication::processEvents(); // the window settled, as a touch finds it
    h.focusEntryBox();
    // Lets pending events run before the focus is looked at; a failure names the widget that has
    // it instead.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), entry)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none") << " "
        << s->condflag();
    // Giving the entry box the focus also clears it, so the next entry starts from nothing.
    EXPECT_TRUE(entry->text().isEmpty());
    closeHost(s);
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the three hosts are drawn there in both
// languages.
TEST_F(TileHostsTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        // The language is kept twice: this sets it in the framework's settings and installs the
        // texts, the next line sets it in the host program's own. Both must agree before a host is
        // opened.
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        // Keeps the second round from overwriting the pictures of the first.
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        SalesTestHost* sales = openHost<SalesTestHost>();
        shoot(sales, u"touch_sales"_qs + suffix);
        closeHost(sales);
        RentalTestHost* rental = openHost<RentalTestHost>();
        shoot(rental, u"touch_rental"_qs + suffix);
        closeHost(rental);
        WeighingTestHost* weighing = openHost<WeighingTestHost>();
        shoot(weighing, u"touch_weighing"_qs + suffix);
        closeHost(weighing);
    }
}

} // namespace
} // namespace deruriro::touch::testing
