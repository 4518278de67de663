#include "payroll_transfer/settlement_store.h"

#include <algorithm>

namespace deruriro::payroll_transfer {
namespace {

QDate date(const db::Statement& s, int column)
{
    return s.value(column, db::FieldType::Date).toDate();
}

int whole(const db::Statement& s, int column)
{
    return int(s.integer(column));
}

QString rowId(const char* alias = nullptr)
{
    return alias ? QStringLiteral("%1.%2").arg(QLatin1String(alias), QLatin1String(db::kRowIdColumn))
                 : QLatin1String(db::kRowIdColumn);
}

// A document's approval: the flag of the first header stored under the line's number, 0 without one.
QString approvalOf(const QString& headers, const char* key)
{
    return QStringLiteral("COALESCE((SELECT h.chkmk FROM %1 h WHERE h.%2 = l.%2 ORDER BY %3 LIMIT 1), 0)")
        .arg(headers, QLatin1String(key), rowId("h"));
}

PeriodLine dayLine(const db::Statement& s)
{
    PeriodLine l;
    int c = 0;
    l.rowId = s.integer(c++);
    l.tradeno = s.text(c++);
    l.line_no = s.number(c++);
    l.salesno = s.text(c++);
    l.datadate = date(s, c++);
    l.worktype = s.text(c++);
    l.holdchk = whole(s, c++);
    l.sttime = s.text(c++);
    l.endtime = s.text(c++);
    l.addno = s.number(c++);
    l.lateno = whole(s, c++);
    l.leftno = whole(s, c++);
    l.clsmark = whole(s, c++);
    for (double& p : l.pnote)
        p = s.number(c++);
    return l;
}

QString pnoteFields()
{
    QStringList fields;
    for (int n = 1; n <= 20; ++n)
        fields << QStringLiteral("pnote%1").arg(n);
    return fields.join(u", ");
}

} // namespace

SettlementStore::SettlementStore(db::Database& db, QString attendance, QString personnel)
    : db_(db), attendance_(attendance), records_(db, std::move(attendance), std::move(personnel))
{
}

QString SettlementStore::table(const char* name) const
{
    return db_.qualifiedTable(attendance_, QLatin1String(name));
}

QString SettlementStore::readFailure() const
{
    const QString earlier = records_.readFailure();
    if (!earlier.isEmpty() || !failure_)
        return earlier;
    const db::Error& e = *failure_;
    if (e.detail.isEmpty() || e.message.contains(e.detail))
        return e.message;
    return e.message + QStringLiteral(" (") + e.detail + u')';
}

template <typename Row, typename ReadRow>
std::vector<Row> SettlementStore::readPeriod(const QString& sql, const QDate& from, const QDate& to, ReadRow readRow)
{
    std::vector<Row> rows;
    const auto fail = [&](const db::Error& e) {
        if (!failure_)
            failure_ = e;
    };
    auto stmt = db_.prepare(sql);
    if (!stmt) {
        fail(stmt.error());
        return rows;
    }
    stmt->bind(1, db::Value::date(from)).bind(2, db::Value::date(to));
    for (;;) {
        auto more = stmt->next();
        if (!more) {
            fail(more.error());
            return rows;
        }
        if (!*more)
            return rows;
        rows.push_back(readRow(*stmt));
    }
}

// Dates are stored as 'YYYYMMDD', so text order is date order and a blank date is in no period.
// The lines come as the date index gives them and are put in entry order here, which costs far
// less than the engine's sort of a month of wide rows.
std::vector<PeriodLine> SettlementStore::dayLines(const QDate& from, const QDate& to)
{
    const QString sql = QStringLiteral("SELECT %1, tradeno, line_no, salesno, datadate, worktype, holdchk, sttime, "
                                       "endtime, addno, lateno, leftno, clsmark, %2 FROM %3 "
                                       "WHERE datadate >= ? AND datadate <= ?")
                            .arg(rowId(), pnoteFields(), table("DAYITEM"));
    std::vector<PeriodLine> lines = readPeriod<PeriodLine>(sql, from, to, dayLine);
    std::sort(lines.begin(), lines.end(), [](const PeriodLine& a, const PeriodLine& b) { return a.rowId < b.rowId; });
    return lines;
}

std::vector<LeaveLine> SettlementStore::leaveLines(const QDate& from, const QDate& to)
{
    const QString sql = QStringLiteral("SELECT %1, l.srno, l.line_no, l.salesno, l.tradedate, l.worktype, l.srtype, "
                                       "l.srday, l.clsmark, %2 FROM %3 l "
                                       "WHERE l.tradedate >= ? AND l.tradedate <= ? ORDER BY %1")
                            .arg(rowId("l"), approvalOf(table("SREST"), "srno"), table("SRITEM"));
    return readPeriod<LeaveLine>(sql, from, to, [](const db::Statement& s) {
        LeaveLine l;
        l.rowId = s.integer(0);
        l.srno = s.text(1);
        l.line_no = s.number(2);
        l.salesno = s.text(3);
        l.tradedate = date(s, 4);
        l.worktype = s.text(5);
        l.srtype = s.text(6);
        l.srday = s.number(7);
        l.clsmark = whole(s, 8);
        l.approved = s.number(9) == 1;
        return l;
    });
}

std::vector<OutsideLine> SettlementStore::outsideLines(const QDate& from, const QDate& to)
{
    const QString sql = QStringLiteral("SELECT l.outsno, l.salesno, l.outdate, l.srday, %1 FROM %2 l "
                                       "WHERE l.outdate >= ? AND l.outdate <= ? ORDER BY %3")
                            .arg(approvalOf(table("OUTSIDE"), "outsno"), table("OUTSITEM"), rowId("l"));
    return readPeriod<OutsideLine>(sql, from, to, [](const db::Statement& s) {
        return OutsideLine{s.text(0), s.text(1), date(s, 2), s.number(3), s.number(4) == 1};
    });
}

std::vector<OvertimeLine> SettlementStore::approvedOvertimeLines(const QDate& from, const QDate& to)
{
    const QString sql = QStringLiteral("SELECT srno, salesno, tradedate, srday FROM %1 "
                                       "WHERE tradedate >= ? AND tradedate <= ? AND chkmk = 1 ORDER BY %2")
                            .arg(table("OVERITEM"), rowId());
    return readPeriod<OvertimeLine>(sql, from, to, [](const db::Statement& s) {
        return OvertimeLine{s.text(0), s.text(1), date(s, 2), s.number(3)};
    });
}

} // namespace deruriro::payroll_transfer
