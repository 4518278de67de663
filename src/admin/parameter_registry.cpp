/*
 * Lays out the four pages of the parameter screen as one flat list of controls, and converts
 * between stored marks and what a control shows. The small builders combine a place on the page
 * with the catalogue entry of a mark, which supplies set, position, width and kind. The list is
 * built once per language and then searched by control name. The conversions come in pairs: the
 * functions ending in Shown read a stored text, and encoded() makes the text to store. The module
 * settings screen builds its own table through markControl and colourControl and so follows the
 * same rules.
 */
#include "admin/parameter_registry.h"

#include "core/program_decimals.h"
#include "platform/text/big5_width.h"
#include "platform/text/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace deruriro::admin {
namespace {

using core::Mark;

// Where a control stands: page, section, row and the column of its label.
struct At {
    // Pages count from 1, the other three from 0. Each pair of page and section used in the table
    // needs its place in sectionPlaces().
    int page;
    int section;
    int row;
    int column;
};

// A text of the pages in the language installed now.
QString shown(const char* text) { return QCoreApplication::translate("admin::parameter_registry", text); }

// Gives a control its place, label and kind but no set or position; used alone, it makes controls
// whose value is not a mark. The label is looked up in the registry's translation context, so a
// caller that already has a translated text passes "" and sets the label afterwards.
ParamControl base(At at, const char* label, ControlKind kind)
{
    ParamControl c;
    c.page = at.page;
    c.section = at.section;
    c.row = at.row;
    c.column = at.column;
    c.label = shown(label);
    c.kind = kind;
    return c;
}

// Number and Text entries become plain text boxes, as would a Switch. The switch has no default,
// so that a compiler can warn when a new kind is not handled.
ControlKind controlKindOf(core::MarkKind kind)
{
    switch (kind) {
    case core::MarkKind::Option: return ControlKind::Options;
    case core::MarkKind::Digit: return ControlKind::Spinner;
    case core::MarkKind::Check: return ControlKind::Check;
    case core::MarkKind::Switch: // set only through the console; never a control of these pages
    case core::MarkKind::Number:
    case core::MarkKind::Text: break;
    }
    return ControlKind::Text;
}

// A control of a catalogue entry: its set, position, width and kind are the entry's, and a blank
// text shows what the entry says a blank stands for.
ParamControl edit(At at, const char* label, Mark mark)
{
    const core::MarkEntry& e = core::markEntry(mark);
    ParamControl c = base(at, label, controlKindOf(e.kind));
    c.set = QChar(e.set);
    c.position = e.position;
    c.width = e.width;
    c.blankShows = QString::fromUtf16(e.fallback);
    return c;
}

// The kind stays the catalogue's, so the mark must be an Option entry there for the choices to
// count; markControl, in contrast, forces the kind. The choices are one translatable text, and a
// translation must keep their number and order because the index is what is stored.
ParamControl opt(At at, const char* label, Mark mark, const char* options, unsigned flags = NoFlag)
{
    ParamControl c = edit(at, label, mark);
    c.options = shown(options).split(u'|');
    c.flags = flags;
    return c;
}

// The maximum bounds the value both when it is shown and when it is encoded, and it also appears
// in the note: 3 gives "位(0..3)".
ParamControl spin(At at, const char* label, Mark mark, int maximum)
{
    ParamControl c = edit(at, label, mark);
    c.maximum = maximum;
    c.note = QCoreApplication::translate("admin::parameter_registry", "位(0..%1)").arg(maximum);
    return c;
}

ParamControl text(At at, const char* label, Mark mark, const char* note = "", unsigned flags = NoFlag)
{
    ParamControl c = edit(at, label, mark);
    c.note = shown(note);
    c.flags = flags;
    return c;
}

// It has no label of its own and is placed in the row of the box it belongs to.
ParamControl check(At at, Mark mark) { return edit(at, "", mark); }

// Captions hold no value and have an empty name, so controlNamed passes over them.
ParamControl caption(At at, const char* label, int columnSpan = 1)
{
    ParamControl c = base(at, label, ControlKind::Caption);
    c.columnSpan = columnSpan;
    return c;
}

// The field name doubles as the control's name. A counter is not a mark position, so it is not
// stored with the marks.
ParamControl counter(At at, const char* field)
{
    ParamControl c = base(at, "", ControlKind::Counter);
    c.width = 10;
    c.field = QString::fromLatin1(field);
    return c;
}

// The order decides what is stored: 0 is no in kNoYes but yes in kYesNo. Taking the wrong one
// flips the meaning of a saved setting. The macro only marks the text for translation; the lookup
// happens in shown() while the table is built.
const char* const kNoYes = QT_TRANSLATE_NOOP("admin::parameter_registry", "否|是");
const char* const kYesNo = QT_TRANSLATE_NOOP("admin::parameter_registry", "是|否");
const char* const kOther = QT_TRANSLATE_NOOP("admin::parameter_registry", "其它1|其它2");
const char* const kActualOrShift = QT_TRANSLATE_NOOP("admin::parameter_registry", "依實際時間| 依班別設定");
const char* const kNumbering = QT_TRANSLATE_NOOP("admin::parameter_registry", "流水號|自行輸入");

// The table of the pages, its texts marked in the registry's translation context.
class Pages {
    Q_DECLARE_TR_FUNCTIONS(admin::parameter_registry)

public:
    static std::vector<ParamControl> build();
};

// The texts are marked here and looked up later by shown(). Both must use the same translation
// context, or the lookup finds nothing and the Chinese source text is shown.
std::vector<ParamControl> Pages::build()
{
    std::vector<ParamControl> c;
    // Page 1: the general settings on the left, the attendance rules on the right.
    const auto l = [](int row, int column = 0) { return At{1, 0, row, column}; };
    const auto r = [](int row, int column = 0) { return At{1, 1, row, column}; };
    c.push_back(opt(l(0), QT_TR_NOOP("[01]日期型態"), Mark::DateFormat, QT_TR_NOOP("台灣年|月日年|年月日|日月年")));
    c.push_back(opt(l(1), QT_TR_NOOP("[02]密碼檢查"), Mark::PasswordControl, QT_TR_NOOP("不使用|啟動密碼")));
    c.push_back(colourControl(1, 2, 0, tr("[03]背景顏色"), u"_xformrgb"_qs));
    // The folder has no catalogue entry, so it starts from base() and its width is set by hand;
    // its name is fixed in ParamControl::name().
    ParamControl temp = base(l(3), QT_TR_NOOP("[04]暫存目錄"), ControlKind::TempFolder);
    temp.width = 30;
    c.push_back(temp);
    c.push_back(spin(l(4), QT_TR_NOOP("[05]數量小數"), Mark::ParameterQuantityDecimals, 3));
    c.push_back(spin(l(5), QT_TR_NOOP("[06]單價小數"), Mark::ParameterPriceDecimals, 3));
    c.push_back(spin(l(6), QT_TR_NOOP("[07]總價小數"), Mark::ParameterAmountDecimals, 3));
    // The limits for day and hour decimals are core constants, so the page follows when they
    // change; the three above are plain numbers.
    c.push_back(spin(l(7), QT_TR_NOOP("[08](天)小數設定"), Mark::DayDecimals, core::kMostDayDecimals));
    c.push_back(spin(l(8), QT_TR_NOOP("[09](小時)小數設定"), Mark::HourDecimals, core::kMostHourDecimals));
    c.push_back(text(l(9), QT_TR_NOOP("[10] 1天工時基準="), Mark::HoursPerDay, QT_TR_NOOP("小時")));
    // One box over the two parts of the path.
    ParamControl payroll = edit(l(10), QT_TR_NOOP("[11] 人事薪資路徑"), Mark::PayrollPathStart);
    // The control keeps the set and position of the first part, so its name comes from there,
    // while its width covers both parts. The special kind makes encoded() return nothing for it;
    // splitPayrollPath cuts the entry in two instead.
    payroll.kind = ControlKind::PayrollPath;
    payroll.width += core::markEntry(Mark::PayrollPathRest).width;
    c.push_back(payroll);
    c.push_back(opt(l(11), QT_TR_NOOP("[12] 連結人事薪資"), Mark::PayrollLinked, kNoYes));
    c.push_back(text(l(12), QT_TR_NOOP("[13]年資換算:  1年＝"), Mark::DaysPerYear, QT_TR_NOOP("天")));
    c.push_back(text(l(13), QT_TR_NOOP("[14]年資換算:  1月＝"), Mark::DaysPerMonth, QT_TR_NOOP("天")));

    c.push_back(opt(r(0), QT_TR_NOOP("[15] 班別型態"), Mark::ShiftMode, QT_TR_NOOP("多班別|單一班別")));
    c.push_back(opt(r(1), QT_TR_NOOP("[16] 轉人事薪資 遲到及早退"), Mark::LateEarlyToPayroll, QT_TR_NOOP("以次數|以分鐘計")));
    c.push_back(text(r(2), QT_TR_NOOP("[17]平時第1類加班最高"), Mark::OvertimeClass1Hours, QT_TR_NOOP("小時")));
    c.push_back(text(r(3), QT_TR_NOOP("[18]平時第2類加班最高"), Mark::OvertimeClass2Hours, QT_TR_NOOP("小時")));
    c.push_back(text(r(4), QT_TR_NOOP("[19]平時第3類加班最高"), Mark::OvertimeClass3Hours, QT_TR_NOOP("小時")));
    c.push_back(opt(r(5), QT_TR_NOOP("[20] 曠職"), Mark::AbsenceField, kOther));
    c.push_back(opt(r(5, 2), QT_TR_NOOP("補休"), Mark::CompLeaveField, kOther));
    // The same mark is edited on the approval page of the module settings, so the choices must
    // stand in the same order in both tables.
    c.push_back(opt(r(6), QT_TR_NOOP("[21] 請假是否參考核准"), Mark::LeaveApprovedOnly, QT_TR_NOOP("不參考|參考")));
    c.push_back(opt(r(7), QT_TR_NOOP("[22] 超過遲到早退上限"), Mark::LateBeyondCap,
                    QT_TR_NOOP("不計遲到早退(用曠職計)|計遲到早退")));
    c.push_back(opt(r(8), QT_TR_NOOP("[23] 每日到工人員一覽表加上累計出勤天數"), Mark::DayListYearLeave, kNoYes));
    c.push_back(text(r(9), QT_TR_NOOP("[24]出勤類別名稱(其他)1."), Mark::OtherCategory1Name));
    c.push_back(text(r(9, 2), "2.", Mark::OtherCategory2Name));
    c.push_back(caption(r(10, 1), QT_TR_NOOP("(僅能輸入3個中文字或6個英文字)"), 3));
    c.push_back(opt(r(11), QT_TR_NOOP("[25] 啟動異動記錄"), Mark::ChangeLog, kNoYes));
    c.push_back(opt(r(12), QT_TR_NOOP("[23] 排班表管理一單一日"), Mark::OneDayScheduleDocument, kYesNo));
    c.push_back(opt(r(13), QT_TR_NOOP("[25]多班別上下班時間參照"), Mark::TimesFromSchedule, QT_TR_NOOP("班別資料|排班表")));
    c.push_back(opt(r(13, 2), QT_TR_NOOP("休假參照"), Mark::RestFromSchedule, QT_TR_NOOP("公休檔|排班表")));
    // This control alone carries the ApprovalForced flag. Its mark is also set to 1 by
    // assignModuleParameters while the approval module is on.
    c.push_back(opt(r(14), QT_TR_NOOP("[26] 外出單建檔限單一員工"), Mark::OutsideOneEmployee, kNoYes, ApprovalForced));

    // Page 2: one row per document kind; mode, prefix and counter in columns.
    const auto n = [](int row, int column = 0) { return At{2, 0, row, column}; };
    // A control's column is that of its label, and its box stands to the right of it. The headings
    // therefore take columns 1, 3 and 5, over the boxes of the controls placed at 0, 2 and 4.
    c.push_back(caption(n(0, 0), QT_TR_NOOP("單號名稱")));
    c.push_back(caption(n(0, 1), QT_TR_NOOP("功能選擇")));
    c.push_back(caption(n(0, 3), QT_TR_NOOP("起始字元")));
    c.push_back(caption(n(0, 5), QT_TR_NOOP("目前編碼")));
    struct Numbering {
        const char* label;
        std::optional<Mark> mode; // none: the kind is always numbered by the system
        Mark prefix;
        const char* counter;
    };
    // The last value must be a field name that the counter tables hold, since counters are read
    // and stored by it; upper or lower case makes no difference there.
    const Numbering rows[] = {
        {QT_TR_NOOP("[01]排班單號"), Mark::ScheduleNumbering, Mark::SchedulePrefix, "setseqno"},
        {QT_TR_NOOP("[02]出勤序號"), Mark::BatchNumbering, Mark::BatchPrefix, "dayseqno"},
        {QT_TR_NOOP("[03]調班單號"), Mark::ShiftChangeNumbering, Mark::ShiftChangePrefix, "dinoseqno"},
        {QT_TR_NOOP("[04]請假登錄"), Mark::LeaveNumbering, Mark::LeavePrefix, "srnoseqno"},
        // The transfer's counter is in the personnel database; shown so that it can be set back.
        {QT_TR_NOOP("[05]人事出勤"), std::nullopt, Mark::PayrollTransferPrefix, "wkdayseqno"},
        {QT_TR_NOOP("[06]領用單號"), Mark::TempCardNumbering, Mark::TempCardPrefix, "tpcno"},
        {QT_TR_NOOP("[07]外出單號"), Mark::OutsideNumbering, Mark::OutsidePrefix, "outseqno"},
        {QT_TR_NOOP("[08]記錄單號"), Mark::PunchNumbering, Mark::PunchPrefix, "bcrseqno"},
        {QT_TR_NOOP("[09]加班登錄"), Mark::OvertimeNumbering, Mark::OvertimePrefix, "overseqno"},
    };
    // Row 0 holds the headings, so the nine kinds fill rows 1 to 9.
    int row = 1;
    for (const Numbering& k : rows) {
        // A kind without a mode gets a caption in the same place, which keeps its prefix and
        // counter in line with the other rows.
        if (k.mode)
            c.push_back(opt(n(row, 0), k.label, *k.mode, kNumbering));
        else
            c.push_back(caption(n(row, 0), k.label));
        c.push_back(text(n(row, 2), "", k.prefix));
        c.push_back(counter(n(row, 4), k.counter));
        ++row;
    }

    // Page 3: the layout option, the custom layout's columns, the fixed layout, the import options.
    const auto f = [](int section, int row, int column = 0) { return At{3, section, row, column}; };
    c.push_back(opt(f(0, 0), QT_TR_NOOP("刷卡記錄格式"), Mark::CustomClockLayout, QT_TR_NOOP("單日|自訂")));
    c.push_back(caption(f(1, 0, 1), QT_TR_NOOP("起始位置")));
    c.push_back(caption(f(1, 0, 3), QT_TR_NOOP("取幾位數")));
    c.push_back(text(f(1, 1), QT_TR_NOOP("卡號"), Mark::ClockCardStart));
    c.push_back(text(f(1, 1, 2), "", Mark::ClockCardWidth));
    c.push_back(text(f(1, 2), QT_TR_NOOP("年"), Mark::ClockYearStart));
    c.push_back(text(f(1, 2, 2), "", Mark::ClockYearDigits, QT_TR_NOOP("(年只可取兩位或四位數值)"), YearDigits));
    c.push_back(opt(f(1, 2, 4), "", Mark::ClockWesternYear, QT_TR_NOOP("民國年|西元年")));
    row = 3;
    // Only the first element spells out std::pair; it fixes the element type for the braces after
    // it. The four parts take rows 3 to 6 and have a start but no width box, and row is left at 7
    // for the clock position.
    for (const auto& [label, mark] : {std::pair{QT_TR_NOOP("月"), Mark::ClockMonthStart},
                                      {QT_TR_NOOP("日"), Mark::ClockDayStart},
                                      {QT_TR_NOOP("時"), Mark::ClockHourStart},
                                      {QT_TR_NOOP("分"), Mark::ClockMinuteStart}}) {
        c.push_back(text(f(1, row), label, mark));
        c.push_back(caption(f(1, row, 3), QT_TR_NOOP("固定取二碼")));
        ++row;
    }
    c.push_back(text(f(1, row), QT_TR_NOOP("卡鐘位置"), Mark::ClockPositionStart));
    c.push_back(text(f(1, row, 2), "", Mark::ClockPositionWidth));
    c.push_back(caption(f(2, 0, 1), QT_TR_NOOP("起始位置")));
    c.push_back(caption(f(2, 0, 2), QT_TR_NOOP("取幾位數")));
    // These values are only shown as captions: card number in characters 1 to 10, date in 12 to
    // 21, the two times in 23 to 26 and 30 to 33. Changing them here changes the description, not
    // the reading of a clock file.
    const struct {
        const char* field;
        const char* start;
        const char* characters;
    } fixed[] = {
        {QT_TR_NOOP("卡        號"), "1", "10"}, {QT_TR_NOOP("日        期"), "12", "10"},
        {QT_TR_NOOP("上班時間"), "23", "4"},     {QT_TR_NOOP("下班時間"), "30", "4"},
    };
    row = 1;
    for (const auto& x : fixed) {
        c.push_back(caption(f(2, row, 0), x.field));
        c.push_back(caption(f(2, row, 1), x.start));
        c.push_back(caption(f(2, row, 2), x.characters));
        ++row;
    }
    c.push_back(caption(f(2, row, 0), QT_TR_NOOP("*日期需依參數日期格式如 094.01.01")));
    c.push_back(opt(f(3, 0), QT_TR_NOOP("是否記錄中午上班時間"), Mark::KeepNoonReturn, kNoYes));
    c.push_back(opt(f(3, 1), QT_TR_NOOP("資料匯入方式"), Mark::ClockDownloadProgram, QT_TR_NOOP("檔案|使用卡鐘匯入程式")));
    c.push_back(text(f(3, 2), QT_TR_NOOP("卡鐘匯入程式路徑"), Mark::DownloadFolder, QT_TR_NOOP("(最多25個字)")));
    c.push_back(text(f(3, 3), QT_TR_NOOP("卡鐘匯入程式"), Mark::DownloadProgram, QT_TR_NOOP("(最多15個字)")));
    c.push_back(caption(f(3, 4, 1), QT_TR_NOOP("(注意：卡鐘匯入程式安裝路徑不可放置於 \\Program Files 資料匣內)")));
    c.push_back(text(f(3, 5), QT_TR_NOOP("資料下載位置"), Mark::DownloadFile, QT_TR_NOOP("(最多20個字)")));
    c.push_back(text(f(3, 6), QT_TR_NOOP("資料下載所需時間"), Mark::DownloadWaitSeconds, QT_TR_NOOP("秒(最多999秒)")));
    c.push_back(opt(f(3, 7), QT_TR_NOOP("資料匯入後刪除下載資料"), Mark::EraseDownloadAfterImport, kNoYes));
    c.push_back(opt(f(3, 8), QT_TR_NOOP("刷卡資料匯入檢查班別上班跨夜設定"), Mark::AddCrossNightDays, kNoYes));

    // Page 4: the options, the custom leave types, the leave-hours options.
    const auto o = [](int section, int row, int column = 0) { return At{4, section, row, column}; };
    c.push_back(opt(o(0, 0), QT_TR_NOOP("[1] 當日出勤狀況表是否印出員工興趣嗜好"), Mark::DayListHobbies, kNoYes));
    c.push_back(opt(o(0, 1), QT_TR_NOOP("[2] 出勤狀況日報表是否加上橫線"), Mark::DailyReportRuled, kNoYes));
    c.push_back(opt(o(0, 2), QT_TR_NOOP("[3] 記錄指定卡鐘進出"), Mark::DesignatedClock, kNoYes));
    c.push_back(text(o(0, 2, 2), QT_TR_NOOP("卡鐘位置"), Mark::DesignatedClockPosition));
    c.push_back(opt(o(0, 3),
                    QT_TR_NOOP("[4] 每日處理下之刷卡記錄管理系統中的假日/加班進/加班出/加班時數/遲到/早退欄位\n"
                                      "    是否可自行輸入"),
                    Mark::TypedComputedColumns, kNoYes));
    // This mark and the next one are also on the flexible hours page of the module settings. Both
    // screens store the index, so the order of the choices must agree.
    c.push_back(opt(o(0, 4), QT_TR_NOOP("[5]彈性工時在人員請假登錄系統計算請假天數時,是否加班別午休時間"),
                    Mark::FlexibleLeaveNoonRest, kYesNo));
    c.push_back(opt(o(0, 5), QT_TR_NOOP("[6]彈性工時出勤狀況日報表之上下班時間依"), Mark::FlexibleReportTimes, kActualOrShift));
    c.push_back(opt(o(0, 6), QT_TR_NOOP("[7]員工外出管理系統計算外出天數時,是否扣除班別午休時間"), Mark::OutsideDayNoonRest,
                    kYesNo));
    c.push_back(opt(o(0, 7), QT_TR_NOOP("[8]是否將不完整刷卡資料匯入系統"), Mark::ImportIncompleteDays, kNoYes));
    c.push_back(text(o(0, 8), QT_TR_NOOP("異常刷卡資料下班時間設定"), Mark::IncompletePlaceholder,
                     QT_TR_NOOP("(設定時間不可為：2400、0000)")));
    c.push_back(opt(o(0, 9), QT_TR_NOOP("[9]員工外出管理系統計算外出時間時其上下班時間依"), Mark::OutsideTimesByShift,
                    kActualOrShift));
    c.push_back(opt(o(0, 10), QT_TR_NOOP("[10]刷卡結轉人事出勤遲到早退計出勤天數扣項"), Mark::LateEarlyReduceDays, kYesNo));
    // The caption stands in row 6, below the custom leave types. That leaves rows 0 to 5, and the
    // labels [11] to [16], for six types; a seventh would fall on this row and repeat the label
    // [17] used below.
    c.push_back(caption(o(1, 6, 0), QT_TR_NOOP("僅能輸入3個中文字或 6 個英文字"), 4));
    // Type 1 takes row 0, array index 0 and the label number 11. The names and the check boxes
    // come from two parallel arrays, so both need an element for each type.
    for (int type = 1; type <= int(core::kCustomLeaveNames.size()); ++type) {
        ParamControl box = text(o(1, type - 1), "", core::kCustomLeaveNames[size_t(type - 1)]);
        // The label is set after the call because it contains numbers, and text() can only look up
        // a fixed text.
        box.label = tr("[%1]自訂假%2").arg(10 + type).arg(type);
        c.push_back(box);
        c.push_back(check(o(1, type - 1, 2), core::kCustomLeaveInUse[size_t(type - 1)]));
    }
    c.push_back(opt(o(2, 0), QT_TR_NOOP("[17]請假單顯示時數一天時數計算基礎"), Mark::LeaveHoursBasis,
                    QT_TR_NOOP("否|依參數工時|依班別")));
    c.push_back(opt(o(2, 1), QT_TR_NOOP("[18]出勤狀況日報表請假資料顯示格式"), Mark::DailyReportLeaveInHours,
                    QT_TR_NOOP("天|小時")));
    return c;
}

} // namespace

