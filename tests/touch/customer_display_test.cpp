// The customer's displays as each site's settings choose them: the exact bytes of every layout and
// variant, the steps of one pole display update on its port, the port test of the menu buttons, the
// second screen's summary and line records.
#include "platform/db/data_session.h"
#include "platform/db/query.h"
#include "platform/text/code_page.h"
#include "pos_fixture.h"
#include "support/recording_serial_line.h"
#include "support/temp_folder.h"
#include "touch/tiles/customer_display.h"
#include "touch/tiles/second_screen_record.h"

namespace deruriro::touch::testing {
namespace {

using namespace tiles;
using deruriro::testing::RecordingSerialLine;

// Expected rows are turned into bytes by the same code page call for the whole table. Where a
// blank replaces half a character the cases give hex or separate blanks instead, since no string
// could express the cut.
QByteArray big5(const QString& s) { return text::encode(s); }
QByteArray sp(int n) { return QByteArray(n, ' '); }
const QByteArray kClear("\x0c");

// One setting as a case writes it: the set, the position in it and the characters to put there.
struct Mark {
    const char16_t* set;
    int position;
    // The length of this string is passed on as the width to write, so "30" fills two characters
    // and two blanks really store a blank width, which is not the same as leaving the setting out.
    const char16_t* value; // its width is the position's
};

core::Settings settingsWith(const std::vector<Mark>& marks)
{
    core::Settings s;
    s.bringMarksToForm();
    for (const Mark& m : marks) {
        const QStringView v(m.value);
        // A mark that is not written would leave the site on another layout and fail far from its
        // cause, so each write is checked here.
        EXPECT_EQ(s.setMark(QStringView(m.set), m.position, int(v.size()), v), core::MarkWrite::Written);
    }
    return s;
}

// The line amount is worked out from quantity and price, while the total is passed in separately.
// With 2 × 60 = 120 against a total of 126, a layout that mixes up the two shows it.
DisplayLine lineOf(const QString& name, double quantity, double price, double total, const SaleDecimals& d = {})
{
    return {name, quantity, price, lineAmount(quantity, price, d), total, {}};
}

// The digit display's port stands open, as its host keeps it.
struct Devices {
    // Opening it here means a case without digit output fails on stray bytes, not on a closed
    // port.
    Devices() { digit.open(); }
    RecordingSerialLine pole, digit;
    // The lines handed on are the ones kept here, so a test can read back what the update did to
    // them. The 3 is the pole display's port number and comes back as the step "port 3".
    CustomerDevices handed() { return {pole, digit, 3}; }
};

TEST(CustomerDisplay, EachSiteSendsItsLayoutByteForByte)
{
    // Twenty bytes: the 6 of the label, 11 blanks and 3 digits.
    const QByteArray price20 = "PRICE:" + sp(11) + "120";
    const QByteArray total20 = "TOTAL:" + sp(11) + "126";
    // Fifteen full-width characters of two bytes each make the 30 bytes: Ｘ, four blanks, the
    // quantity, six blanks and three digits. The total row below comes to 30 in the same way, with
    // 3 + 9 + 3 characters.
    const QByteArray quantityRow30 = big5(u"Ｘ　　　　２　　　　　　１２０"_qs);
    const QByteArray totalRow30 = big5(u"小計：　　　　　　　　　１２６"_qs);
    struct Case {
        const char* what;
        DisplaySite site;
        // Settings not named in a case stay as bringMarksToForm leaves them, so each list names
        // just the positions that its layout turns on.
        std::vector<Mark> settings;
        // In the digit display's unit price case, quantity 2 at 120 with total 252 keeps the three
        // values apart: the price is 120, the amount would be 240.
        DisplayLine line;
        QByteArray pole;  // every byte written, the clear code first; empty: not one
        QByteArray digit;
        // These decimals go to showCustomer, while lineOf gets its own for the line amount. A case
        // that sets one has to set the other, as the amount digits case does: 3 × 12.5 shows as
        // 37.50 and 39.375 as 39.38.
        SaleDecimals decimals{};
    };
    // Rows are counted in bytes, and a full-width character takes two. At width 30, 紅茶 (4) and the
    // quantity part (30) make 34 bytes: 30 fill the first row, 4 begin the second and 26 blanks
    // end it. At width 25, twelve characters take 24 bytes and Ｘ would straddle the cut, so each
    // of its halves becomes a blank. In the half-width layout the quantity part takes 14 bytes, so
    // at width 20 the name has 6: ABC中 is 5, 文 does not fit and a blank closes the field.
    const Case cases[] = {
        {"price and total: PRICE carries the line amount", DisplaySite::Thobjp, {{u"1", 300, u"1"}, {u"1", 387, u"1"}},
         lineOf(u"紅茶"_qs, 1, 120, 126), kClear + price20 + total20, {}},
        {"a short full-width name pulls the quantity part into the first row", DisplaySite::Thobjmp,
         {{u"4", 67, u"1"}, {u"4", 70, u"0"}}, lineOf(u"紅茶"_qs, 2, 60, 126),
         kClear + big5(u"紅茶Ｘ　　　　２　　　　　　１"_qs) + big5(u"２０"_qs) + sp(26) + totalRow30, {}},
        {"the name row never does: the 30-byte quantity part starts the second row", DisplaySite::Tgmenubtn,
         {{u"1", 300, u"1"}, {u"1", 387, u"0"}}, lineOf(u"紅茶"_qs, 2, 60, 126),
         kClear + big5(u"紅茶"_qs) + sp(26) + quantityRow30 + totalRow30, {}},
        {"a name row of two rows", DisplaySite::Gmenubtn,
         {{u"3", 91, u"1"}, {u"8", 396, u"0"}, {u"7", 367, u"2"}, {u"8", 397, u"30"}}, lineOf(u"紅茶"_qs, 2, 60, 126),
         kClear + big5(u"紅茶"_qs) + sp(56) + quantityRow30 + totalRow30, {}},
        {"a two-row name runs on into the quantity part", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"0"}, {u"6", 376, u"2"}, {u"6", 378, u"30"}},
         lineOf(u"汽水汽水汽水汽水汽水汽水汽水汽水汽水汽水"_qs, 2, 60, 126),
         kClear + big5(u"汽水汽水汽水汽水汽水汽水汽水汽水汽水汽水Ｘ　　　　２　　　　"_qs)
             + big5(u"　　１２０"_qs) + sp(20) + totalRow30,
         {}},
        {"a half-width name cut inside a character: a blank for it, X still at byte n - 13", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"0"}, {u"6", 376, u"0"}, {u"6", 378, u"20"}},
         lineOf(u"ABC中文字"_qs, 2, 60, 126),
         kClear + "ABC" + QByteArray::fromHex("a4a4") + " X    2     120" + QByteArray::fromHex("a470ad703a") + sp(12)
             + "126",
         {}},
        {"an amount too wide for its field is asterisks, the row keeps its bytes", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"0"}, {u"6", 376, u"0"}, {u"6", 378, u"20"}},
         lineOf(u"茶"_qs, 1, 12345678, 12345678),
         kClear + big5(u"茶"_qs) + sp(4) + "X    1 *******" + big5(u"小計:"_qs) + sp(7) + "12345678", {}},
        {"a short half-width name is padded; width 00 gives 30", DisplaySite::Thobj,
         {{u"3", 91, u"1"}, {u"6", 381, u"0"}, {u"6", 380, u"0"}, {u"6", 382, u"00"}}, lineOf(u"茶"_qs, 2, 60, 126),
         kClear + big5(u"茶"_qs) + sp(14) + "X    2     120" + big5(u"小計:"_qs) + sp(22) + "126", {}},
        {"what the code page has no full-width form of stays, with a blank; the tilde has one",
         DisplaySite::Thobjmp, {{u"4", 67, u"1"}, {u"4", 70, u"0"}}, lineOf(u"[茶]~"_qs, 1, 5, 5),
         kClear + QByteArray::fromHex("5b20aff95d20a1e3") + big5(u"Ｘ　　　　１　　　　　"_qs) + big5(u"　　　５"_qs)
             + sp(22) + big5(u"小計：　　　　　　　　　　　５"_qs),
         {}},
        {"an odd width: the character a cut falls in becomes blanks, every row keeps its bytes", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"0"}, {u"6", 376, u"1"}, {u"6", 378, u"25"}},
         lineOf(u"汽水汽水汽水汽水汽水汽水"_qs, 2, 60, 126),
         kClear + big5(u"汽水汽水汽水汽水汽水汽水"_qs) + " " + " " + big5(u"　　　　２　　　　１２０"_qs)
             + big5(u"小計：　　　　　　１２６"_qs) + " ",
         {}},
        {"the menu button writes its rows as built: the total in half the width", DisplaySite::Gmenubtn,
         {{u"3", 91, u"1"}, {u"8", 396, u"1"}, {u"7", 367, u"1"}, {u"8", 397, u"20"}}, lineOf(u"x"_qs, 1, 120, 126),
         kClear + price20 + "TOTAL: 126", {}},
        {"as built, a total too long for half the width is not cut and gets no blanks", DisplaySite::Gmenubtn,
         {{u"3", 91, u"1"}, {u"8", 396, u"1"}, {u"7", 367, u"1"}, {u"8", 397, u"20"}},
         lineOf(u"x"_qs, 1, 120, 123456), kClear + price20 + "TOTAL:123456", {}},
        {"the menu button's total row followed by 2n blanks", DisplaySite::Gmenubtn,
         {{u"3", 91, u"1"}, {u"8", 396, u"1"}, {u"7", 367, u"2"}, {u"8", 397, u"20"}}, lineOf(u"x"_qs, 1, 120, 126),
         kClear + price20 + total20 + sp(40), {}},
        {"the touch menu button at n = 20", DisplaySite::Tgmenubtn, {{u"1", 300, u"1"}, {u"1", 387, u"1"}},
         lineOf(u"x"_qs, 1, 120, 126), kClear + price20 + total20, {}},
        {"the half total fitted to half the width is cut", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"1"}, {u"6", 376, u"1"}, {u"6", 378, u"20"}},
         lineOf(u"x"_qs, 1, 120, 123456), kClear + price20 + "TOTAL:1234", {}},
        {"the first row in 2n, n blanks, the total row", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"1"}, {u"6", 376, u"2"}, {u"6", 378, u"20"}}, lineOf(u"x"_qs, 1, 120, 126),
         kClear + price20 + sp(20) + sp(20) + total20, {}},
        {"a blank width gives 30, for price and total too", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"1"}, {u"6", 376, u"0"}, {u"6", 378, u"  "}}, lineOf(u"x"_qs, 1, 120, 126),
         kClear + "PRICE:" + sp(21) + "120" + "TOTAL:" + sp(21) + "126", {}},
        {"amount digits", DisplaySite::Thobjr, {{u"6", 80, u"1"}, {u"6", 83, u"1"}},
         lineOf(u"x"_qs, 3, 12.5, 39.375, {0, 1, 2, {}, {}, {}}),
         kClear + "PRICE:" + sp(9) + "37.50" + "TOTAL:" + sp(9) + "39.38", {}, {0, 1, 2, {}, {}, {}}},
        {"two layouts: an unlisted one is price and total", DisplaySite::Thobjmp, {{u"4", 67, u"1"}, {u"4", 70, u"9"}},
         lineOf(u"x"_qs, 1, 120, 126), kClear + price20 + total20, {}},
        {"an unlisted layout sends nothing, not even the clear code", DisplaySite::Thobjp,
         {{u"1", 300, u"1"}, {u"1", 387, u"5"}}, lineOf(u"x"_qs, 1, 120, 126), {}, {}},
        {"an unlisted name row under price and total sends nothing", DisplaySite::Thobjs,
         {{u"4", 80, u"1"}, {u"6", 377, u"1"}, {u"6", 376, u"7"}}, lineOf(u"x"_qs, 1, 120, 126), {}, {}},
        {"the display off", DisplaySite::Thobjp, {{u"1", 387, u"1"}}, lineOf(u"x"_qs, 1, 120, 126), {}, {}},
        {"the digit display shows the unit price", DisplaySite::Thobjp,
         {{u"1", 300, u"1"}, {u"1", 387, u"2"}, {u"0", 171, u"0"}}, lineOf(u"x"_qs, 2, 120, 252), {},
         QByteArray::fromHex("1b5141313230 0d 1b7331")},
        {"the digit display shows the total", DisplaySite::Thobjr, {{u"6", 80, u"1"}, {u"6", 83, u"2"}, {u"0", 171, u"1"}},
         lineOf(u"x"_qs, 1, 120, 126), {}, QByteArray::fromHex("1b5141313236 0d 1b7332")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New devices for each case, so the bytes compared belong to this case alone.
        Devices devices;
        const core::Settings s = settingsWith(c.settings);
        // The folder and the order's figures are empty because no case of this table chooses the
        // second screen.
        const DisplayResult r =
            showCustomer(c.site, displayChoice(c.site, s), c.line, c.decimals, devices.handed(), {}, {});
        // Hex text makes a difference of one byte readable in the failure message, where raw code
        // page bytes would not print.
        EXPECT_EQ(devices.pole.bytes().toHex(' ').toStdString(), c.pole.toHex(' ').toStdString());
        EXPECT_EQ(devices.digit.bytes().toHex(' ').toStdString(), c.digit.toHex(' ').toStdString());
        // A case without pole bytes must leave the port entirely alone. The two menu buttons are
        // left out because they may open and close it for their port test, which records steps
        // without writing a byte.
        if (c.pole.isEmpty() && c.site != DisplaySite::Gmenubtn && c.site != DisplaySite::Tgmenubtn) {
            EXPECT_TRUE(devices.pole.steps.isEmpty()) << devices.pole.steps.join(u", ").toStdString();
        }
        // The expected result is derived from the expected bytes. The pole display is asked about
        // first, but no case of the table has bytes for both.
        EXPECT_EQ(r.shown, !c.pole.isEmpty()    ? DisplayOutput::PoleDisplay
                           : !c.digit.isEmpty() ? DisplayOutput::DigitDisplay
                                                : DisplayOutput::Nothing);
    }
}

