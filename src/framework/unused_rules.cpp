/*
 * Holds the rules behind an output choice, a picture field and a button that starts a program,
 * with no widgets involved. For a picture, pictureField resolves the target text to a view and
 * field, and storePicture then takes that pair, checks it and writes the file's bytes. For a
 * program, runUdfProgram looks up the button's derived name in a folder and reports every failure
 * by one message.
 */
#include "framework/unused_rules.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace deruriro::framework {
namespace {

// The captions are only marked for translation here; shownCaption translates them when asked, so
// its context must stay the same as the one in these marks.
const OutputChoice kOutputChoices[] = {
    {OutputDevice::Printer, QT_TRANSLATE_NOOP("framework::unused_rules", "印表機")},
    {OutputDevice::Screen, QT_TRANSLATE_NOOP("framework::unused_rules", "螢光幕")},
    {OutputDevice::File, QT_TRANSLATE_NOOP("framework::unused_rules", "檔  案")},
};

db::Error refusal(QString message, QString detail) { return {db::ErrorKind::BadValue, std::move(message), std::move(detail)}; }

} // namespace

QString OutputChoice::shownCaption() const { return QCoreApplication::translate("framework::unused_rules", caption); }

std::span<const OutputChoice> outputChoices() { return kOutputChoices; }

PageSetup pageSetupFor(const core::Settings& settings)
{
    return settings.isOn(core::Mark::OwnPrinterSetup) ? PageSetup::PrinterSetup : PageSetup::Platform;
}

PictureField pictureField(const QString& pphofield, const QString& recordView)
{
    const QString name = pphofield.trimmed();
    // Splits at the first dot only: "A.b.c" gives view "A" and field "b.c".
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return {recordView.trimmed(), name};
    return {name.left(dot), name.mid(dot + 1)};
}

db::Status storePicture(db::DataSession& session, const PictureField& target, const QString& file)
{
    // The target is checked before the file is opened, and the value is set last, so a refusal up
    // to there leaves the row untouched.
    db::RowSet* rows = session.find(target.view);
    if (!rows || rows->fieldIndex(target.field) < 0)
        return refusal(QCoreApplication::translate("framework::unused_rules", "沒有照片欄位 %1.%2").arg(target.view, target.field), target.field);
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        return refusal(QCoreApplication::translate("framework::unused_rules", "圖形檔 %1 無法讀取").arg(QDir::toNativeSeparators(file)),
                       picture.errorString());
    return rows->setValue(target.field, db::Value::general(picture.readAll()));
}

QString udfProgramName(const QString& buttonName) { return buttonName + u"_click"_qs; }

bool runUdfProgram(os::Launcher& launcher, core::MessageService& messages, const QString& prgFolder,
                   const QString& workingFolder, const QString& buttonName)
{
    const QString name = udfProgramName(buttonName);
    const QDir folder(prgFolder);
    // An empty path would make QDir mean the current directory, so it must yield no entries.
    const QStringList entries = prgFolder.isEmpty() ? QStringList() : folder.entryList(QDir::Files);
    for (const QString& entry : entries) {
        // The whole file name must match, extension included: for button "go", "GO_CLICK" matches
        // but "go_click.exe" does not.
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const os::LaunchResult ran = launcher.runAndWait({folder.absoluteFilePath(entry), {}, workingFolder});
        if (ran.status == os::LaunchStatus::Finished && ran.exitCode == 0)
            return true;
        // A matching program that failed is not followed by another whose name differs only in
        // case.
        break;
    }
    core::msgbox(messages, core::MessageKind::Stop,
                 QCoreApplication::translate("framework::unused_rules", "程式檔%1未建立,請先建立!").arg(name));
    return false;
}

} // namespace deruriro::framework
