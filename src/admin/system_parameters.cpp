/*
 * Turns stored settings into what the parameter controls show, and the controls' entries back into
 * settings. Loading goes control by control and yields entries keyed by name. Saving first tests
 * the placeholder time, then assigns the entries in memory and writes the settings file from
 * there. If the file cannot be written, the former values are put back, so memory and file stay in
 * step.
 */
#include "admin/system_parameters.h"

#include "core/clock_time.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {
namespace {

constexpr int kTempFolderWidth = 30;

} // namespace

// An entry is a number and a text, and each kind fills one of them: a ticked check gives 1 with no
// text, a text box gives 0 with its text. Controls without a position in the settings start from
// an empty stored string; the path, folder and colour kinds read their settings directly instead.
Entry loadedEntry(const ParamControl& c, const core::Settings& settings)
{
    const QString stored = c.isPosition() ? storedAt(settings, c.set, c.position, c.width) : QString();
    switch (c.kind) {
    case ControlKind::Options: return {optionShown(stored, int(c.options.size())), {}};
    case ControlKind::Spinner: return {spinnerShown(stored, c.maximum), {}};
    case ControlKind::Check: return {checkShown(stored) ? 1 : 0, {}};
    case ControlKind::Text:
        // A control with a text for blank shows it when the stored part is empty or holds nothing
        // but blanks.
        if (!c.blankShows.isEmpty() && text::trimBlanks(stored).isEmpty())
            return {0, c.blankShows};
        return {0, textShown(stored, c.width)};
    case ControlKind::PayrollPath: return {0, payrollPathShown(settings)};
    case ControlKind::TempFolder:
        return {0, textShown(settings.text(u"_xtemppath"), kTempFolderWidth)};
    case ControlKind::Colour: return {int(settings.number(c.setting)), {}};
    // Counters and captions have nothing to load here and get the default entry.
    case ControlKind::Counter:
    case ControlKind::Caption: break;
    }
    return {};
}

namespace {

Entry entryOf(const ParameterEntries& entries, const ParamControl& c) { return entries.value(c.name()); }

} // namespace

ParameterEntries loadParameters(const core::Settings& settings)
{
    ParameterEntries entries;
    // Counters and captions are left out altogether, so a lookup by their name finds no entry.
    for (const ParamControl& c : parameterControls())
        if (c.kind != ControlKind::Caption && c.kind != ControlKind::Counter)
            entries.insert(c.name(), loadedEntry(c, settings));
    return entries;
}

