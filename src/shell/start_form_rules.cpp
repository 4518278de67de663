#include "shell/start_form_rules.h"

#include "framework/screen_rights.h"

namespace deruriro::shell {

DateColumn dateColumn(const QDate& date)
{
    static const char16_t* const kWeekdays[] = {u"星 期 一", u"星 期 二", u"星 期 三", u"星 期 四",
                                                u"星 期 五", u"星 期 六", u"星 期 日"};
    DateColumn c;
    c.day = QString::number(date.day()).rightJustified(2, u' ');
    c.yearMonth = QString::number(date.year()) + u" /"_qs + QString::number(date.month()).rightJustified(2, u'0');
    c.weekday = QString::fromUtf16(kWeekdays[date.dayOfWeek() - 1]);
    c.weekend = date.dayOfWeek() >= 6;
    return c;
}

ButtonOutcome screenButton(const core::Settings& settings, int pad, int item, bool needsApproval)
{
    if (needsApproval) {
        const QChar module = settings.markChar(u"5", 2);
        if (module < u'1' || module > u'9')
            return ButtonOutcome::Nothing;
    }
    return framework::isgetright(settings, pad, item) ? ButtonOutcome::RightRefused : ButtonOutcome::Open;
}

void setWindowPositions(core::Settings& settings, double formTop, double formLeft)
{
    const double top1 = formTop + 0.25;
    const double left1 = formLeft + 0.5;
    const double tops[] = {top1, top1 + 3, top1 + 3, top1 + 10};
    const double lefts[] = {left1, left1, left1 + 27.25, left1};
    for (int i = 0; i < 4; ++i) {
        settings.set(u"_xtop%1"_qs.arg(i + 1), tops[i]);
        settings.set(u"_xleft%1"_qs.arg(i + 1), lefts[i]);
    }
}

} // namespace deruriro::shell
