// The order members the sales and rental test hosts share: a record screen over an order header and
// its lines, whose toolbar saves them (the framework's one-transaction save), and the boxes the tiles
// write, each found by the member's path on the form.
#pragma once
#include "core/document_number.h"
#include "core/messages.h"
#include "framework/lookup_rules.h"
#include "framework/screens/get_key.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"
#include "host_kit.h"
#include "platform/text/big5_width.h"
#include "touch/posdata/pos_schema.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace deruriro::touch::testing {

// Contract is the tile's own host interface, so one body serves each kind of order. A derived host
// sets up its form first and then calls openOrder, because header_ and lines_ are null until that
// call and order() and orderLines() dereference them untested.
template <class Contract>
class OrderTestHost : public framework::RecordScreen, public Contract {
public:
    OrderTestHost(framework::ScreenHost& host, const QString& name, HostKit& kit)
        : RecordScreen(host, name), kit_(kit)
    {
    }

    // TileHost
    const core::Settings& settings() const override { return kit_.settings; }
    const tiles::SaleDecimals& decimals() const override { return kit_.decimals; }
    QDate today() const override { return kit_.today; }
    const core::Clock& clock() const override { return services().clock; }
    core::MessageService& messages() override { return services().messages; }
    posdata::PosReads& localReads() override { return *kit_.localReads; }
    posdata::PosReads* serverReads() override { return kit_.serverReads; }
    db::Database& database() override { return services().database; }
    core::TempNames& tempNames() override { return services().tempNames; }
    core::SqlPassThrough* passThrough() override { return kit_.passThrough; }
    bool showPictures() const override { return kit_.showPictures; }
    bool showPrices() const override { return kit_.showPrices; }

    // OrderHost
    db::RowSet& order() override { return *header_; }
    db::RowSet& orderLines() override { return *lines_; }
    // The boxes are the store for these values, with no copy in a field, so text a test types into
    // a box is what the tile reads on its next call.
    QString customerNumber() const override { return box(u"form1.fgetkey2.text1")->text(); }
    QString invoiceKind() const override { return box(u"form1.getkey11.text1")->text(); }
    // Blank or non-numeric text reads as 0. The value read back is the rounded one on show: with
    // two decimals, 79.996 is written as 80.00 and read as 80.
    double amount() const override { return box(u"form1.getkey6.text1")->text().toDouble(); }
    void setAmount(double amount) override { show(u"form1.getkey6.text1", amount, kit_.decimals.amount); }
    double tax() const override { return box(u"form1.getkey7.text1")->text().toDouble(); }
    void setTax(double tax) override { show(u"form1.getkey7.text1", tax, kit_.decimals.amount); }
    void setTotalWithTax(double total) override { show(u"form1.stextbox3", total, kit_.decimals.amount); }
    void setLineCount(int lines) override { show(u"form1.stextbox8", lines, 0); }
    void setTotalQuantity(double quantity) override { show(u"form1.stextbox9", quantity, kit_.decimals.quantity); }
    void setShownName(const QString& name) override { box(u"form1.stextbox1")->setText(name); }
    void setShownLineNumber(double lineNo) override { show(u"form1.stextbox2", lineNo, 0); }
    void setShownQuantity(double quantity) override { show(u"form1.stextbox10", quantity, kit_.decimals.quantity); }
    void refreshLines() override { lineGrid()->refresh(); }
    // Goes through the real button, so its clicked signal fires and a test can count the runs by
    // connecting to it.
    void runLineEdit() override { button(u"form1.shape9")->click(); }
    os::SerialLine& poleDisplay() override { return kit_.poleDisplay; }
    os::SerialLine& digitDisplay() override { return kit_.digitDisplay; }
    int displayPort() const override { return kit_.displayPort; }

    // Null when the path names no object or one of another type. The const_cast lets const members
    // use the form's lookup by path.
    framework::LineGrid* lineGrid() const
    {
        return qobject_cast<framework::LineGrid*>(const_cast<OrderTestHost*>(this)->object(u"form1.xbrowse1"));
    }

    // The header's key, customer and date go to every line before the save, and a blank or taken
    // number of a new order is refused.
    bool prepareSave() override
    {
        if (!header_)
            return false;
        const QString number = text::trimRight(header_->value("tradeno").toText());
        // An order already on file would find its own number in use, so the check is for new
        // orders.
        if (machine().state() == framework::ScreenState::Adding) {
            auto check = core::checkNewDocumentNumber(services().database, QString::fromLatin1(posdata::kPosContainer),
                                                      headerTable_, u"tradeno"_qs, number);
            // The check itself failed, which is not a verdict on the number; the save is refused
            // here too.
            if (!check) {
                core::msgbox(services().messages, core::MessageKind::Stop, check.error().message);
                return false;
            }
            if (*check == core::NewNumberCheck::Blank) {
                core::msgbox(services().messages, core::blankNumberMessage());
                return false;
            }
            if (*check == core::NewNumberCheck::InUse) {
                services().messages.ask(framework::lookupRefusal(framework::LookupVerdict::AlreadyInFile));
                return false;
            }
        }
        // Comes after the checks, so a refused number leaves the lines untouched, and before the
        // base class prepares the save, so it works on lines that already carry the header's
        // values.
        carryHeaderToLines(*header_, *lines_);
        return RecordScreen::prepareSave();
    }

protected:
    // Once the form is set up: the order's views, the grid's columns, the toolbar and navigator.
    void openOrder(const QString& headerTable, const QString& header, const QString& lines, const QStringList& columns,
                   const QStringList& captions)
    {
        // The number check looks in the table itself, such as rent, while the screen edits the
        // views, such as rent_v.
        headerTable_ = headerTable;
        header_ = openView(header, db::Buffering::Row);
        // Without a header the lines are not opened, and the test below then leaves the grid and
        // toolbar unattached.
        lines_ = header_ ? openView(lines, db::Buffering::Table) : nullptr;
        if (!header_ || !lines_)
            return;
        framework::LineGrid* grid = lineGrid();
        // Sources and captions are matched by position, so both lists must keep the same order and
        // length.
        grid->setColumnSources(columns);
        grid->setCaptions(captions);
        grid->attach(session(), services());
        attachRecordControls();
    }

    // A refresh can come before the views are open or after they failed to open, hence the test of
    // lines_.
    void refresh() override
    {
        RecordScreen::refresh();
        if (lines_)
            lineGrid()->refresh();
    }

    QLineEdit* box(QStringView path) const
    {
        return qobject_cast<QLineEdit*>(const_cast<OrderTestHost*>(this)->object(path));
    }
    QAbstractButton* button(QStringView path) const
    {
        return qobject_cast<QAbstractButton*>(const_cast<OrderTestHost*>(this)->object(path));
    }
    // Fixed notation keeps large amounts out of exponent form: 920 with two decimals gives 920.00,
    // and 5 with none gives 5.
    void show(QStringView path, double value, int decimals) { box(path)->setText(QString::number(value, 'f', decimals)); }

    // Held by reference, so the kit must outlive the host, and a setting changed in the middle of
    // a test holds from the next call.
    HostKit& kit_;
    QString headerTable_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
};

} // namespace deruriro::touch::testing
