// The reads of the point-of-sale tables, one small class per family (goods with their bills and
// breaks; customers with their price list and last prices; stop-sale periods; promotions; process
// rows), each on the host's own container or on the database server (table_road.h). A read answers
// a failure, no row, or the row: a failed read is never taken for a missing row.
#pragma once
#include "touch/posdata/pos_rows.h"
#include "touch/posdata/table_road.h"

#include <memory>
#include <optional>
#include <vector>

namespace deruriro::touch::posdata {

template <class Row>
using Read = db::Result<std::optional<Row>>;
template <class Row>
using ReadAll = db::Result<std::vector<Row>>;

class GoodsReads {
public:
    explicit GoodsReads(TableRoad& road) : road_(road) {}
    // The first goods row, in entry order, of the goods number (tag `goodn`) or of the barcode
    // (tag `goodbc`).
    Read<GoodsRow> byNumber(const QString& goodno);
    Read<GoodsRow> byBarcode(const QString& barcode);
    // The goods' quantity breaks: on the host's container those of its goods row; on a server the
    // `zq_goods2` row with its `zq_goods` list price (no row when either is missing).
    Read<QuantityBreaks> breaks(const QString& goodno);
    // Whether the product has a bill of materials (`bom`, tag `bomn`), and its lines in `line_no` order.
    db::Result<bool> hasBill(const QString& prodno);
    ReadAll<BillLine> billLines(const QString& prodno);

private:
    TableRoad& road_;
};

class CustomerReads {
public:
    explicit CustomerReads(TableRoad& road) : road_(road) {}
    Read<CustomerRow> customer(const QString& ctmno);
    // The first `cgitem` row, in entry order, of the goods and the customer.
    Read<PriceListRow> priceList(const QString& goodno, const QString& ctmno);
    // `saleprice` of the stored order line of the goods and the customer with the latest
    // `tradedate` (the first entered of that day). The host's container only: a server keeps no
    // order lines, and asking it is a Definition error.
    Read<double> lastPrice(const QString& goodno, const QString& ctmno);

private:
    TableRoad& road_;
};

class StopSaleReads {
public:
    explicit StopSaleReads(TableRoad& road) : road_(road) {}
    // The first `endsales` row, in entry order, of the goods.
    Read<StopSaleRow> firstPeriod(const QString& goodno);

private:
    TableRoad& road_;
};

class PromotionReads {
public:
    explicit PromotionReads(TableRoad& road) : road_(road) {}
    // The goods' rows in entry order: the first current one is the one that counts.
    ReadAll<TimedPromotionRow> timed(const QString& goodno);
    ReadAll<QuantityPromotionRow> quantity(const QString& goodno);

private:
    TableRoad& road_;
};

class ProcessReads {
public:
    explicit ProcessReads(TableRoad& road) : road_(road) {}
    // The goods' `prbitem` rows in entry order, each with the `mkname` of its step.
    ReadAll<ProcessRow> rows(const QString& goodno);

private:
    TableRoad& road_;
};

// Every family over one road, made once for a host and kept while it stands.
class PosReads {
public:
    static std::unique_ptr<PosReads> local(db::Database& db, const QString& container);
    static std::unique_ptr<PosReads> server(core::SqlPassThrough& sql, int connection = 0);

    GoodsReads& goods() { return goods_; }
    CustomerReads& customers() { return customers_; }
    StopSaleReads& stopSales() { return stopSales_; }
    PromotionReads& promotions() { return promotions_; }
    ProcessReads& process() { return process_; }

private:
    explicit PosReads(std::unique_ptr<TableRoad> road)
        : road_(std::move(road)), goods_(*road_), customers_(*road_), stopSales_(*road_), promotions_(*road_),
          process_(*road_)
    {
    }

    std::unique_ptr<TableRoad> road_;
    GoodsReads goods_;
    CustomerReads customers_;
    StopSaleReads stopSales_;
    PromotionReads promotions_;
    ProcessReads process_;
};

} // namespace deruriro::touch::posdata