// The name is the key of a control's entry. A mark at set 5, position 2 is "m5_2", and the colour
// setting "_xformrgb" is "formrgb". The kinds that break out of the switch share the form built
// from set and position.
QString ParamControl::name() const
{
    switch (kind) {
    case ControlKind::TempFolder: return u"temppath"_qs;
    case ControlKind::Colour: return setting.startsWith(u"_x") ? setting.mid(2) : setting;
    case ControlKind::Counter: return field;
    case ControlKind::Caption: return {};
    case ControlKind::PayrollPath:
    case ControlKind::Options:
    case ControlKind::Spinner:
    case ControlKind::Check:
    case ControlKind::Text: break;
    }
    return u"m%1_%2"_qs.arg(set).arg(position);
}

// Tells the controls whose value lives in a mark set from those kept elsewhere. The save of the
// module settings relies on it to leave the colours out, so a new kind stored as a mark must be
// added here.
bool ParamControl::isPosition() const
{
    return kind == ControlKind::Options || kind == ControlKind::Spinner || kind == ControlKind::Check
           || kind == ControlKind::Text || kind == ControlKind::PayrollPath;
}

// The label comes already translated, hence the empty text passed to edit(). The section is 0
// throughout, and giving choices makes the control an Options control whatever kind the catalogue
// names.
ParamControl markControl(int page, int row, int column, const QString& label, core::Mark mark, const QString& options)
{
    ParamControl c = edit(At{page, 0, row, column}, "", mark);
    c.label = label;
    if (!options.isEmpty()) {
        c.kind = ControlKind::Options;
        c.options = options.split(u'|');
    }
    return c;
}

