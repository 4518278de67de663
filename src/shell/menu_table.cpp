/*
 * Builds the menu bar once as plain data and answers questions about it. Small factories make the
 * items, `build` groups them into pads and sets the separators, and `menuTable` keeps the result
 * for the rest of the run. Lookups by function number hand out pointers into that table.
 * Availability is computed from an item together with the current settings and open screens, so no
 * item changes after the build.
 */
#include "shell/menu_table.h"

#include "framework/screen_rights.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::shell {
namespace {

// `third` is an extra value for the screen, with 0 meaning none. An empty `blockedBy` means the
// item is blocked by its own screen, so no screen is opened twice from here.
MenuItem open(const char* funno, const char16_t* prompt, const char* screen, QStringList blockedBy = {},
              std::optional<core::Mark> moduleSwitch = std::nullopt, int third = 0)
{
    MenuItem m;
    m.funno = QString::fromLatin1(funno);
    m.prompt = QString::fromUtf16(prompt);
    m.screen = QString::fromLatin1(screen);
    // Reads the numbers back out of `funno`, which must therefore be set first: "06.08" gives 6
    // and 8.
    m.values = {m.pad(), m.item()};
    if (third)
        m.values.push_back(third);
    m.blockedBy = blockedBy.isEmpty() ? QStringList{m.screen} : blockedBy;
    m.moduleSwitch = moduleSwitch;
    return m;
}

// A head opens nothing itself and so has no screen or values. It is blocked while `advmark` is
// open, the screen that the parameter items of the sub-menus share.
MenuItem head(const char* funno, const char16_t* prompt)
{
    MenuItem m;
    m.funno = QString::fromLatin1(funno);
    m.prompt = QString::fromUtf16(prompt);
    m.action = MenuAction::SubMenu;
    m.blockedBy = {u"advmark"_qs};
    return m;
}

// Without a function number the item is left out of `menuFunctions` and is always available, so
// neither rights nor open screens hold it back.
MenuItem plain(const char16_t* prompt, MenuAction action)
{
    MenuItem m;
    m.prompt = QString::fromUtf16(prompt);
    m.action = action;
    return m;
}

// Items of a sub-menu stand in it; a separator stands between every two items of pads 1 to 6, inside
// the sub-menus too.
void separateAll(std::vector<MenuItem>& items)
{
    // An item gets a separator when a later one shares its `subMenu`, so the last of each group
    // gets none. 06.03 gets one because 06.04 follows in the same sub-menu, and 06.04 none. The
    // head 06.02 gets one because 06.05 comes later at the top level, where `subMenu` is empty.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].separatorAfter = std::any_of(items.begin() + qsizetype(i) + 1, items.end(),
                                              [&](const MenuItem& later) { return later.subMenu == items[i].subMenu; });
}

std::vector<MenuItem> inSubMenu(const char* head, std::vector<MenuItem> items)
{
    for (MenuItem& m : items)
        m.subMenu = QString::fromLatin1(head);
    return items;
}

