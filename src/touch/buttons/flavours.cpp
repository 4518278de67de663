/*
 * Keeps a line's chosen flavours in one text memo and derives the joined names and the summed
 * price from it. Codes are brought to one fixed width before they are appended, removed or
 * searched for, so these steps agree on what an entry looks like.
 */
#include "touch/buttons/flavours.h"

#include "platform/text/big5_width.h"

namespace deruriro::touch::buttons {
namespace {

constexpr int kCodeWidth = 10;

FlavourRow flavourRow(const posdata::FieldValues& v)
{
    return {v.text(u"tasteno"), v.text(u"taname"), v.number(u"taprice"),
            {qint64(v.number(u"vxtcolor")), qint64(v.number(u"vxtbcolor")), v.text(u"vxtfont")}};
}

QString entry(const QString& code) { return u',' + flavourCode(code); }

} // namespace

RowGroup<FlavourRow> flavourRows(posdata::TableRoad& road)
{
    return {road, u"taste"_qs, {}, u"tasteno"_qs, u"tasteno"_qs, flavourRow};
}

QString flavourCode(const QString& code) { return text::padToWidth(code, kCodeWidth); }

bool memoHolds(const QString& memo, const QString& code)
{
    // A blank code pads to ten blanks, which an all-blank memo would contain, hence the first
    // test.
    return !memo.trimmed().isEmpty() && memo.contains(flavourCode(code));
}

QString toggledMemo(const QString& memo, const QString& code, bool chosen)
{
    const bool held = memo.contains(flavourCode(code));
    if (chosen && !held)
        return memo + entry(code);
    if (!chosen && held) {
        QString out = memo;
        out.remove(entry(code));
        return out;
    }
    return memo;
}

FlavourSummary flavourSummary(const QString& memo, const std::vector<FlavourRow>& rows)
{
    FlavourSummary s;
    for (const FlavourRow& row : rows) {
        if (!memoHolds(memo, row.tasteno))
            continue;
        s.text += u',' + text::trimBlanks(row.taname);
        s.extra += row.taprice;
    }
    // ",Hot,Sweet" becomes "Hot,Sweet"; a text that trims to one character or none is left alone.
    if (text::trimBlanks(s.text).size() > 1)
        s.text.remove(0, 1);
    return s;
}

} // namespace deruriro::touch::buttons
