// Showing a touch's line to the customer on what the site's settings choose: the pole display (one
// update: port set, handshaking saved and set to none, open, the clear code, each row one write,
// handshaking restored, close), the digit display (two writes on the port its host keeps open), and
// the second screen's summary. A pole or digit display that cannot be reached is passed over without
// a message: the order line stays as written and the touch goes on.
#pragma once
#include "platform/db/result.h"
#include "platform/os/serial_line.h"
#include "touch/posdata/pos_reads.h"
#include "touch/tiles/display_layouts.h"
#include "touch/tiles/display_sites.h"

namespace deruriro::touch::tiles {

// The host's display members.
struct CustomerDevices {
    os::SerialLine& pole;  // zvmscom
    os::SerialLine& digit; // zvmscom2
    int displayPort = 1;   // pdispport
};

// What the host's boxes count, for the second screen's `itemcount`.
struct OrderCounts {
    int lines = 0;
    double quantity = 0;
};

// The name a site shows for its line: the goods' name where its row says (from the server's
// `zq_goods` in server mode where it says so; a lookup that fails or finds no goods shows a blank,
// the line being written already), or the line's own `goodname2`.
QString shownName(DisplaySite site, posdata::PosReads& local, posdata::PosReads* server, bool serverMode,
                  const QString& goodno, const QString& lineName);

// One update of the pole display; false when the port would not open or a write failed, the
// handshaking restored and the port closed all the same.
bool poleUpdate(os::SerialLine& line, int port, const QList<QByteArray>& rows);
// The port opens and, when it says open, closes again; handshaking is not touched.
bool portTest(os::SerialLine& line, int port);
bool digitUpdate(os::SerialLine& line, const QList<QByteArray>& writes);

struct DisplayResult {
    DisplayOutput shown = DisplayOutput::Nothing; // what reached its device whole
    bool portTestFailed = false;
    db::Status secondScreen; // the second screen's write, when the site made one
};

// The site's display for the line: the pole or digit display as the plan says (after the port test
// where the site makes one), then the second screen's summary in `secondScreenFolder`.
DisplayResult showCustomer(DisplaySite site, const DisplayChoice& choice, const DisplayLine& line,
                           const SaleDecimals& decimals, CustomerDevices devices, const QString& secondScreenFolder,
                           OrderCounts counts);

} // namespace deruriro::touch::tiles
