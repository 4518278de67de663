/*
 * Builds the table of controls for the module settings screen and moves their values between the
 * settings and the screen's entries. Load and store walk the same table and match entries by
 * control name, so a control added to it is loaded, and stored if it stands for a mark position,
 * with no further code. A save runs the assignment and the file write together, between two
 * change-log records.
 */
#include "admin/module_parameters.h"

#include "core/messages.h"
#include "platform/text/language.h"

#include <QCoreApplication>

#include <optional>

namespace deruriro::admin {
namespace {

using core::Mark;

class ModulePages {
    Q_DECLARE_TR_FUNCTIONS(admin::module_parameters)

public:
    static std::vector<ParamControl> build();
};

// Options are one text split at the bars, and the index of the chosen part is what gets stored:
// with onOff the first part is 0 and the second 1. Reordering the parts, here or in a translation,
// would change the meaning of saved settings.
std::vector<ParamControl> ModulePages::build()
{
    std::vector<ParamControl> c;
    const QString onOff = tr("不啟動|啟動");
    const QString noYes = tr("否|是");
    const QString consider = tr("不參考|參考");

    c.push_back(markControl(1, 0, 0, tr("[1]軟體卡鐘精靈"), Mark::SoftwareClockModule, onOff));

    c.push_back(markControl(2, 0, 0, tr("[1]審核精靈模組"), Mark::ApprovalModule, onOff));
    c.push_back(markControl(2, 1, 0, tr("[2]請假是否參考核準"), Mark::LeaveApprovedOnly, consider));
    c.push_back(markControl(2, 2, 0, tr("[3]外出是否參考核準"), Mark::OutsideApprovedOnly, consider));
    c.push_back(markControl(2, 3, 0, tr("[4]加班是否參考核準"), Mark::OvertimeApproval, tr("不參考|參考|參考以小者計之")));
    const std::pair<QString, const std::array<Mark, 5>*> routes[] = {
        {tr("[5]請假簽核途程"), &core::kLeaveRoute},
        {tr("[6]外出簽核途程"), &core::kOutsideRoute},
        {tr("[7]加班簽核途程"), &core::kOvertimeRoute},
    };
    // Rows 0 to 3 are taken above. The three routes fill rows 4 to 6 and leave row at 7 for the
    // approver box, whose increment gives 8 to the mail notice.
    int row = 4;
    for (const auto& [label, route] : routes) {
        for (size_t slot = 0; slot < route->size(); ++slot)
            c.push_back(markControl(2, row, int(slot) * 2, slot == 0 ? label : QString(), (*route)[slot]));
        ++row;
    }
    c.push_back(markControl(2, row++, 0, tr("[8]核准人員"), Mark::ApproverBox, tr("開放可修改|依登入帳號|依登入帳號可修改")));
    c.push_back(markControl(2, row, 0, tr("[9]核准後以Email通知申請人及上層主管"), Mark::ApprovalNoticeMail, noYes));

    c.push_back(markControl(3, 0, 0, tr("[1]彈性工時精靈"), Mark::FlexibleHoursModule, onOff));
    // Yes comes first here, so 0 means yes and 1 means no, the reverse of noYes.
    c.push_back(markControl(3, 1, 0, tr("[2]彈性工時在人員請假登錄系統計算請假天數時,是否加班別午休時間"),
                            Mark::FlexibleLeaveNoonRest, tr("是|否")));
    c.push_back(markControl(3, 2, 0, tr("[3]彈性工時出勤狀況日報表之上下班時間依"), Mark::FlexibleReportTimes,
                            tr("依實際時間|依班別設定")));

    c.push_back(markControl(4, 0, 0, tr("[01]排班排程精靈"), Mark::SchedulingWizardModule, onOff));
    c.push_back(markControl(4, 1, 0, tr("[02]排程操作模式"), Mark::WizardPeriod, tr("月|雙週|週")));
    ParamControl rest = markControl(4, 2, 0, tr("[03]休假顯示字元"), Mark::WizardRestMark);
    rest.note = tr("（例如「*」）");
    c.push_back(rest);
    ParamControl leave = markControl(4, 3, 0, tr("[04]請假顯示字元"), Mark::WizardLeaveMark);
    leave.note = tr("（例如「!」）");
    c.push_back(leave);
    // Colour controls carry a setting name instead of a position, so assignModuleParameters passes
    // over them.
    c.push_back(colourControl(4, 4, 0, tr("[05]週六顯示顏色"), u"_xsaturdaycolor"_qs));
    c.push_back(colourControl(4, 5, 0, tr("[06]週日顯示顏色"), u"_xsundaycolor"_qs));

    c.push_back(markControl(5, 0, 0, tr("[01]郵件精靈"), Mark::MailModule, tr("不使用|啟動")));
    c.push_back(markControl(5, 1, 0, tr("[02]發送郵件出現郵件視窗"), Mark::MailWindowShown, noYes));
    return c;
}

} // namespace

const std::vector<ParamControl>& moduleControls()
{
    // One table per language, made when it is first asked for in that language.
    static std::optional<std::vector<ParamControl>> chinese, english;
    std::optional<std::vector<ParamControl>>& controls = text::englishInstalled() ? english : chinese;
    if (!controls)
        controls = ModulePages::build();
    return *controls;
}

int firstModulePage(const std::vector<int>& values)
{
    // The values {7, 2, 3} open page 3; {7, 2} and {7, 2, 6} both open page 1.
    return values.size() >= 3 && values[2] >= 1 && values[2] <= kModulePages ? values[2] : 1;
}

ParameterEntries loadModuleParameters(const core::Settings& settings)
{
    ParameterEntries entries;
    for (const ParamControl& c : moduleControls())
        entries.insert(c.name(), loadedEntry(c, settings));
    return entries;
}

// The approval check must follow the loop: it reads the settings again and so sees the module
// switch as just stored, not as it was before. Switching approvals off does not take the '1' at
// 3:45 back.
void assignModuleParameters(core::Settings& settings, const ParameterEntries& entries)
{
    for (const ParamControl& c : moduleControls())
        if (c.isPosition())
            storeEntry(settings, c, entries.value(c.name()));
    // Approvals route outside work per employee, so a document may then name only one.
    if (approvalModuleOn(settings))
        settings.setMark(Mark::OutsideOneEmployee, u"1");
}

bool saveModuleParameters(core::Settings& settings, core::MessageService& messages, core::ChangeLog& changeLog,
                          const ParameterEntries& entries, const QString& settingsFile,
                          const core::SettingsBodyWriter& writeBody)
{
    core::LogEntry log;
    log.sysname = QCoreApplication::translate("admin::module_parameters", "精靈參數設定系統");
    log.cmdname = QCoreApplication::translate("admin::module_parameters", "進階參數設定");
    log.okmark = u"START"_qs;
    (void)changeLog.insertlog(log);
    // The names listed are the mark strings the assignment changes, for sets 1, 2, 3 and 5. A
    // control from another set needs its string added here.
    const bool written = assignAndWrite(
        settings, messages, {u"_xsysmark"_qs, u"_xsysmark2"_qs, u"_xsysmark3"_qs, u"_xsysmark5"_qs},
        [&] { assignModuleParameters(settings, entries); }, settingsFile, writeBody);
    // The end is logged after a failed write too, and a log record that cannot be written does not
    // stop the save.
    log.okmark = u"END"_qs;
    (void)changeLog.insertlog(log);
    if (written)
        core::msgbox(messages, core::MessageKind::Information,
                     QCoreApplication::translate("admin::module_parameters", "進階參數更新完成,請關閉本系統,重新進入"));
    return written;
}

} // namespace deruriro::admin