std::vector<MenuPad> build()
{
    std::vector<MenuPad> pads;
    pads.push_back({u"班別設定"_qs,
                    {open("01.01", u"班別資料管理系統", "witem"), open("01.02", u"班別公休設定系統", "rstday"),
                     open("01.03", u"排班資料管理系統", "settime"), open("01.04", u"任務編組資料建立", "jobgp"),
                     open("01.05", u"期間人員排班明細", "pdsettim")}});
    pads.push_back({u"請假異動"_qs,
                    {open("02.01", u"臨時卡領用管理系統", "tpcard"), open("02.02", u"請假登錄管理系統", "srest"),
                     open("02.03", u"外出登錄管理系統", "outside"), open("02.04", u"整批假單補單處理", "srestadd"),
                     open("02.05", u"人員調班異動系統", "ditran"), open("02.06", u"期間請假明細報表", "pdsrest"),
                     open("02.07", u"期間外出明細報表", "pdouts"), open("02.08", u"期間調班明細報表", "pddi")}});
    pads.push_back({u"匯入結轉"_qs,
                    {open("03.01", u"刷卡記錄管理系統", "brcard"), open("03.02", u"出勤匯入處理系統", "impfile"),
                     open("03.03", u"出勤記錄管理系統", "dayin"), open("03.04", u"出勤結轉薪資系統", "chvktorz")}});
    pads.push_back({u"基本資料"_qs,
                    {open("04.01", u"員工資料建立系統", "sales"), open("04.02", u"部門資料建立系統", "dept"),
                     open("04.03", u"部門組織結構系統", "deptorg"), open("04.04", u"員工職等建立系統", "jobgrade"),
                     open("04.05", u"員工基本資料表", "psales"), open("04.06", u"員工學歷專長表", "psalesd"),
                     open("04.07", u"員工門禁卡號表", "psalcard"), open("04.08", u"員工聯絡電話表", "psaltel"),
                     open("04.09", u"公佈欄資料建立", "pubmsg")}});
    pads.push_back({u"各式報表"_qs,
                    {open("05.01", u"出勤狀況日報表", "pdaywk"), open("05.02", u"人員出勤記錄表", "psalday"),
                     open("05.03", u"月份出勤記錄表", "pdaywkm"), open("05.04", u"人員加班記錄表", "psalot"),
                     open("05.05", u"每日到工人員表", "pdayio"), open("05.06", u"當日出勤狀況表", "pdayios")}});

    // This pad is one flat list: top-level items, heads and sub-menu items stand side by side, and
    // only `subMenu` tells them apart.
    std::vector<MenuItem> wizard{open("06.01", u"精靈參數設定", "advmark")};
    auto add = [&wizard](MenuItem h, std::vector<MenuItem> items) {
        // Copied before `h` is moved into the list, since the items still need the head's number
        // afterwards.
        const QString funno = h.funno;
        wizard.push_back(std::move(h));
        for (MenuItem& m : inSubMenu(funno.toLatin1().constData(), std::move(items)))
            wizard.push_back(std::move(m));
    };
    const auto clock = core::Mark::SoftwareClockModule;
    const auto approval = core::Mark::ApprovalModule;
    const auto flexible = core::Mark::FlexibleHoursModule;
    const auto wizardOn = core::Mark::SchedulingWizardModule;
    const auto mail = core::Mark::MailModule;
    // The parameter items of the five sub-menus all open `advmark` and differ in their third
    // value, 1 to 5; 06.01 opens it without one. As they share a screen, opening it from any of
    // them makes all six unavailable, and the heads too.
    add(head("06.02", u"軟體卡鐘精靈"),
        {open("06.03", u"軟體卡鐘參數設定", "advmark", {}, clock, 1), open("06.04", u"軟體卡鐘管理系統", "addcard", {}, clock)});
    // An explicit blocking list replaces the default one, so 06.08 has to name its own screen
    // `chkoutm` again beside `chkout`.
    add(head("06.05", u"審核精靈模組"),
        {open("06.06", u"審核精靈參數設定", "advmark", {}, approval, 2), open("06.07", u"請假核准管理系統", "chkrest", {}, approval),
         open("06.08", u"外出核准管理系統", "chkoutm", {u"chkoutm"_qs, u"chkout"_qs}, approval),
         open("06.09", u"加班登錄管理系統", "overwork", {}, approval), open("06.10", u"加班核准管理系統", "chkoverwork", {}, approval),
         open("06.11", u"期間請假未核明細", "pdnckrest", {}, approval)});
    add(head("06.12", u"彈性工時精靈"),
        {open("06.13", u"彈性工時參數設定", "advmark", {}, flexible, 3), open("06.14", u"彈性工時出勤日報", "pwork", {}, flexible)});
    add(head("06.15", u"排班排程精靈"),
        {open("06.16", u"排班精靈參數設定", "advmark", {}, wizardOn, 4), open("06.17", u"排班排程處理系統", "workarrange", {}, wizardOn),
         open("06.18", u"月排班表查詢列印", "pmonlist", {}, wizardOn)});
    add(head("06.19", u"郵件精靈模組"),
        {open("06.20", u"郵件精靈參數設定", "advmark", {}, mail, 5), open("06.21", u"員工整批郵件發送", "mailsales", {}, mail)});

    for (auto* pad : {&pads[0], &pads[1], &pads[2], &pads[3], &pads[4]})
        separateAll(pad->items);
    // Must run after every `subMenu` is set and before the list is copied into its pad; a later
    // change to `wizard` would not reach the table.
    separateAll(wizard);
    pads.push_back({u"精靈模組"_qs, wizard});

    // The action is changed before the item is copied into the list below. The same holds for
    // `payrollLink`.
    MenuItem reindex = open("07.01", u"系統資料索引", "autondx");
    reindex.action = MenuAction::OpenThenEndRun;
    MenuItem payrollLink = open("07.06", u"連結人事薪資", "delstck");
    payrollLink.action = MenuAction::OpenThenEndRun;
    std::vector<MenuItem> system{reindex,
                                 open("07.02", u"片語資料建立", "phrase"),
                                 open("07.03", u"系統密碼設定", "usermark"),
                                 open("07.04", u"系統參數設定", "setmark"),
                                 open("07.05", u"公司抬頭設定", "settitle"),
                                 payrollLink,
                                 open("07.07", u"全省地址維護", "addredit"),
                                 open("07.08", u"資料備份處理", "pbackup"),
                                 open("07.09", u"資料還原處理", "preduce"),
                                 open("07.11", u"命令執行處理", "sqlquery"),
                                 plain(u"系統操作說明", MenuAction::Help),
                                 plain(u"軟體版本說明", MenuAction::Version),
                                 plain(u"結束系統作業", MenuAction::EndRun)};
    // Index 11 is 軟體版本說明, which `plain` left without a screen. This index and those of the
    // separators count positions in the list above, so inserting or removing an item means
    // adjusting them.
    system[11].screen = u"versview"_qs;
    // After each of the first seven items, after 資料還原處理 and before 結束系統作業.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 11})
        system[size_t(i)].separatorAfter = true;
    pads.push_back({u"系統維護"_qs, system});
    return pads;
}

} // namespace

