// The reads of the point-of-sale tables on both roads, from one table of cases: goods by number then
// barcode, keys cut to their widths and blank-insensitive, first rows in entry order, the date rules
// of prices and stop-sale periods; and every way a server read can fail comes back as a failure, with
// no box of the pass-through's own.
#include "core/scripted_sql_server.h"
#include "pos_fixture.h"

#include <functional>

namespace deruriro::touch::testing {
namespace {

using posdata::PosReads;

// A fixed day keeps the date cases independent of the clock: the price ending 14 June is over, and
// the stop-sale period ending 15 June is on its last day.
const QDate kToday(2024, 6, 15);

class PosReadsTest : public ::testing::TestWithParam<Road> {
protected:
    // Fills the same rows on either road, and the order of the rows in each put matters, because
    // several cases expect the first one entered. After a skip pos stays null, which is harmless
    // since gtest doesn't run the body of a test skipped in SetUp.
    void SetUp() override
    {
        if (GetParam() == Road::Server && !deruriro::testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
        pos = std::make_unique<PosData>(GetParam());
        // A00001 is entered twice, so a read by number must give 紅茶 and not the later 重號. The
        // second goods has a number of exactly 20 characters, the full width of the key, and it is
        // still found although its stopmark is 1.
        pos->put(u"goods"_qs, {"goodno", "gbarcode", "goodname", "listprice", "maxqty1", "mprice1", "stopmark"},
                 {{C("A00001"), C("4710001"), C(u"紅茶"_qs), N(30), N(10), N(25), N(0)},
                  {C("A2345678901234567890"), C(""), C(u"長號貨品"_qs), N(40), N(0), N(0), N(1)},
                  {C("A00001"), C(""), C(u"重號"_qs), N(99), N(0), N(0), N(0)}});
        pos->put(u"ctm"_qs, {"ctmno", "outside", "discrate"}, {{C("C000000001"), N(2), N(90)}});
        // The first two rows share goods and customer and differ in price and end date, so the
        // answer 28 proves that the first entered was taken. The third ended the day before
        // kToday.
        pos->put(u"cgitem"_qs, {"goodno", "ctmno", "saleprice", "edate"},
                 {{C("A00001"), C("C000000001"), N(28), D({})},
                  {C("A00001"), C("C000000001"), N(26), D(QDate(2020, 1, 31))},
                  {C("A2345678901234567890"), C("C000000001"), N(35), D(QDate(2024, 6, 14))}});
        // For A00001 a row with gmark 1 comes before one with gmark 0 for the same June period.
        // Only the first may count, otherwise the second would stop the sale. The last row has a
        // blank start and ends on kToday itself.
        pos->put(u"endsales"_qs, {"goodno", "gmark", "besdate", "eesdate"},
                 {{C("A00001"), N(1), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30))},
                  {C("A00001"), N(0), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30))},
                  {C("A2345678901234567890"), N(0), D({}), D(QDate(2024, 6, 15))}});
        pos->put(u"bom"_qs, {"prodno"}, {{C("A00001")}});
        pos->put(u"bitem"_qs, {"prodno", "line_no", "goodno", "bomqty"},
                 {{C("A00001"), N(2), C("X2"), N(1)}, {C("A00001"), N(1), C("X1"), N(2.5)}});
        // The later start date is entered first, which tells entry order apart from date order in
        // the expected answer.
        pos->put(u"promotion1"_qs, {"goodno", "begdate", "promprice", "day10"},
                 {{C("A00001"), D(QDate(2024, 3, 1)), N(20), N(1)}, {C("A00001"), D(QDate(2024, 1, 1)), N(22), N(0)}});
        pos->put(u"promotion2"_qs, {"goodno", "goodno2", "tradeqty", "tradeqty2"},
                 {{C("A00001"), C("X1"), N(3), N(1)}});
        // M9 has no row in makei, so its process row must still come back, with an empty step
        // name.
        pos->put(u"prbitem"_qs, {"goodno", "mkno", "pkno", "mkspec"},
                 {{C("A00001"), C("M1"), N(3), C(u"少冰"_qs)}, {C("A00001"), C("M9"), N(7), C("")}});
        pos->put(u"makei"_qs, {"mkno", "mkname"}, {{C("M1"), C(u"加料"_qs)}});
        if (GetParam() == Road::Local) {
            // Two rows share the latest date, 1 June: 29 was entered before 31 and must win, while
            // 27 of 1 May is too old. The table has no server name, which is why the same read is
            // expected to fail on the server road.
            pos->put(u"opitem"_qs, {"goodno", "ctmno", "tradedate", "saleprice"},
                     {{C("A00001"), C("C000000001"), D(QDate(2024, 5, 1)), N(27)},
                      {C("A00001"), C("C000000001"), D(QDate(2024, 6, 1)), N(29)},
                      {C("A00001"), C("C000000001"), D(QDate(2024, 6, 1)), N(31)}});
        } else {
            // The server keeps the breaks apart from the goods.
            pos->put(u"goods2"_qs, {"goodno", "maxqty1", "mprice1"}, {{C("A00001"), N(10), N(24)}});
        }
    }

    std::unique_ptr<PosData> pos;
};

