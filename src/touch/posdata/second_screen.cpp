/*
 * Opens the second screen's database in a folder and writes to it in two ways. New rows go through
 * a prepared insert inside an explicit transaction; changes and deletions open the rows with table
 * buffering, alter them in the buffer and send them together with one save. A new container gets
 * its summary row at once, since later summary writes only alter rows that exist. A step that
 * fails returns its error, and the steps after it are not run.
 */
#include "touch/posdata/second_screen.h"

#include "platform/db/data_session.h"
#include "platform/db/document.h"
#include "schema/container_builder.h"
#include "touch/posdata/pos_schema.h"

#include <array>

namespace deruriro::touch::posdata {
namespace {

// `buildContainer` takes a sink for its status texts; this one drops them.
class Quiet final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// A save that did not commit is a failure even when it lists no error: the caller then gets a
// blank `db::Error` instead of success. Of several errors only the first is passed on.
db::Status firstOf(const db::SaveOutcome& out)
{
    if (out.committed())
        return {};
    return out.errors.empty() ? db::Status(db::Error{}) : db::Status(out.errors.front());
}

db::Status made(db::Database& db)
{
    auto insert = db.prepareInsert(QString::fromLatin1(kSecondScreenContainer), u"scr2_data"_qs, {u"Autoexit"_qs});
    if (!insert)
        return insert.error();
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    const std::array<db::Value, 1> row{db::Value::integer(-1)};
    if (auto r = insert->insert(*tx, row); !r)
        return r.error();
    return tx->commit();
}

} // namespace

db::Result<std::unique_ptr<SecondScreen>> SecondScreen::open(const QString& folder)
{
    auto db = db::Database::openSqlite({folder});
    if (!db)
        return db.error();
    const db::ContainerDef& def = secondScreenSchema();
    const QString location = (*db)->storageLocation(folder, def.name);
    auto exists = (*db)->storageExists(location);
    if (!exists)
        return exists.error();
    // An existing container is attached as it stands, with no row added: calling `made` again
    // would leave a second summary row, and `writeSummary` fills every one it finds.
    if (*exists) {
        if (db::Status s = (*db)->attach(def, location); !s)
            return s.error();
    } else {
        Quiet quiet;
        if (db::Status s = schema::buildContainer(**db, def, folder, quiet, core::DateFormat::TaiwanYear); !s)
            return s.error();
        if (db::Status s = made(**db); !s)
            return s.error();
    }
    return std::unique_ptr<SecondScreen>(new SecondScreen(std::move(db).value()));
}

// A field refused by `setValue` returns before the save, so a half-filled row is not sent to the
// database.
db::Status SecondScreen::writeSummary(const SecondScreenSummary& summary)
{
    db::DataSession session(*db_);
    auto rows = session.openTable(QString::fromLatin1(kSecondScreenContainer), u"scr2_data"_qs, db::Buffering::Table);
    if (!rows)
        return rows.error();
    db::RowSet& r = **rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        r.goTo(i);
        for (const auto& [field, value] :
             {std::pair{"scr_line1", db::Value::character(summary.line1)},
              std::pair{"scr_line2", db::Value::character(summary.line2)},
              std::pair{"scr_line3", db::Value::character(summary.line3)},
              std::pair{"ItemCount", db::Value::integer(summary.itemCount)},
              std::pair{"Tamount", db::Value::numeric(summary.total)},
              std::pair{"Cashpay", db::Value::numeric(summary.cashPaid)},
              std::pair{"Retcash", db::Value::numeric(summary.change)}})
            if (db::Status s = r.setValue(field, value); !s)
                return s;
    }
    return firstOf(db::Document::wholeView(r).save());
}

db::Status SecondScreen::appendLine(const SecondScreenLine& line)
{
    // Names and values are matched by position: the order here has to be that of `row` below.
    auto insert = db_->prepareInsert(QString::fromLatin1(kSecondScreenContainer), u"scr2_datai"_qs,
                                     {u"pkno"_qs, u"bpkno"_qs, u"goodname2"_qs, u"okind"_qs, u"gnote2"_qs, u"rem"_qs,
                                      u"tradeqty"_qs, u"saleprice"_qs, u"prtmark"_qs});
    if (!insert)
        return insert.error();
    auto tx = db_->begin();
    if (!tx)
        return tx.error();
    const std::array<db::Value, 9> row{
        db::Value::numeric(line.pkno),     db::Value::numeric(line.bpkno),    db::Value::character(line.goodname2),
        db::Value::character(line.okind),  db::Value::character(line.gnote2), db::Value::character(line.rem),
        db::Value::numeric(line.tradeqty), db::Value::numeric(line.saleprice), db::Value::numeric(line.prtmark)};
    if (auto r = insert->insert(*tx, row); !r)
        return r.error();
    return tx->commit();
}

db::Status SecondScreen::rewriteLine(double pkno, const QString& goodname2, const QString& okind, double tradeqty,
                                     double saleprice)
{
    db::DataSession session(*db_);
    // The key must be set before the view is opened, since the view picks its rows by it. Format
    // 'f' with no decimals writes 1234567 as "1234567"; the default format would give
    // "1.23457e+06", which is no line's key.
    session.pKeyvalue = QString::number(pkno, 'f', 0);
    auto rows = session.open(u"scr2_datai_v"_qs, db::Buffering::Table);
    if (!rows)
        return rows.error();
    db::RowSet& r = **rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        r.goTo(i);
        for (const auto& [field, value] :
             {std::pair{"goodname2", db::Value::character(goodname2)}, std::pair{"okind", db::Value::character(okind)},
              std::pair{"tradeqty", db::Value::numeric(tradeqty)}, std::pair{"saleprice", db::Value::numeric(saleprice)}})
            if (db::Status s = r.setValue(field, value); !s)
                return s;
    }
    return firstOf(db::Document::wholeView(r).save());
}

// Works like `rewriteLine`, but marks the rows deleted in the buffer; they leave the table when
// the save commits.
db::Status SecondScreen::removeLine(double pkno)
{
    db::DataSession session(*db_);
    session.pKeyvalue = QString::number(pkno, 'f', 0);
    auto rows = session.open(u"scr2_datai_v"_qs, db::Buffering::Table);
    if (!rows)
        return rows.error();
    (*rows)->deleteAllRows();
    return firstOf(db::Document::wholeView(**rows).save());
}

} // namespace deruriro::touch::posdata
