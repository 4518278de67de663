/*
 * Turns a layout name into a file under the program's rpt folder and opens it in the text editor.
 * The report loader serves as the editor's check, and its error is what the check returns.
 */
#include "output/screens/layout_editor.h"

#include "framework/screens/text_editor.h"
#include "platform/report/layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace deruriro::output {

std::optional<db::Error> checkLayoutText(const QString& text, const QString& shown, const QString& folder)
{
    auto loaded = report::parseLayout(text.toUtf8(), shown, folder);
    if (loaded)
        return std::nullopt;
    return loaded.error();
}

void editLayout(framework::StdScreen& over, const QString& layout)
{
    // Where the report road reads its layouts from.
    const QString folder = QDir(over.services().environment.programFolder()).filePath(u"rpt"_qs);
    QString file = report::findLayout(folder, layout);
    // With no match, the layout abc becomes rpt/abc.json.
    if (file.isEmpty())
        file = QDir(folder).filePath(layout + u".json"_qs);
    // The name comes from the file found, so messages show its real spelling.
    const QString shown = u"rpt/"_qs + QFileInfo(file).fileName();
    framework::TextFileEdit edit(file, shown, [shown, folder](const QString& text) { return checkLayoutText(text, shown, folder); });
    framework::editTextFile(over.services(), edit,
                            QCoreApplication::translate("output::layout_editor", "報表格式編輯"), &over);
}

framework::AdjustEditors adjustEditors() { return {framework::editProgram, editLayout}; }

} // namespace deruriro::output