// What a read gave, as one text: "error", "none", or the values asked for.
template <class Row, class Show>
QString shown(const posdata::Read<Row>& r, Show show)
{
    // A Read has two layers: the outer one tells whether the read worked, the inner one whether a
    // row was found. Keeping "error" apart from "none" lets the cases tell a failed read from a
    // missing row.
    if (!r)
        return u"error"_qs;
    // show runs only when there is a row, so the lambdas in the table need no check of their own.
    return *r ? show(**r) : u"none"_qs;
}

// Each case turns its result into one text, so reads of quite different row types fit into a
// single table and are compared in the same way.
struct ReadCase {
    const char* name;
    // The reads are passed in as an argument, so one lambda serves both roads.
    std::function<QString(PosReads&)> read;
    const char* local;
    // Null means that both roads must give the same answer.
    const char* server; // where the server's answer differs
};

TEST_P(PosReadsTest, OneTableOfReadCases)
{
    // Showing the name beside the number tells the two rows of A00001 apart.
    const auto name = [](const posdata::GoodsRow& g) { return g.goodno + u'/' + g.goodname; };
    const ReadCase cases[] = {
        {"goods by number", [&](PosReads& r) { return shown(r.goods().byNumber("A00001"), name); },
         "A00001/紅茶", nullptr},
        {"goods by barcode", [&](PosReads& r) { return shown(r.goods().byBarcode("4710001"), name); },
         "A00001/紅茶", nullptr},
        {"a barcode is no goods number", [&](PosReads& r) { return shown(r.goods().byNumber("4710001"), name); },
         "none", nullptr},
        {"a padded key finds the row", [&](PosReads& r) { return shown(r.goods().byNumber("A00001    "), name); },
         "A00001/紅茶", nullptr},
        {"21 characters are found by the first 20",
         [&](PosReads& r) { return shown(r.goods().byNumber("A2345678901234567890X"), name); },
         "A2345678901234567890/長號貨品", nullptr},
        {"a customer by its first 10",
         [&](PosReads& r) {
             // The key has 11 characters and the stored number 10, so the row is found only if the
             // Z is cut off before the comparison.
             return shown(r.customers().customer("C000000001Z"), [](const posdata::CustomerRow& c) {
                 return u"%1/%2/%3"_qs.arg(c.ctmno).arg(c.outside).arg(c.discrate);
             });
         },
         "C000000001/2/90", nullptr},
        {"the first price row in entry order, its blank end never expiring",
         [&](PosReads& r) {
             // The second figure is priceHolds asked for the last day of the year 9999: a 1 there
             // means that the blank end date is taken as no end at all.
             return shown(r.customers().priceList("A00001", "C000000001"), [](const posdata::PriceListRow& p) {
                 return u"%1/%2"_qs.arg(p.saleprice).arg(posdata::priceHolds(p, QDate(9999, 12, 31)));
             });
         },
         "28/1", nullptr},
        {"a price ended yesterday",
         [&](PosReads& r) {
             // The row is still found, but it ended on 14 June, so priceHolds gives 0 for 15 June.
             // The read itself doesn't filter by date; the caller has to ask.
             return shown(r.customers().priceList("A2345678901234567890", "C000000001"),
                          [](const posdata::PriceListRow& p) { return QString::number(posdata::priceHolds(p, kToday)); });
         },
         "0", nullptr},
        {"no price for another customer",
         [&](PosReads& r) {
             // The word "row" would appear only if a row were wrongly found.
             return shown(r.customers().priceList("A00001", "C9"), [](const posdata::PriceListRow&) { return u"row"_qs; });
         },
         "none", nullptr},
        {"the last price: the latest date, the first entered of it",
         [&](PosReads& r) { return shown(r.customers().lastPrice("A00001", "C000000001"), [](double p) { return QString::number(p); }); },
         "29", "error"},
        {"a resumed sale never refuses, whatever its dates",
         [&](PosReads& r) {
             // The first figure is the gmark, the second whether the sale is stopped. 15 June lies
             // inside the period of 1 to 30 June, yet gmark 1 gives 0.
             return shown(r.stopSales().firstPeriod("A00001"), [](const posdata::StopSaleRow& s) {
                 return u"%1/%2"_qs.arg(s.gmark).arg(posdata::stopsSale(s, kToday));
             });
         },
         "1/0", nullptr},
        {"a blank start stops the sale up to its end",
         [&](PosReads& r) {
             // The two digits are the answers for 15 and 16 June. The result 10 shows that the end
             // day still counts and that the sale is free again the day after.
             return shown(r.stopSales().firstPeriod("A2345678901234567890"), [](const posdata::StopSaleRow& s) {
                 return u"%1%2"_qs.arg(posdata::stopsSale(s, kToday)).arg(posdata::stopsSale(s, kToday.addDays(1)));
             });
         },
         "10", nullptr},
        {"the breaks and their list price",
         [&](PosReads& r) {
             // The list price 30 comes from goods on both roads. The break price was entered as 25
             // in goods and as 24 in goods2, so the answer shows which table each road took its
             // breaks from.
             return shown(r.goods().breaks("A00001"), [](const posdata::QuantityBreaks& b) {
                 return u"%1:%2=%3"_qs.arg(b.listprice).arg(b.maxqty[0]).arg(b.mprice[0]);
             });
         },
         "30:10=25", "30:10=24"},
        {"no breaks without the goods",
         [&](PosReads& r) { return shown(r.goods().breaks("Z9"), [](const posdata::QuantityBreaks&) { return u"row"_qs; }); },
         "none", nullptr},
        {"a bill and its lines in line order",
         [&](PosReads& r) {
             // All three reads are made before any is looked at, and one failure turns the whole
             // answer into "error".
             const auto has = r.goods().hasBill("A00001");
             const auto hasNot = r.goods().hasBill("A2345678901234567890");
             const auto lines = r.goods().billLines("A00001");
             if (!has || !hasNot || !lines)
                 return u"error"_qs;
             // The two flags print as digits side by side, so "10" means that the first goods has
             // a bill and the second has none.
             QStringList out{QString::number(*has) + QString::number(*hasNot)};
             for (const posdata::BillLine& l : *lines)
                 out << l.goodno + u'x' + QString::number(l.bomqty);
             return out.join(u' ');
         },
         "10 X1x2.5 X2x1", nullptr},
        {"promotions of the goods in entry order",
         [&](PosReads& r) {
             // An entry such as 20@0301/1 reads as price 20, beginning 1 March, with day10 set;
             // the array counts from 0, so day10 is days[9]. The quantity promotion follows as
             // 3+X1.
             const auto timed = r.promotions().timed("A00001");
             const auto quantity = r.promotions().quantity("A00001");
             if (!timed || !quantity)
                 return u"error"_qs;
             QStringList out;
             for (const posdata::TimedPromotionRow& p : *timed)
                 out << u"%1@%2/%3"_qs.arg(p.promprice).arg(p.begdate.toString(u"MMdd")).arg(p.days[9]);
             for (const posdata::QuantityPromotionRow& p : *quantity)
                 out << u"%1+%2"_qs.arg(p.tradeqty).arg(p.goodno2);
             return out.join(u' ');
         },
         "20@0301/1 22@0101/0 3+X1", nullptr},
        {"process rows with their step names",
         [&](PosReads& r) {
             // Each row prints as mkno, step name, pkno and mkspec. For M9 the name and the mkspec
             // are both empty, which gives M9::7: with its colons left standing.
             const auto rows = r.process().rows("A00001");
             if (!rows)
                 return u"error"_qs;
             QStringList out;
             for (const posdata::ProcessRow& p : *rows)
                 out << u"%1:%2:%3:%4"_qs.arg(p.mkno, p.mkname).arg(p.pkno).arg(p.mkspec);
             return out.join(u' ');
         },
         "M1:加料:3:少冰 M9::7:", nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's text is taken only on the server road and only where one is given, so a
        // case without it holds both roads to the same result.
        const char* expected = GetParam() == Road::Server && c.server ? c.server : c.local;
        EXPECT_EQ(c.read(*pos->reads).toStdString(), expected);
    }
    // Checked once after the loop, this covers every case, including the last-price read that
    // fails on the server road.
    EXPECT_TRUE(pos->messages.boxTexts().isEmpty());
    EXPECT_TRUE(pos->messages.statuses().isEmpty());
}

// A connection the server dropped: the read fails, says nothing, and the next one finds the row on
// the connection made again.
TEST_P(PosReadsTest, ADroppedConnectionIsAFailedReadThenTheNextOneReads)
{
    if (GetParam() != Road::Server)
        GTEST_SKIP() << "a server's connection only";
    // The cut is made from a second connection, so the one under test learns of it only when it is
    // next used.
    auto admin = db::ServerConnection::open(pos->data().server(), {}, u"admin"_qs);
    ASSERT_TRUE(admin.ok());
    // A read made beforehand shows that the connection was open and working, so the failure below
    // can only come from the cut.
    ASSERT_TRUE(pos->reads->goods().byNumber("A00001").ok());
    // Only sessions of this database under the application name deruriro are ended, and
    // pg_backend_pid() keeps the admin connection from ending itself.
    ASSERT_TRUE((*admin)
                    ->execute(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                              u"AND application_name = 'deruriro' AND pid <> pg_backend_pid()"_qs,
                              {})
                    .ok());
    // The failure must reach the caller: the read isn't quietly repeated on a new connection, and
    // no box or status text appears.
    const posdata::Read<posdata::GoodsRow> lost = pos->reads->goods().byNumber("A00001");
    EXPECT_FALSE(lost.ok());
    EXPECT_TRUE(pos->messages.boxTexts().isEmpty());
    EXPECT_TRUE(pos->messages.statuses().isEmpty());
    // Nothing is done here to reconnect, so this read has to bring the connection back by itself.
    const posdata::Read<posdata::GoodsRow> again = pos->reads->goods().byNumber("A00001");
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->has_value());
}

