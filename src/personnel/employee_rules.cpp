#include "personnel/employee_rules.h"

#include "core/calendar.h"
#include "core/identity.h"
#include "core/mark_catalogue.h"
#include "core/utilities.h"
#include "framework/screen_rights.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

namespace deruriro::personnel {
namespace {

// The first row's text of a one-column query with bound values; empty when it finds nothing.
db::Result<QStringList> firstRow(db::Database& db, const QString& sql, const std::vector<db::Value>& values,
                                 int columns)
{
    db::Result<db::Statement> stmt = db.prepare(sql);
    if (!stmt)
        return stmt.error();
    for (size_t i = 0; i < values.size(); ++i)
        stmt->bind(int(i) + 1, values[i]);
    const db::Result<bool> row = stmt->next();
    if (!row)
        return row.error();
    QStringList out;
    if (*row)
        for (int c = 0; c < columns; ++c)
            out << stmt->value(c, db::FieldType::Character).toText();
    return out;
}

QString orderByNumber(const db::Database& db)
{
    return db.quoteName(u"salesno"_qs) + u", "_qs + db.quoteName(QString::fromLatin1(db::kRowIdColumn));
}

} // namespace

db::Result<IdCheck> checkIdNumber(db::Database& db, const QString& idno, const QString& ownSalesno)
{
    const QString number = text::trimBlanks(idno);
    if (number.isEmpty())
        return IdCheck{};
    if (!core::chkid(u'P', number))
        return IdCheck{IdCheck::Kind::BadForm, {}, {}};
    const QString sql = u"SELECT %1, %2 FROM %3 WHERE %4 = ? AND %1 <> ? ORDER BY %5 LIMIT 1"_qs.arg(
        db.quoteName(u"salesno"_qs), db.quoteName(u"salesname"_qs), db.qualifiedTable(u"RZ"_qs, u"SALES"_qs),
        db.quoteName(u"idno"_qs), orderByNumber(db));
    const db::Result<QStringList> other = firstRow(
        db, sql,
        {db::Value::character(text::cutToWidth(number, 10)),
         db::Value::character(text::cutToWidth(text::trimBlanks(ownSalesno), 10))},
        2);
    if (!other)
        return other.error();
    if (other->isEmpty())
        return IdCheck{};
    return IdCheck{IdCheck::Kind::Duplicate, other->at(0), other->at(1)};
}

QString idCheckMessage(const IdCheck& check)
{
    switch (check.kind) {
    case IdCheck::Kind::Passed: return {};
    case IdCheck::Kind::BadForm: return u"w此身份證號輸入錯誤請重新輸入"_qs;
    case IdCheck::Kind::Duplicate:
        return u"w此身份證號與員工["_qs + text::trimBlanks(check.salesno) + text::trimBlanks(check.salesname)
               + u"]重覆請重新輸入"_qs;
    }
    return {};
}

SeniorityBoxes seniorityBoxes(const core::Settings& settings)
{
    switch (settings.character(core::Mark::SeniorityShown).unicode()) {
    case u'1': return {true, false};
    case u'0': return {false, true};
    default: return {true, true};
    }
}

Seniority seniorityOn(const QDate& start, const QDate& today)
{
    if (!start.isValid() || !today.isValid())
        return {};
    return {core::getcalynew(start, today, u'1'), core::getcalynew(start, today, u'2'), int(start.daysTo(today)) + 1};
}

AmountsShown amountsShown(const core::Settings& settings)
{
    const QString right = framework::loadUserRight(settings, framework::MenuPosition{kEmployeePad, kEmployeeItem});
    const auto shown = [&](int position) { return !framework::rightHides(settings, right, position); };
    return {shown(7), shown(8)};
}

db::Result<LateEarlyCaptions> lateEarlyCaptions(db::Database& db, const core::Settings& settings)
{
    const QString sql = u"SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4 LIMIT 1"_qs.arg(
        db.quoteName(u"itemname"_qs), db.qualifiedTable(u"RZ"_qs, u"SITEM"_qs), db.quoteName(u"sitemno"_qs),
        db.quoteName(QString::fromLatin1(db::kRowIdColumn)));
    const auto caption = [&](core::Mark payItem, const QString& otherwise) -> db::Result<QString> {
        const QString code = text::trimRight(settings.text(payItem));
        if (text::trimBlanks(code).isEmpty())
            return otherwise;
        const db::Result<QStringList> name = firstRow(db, sql, {db::Value::character(code)}, 1);
        if (!name)
            return name.error();
        const QString shown = name->isEmpty() ? QString() : text::trimBlanks(text::cutToWidth(name->at(0), 10));
        return shown.isEmpty() ? otherwise : shown;
    };
    const db::Result<QString> late = caption(core::Mark::LatePayItem, u"遲  到"_qs);
    if (!late)
        return late.error();
    const db::Result<QString> early = caption(core::Mark::EarlyPayItem, u"早  退"_qs);
    if (!early)
        return early.error();
    return LateEarlyCaptions{*late, *early};
}

OtherNames otherNames(const core::Settings& settings)
{
    const auto name = [&settings](core::Mark category, const QString& otherwise) {
        const QString n = text::trimBlanks(settings.text(category));
        return n.isEmpty() ? otherwise : n;
    };
    return {name(core::Mark::OtherCategory1Name, u"其他1"_qs), name(core::Mark::OtherCategory2Name, u"其他2"_qs)};
}

QString dayCountMask(const core::Settings& settings) { return core::getimk(10, settings.character(core::Mark::DayDecimals)); }

int maskDecimals(const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : int(mask.size() - point - 1);
}

QString maskedText(double value, const QString& mask)
{
    return QString::number(text::roundHalfAway(value, maskDecimals(mask)), 'f', maskDecimals(mask));
}

bool fitsMask(const QString& typed, const QString& mask)
{
    const qsizetype maskPoint = mask.indexOf(u'.');
    const int wholeDigits = int(maskPoint < 0 ? mask.size() : maskPoint);
    const int decimals = maskDecimals(mask);
    QStringView t = QStringView(typed).trimmed();
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        t = t.mid(1);
    const qsizetype point = t.indexOf(u'.');
    const QStringView whole = point < 0 ? t : t.left(point);
    const QStringView fraction = point < 0 ? QStringView() : t.mid(point + 1);
    if (point >= 0 && decimals == 0)
        return false;
    const auto digits = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    return digits(whole) && digits(fraction) && whole.size() <= wholeDigits && fraction.size() <= decimals;
}

QString defaultShiftOf(const QString& shiftCode) { return text::trimBlanks(shiftCode).left(1); }

QString blankEmployeeNumberMessage(bool english)
{
    return english ? u"SEmployee number cannot be blank, please re-enter"_qs : u"S員工代號不可為空白,請重新輸入"_qs;
}

} // namespace deruriro::personnel