ParamControl colourControl(int page, int row, int column, const QString& label, const QString& setting)
{
    ParamControl c = base(At{page, 0, row, column}, "", ControlKind::Colour);
    c.label = label;
    c.setting = setting;
    return c;
}

const std::vector<ParamControl>& parameterControls()
{
    // One table per language, made when it is first asked for in that language.
    static std::optional<std::vector<ParamControl>> chinese, english;
    // Bound by reference so that the table built below is kept in the static. Once built, a table
    // is not replaced, and references to it stay valid when the language changes.
    std::optional<std::vector<ParamControl>>& controls = text::englishInstalled() ? english : chinese;
    if (!controls)
        controls = Pages::build();
    return *controls;
}

// Page 1 sets its two sections side by side. On page 3 sections 0 and 3 run across both columns,
// with the two titled formats between them; on page 4 section 1 runs down beside sections 0 and 2.
std::vector<SectionPlace> sectionPlaces()
{
    return {
        {1, 0, 0, 0, 1, 1, {}},
        {1, 1, 0, 1, 1, 1, {}},
        {2, 0, 0, 0, 1, 1, {}},
        {3, 0, 0, 0, 1, 2, {}},
        {3, 1, 1, 0, 1, 1, shown(QT_TRANSLATE_NOOP("admin::parameter_registry", "自訂格式"))},
        {3, 2, 1, 1, 1, 1, shown(QT_TRANSLATE_NOOP("admin::parameter_registry", "單日格式"))},
        {3, 3, 2, 0, 1, 2, {}},
        {4, 0, 0, 0, 1, 1, {}},
        {4, 1, 0, 1, 2, 1, {}},
        {4, 2, 1, 0, 1, 1, {}},
    };
}

