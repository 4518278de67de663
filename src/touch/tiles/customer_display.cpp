/*
 * Carries out a display plan on the serial ports and the second screen. showCustomer gets the
 * plan, tries the pole port if asked, sends the pole rows or the digit sequences, and writes the
 * summary last. A failure is recorded in the result and does not stop the summary. The line must
 * arrive with its name filled in, as showCustomer does not call shownName.
 */
#include "touch/tiles/customer_display.h"

#include "touch/posdata/second_screen.h"
#include "touch/tiles/second_screen_record.h"

namespace deruriro::touch::tiles {

QString shownName(DisplaySite site, posdata::PosReads& local, posdata::PosReads* server, bool serverMode,
                  const QString& goodno, const QString& lineName)
{
    posdata::PosReads* reads = nullptr;
    switch (displaySite(site).shownName) {
    case ShownName::LineName: return lineName;
    case ShownName::Goods: reads = &local; break;
    case ShownName::GoodsByMode: reads = serverMode ? server : &local; break;
    case ShownName::ServerGoods: reads = server; break;
    }
    // A null `server` where the site needs one ends here with a blank name.
    if (!reads)
        return {};
    const auto goods = reads->goods().byNumber(goodno);
    return goods && goods->has_value() ? (*goods)->goodname : QString();
}

bool poleUpdate(os::SerialLine& line, int port, const QList<QByteArray>& rows)
{
    line.setPortNumber(port);
    const os::FlowControl saved = line.flowControl();
    line.setFlowControl(os::FlowControl::None);
    // The form feed clears the display. After a failed open or write the && chain sends nothing
    // more, yet control still reaches the restore and close below.
    bool sent = line.open() && line.write(QByteArray(1, '\x0c'));
    for (const QByteArray& row : rows)
        sent = sent && line.write(row);
    line.setFlowControl(saved);
    line.close();
    return sent;
}

bool portTest(os::SerialLine& line, int port)
{
    line.setPortNumber(port);
    if (!line.open())
        return false;
    line.close();
    return true;
}

bool digitUpdate(os::SerialLine& line, const QList<QByteArray>& writes)
{
    // The port must already be open. A false result can follow a first write that went out.
    for (const QByteArray& w : writes)
        if (!line.write(w))
            return false;
    return true;
}

DisplayResult showCustomer(DisplaySite site, const DisplayChoice& choice, const DisplayLine& line,
                           const SaleDecimals& decimals, CustomerDevices devices, const QString& secondScreenFolder,
                           OrderCounts counts)
{
    const DisplayPlan plan = displayPlan(site, choice);
    DisplayResult result;
    const bool reachable = !plan.portTest || portTest(devices.pole, devices.displayPort);
    result.portTestFailed = !reachable;
    if (reachable && plan.output == DisplayOutput::PoleDisplay
        && poleUpdate(devices.pole, devices.displayPort, poleRows(plan.layout, plan.width, line, decimals)))
        result.shown = DisplayOutput::PoleDisplay;
    // A failed pole port test holds back the digit display too.
    if (reachable && plan.output == DisplayOutput::DigitDisplay
        && digitUpdate(devices.digit, digitWrites(choice.digitShowsPrice, line, decimals)))
        result.shown = DisplayOutput::DigitDisplay;

    if (plan.secondScreen) {
        const DisplaySiteRow& row = displaySite(site);
        const double count = row.count == CountBox::LineCount ? counts.lines : counts.quantity;
        auto screen = posdata::SecondScreen::open(secondScreenFolder);
        // A folder that will not open is reported through the same status as a failed write.
        result.secondScreen = screen ? (*screen)->writeSummary(secondScreenSummary(line, count, row.flavourShown, decimals))
                                     : db::Status(screen.error());
    }
    return result;
}

} // namespace deruriro::touch::tiles