DERURIRO_POSTGRESQL_RUNS_NOTE()
// A date key finds its row on either road: the server keeps its dates as yyyymmdd text.
TEST_P(PosReadsTest, ADateKeyFindsItsRow)
{
    // The road is built directly over the fixture's own database or pass-through, because a date
    // key is handed to it here as a plain key value.
    std::unique_ptr<posdata::TableRoad> road = GetParam() == Road::Local
                                                   ? posdata::localRoad(pos->database(), QString::fromLatin1(posdata::kPosContainer))
                                                   : posdata::serverRoad(*pos->sql);
    // The third day lies one day after a stored start date and must find nothing, so the key is
    // matched exactly and not as "on or after".
    for (const auto& [day, price] : {std::pair{QDate(2024, 3, 1), u"20"_qs}, {QDate(2024, 1, 1), u"22"_qs},
                                     {QDate(2024, 3, 2), u"none"_qs}}) {
        auto row = road->first(u"promotion1"_qs, {{u"begdate"_qs, db::Value::date(day)}});
        ASSERT_TRUE(row.ok()) << row.error().detail.toStdString();
        EXPECT_EQ(*row ? QString::number((*row)->number(u"promprice")) : u"none"_qs, price) << day.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, PosReadsTest, ::testing::ValuesIn(roads()), roadName);

// -- every server read failing, on a scripted server

// An answer of the server's table: its columns, one row of empty values.
core::SqlAnswer rowOf(const QString& localTable)
{
    // The columns come from the server's own schema, so the answer follows that schema when it
    // changes. localTable must be a table that has a server name, since the definition found is
    // used straight away.
    const db::TableDef* t = posdata::serverSchema().table(posdata::serverTableName(localTable));
    core::SqlAnswer a;
    a.hasResultSet = true;
    std::vector<core::SqlCell> row;
    for (const db::FieldDef& f : t->fields) {
        a.columns << f.name.toLower();
        // Dates travel as text on this road, so the column type given must be Character to match
        // the cell below.
        a.columnTypes.push_back(f.type == db::FieldType::Date ? db::FieldType::Character : f.type);
        // A date cell gets a real yyyymmdd text, while every other field gets the empty value of
        // its type.
        row.push_back(f.type == db::FieldType::Date ? db::Value::character(u"20240101"_qs) : db::Value::empty(f.type));
    }
    a.rows.push_back(row);
    return a;
}

struct ServerRead {
    const char* name;
    // The order matters, because one scripted reply is queued per table and the replies are meant
    // for the statements in turn.
    QStringList tables; // the tables it asks, in order
    std::function<bool(PosReads&)> ok;
};

TEST(ServerReads, AFailureAtEachStatementIsAFailedReadWithNoBox)
{
    // Most reads ask one statement. The breaks ask goods2 and then goods, and the process rows ask
    // prbitem and then makei, so these two are also tested with a failure after a good first
    // answer.
    const ServerRead reads[] = {
        {"goods by number", {"goods"}, [](PosReads& r) { return r.goods().byNumber("A1").ok(); }},
        {"goods by barcode", {"goods"}, [](PosReads& r) { return r.goods().byBarcode("471").ok(); }},
        {"breaks", {"goods2", "goods"}, [](PosReads& r) { return r.goods().breaks("A1").ok(); }},
        {"bill", {"bom"}, [](PosReads& r) { return r.goods().hasBill("A1").ok(); }},
        {"bill lines", {"bitem"}, [](PosReads& r) { return r.goods().billLines("A1").ok(); }},
        {"customer", {"ctm"}, [](PosReads& r) { return r.customers().customer("C1").ok(); }},
        {"price list", {"cgitem"}, [](PosReads& r) { return r.customers().priceList("A1", "C1").ok(); }},
        {"stop-sale", {"endsales"}, [](PosReads& r) { return r.stopSales().firstPeriod("A1").ok(); }},
        {"timed promotions", {"promotion1"}, [](PosReads& r) { return r.promotions().timed("A1").ok(); }},
        {"quantity promotions", {"promotion2"}, [](PosReads& r) { return r.promotions().quantity("A1").ok(); }},
        {"process rows", {"prbitem", "makei"}, [](PosReads& r) { return r.process().rows("A1").ok(); }},
    };
    core::Settings settings;
    settings.bringMarksToForm();
    core::ScriptedMessages messages;
    core::ScriptedSqlServer server;
    core::SqlPassThrough sql(settings, messages, &server);
    // The connection's number has to exist before it can be stored, so getcnt runs first, and the
    // reads are built only after both.
    settings.set(u"_xconnectionid", sql.getcnt(u"server"_qs, u"shop"_qs));
    std::unique_ptr<PosReads> posReads = PosReads::server(sql);

    // This answer stands for a statement that went through but returned no result set. An empty
    // optional, used beside it below, stands for a statement that failed outright.
    const core::SqlAnswer noResultSet{false, {}, {}, {}};
    for (const ServerRead& read : reads) {
        SCOPED_TRACE(read.name);
        // Replies left over from the previous read would shift every answer by one, so the queue
        // is emptied before each run.
        server.replies.clear();
        for (const QString& t : read.tables)
            server.replies.push_back(rowOf(t));
        // The full run must succeed first; without it, a badly scripted answer would make the
        // failure checks below pass for the wrong reason.
        EXPECT_TRUE(read.ok(*posReads)) << "answered in full";
        // failing is the index of the statement that breaks. For the breaks, 0 puts the failure in
        // place of the goods2 answer, and 1 sends a full goods2 row and then the failure in place
        // of goods. Each position is tried with both kinds of failure.
        for (qsizetype failing = 0; failing < read.tables.size(); ++failing) {
            for (const std::optional<core::SqlAnswer>& failure : {std::optional<core::SqlAnswer>(), std::optional(noResultSet)}) {
                server.replies.clear();
                for (qsizetype i = 0; i < failing; ++i)
                    server.replies.push_back(rowOf(read.tables[i]));
                server.replies.push_back(failure);
                EXPECT_FALSE(read.ok(*posReads)) << "statement " << failing << (failure ? " without rows" : " failed");
            }
        }
        // An answer that lacks a field of the table is no row either.
        core::SqlAnswer short_ = rowOf(read.tables.front());
        // Only the column's name is removed while its type and cell stay, so the read has to
        // notice the lack by name.
        short_.columns.removeLast();
        server.replies = {short_};
        EXPECT_FALSE(read.ok(*posReads)) << "a field missing";
    }
    // The check comes after all the reads, so a box or status text raised by any of the failures
    // above would show here.
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(messages.statuses().isEmpty());
}

// Keys go to the server as bound values in their stored form: the server compares plain text.
TEST(ServerReads, KeysAreBoundCutAndWithoutTrailingBlanks)
{
    core::Settings settings;
    settings.bringMarksToForm();
    core::ScriptedMessages messages;
    core::ScriptedSqlServer server;
    core::SqlPassThrough sql(settings, messages, &server);
    settings.set(u"_xconnectionid", sql.getcnt(u"server"_qs, u"shop"_qs));
    std::unique_ptr<PosReads> posReads = PosReads::server(sql);
    server.answer = rowOf(u"cgitem"_qs);
    // The goods number has 21 characters and is cut to 20. The customer key is cut to its first
    // 10, "C1 ' OR 1=", which also drops the last 1 and the two blanks behind it.
    ASSERT_TRUE(posReads->customers().priceList(u"A2345678901234567890X"_qs, u"C1 ' OR 1=1  "_qs).ok());
    // The quote arrives unchanged inside a bound value, so it is compared as text and can't become
    // part of the statement.
    EXPECT_EQ(server.parameters.back(),
              (std::vector<db::Value>{C("A2345678901234567890"), C("C1 ' OR 1=")}));
    // The key places hold only question marks. ORDER BY _rid with LIMIT 1 is how the server road
    // gets the first row entered.
    EXPECT_TRUE(server.statements.back().startsWith(u"SELECT goodno, ctmno, saleprice, edate FROM zq_cgitem WHERE "
                                                    u"goodno = ? AND ctmno = ? ORDER BY _rid LIMIT 1"_qs))
        << server.statements.back().toStdString();
}

} // namespace
} // namespace deruriro::touch::testing
