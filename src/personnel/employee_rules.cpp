/*
 * Answers the employee screen's questions about ID numbers, seniority, visible amounts, captions
 * and number formats. Most functions turn settings or typed values into a small result without
 * touching the database; the ID check and the late and early captions also query it and can return
 * its error. The mask functions belong together: one builds the day-count mask, and the others
 * read the number of decimals from it to format a value or to check a typed text.
 */
#include "personnel/employee_rules.h"

#include "core/calendar.h"
#include "core/identity.h"
#include "core/mark_catalogue.h"
#include "core/utilities.h"
#include "framework/screen_rights.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>

namespace deruriro::personnel {

db::Result<IdCheck> checkIdNumber(db::Database& db, const QString& idno, const QString& ownSalesno)
{
    // The trimmed number is used for the form check and the search alike, so surrounding blanks
    // affect neither.
    const QString number = text::trimBlanks(idno);
    if (number.isEmpty())
        return IdCheck{};
    // A malformed number is reported without a query, so it is never also reported as a duplicate.
    if (!core::chkid(u'P', number))
        return IdCheck{IdCheck::Kind::BadForm, {}, {}};
    // The employee's own number is excluded in the query itself. Filtering after first() could
    // hide a real duplicate whenever the own row sorted first.
    const db::Result<std::optional<std::vector<db::Value>>> other =
        db::Select(db, u"RZ"_qs, u"SALES"_qs)
            .fields({u"salesno"_qs, u"salesname"_qs})
            .equals(u"idno"_qs, db::Value::character(number))
            .where(u"salesno"_qs, db::Compare::NotEqual, db::Value::character(text::trimBlanks(ownSalesno)))
            .orderBy(u"salesno"_qs)
            .first();
    if (!other)
        return other.error();
    if (!*other)
        return IdCheck{};
    return IdCheck{IdCheck::Kind::Duplicate, (**other)[0].toText(), (**other)[1].toText()};
}

core::Message idCheckMessage(const IdCheck& check)
{
    switch (check.kind) {
    case IdCheck::Kind::Passed: return {};
    case IdCheck::Kind::BadForm:
        return {core::MessageKind::Stop,
                QCoreApplication::translate("personnel::employee_rules", "此身份證號輸入錯誤請重新輸入")};
    case IdCheck::Kind::Duplicate:
        // Number and name are joined without a separator: "A01" and "NAME" show as [A01NAME].
        return {core::MessageKind::Stop,
                QCoreApplication::translate("personnel::employee_rules", "此身份證號與員工[%1]重覆請重新輸入")
                    .arg(text::trimBlanks(check.salesno) + text::trimBlanks(check.salesname))};
    }
    return {};
}

SeniorityBoxes seniorityBoxes(const core::Settings& settings)
{
    // The pairs are computed, then typed.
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
    // daysTo gives the difference, so 1 is added to count both ends: from the 1st to the 10th it
    // is 9 + 1 = 10, and a start today gives 1.
    return {core::getcalynew(start, today, u'1'), core::getcalynew(start, today, u'2'), int(start.daysTo(today)) + 1};
}

AmountsShown amountsShown(const core::Settings& settings)
{
    // The rights string is loaded once and then tested at both positions.
    const QString right = framework::loadUserRight(settings, framework::MenuPosition{kEmployeePad, kEmployeeItem});
    const auto shown = [&](int position) { return !framework::rightHides(settings, right, position); };
    return {shown(7), shown(8)};
}

db::Result<LateEarlyCaptions> lateEarlyCaptions(db::Database& db, const core::Settings& settings)
{
    // Shared by both captions: a blank code, or a name that comes back blank, gives the fallback,
    // while a failed query is returned as an error.
    const auto caption = [&](core::Mark payItem, const QString& otherwise) -> db::Result<QString> {
        const QString code = text::trimRight(settings.text(payItem));
        if (text::trimBlanks(code).isEmpty())
            return otherwise;
        const db::Result<db::Value> name =
            db::firstValue(db, u"RZ"_qs, u"SITEM"_qs, u"sitemno"_qs, db::Value::character(code), u"itemname"_qs);
        if (!name)
            return name.error();
        // The cut comes before the trim, so leading blanks use up part of the ten columns: "  Late
        // arrival" is cut to "  Late arr" and shown as "Late arr".
        const QString shown = text::trimBlanks(text::cutToWidth(name->toText(), 10));
        return shown.isEmpty() ? otherwise : shown;
    };
    const db::Result<QString> late =
        caption(core::Mark::LatePayItem, QCoreApplication::translate("personnel::employee_rules", "遲  到"));
    if (!late)
        return late.error();
    const db::Result<QString> early =
        caption(core::Mark::EarlyPayItem, QCoreApplication::translate("personnel::employee_rules", "早  退"));
    if (!early)
        return early.error();
    return LateEarlyCaptions{*late, *early};
}

OtherNames otherNames(const core::Settings& settings)
{
    // The fallback is used when the setting holds nothing but blanks.
    const auto name = [&settings](core::Mark category, const QString& otherwise) {
        const QString n = text::trimBlanks(settings.text(category));
        return n.isEmpty() ? otherwise : n;
    };
    return {name(core::Mark::OtherCategory1Name, QCoreApplication::translate("personnel::employee_rules", "其他1")),
            name(core::Mark::OtherCategory2Name, QCoreApplication::translate("personnel::employee_rules", "其他2"))};
}

QString dayCountMask(const core::Settings& settings) { return core::getimk(10, settings.character(core::Mark::DayDecimals)); }

int maskDecimals(const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    // For "9999999.99" the size is 10 and the point stands at 7, so 10 - 7 - 1 = 2 decimals.
    return point < 0 ? 0 : int(mask.size() - point - 1);
}

QString maskedText(double value, const QString& mask)
{
    // Rounding comes first, so halves go away from zero and the formatting only writes the digits
    // out: 2.5 under "999" gives "3", and 1 under "999.99" gives "1.00".
    return QString::number(text::roundHalfAway(value, maskDecimals(mask)), 'f', maskDecimals(mask));
}

bool fitsMask(const QString& typed, const QString& mask)
{
    const qsizetype maskPoint = mask.indexOf(u'.');
    // Each character before the point counts as one digit place, so "9999999.99" allows seven:
    // "-1234567.89" fits, "12345678" does not.
    const int wholeDigits = int(maskPoint < 0 ? mask.size() : maskPoint);
    const int decimals = maskDecimals(mask);
    QStringView t = QStringView(typed).trimmed();
    // One sign is taken off and uses no digit place. A second sign stays in the text and fails the
    // digit test.
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        t = t.mid(1);
    const qsizetype point = t.indexOf(u'.');
    const QStringView whole = point < 0 ? t : t.left(point);
    const QStringView fraction = point < 0 ? QStringView() : t.mid(point + 1);
    // Needed for a text such as "5.", whose empty fraction would otherwise pass under a mask
    // without decimals.
    if (point >= 0 && decimals == 0)
        return false;
    const auto digits = [](QStringView s) {
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    // Empty parts pass, so ".5" fits a mask with decimals. A second point lands in the fraction
    // and fails as a non-digit.
    return digits(whole) && digits(fraction) && whole.size() <= wholeDigits && fraction.size() <= decimals;
}

// Trimming comes first, so " AB" gives "A" and not a blank; a blank code gives an empty text.
QString defaultShiftOf(const QString& shiftCode) { return text::trimBlanks(shiftCode).left(1); }

// Only builds the message; testing the number and stopping the save are left to the caller.
core::Message blankEmployeeNumberMessage()
{
    return {core::MessageKind::Information,
            QCoreApplication::translate("personnel::employee_rules", "員工代號不可為空白,請重新輸入")};
}

} // namespace deruriro::personnel