// Gives the folder without outer blanks and with a closing backslash: "D:\tmp" becomes "D:\tmp\",
// and "D:\tmp\" stays as it is.
QString storedTempFolder(QStringView entry)
{
    QString folder = text::trimBlanks(entry);
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

// Answers why the placeholder time cannot be used, or nothing when it can. It matters only while
// m2_14 is 1; with another value m2_15 may hold anything.
std::optional<QString> placeholderRefusal(const ParameterEntries& entries)
{
    if (entries.value(u"m2_14"_qs).number != 1)
        return std::nullopt;
    // The time is brought to four columns for the comparisons below and to eight for the time
    // check: "1830" is tested with four blanks after it. The check comes first, so a malformed
    // time gets the format message.
    const QString placeholder = text::padToWidth(text::trimBlanks(entries.value(u"m2_15"_qs).text), 4);
    if (!core::chktime(text::padToWidth(placeholder, 8)))
        return QCoreApplication::translate("admin::system_parameters", "異常刷卡資料下班時間設定的時間格式不合請確認");
    if (text::trimBlanks(placeholder).isEmpty())
        return QCoreApplication::translate("admin::system_parameters", "將不完整刷卡資料匯入系統，則異常刷卡資料下班時間設定不可為空白");
    if (placeholder == u"0000")
        return QCoreApplication::translate("admin::system_parameters", "電腦無判斷，異常刷卡資料下班時間設定不可為 0000");
    if (placeholder == u"2400")
        return QCoreApplication::translate("admin::system_parameters", "電腦無判斷，異常刷卡資料下班時間設定不可為 2400");
    return std::nullopt;
}

void storeEntry(core::Settings& settings, const ParamControl& control, const Entry& entry)
{
    settings.setMark(QString(control.set), control.position, control.width, encoded(control, entry));
}

void assignParameters(core::Settings& settings, const ParameterEntries& entries)
{
    // One pass is made for each set, and a control is stored in the pass of its own set. The
    // payroll path is the exception: its first part goes out in pass 1 and the rest in pass 2,
    // while pass 3 skips it.
    for (const QChar set : {u'1', u'2', u'3'}) {
        for (const ParamControl& c : parameterControls()) {
            if (c.kind == ControlKind::PayrollPath && set == u'1') {
                // Its second part belongs to set 2, which is written after set 1.
                settings.setMark(core::Mark::PayrollPathStart, splitPayrollPath(entryOf(entries, c).text).first);
                continue;
            }
            if (c.kind == ControlKind::PayrollPath && set == u'2') {
                settings.setMark(core::Mark::PayrollPathRest, splitPayrollPath(entryOf(entries, c).text).second);
                continue;
            }
            if (c.set != set || c.kind == ControlKind::PayrollPath || !c.isPosition())
                continue;
            storeEntry(settings, c, entryOf(entries, c));
        }
    }
    settings.set(u"_xtemppath", storedTempFolder(entries.value(u"temppath"_qs).text));
    settings.set(u"_xformrgb", entries.value(u"formrgb"_qs).number);
}

// Changes the settings through `assign`, writes the file and undoes the change if writing fails.
// `assigned` must name every setting that `assign` touches, because those alone are remembered and
// put back.
bool assignAndWrite(core::Settings& settings, core::MessageService& messages, const QStringList& assigned,
                    const std::function<void()>& assign, const QString& settingsFile,
                    const core::SettingsBodyWriter& writeBody)
{
    // The former values are kept in the order of the names, so the same index finds both in the
    // restore loop.
    std::vector<core::SettingValue> before;
    for (const QString& name : assigned)
        before.push_back(settings.value(name));
    // Assignment must come before the write, since the file is written from the settings in
    // memory.
    assign();
    const core::SettingsWriteResult written = core::writeSettingsFile(settingsFile, settings, writeBody);
    if (written.ok())
        return true;
    // The file keeps the former values, so memory does as well: what readers see now is what the
    // next start restores.
    for (qsizetype i = 0; i < assigned.size(); ++i)
        settings.set(assigned[i], before[size_t(i)]);
    core::msgbox(messages, core::settingsFileMessage(written.status));
    return false;
}

SaveOutcome saveParameters(core::Settings& settings, core::MessageService& messages, const ParameterEntries& entries,
                           const QString& settingsFile, const core::SettingsBodyWriter& writeBody)
{
    // The test runs before any assignment, so a refusal leaves settings and file untouched.
    if (const std::optional<QString> refusal = placeholderRefusal(entries)) {
        core::msgbox(messages, core::MessageKind::Stop, *refusal);
        core::msgbox(messages, core::MessageKind::Information, QCoreApplication::translate("admin::system_parameters", "系統參數更新不成功,請重新設定參數"));
        return SaveOutcome::Refused;
    }
    // These names cover the three mark strings and the two single settings. A setting added to
    // assignParameters must be added here too, or a failed write would leave its new value in
    // memory.
    if (!assignAndWrite(settings, messages,
                        {u"_xsysmark"_qs, u"_xsysmark2"_qs, u"_xsysmark3"_qs, u"_xtemppath"_qs, u"_xformrgb"_qs},
                        [&] { assignParameters(settings, entries); }, settingsFile, writeBody))
        return SaveOutcome::NotWritten;
    core::msgbox(messages, core::MessageKind::Information, QCoreApplication::translate("admin::system_parameters", "系統參數更新完成,請關閉本系統,重新進入"));
    return SaveOutcome::Saved;
}

} // namespace deruriro::admin
