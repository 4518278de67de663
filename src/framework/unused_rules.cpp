#include "framework/unused_rules.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"

#include <QDir>
#include <QFile>

namespace deruriro::framework {
namespace {

const OutputChoice kOutputChoices[] = {
    {OutputDevice::Printer, u"印表機"_qs},
    {OutputDevice::Screen, u"螢光幕"_qs},
    {OutputDevice::File, u"檔  案"_qs},
};

db::Error refusal(QString chinese, QString english, QString detail)
{
    return {db::ErrorKind::BadValue, std::move(chinese), std::move(english), std::move(detail)};
}

} // namespace

std::span<const OutputChoice> outputChoices() { return kOutputChoices; }

PageSetup pageSetupFor(const core::Settings& settings)
{
    return settings.isOn(core::Mark::OwnPrinterSetup) ? PageSetup::PrinterSetup : PageSetup::Platform;
}

PictureField pictureField(const QString& pphofield, const QString& recordView)
{
    const QString name = pphofield.trimmed();
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return {recordView.trimmed(), name};
    return {name.left(dot), name.mid(dot + 1)};
}

db::Status storePicture(db::DataSession& session, const PictureField& target, const QString& file)
{
    db::RowSet* rows = session.find(target.view);
    if (!rows || rows->fieldIndex(target.field) < 0)
        return refusal(u"沒有照片欄位 %1.%2"_qs.arg(target.view, target.field),
                       u"There is no picture field %1.%2"_qs.arg(target.view, target.field), target.field);
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        return refusal(u"圖形檔 %1 無法讀取"_qs.arg(QDir::toNativeSeparators(file)),
                       u"The picture file %1 cannot be read"_qs.arg(QDir::toNativeSeparators(file)),
                       picture.errorString());
    return rows->setValue(target.field, db::Value::general(picture.readAll()));
}

QString udfProgramName(const QString& buttonName) { return buttonName + u"_click"_qs; }

bool runUdfProgram(os::Launcher& launcher, core::MessageService& messages, bool english, const QString& prgFolder,
                   const QString& workingFolder, const QString& buttonName)
{
    const QString name = udfProgramName(buttonName);
    const QDir folder(prgFolder);
    const QStringList entries = prgFolder.isEmpty() ? QStringList() : folder.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const os::LaunchResult ran = launcher.runAndWait({folder.absoluteFilePath(entry), {}, workingFolder});
        if (ran.status == os::LaunchStatus::Finished && ran.exitCode == 0)
            return true;
        break;
    }
    core::msgbox(messages, english, u"W程式檔"_qs + name + u"未建立,請先建立!"_qs);
    return false;
}

} // namespace deruriro::framework
