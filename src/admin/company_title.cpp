/*
 * Moves the company block between the settings and the screen's boxes. titleFields() is the one
 * table of settings and widths, and both titleShown() and saveTitle() walk it, so box number i has
 * to stand for entry i.
 */
#include "admin/company_title.h"

#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {

const std::vector<TitleField>& titleFields()
{
    // The boxes' captions are the form's.
    static const std::vector<TitleField> fields{
        {u"_xtitle"_qs, 60},     {u"_xaddress"_qs, 70}, {u"_xetitle"_qs, 70}, {u"_xeaddress1"_qs, 70},
        {u"_xeaddress2"_qs, 70}, {u"_xtel"_qs, 30},     {u"_xfax"_qs, 30},    {u"_xmail"_qs, 70},
        {u"_xip"_qs, 70},
    };
    return fields;
}

QStringList titleShown(const core::Settings& settings)
{
    QStringList shown;
    for (const TitleField& f : titleFields())
        shown << text::trimRight(text::cutToWidth(settings.text(f.setting), f.width));
    return shown;
}

bool saveTitle(core::Settings& settings, core::MessageService& messages, const QStringList& boxes,
               const QString& settingsFile, const core::SettingsBodyWriter& writeBody)
{
    const std::vector<TitleField>& fields = titleFields();
    std::vector<core::SettingValue> before;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The former value is kept before it is overwritten, for the way back if the file cannot
        // be written. A box missing from `boxes` counts as empty and is stored as blanks.
        before.push_back(settings.value(fields[i].setting));
        settings.set(fields[i].setting, text::padToWidth(boxes.value(qsizetype(i)), fields[i].width));
    }
    // The writer takes its values from `settings`, so they have to be assigned before this call.
    const core::SettingsWriteResult written = core::writeSettingsFile(settingsFile, settings, writeBody);
    if (!written.ok()) {
        for (size_t i = 0; i < fields.size(); ++i)
            settings.set(fields[i].setting, before[i]);
        core::msgbox(messages, core::settingsFileMessage(written.status));
        return false;
    }
    core::msgbox(messages, core::MessageKind::Information, QCoreApplication::translate("admin::company_title", "更新完成"));
    return true;
}

} // namespace deruriro::admin
