/*
 * Checks a card document's lines against the saved ones, and tidies and fills those lines while
 * the document is edited and saved. cardLinesOf turns the row set into plain values, and
 * checkTemporaryCards compares these with the database without writing anything.
 * prepareTemporaryCardLines and the three cell functions work on the row set itself. They write
 * through its current row, so each has to move there first and may leave the caller on another
 * row.
 */
#include "absence/temporary_cards.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QHash>

namespace deruriro::absence {
namespace {

constexpr int kCodeWidth = 10; // tpcno, salesno, incardno

// Card and date joined into one key, with the card cut to ten columns and right-trimmed so that
// padding makes no difference. An invalid date leaves nothing behind the bar: card "A01" gives
// "A01|" without a date and "A01|20240305" with 5 March 2024.
QString cardKey(const QString& card, const QDate& date)
{
    return text::trimRight(text::cutToWidth(card, kCodeWidth)) + u'|' + (date.isValid() ? date.toString(u"yyyyMMdd") : QString());
}

struct SavedLender {
    QString tpcno;
    QString salesno;
};

} // namespace

std::vector<CardLine> cardLinesOf(const db::RowSet& lines)
{
    const int lineNo = lines.fieldIndex("line_no"), salesno = lines.fieldIndex("salesno"),
              incardno = lines.fieldIndex("incardno"), rcpdate = lines.fieldIndex("rcpdate");
    std::vector<CardLine> out;
    out.reserve(size_t(lines.rowCount()));
    for (int p = 0; p < lines.rowCount(); ++p)
        out.push_back({lines.valueAt(p, lineNo).toNumber(), lines.valueAt(p, salesno).toText(),
                       lines.valueAt(p, incardno).toText(), lines.valueAt(p, rcpdate).toDate()});
    return out;
}

db::Result<std::optional<core::Message>> checkTemporaryCards(db::Database& db, const std::vector<CardLine>& lines)
{
    if (lines.empty())
        return std::optional<core::Message>();
    // The saved lines of the document's cards, read once in entry order: the first of each card and
    // date is the lender the check compares with.
    std::vector<db::Condition> cards;
    // Cards are compared as cut and trimmed, so two lines with the same card add a single
    // condition. The early return above guarantees at least one condition for whereAny.
    QStringList asked;
    for (const CardLine& line : lines) {
        const QString card = text::trimRight(text::cutToWidth(line.incardno, kCodeWidth));
        if (asked.contains(card))
            continue;
        asked << card;
        cards.push_back({u"incardno"_qs, db::Compare::Equal, db::Value::character(card)});
    }
    // The loop below reads these fields by position, 0 to 3, so the list's order has to stay in
    // step with it.
    db::Rows saved = db::Select(db, u"VK"_qs, u"TPCITEM"_qs)
                         .fields({u"tpcno"_qs, u"salesno"_qs, u"incardno"_qs, u"rcpdate"_qs})
                         .whereAny(cards)
                         .rows();
    QHash<QString, SavedLender> first;
    for (const db::Row& row : saved) {
        const QString key = cardKey(row.text(2), row.value(3).toDate());
        // A later saved line with the same key must not overwrite the first lender.
        if (!first.contains(key))
            first.insert(key, {row.text(0), row.text(1)});
    }
    // Asked after the loop because a read error can also end it; until then the map may be
    // incomplete and must not decide anything.
    if (!saved.status())
        return saved.status().error();

    for (const CardLine& line : lines) {
        const auto found = first.constFind(cardKey(line.incardno, line.rcpdate));
        if (found == first.constEnd())
            continue;
        // The same employee may hold the card again, so an unchanged line does not clash with its
        // own stored copy.
        if (text::trimRight(found->salesno) == text::trimRight(text::cutToWidth(line.salesno, kCodeWidth)))
            continue;
        return std::optional<core::Message>(core::Message{
            core::MessageKind::Information,
            QCoreApplication::translate("absence::temporary_cards",
                                        "項次[%1]之臨時卡號已被使用[領用單號:%2  員工代號:%3],請重新輸入!!")
                .arg(QString::number(line.lineNo, 'f', 1), text::trimBlanks(found->tpcno),
                     text::trimBlanks(found->salesno))});
    }
    return std::optional<core::Message>();
}

db::Status prepareTemporaryCardLines(db::RowSet& lines, const QString& tpcno, const QDate& datadate)
{
    const int lineNo = lines.fieldIndex("line_no"), salesno = lines.fieldIndex("salesno");
    // Runs from the last row up, so that deleting row p leaves the positions of the rows still to
    // be looked at as they were.
    for (int p = lines.rowCount() - 1; p >= 0; --p) {
        if (lines.valueAt(p, lineNo).toNumber() != 0 && !text::trimBlanks(lines.valueAt(p, salesno).toText()).isEmpty())
            continue;
        lines.goTo(p);
        if (db::Status s = lines.deleteRow(); !s)
            return s;
    }
    const QString number = text::trimBlanks(tpcno);
    for (int p = 0; p < lines.rowCount(); ++p) {
        lines.goTo(p);
        // Right-trimmed before comparing, so that padding alone does not count as a change and
        // cause a write.
        if (text::trimRight(lines.value("tpcno").toText()) != number)
            if (db::Status s = lines.setValue("tpcno", db::Value::character(number)); !s)
                return s;
        if (lines.value("datadate").toDate() != datadate)
            if (db::Status s = lines.setValue("datadate", db::Value::date(datadate)); !s)
                return s;
    }
    // Both loops moved the current row. An error return above skips this and leaves the lines as
    // far as they were changed.
    lines.top();
    return {};
}

void cardLineNumberEntered(db::RowSet& lines, int row)
{
    // The row counts from 0, so row 4 gets the number 5; a number already entered is kept.
    if (row < 0 || row >= lines.rowCount() || lines.valueAt(row, lines.fieldIndex("line_no")).toNumber() != 0)
        return;
    lines.goTo(row);
    (void)lines.setValue("line_no", db::Value::numeric(row + 1));
}

void cardDateEntered(db::RowSet& lines, int row, const char* field, const QDate& today)
{
    // The caller names the date column, so one rule serves several; a valid date is never
    // replaced.
    if (row < 0 || row >= lines.rowCount() || lines.valueAt(row, lines.fieldIndex(field)).toDate().isValid())
        return;
    lines.goTo(row);
    (void)lines.setValue(field, db::Value::date(today));
}

db::Status cardEmployeeLeft(db::Database& db, db::RowSet& lines, int row)
{
    if (row < 0 || row >= lines.rowCount())
        return {};
    const QString salesno = text::trimRight(lines.valueAt(row, lines.fieldIndex("salesno")).toText());
    // Stays empty for a blank employee, without a lookup, so that the write below clears an old
    // department.
    QString deptno;
    if (!text::trimBlanks(salesno).isEmpty()) {
        const db::Result<db::Value> found =
            db::firstValue(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, db::Value::character(salesno), u"deptno"_qs);
        if (!found)
            return found.error();
        deptno = found->toText();
    }
    if (text::trimRight(lines.valueAt(row, lines.fieldIndex("deptno")).toText()) == text::trimRight(deptno))
        return {};
    lines.goTo(row);
    return lines.setValue("deptno", db::Value::character(deptno));
}

} // namespace deruriro::absence
