// The set-up the goods, sales, process-goods, rental, timed and points tile tests share on a host
// fixture: rows put on the road the test runs (the host's tables, or the throwaway server once it
// is opened), the host's settings, an input by its path, a new order with its number, and a touch
// as a clerk gives it on a tile's surface.
#pragma once
#include "host_fixture.h"
#include "server_tables.h"

#include "core/mark_catalogue.h"
#include "touch/tiles/goods_touch.h"

#include <QLineEdit>

#include <memory>

namespace deruriro::touch::testing {

class SalesHostFixture : public HostFixture {
protected:
    // The tiles read the throwaway server from here on; false where it cannot run here.
    bool openServer()
    {
        server_ = serverTables();
        if (!server_)
            return false;
        serverReads_ = posdata::PosReads::server(server_->passThrough());
        kit.serverReads = serverReads_.get();
        kit.passThrough = &server_->passThrough();
        return true;
    }

    // Rows of a table by its local name, on the server once it is open, else on the host's tables.
    void put(const QString& table, const QStringList& fields, const std::vector<std::vector<db::Value>>& rows)
    {
        if (server_) {
            server_->put(table, fields, rows);
            return;
        }
        putLocal(table, fields, rows);
    }

    void set(core::Mark mark, const char16_t* value) { kit.settings.setMark(mark, value); }
    template <class Host>
    static QLineEdit* input(Host* host, const char16_t* path)
    {
        return qobject_cast<QLineEdit*>(host->object(path));
    }

    // The order emptied and its line counter back to 0, as a test starts a second order on one host.
    template <class Host>
    static void clearOrder(Host* host)
    {
        host->orderLines().deleteAllRows();
        require(host->order().setValue("imaxno", db::Value::numeric(0)));
    }

    // Each line as "line_no/pkno goodno qty@price kind", with "=gamount" before the kind where asked.
    static QStringList linesOf(const db::RowSet& l, bool withAmount = false)
    {
        const auto at = [&](int i, const char* f) { return l.valueAt(i, l.fieldIndex(f)); };
        QStringList out;
        for (int i = 0; i < l.rowCount(); ++i) {
            QString line = u"%1/%2 %3 %4@%5"_qs.arg(at(i, "line_no").toNumber())
                               .arg(at(i, "pkno").toNumber())
                               .arg(at(i, "goodno").toText().trimmed())
                               .arg(at(i, "tradeqty").toNumber())
                               .arg(at(i, "saleprice").toNumber());
            if (withAmount)
                line += u" =%1"_qs.arg(at(i, "gamount").toNumber());
            out << (line + u' ' + at(i, "okind").toText().trimmed()).trimmed();
        }
        return out;
    }

    // The host's New with the order's number set, as the tests start every order.
    template <class Host>
    static void startOrder(Host* host, const char* tradeno)
    {
        press(host, framework::ToolbarButton::New);
        require(host->order().setValue("tradeno", db::Value::character(QString::fromLatin1(tradeno))));
    }

    template <class Tile>
    static tiles::TouchEnd touchSurface(Tile* tile, const QString& goodno)
    {
        tile->pgoodno = goodno;
        tile->refresh();
        QTest::mouseClick(tile->shape(), Qt::LeftButton);
        return tile->lastOutcome().end;
    }

    std::unique_ptr<ServerTables> server_;
    std::unique_ptr<posdata::PosReads> serverReads_;
};

} // namespace deruriro::touch::testing