// The result points into the table of the language installed at the call, or is null for an
// unknown name. Captions are left out because an empty name would otherwise match the first of
// them.
const ParamControl* controlNamed(QStringView name)
{
    for (const ParamControl& c : parameterControls())
        if (c.kind != ControlKind::Caption && name.compare(c.name(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Set 1 has its own reader, which takes no set; the others share one that does. Set 3, position 45
// is thus read through getNmark with "3" and 45.
QString storedAt(const core::Settings& settings, QChar set, int position, int width)
{
    return set == u'1' ? settings.getmark(position, width) : settings.getNmark(QString(set), position, width);
}

namespace {

// The value of a digit; -1 for any other character and for no character at all.
int digitOf(QStringView stored)
{
    // Only the first character counts, and front() must not be called on an empty text.
    if (stored.isEmpty())
        return -1;
    const char16_t c = stored.front().unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

} // namespace

// Anything that is not a valid index shows the first choice: with three choices "2" gives 2, while
// "3", a blank and an empty text give 0. Reading a single digit limits a control to ten choices.
int optionShown(QStringView stored, int options)
{
    const int d = digitOf(stored);
    return d >= 0 && d < options ? d : 0;
}

// Unlike an option, a digit that is too large is held at the maximum: with a maximum of 3, "7"
// shows 3. A blank reads as -1 and is raised to 0.
int spinnerShown(QStringView stored, int maximum)
{
    return std::min(std::max(digitOf(stored), 0), maximum);
}

// Only a text of exactly "1" is checked; blank, empty or any other text is not.
bool checkShown(QStringView stored) { return stored == u"1"; }

// The text is cut to the field's width first and trimmed after, so blanks that end up last through
// the cut go as well.
QString textShown(QStringView stored, int width) { return text::trimRight(text::cutToWidth(stored, width)); }

// The clamps keep out-of-range entries from being stored: number 5 with three choices becomes "2",
// and -1 in a spinner becomes "0". An Options control needs at least one choice, since clamp
// requires an upper bound not below the lower. Text is passed on as typed, and the kinds stored by
// other means give an empty string.
QString encoded(const ParamControl& control, const Entry& entry)
{
    switch (control.kind) {
    case ControlKind::Options: return QString::number(std::clamp(entry.number, 0, int(control.options.size()) - 1));
    case ControlKind::Spinner: return QString::number(std::clamp(entry.number, 0, control.maximum));
    case ControlKind::Check: return entry.number ? u"1"_qs : u"0"_qs;
    case ControlKind::Text: return entry.text;
    case ControlKind::PayrollPath:
    case ControlKind::TempFolder:
    case ControlKind::Colour:
    case ControlKind::Counter:
    case ControlKind::Caption: break;
    }
    return {};
}

// The second part is not cut when it is too wide; fits is then false, and the caller must check it
// before storing. If the first part were 20 wide, a path of 26 Latin letters would split into 20
// and 6.
PayrollPathParts splitPayrollPath(QStringView entry)
{
    const QString path = text::trimBlanks(entry);
    PayrollPathParts parts;
    parts.first = text::cutToWidth(path, core::markEntry(Mark::PayrollPathStart).width);
    // The rest starts at the number of characters taken, not at the width, because a Chinese
    // character counts two in Big5 width but is one character in the string.
    parts.second = path.mid(parts.first.size());
    parts.fits = text::big5Width(parts.second) <= core::markEntry(Mark::PayrollPathRest).width;
    return parts;
}

// The default folder is only shown in place of a blank path; nothing is stored here.
QString payrollPathShown(const core::Settings& settings)
{
    const QString path = core::payrollDataPath(settings);
    return path.isEmpty() ? QString::fromUtf16(kDefaultPayrollFolder) : path;
}

// Reads the settings as they are at the call, so the answer changes as soon as the mark is
// assigned, before the file is written.
bool approvalModuleOn(const core::Settings& settings) { return settings.isOn(Mark::ApprovalModule); }

} // namespace deruriro::admin
