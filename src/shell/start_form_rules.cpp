/*
 * Holds the start form's decisions as plain functions over settings and dates, so no widget is
 * needed here. The button table gives each screen its pad, item and approval flag, the same values
 * screenButton() takes to decide whether the screen opens. Window positions go the other way,
 * written into the settings under numbered keys.
 */
#include "shell/start_form_rules.h"

#include "core/mark_catalogue.h"
#include "framework/screen_rights.h"

#include <QCoreApplication>

namespace deruriro::shell {

const std::vector<FlowButton>& flowButtons()
{
    // Built once, at the first call, and then shared; callers get a reference that stays valid.
    static const std::vector<FlowButton> buttons = {
        {u"witem"_qs, 1, 1, u"班別資料管理系統"_qs, {1, 2, 3}},
        {u"rstday"_qs, 1, 2, u"班別公休設定系統"_qs, {1}},
        {u"settime"_qs, 1, 3, u"排班資料管理系統"_qs, {1, 2, 3}},
        {u"jobgp"_qs, 1, 4, u"任務編組資料建立"_qs, {1, 2}},
        {u"pdsettim"_qs, 1, 5, u"期間人員排班明細"_qs, {1}},
        {u"tpcard"_qs, 2, 1, u"臨時卡領用管理系統"_qs, {2, 3}},
        {u"srest"_qs, 2, 2, u"請假登錄管理系統"_qs, {2, 3}},
        {u"outside"_qs, 2, 3, u"外出登錄管理系統"_qs, {2, 3}},
        {u"srestadd"_qs, 2, 4, u"整批假單補單處理"_qs, {2}},
        {u"ditran"_qs, 2, 5, u"人員調班異動系統"_qs, {2, 3}},
        {u"brcard"_qs, 3, 1, u"刷卡記錄管理系統"_qs, {2, 3}},
        {u"impfile"_qs, 3, 2, u"出勤匯入處理系統"_qs, {2, 3}},
        {u"dayin"_qs, 3, 3, u"出勤記錄管理系統"_qs, {2, 3}},
        {u"chvktorz"_qs, 3, 4, u"出勤結轉薪資系統"_qs, {3}},
        {u"sales"_qs, 4, 1, u"員工資料建立系統"_qs, {1, 2, 3}},
        {u"dept"_qs, 4, 2, u"部門資料建立系統"_qs, {1}},
        {u"deptorg"_qs, 4, 3, u"部門組織結構系統"_qs, {1}},
        {u"jobgrade"_qs, 4, 4, u"員工職等建立系統"_qs, {1}},
        {u"psales"_qs, 4, 5, u"員工基本資料表"_qs, {1}},
        {u"psalcard"_qs, 4, 7, u"員工門禁卡號表"_qs, {1}},
        {u"psaltel"_qs, 4, 8, u"員工聯絡電話表"_qs, {1}},
        {u"pdaywk"_qs, 5, 1, u"出勤狀況日報表"_qs, {2}},
        {u"psalday"_qs, 5, 2, u"人員出勤記錄表"_qs, {2}},
        {u"pdaywkm"_qs, 5, 3, u"月份出勤記錄表"_qs, {2}},
        {u"psalot"_qs, 5, 4, u"人員加班記錄表"_qs, {2}},
        {u"pdayio"_qs, 5, 5, u"每日到工人員表"_qs, {2}},
        {u"pdayios"_qs, 5, 6, u"當日出勤狀況表"_qs, {2}},
        {u"chkrest"_qs, 6, 7, u"請假核准管理系統"_qs, {2}, true},
        {u"chkout"_qs, 6, 8, u"外出核准管理系統"_qs, {2}, true},
        {u"overwork"_qs, 6, 9, u"加班登錄管理系統"_qs, {2}, true},
        {u"chkoverwork"_qs, 6, 10, u"加班核准管理系統"_qs, {2}, true},
    };
    return buttons;
}

DateColumn dateColumn(const QDate& date)
{
    // Monday comes first, as QDate counts days from 1 for Monday: a Sunday is 7, takes entry 6 and
    // counts as weekend. The date must be valid, since an invalid one gives day 0 and an index of
    // -1.
    static const char16_t* const kWeekdays[] = {u"星 期 一", u"星 期 二", u"星 期 三", u"星 期 四",
                                                u"星 期 五", u"星 期 六", u"星 期 日"};
    DateColumn c;
    c.day = QString::number(date.day()).rightJustified(2, u' ');
    c.yearMonth = QString::number(date.year()) + u" /"_qs + QString::number(date.month()).rightJustified(2, u'0');
    c.weekday = QString::fromUtf16(kWeekdays[date.dayOfWeek() - 1]);
    c.weekend = date.dayOfWeek() >= 6;
    return c;
}

core::Message noRightMessage()
{
    return {core::MessageKind::Information, QCoreApplication::translate("shell::start_form_rules", "使用權限不足,不可使用此功能")};
}

ButtonOutcome screenButton(const core::Settings& settings, int pad, int item, bool needsApproval)
{
    // Tested before the right, so with the module off the outcome is Nothing even for a user who
    // lacks the right.
    if (needsApproval) {
        const QChar module = settings.character(core::Mark::ApprovalModule);
        if (module < u'1' || module > u'9')
            return ButtonOutcome::Nothing;
    }
    // isgetright() answers true when the right is refused, the reverse of how its name reads.
    return framework::isgetright(settings, pad, item) ? ButtonOutcome::RightRefused : ButtonOutcome::Open;
}

void setWindowPositions(core::Settings& settings, double formTop, double formLeft)
{
    // With the form at top 2 and left 1, the tops are 2.25, 5.25, 5.25 and 12.25, the lefts 1.5,
    // 1.5, 28.75 and 1.5. Positions 2 and 3 thus stand side by side.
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