// The same update is run three times, on a port that works, one that will not open and one that
// refuses a row, and the recorded steps are compared in order.
TEST(CustomerDisplay, AnUpdateSetsThePortAndRestoresItsHandshaking)
{
    const core::Settings s = settingsWith({{u"1", 300, u"1"}, {u"1", 387, u"1"}});
    const DisplayLine line = lineOf(u"x"_qs, 1, 120, 126);
    const auto run = [&](Devices& devices) {
        // Hardware handshaking is set first so that putting it back can be seen: the update
        // switches to none, and a port that began at none would look the same with or without the
        // last step. The steps are then cleared to leave out this preparation.
        devices.pole.setFlowControl(os::FlowControl::Hardware);
        devices.pole.steps.clear();
        return showCustomer(DisplaySite::Thobjp, displayChoice(DisplaySite::Thobjp, s), line, {}, devices.handed(), {},
                            {});
    };
    Devices sent;
    EXPECT_EQ(run(sent).shown, DisplayOutput::PoleDisplay);
    // The order matters: port and handshaking are set before opening, the clear code goes out as a
    // write of its own ahead of the rows, each row is one write, and the old handshaking returns
    // before the port is closed.
    EXPECT_EQ(sent.pole.steps, (QStringList{u"port 3"_qs, u"flow none"_qs, u"open"_qs, u"write 0c"_qs,
                                            u"write "_qs + QString::fromLatin1(("PRICE:" + sp(11) + "120").toHex(' ')),
                                            u"write "_qs + QString::fromLatin1(("TOTAL:" + sp(11) + "126").toHex(' ')),
                                            u"flow hardware"_qs, u"close"_qs}));

    // A port that will not open or take a row is passed over, its handshaking back and closed.
    Devices refused;
    // A port that did not open gets its handshaking back but no close, and nothing is reported as
    // shown.
    refused.pole.opens = false;
    EXPECT_EQ(run(refused).shown, DisplayOutput::Nothing);
    EXPECT_EQ(refused.pole.steps, (QStringList{u"port 3"_qs, u"flow none"_qs, u"open refused"_qs, u"flow hardware"_qs}));
    Devices broken;
    // Counting from 0, write 1 is the price row: the clear code still goes out, the price row is
    // refused and the total row is not tried. The first three steps are as above and are skipped
    // in the comparison.
    broken.pole.refuseWrite = 1;
    EXPECT_EQ(run(broken).shown, DisplayOutput::Nothing);
    EXPECT_EQ(broken.pole.steps.mid(3), (QStringList{u"write 0c"_qs, u"write refused"_qs, u"flow hardware"_qs, u"close"_qs}));
    // The close must happen on this way out too, otherwise the port would stay open after a failed
    // row.
    EXPECT_FALSE(broken.pole.isOpen());
}