const std::vector<MenuPad>& menuTable()
{
    // Built at the first call and never changed, which keeps the pointers given out by
    // `menuFunctions` and `menuItem` valid for the rest of the run.
    static const std::vector<MenuPad> pads = build();
    return pads;
}

std::vector<const MenuItem*> menuFunctions()
{
    // The vector is new at each call, but its pointers lead into the shared table. Sub-menu heads
    // are included, since they carry function numbers too.
    std::vector<const MenuItem*> items;
    for (const MenuPad& pad : menuTable())
        for (const MenuItem& item : pad.items)
            if (!item.funno.isEmpty())
                items.push_back(&item);
    return items;
}

// Gives null for a number not in the table, such as "07.10", and for an empty one, because items
// without a number are not searched.
const MenuItem* menuItem(const QString& funno)
{
    for (const MenuItem* item : menuFunctions())
        if (item->funno == funno)
            return item;
    return nullptr;
}

bool menuItemAvailable(const MenuItem& item, const core::Settings& settings,
                       const std::function<bool(const QString& screen)>& isOpen)
{
    if (item.funno.isEmpty())
        return true;
    // One open screen of the list is enough to block the item.
    for (const QString& screen : item.blockedBy)
        if (isOpen(screen))
            return false;
    // A true `isgetright` means the function is denied to the user, not granted.
    if (framework::isgetright(settings, item.pad(), item.item()))
        return false;
    // Only the character '0' switches a module off; any other value leaves its items available. An
    // item without a switch skips this test.
    if (item.action != MenuAction::SubMenu && item.moduleSwitch
        && settings.character(*item.moduleSwitch) == u'0')
        return false;
    return true;
}

core::Message notBuiltMessage(const QString& caption)
{
    // The caption goes in after translation, so the translated text has to keep the %1
    // placeholder.
    return {core::MessageKind::Information,
            QCoreApplication::translate("shell::menu_table", "「%1」功能尚未建立").arg(caption)};
}

} // namespace deruriro::shell
