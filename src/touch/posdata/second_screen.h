// The second screen's tables (`scr2_data`, one summary row; `scr2_datai`, one row per order line) in
// the one configured folder where the customer-screen program reads them. They are kept on a
// connection of their own, so each write is one short transaction of its own, never part of an
// order's save, and the other program can read them between two touches.
#pragma once
#include "platform/db/database.h"

#include <QString>

#include <memory>

namespace deruriro::touch::posdata {

// What the summary row shows; its date and `Autoexit` are not written here.
struct SecondScreenSummary {
    QString line1, line2, line3; // scr_line1 .. scr_line3
    int itemCount = 0;
    double total = 0;   // Tamount
    double cashPaid = 0; // Cashpay
    double change = 0;  // Retcash
};

// One row of `scr2_datai`, as an order line gives it.
struct SecondScreenLine {
    double pkno = 0;
    double bpkno = 0;
    QString goodname2, okind, gnote2, rem;
    double tradeqty = 0, saleprice = 0;
    int prtmark = 0;
};

class SecondScreen {
public:
    // The tables in `folder`, made there first when they are missing: the summary then holds one
    // row whose `Autoexit` is -1.
    static db::Result<std::unique_ptr<SecondScreen>> open(const QString& folder);

    // Every summary row gets the texts, count and amounts.
    db::Status writeSummary(const SecondScreenSummary& summary);
    db::Status appendLine(const SecondScreenLine& line);
    // The rows of that line key get its name, kind, quantity and price.
    db::Status rewriteLine(double pkno, const QString& goodname2, const QString& okind, double tradeqty,
                           double saleprice);
    // The rows of that line key go (a refused line's, written before the refusal).
    db::Status removeLine(double pkno);

    db::Database& database() { return *db_; }

private:
    explicit SecondScreen(std::unique_ptr<db::Database> db) : db_(std::move(db)) {}
    std::unique_ptr<db::Database> db_;
};

} // namespace deruriro::touch::posdata