TEST(CustomerDisplay, TheMenuButtonsSendNothingWhenTheirPortTestFails)
{
    struct Case {
        const char* what;
        DisplaySite site;
        std::vector<Mark> settings;
        bool opens;
        QStringList poleSteps;
        bool digitWritten;
    };
    // At the menu button 8:396 '3' and '2' both reach the digit display, but '3' tests the pole
    // display's port first. The cases with '2' have a port that would refuse to open and still
    // write the digits, which proves that no test was made. When a test fails nothing is sent, not
    // even to the digit display, which does not use that port.
    const Case cases[] = {
        {"a failed test: no digit display either", DisplaySite::Gmenubtn, {{u"3", 91, u"1"}, {u"8", 396, u"3"}}, false,
         {u"port 3"_qs, u"open refused"_qs}, false},
        {"a passed test opens and closes without touching the handshaking", DisplaySite::Gmenubtn,
         {{u"3", 91, u"1"}, {u"8", 396, u"3"}}, true, {u"port 3"_qs, u"open"_qs, u"close"_qs}, true},
        {"'2' at the menu button makes no test", DisplaySite::Gmenubtn, {{u"3", 91, u"1"}, {u"8", 396, u"2"}}, false, {},
         true},
        {"'2' at the touch menu button makes no test", DisplaySite::Tgmenubtn, {{u"1", 300, u"1"}, {u"1", 387, u"2"}},
         false, {}, true},
        {"a failed test before the pole display", DisplaySite::Tgmenubtn, {{u"1", 300, u"1"}, {u"1", 387, u"1"}}, false,
         {u"port 3"_qs, u"open refused"_qs}, false},
        {"no test while the display is off", DisplaySite::Gmenubtn, {{u"3", 91, u"0"}, {u"8", 396, u"3"}}, true, {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Devices devices;
        // Set after construction, as Devices opens just the digit display's port; the pole's port
        // is first opened by the call under test.
        devices.pole.opens = c.opens;
        const DisplayResult r = showCustomer(c.site, displayChoice(c.site, settingsWith(c.settings)),
                                             lineOf(u"x"_qs, 1, 120, 126), {}, devices.handed(), {}, {});
        EXPECT_EQ(devices.pole.steps, c.poleSteps);
        EXPECT_EQ(!devices.digit.writes.isEmpty(), c.digitWritten);
        // A failed test is reported where one was made and the port refused. The '2' cases also
        // have a refusing port, but their empty step list means no test, so the flag must stay
        // false.
        EXPECT_EQ(r.portTestFailed, !c.opens && !c.poleSteps.isEmpty());
    }
}

// Reads the summary table back through an opening of its own, giving one text per record with its
// cells joined by bars. A folder where no summary was written gives the single record
// "|||0|0|0|0", since opening makes the tables with a blank record.
QStringList summaryRows(const QString& folder)
{
    auto screen = posdata::SecondScreen::open(folder);
    EXPECT_TRUE(screen.ok());
    QStringList out;
    for (const db::Row& row : db::Select((*screen)->database(), u"SCR2"_qs, u"scr2_data"_qs)
                                  .fields({"scr_line1", "scr_line2", "scr_line3", "ItemCount", "Tamount", "Cashpay",
                                           "Retcash"})
                                  .rows()) {
        // Character cells are taken as text and the others as numbers, so an empty name shows as
        // nothing and an empty amount as 0.
        QStringList cells;
        for (const db::Value& v : row.values())
            cells << (v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber()));
        out << cells.join(u'|');
    }
    return out;
}

TEST(CustomerDisplay, TheSecondScreenShowsTheLineWhereTheSiteSaysSo)
{
    struct Case {
        const char* what;
        DisplaySite site;
        std::vector<Mark> settings;
        QString summary; // empty: not written
        bool poleToo;
    };
    // The summary reads name, sum, a blank line, count, total and two zeros. The total 126.504
    // becomes 127. The count is 3 where the site gives the quantity, 2.6 rounded, and 4 where it
    // gives the number of lines. The two menu buttons add the flavour to the name, while Thobj
    // leaves it out.
    const Case cases[] = {
        {"instead of the pole display, the order's quantity", DisplaySite::Thobj,
         {{u"6", 208, u"1"}, {u"3", 91, u"1"}}, u"紅茶|2 X 60=120||3|127|0|0"_qs, false},
        {"the menu button, with the flavour and the order's lines", DisplaySite::Gmenubtn, {{u"3", 91, u"2"}},
         u"紅茶少冰|2 X 60=120||4|127|0|0"_qs, false},
        {"the touch menu button, beside the pole display", DisplaySite::Tgmenubtn,
         {{u"1", 300, u"1"}, {u"1", 387, u"1"}, {u"1", 199, u"1"}, {u"1", 200, u"0"}}, u"紅茶少冰|2 X 60=120||3|127|0|0"_qs,
         true},
        {"1:200 other than '0' keeps it off", DisplaySite::Tgmenubtn,
         {{u"1", 300, u"1"}, {u"1", 387, u"1"}, {u"1", 199, u"1"}, {u"1", 200, u"1"}}, {}, true},
        {"the pole display's sites never write it", DisplaySite::Thobjs, {{u"4", 80, u"1"}, {u"6", 377, u"1"}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, because a summary left by the case before would hide one that
        // was not written.
        deruriro::testing::TempFolder folder;
        Devices devices;
        // The blanks around the name and after the flavour are there to be trimmed: the result
        // must read 紅茶少冰 with no gap.
        DisplayLine line = lineOf(u" 紅茶 "_qs, 2, 60, 126.504);
        line.flavour = u"少冰 "_qs;
        // The last argument is the order's 4 lines and quantity of 2.6, chosen so that the two
        // still differ after rounding.
        const DisplayResult r = showCustomer(c.site, displayChoice(c.site, settingsWith(c.settings)), line, {},
                                             devices.handed(), folder.path(), {4, 2.6});
        EXPECT_TRUE(r.secondScreen.ok());
        // Where no summary is expected the blank record must still be there unchanged, so writing
        // an empty line would not pass unless it left the same zeros.
        EXPECT_EQ(summaryRows(folder.path()), c.summary.isEmpty() ? QStringList{u"|||0|0|0|0"_qs}
                                                                  : QStringList{c.summary});
        EXPECT_EQ(!devices.pole.writes.isEmpty(), c.poleToo);
    }

    // A folder that cannot hold the tables is said as a failure.
    deruriro::testing::TempFolder folder;
    // A plain file stands where the parent folder should be, so the folder below it can't be made
    // on any platform. The failure has to come back in the result's secondScreen.
    const QString file = folder.write(u"plain"_qs, "not a folder");
    Devices devices;
    EXPECT_FALSE(showCustomer(DisplaySite::Gmenubtn, displayChoice(DisplaySite::Gmenubtn, settingsWith({{u"3", 91, u"2"}})),
                              lineOf(u"x"_qs, 1, 1, 1), {}, devices.handed(), file + u"/inside"_qs, {})
                     .secondScreen.ok());
}

TEST(CustomerDisplay, EachSiteTakesItsNameWhereItsRowSays)
{
    // This store has G1 as 紅茶, while the calls pass 奶茶 as the line's own name. The name returned
    // therefore tells where it was looked up.
    PosData local(Road::Local);
    local.put(u"goods"_qs, {"goodno", "goodname"}, {{C(u"G1"_qs), C(u"紅茶"_qs)}});
    posdata::PosReads& reads = *local.reads;
    struct Case {
        DisplaySite site;
        bool serverMode;
        const char* name;
    };
    // The server's reads are passed as null, so a site that takes its name from the server gets an
    // empty one. It does not fall back on the host's goods or on the line's 奶茶. Thobjp changes its
    // source with the mode, Thobj and Thobjs do not.
    const Case cases[] = {
        {DisplaySite::Thobj, true, "紅茶"},      // the host's goods whatever the mode
        {DisplaySite::Thobjp, false, "紅茶"},
        {DisplaySite::Thobjp, true, ""},       // the server's, and this host has none
        {DisplaySite::Thobjs, false, ""},      // the server's always
        {DisplaySite::Gmenubtn, false, "奶茶"}, // the line's own
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownName(c.site, reads, nullptr, c.serverMode, u"G1"_qs, u"奶茶"_qs).toStdString(), c.name)
            << displaySite(c.site).name << " " << c.serverMode;
    // The same reads now stand in the server's place, and Thobjs finds the name even with the
    // server mode off. This shows that its empty name above came from the missing server and not
    // from the mode.
    EXPECT_EQ(shownName(DisplaySite::Thobjs, reads, &reads, false, u"G1"_qs, {}), u"紅茶"_qs);
    // An unknown goods number gives an empty name too; the line's own name is not used in its
    // place.
    EXPECT_EQ(shownName(DisplaySite::Thobj, reads, nullptr, false, u"G9"_qs, u"奶茶"_qs), QString());
}

TEST(CustomerDisplay, AnOrderLineIsRecordedAndRewrittenByItsKey)
{
    PosData data(Road::Local);
    // The first line has a leading blank in its name and each text filled in. The second leaves
    // two texts empty and has price 0, so both full and empty fields pass through the record.
    data.put(u"opitem"_qs, {"pkno", "bpkno", "goodname2", "okind", "gnote2", "rem", "tradeqty", "saleprice", "prtmark"},
             {{N(11), N(3), C(u" 紅茶"_qs), C(u"促"_qs), C(u"大杯"_qs), C(u"少冰"_qs), N(2), N(30), N(1)},
              {N(12), N(3), C(u"珍珠"_qs), C(u"附"_qs), C({}), C({}), N(1), N(0), N(0)}});
    db::DataSession session(data.database());
    auto lines = session.openTable(QString::fromLatin1(posdata::kPosContainer), u"opitem"_qs, db::Buffering::Table);
    ASSERT_TRUE(lines.ok());
    deruriro::testing::TempFolder folder;
    auto screen = posdata::SecondScreen::open(folder.path());
    ASSERT_TRUE(screen.ok());
    // Rows are counted from 0 and appended in table order, which is the order the final comparison
    // expects.
    for (int row = 0; row < 2; ++row)
        ASSERT_TRUE((*screen)->appendLine(secondScreenLine(**lines, row)).ok());
    // The key is taken from a record built in the same way as the appended one. The name loses its
    // leading blank there, so a key read straight from the table, " 紅茶", would differ from the
    // recorded 紅茶.
    const posdata::SecondScreenLine first = secondScreenLine(**lines, 0);
    // The record is found by pkno and name together and gets quantity 5 and price 25 in place of 2
    // and 30.
    ASSERT_TRUE((*screen)->rewriteLine(first.pkno, first.goodname2, {}, 5, 25).ok());

    QStringList rows;
    for (const db::Row& row :
         db::Select((*screen)->database(), u"SCR2"_qs, u"scr2_datai"_qs)
             .fields({"pkno", "bpkno", "goodname2", "okind", "gnote2", "rem", "tradeqty", "saleprice", "prtmark"})
             .rows()) {
        QStringList cells;
        for (const db::Value& v : row.values())
            cells << (v.type() == db::FieldType::Character ? v.toText() : QString::number(v.toNumber()));
        rows << cells.join(u'|');
    }
    // In the rewritten record the notes 大杯 and 少冰 and the print mark keep their values. The second
    // record still has quantity 1 and price 0, so the rewrite reached the one line its key names,
    // though both share bpkno 3.
    EXPECT_EQ(rows, (QStringList{u"11|3|紅茶||大杯|少冰|5|25|1"_qs, u"12|3|珍珠|附|||1|0|0"_qs}));
}

} // namespace
} // namespace deruriro::touch::testing
