/*
 * Answers what an adjustment window needs to know before it opens a file: which program or layout
 * the chosen entry edits, and what to say when it is absent or fails its check. The functions are
 * free of state and touch no files. Overloads taking an AdjustOption settle the Program entry
 * themselves and pass the others to the overload taking an AdjustEntry.
 */
#include "framework/adjust_rules.h"

#include <QCoreApplication>

namespace deruriro::framework {

QString adjustProgramName(const AdjustWindowDef& window, AdjustEntry entry, const QString& reportScreen)
{
    switch (entry) {
    case AdjustEntry::Screen: return window.name;
    case AdjustEntry::Export: return u"ex_"_qs + reportScreen.trimmed();
    // Neither has a name that can be derived here: a report edits a layout, and a program's name
    // is held by its option.
    case AdjustEntry::Report:
    case AdjustEntry::Program: return {};
    }
    return {};
}

QString adjustProgramName(const AdjustWindowDef& window, const AdjustOption& option, const QString& reportScreen)
{
    return option.entry == AdjustEntry::Program ? option.program : adjustProgramName(window, option.entry, reportScreen);
}

QString adjustLayout(const AdjustWindowDef& window, bool boxTicked)
{
    // A tick counts only where the window has a box, which also guards the dereference.
    return boxTicked && window.layoutBox ? window.layoutBox->layout : window.layout;
}

QString adjustLayout(const AdjustWindowDef& window, bool boxTicked, const std::vector<int>& chosen,
                     const core::Settings& settings)
{
    // A chooser takes full precedence: the box and the window's own layout are then not consulted.
    return window.chooseLayout ? window.chooseLayout(chosen, settings) : adjustLayout(window, boxTicked);
}

std::vector<int> adjustGroupStarts(const AdjustWindowDef& window)
{
    // Keeps the groups' order, since a chooser reads its numbers by position; a window without
    // groups gives an empty list.
    std::vector<int> starts;
    for (const AdjustLayoutGroup& g : window.layoutGroups)
        starts.push_back(g.start);
    return starts;
}

QString shownProgramPath(const QString& name) { return u"prg/"_qs + name + u".js"_qs; }

core::Message missingFileMessage(const QString& fileName, const QString& path)
{
    // The two-argument arg() fills both places in one pass, so a "%2" within the file name stays
    // as it is.
    return {core::MessageKind::Information,
            QCoreApplication::translate("framework::adjust_rules", "%1(%2),不存在").arg(fileName, path)};
}

core::Message missingProgramMessage(AdjustEntry entry, const QString& shownPath)
{
    const QString fileName = entry == AdjustEntry::Export
                                 ? QCoreApplication::translate("framework::adjust_rules", "匯出檔")
                                 : QCoreApplication::translate("framework::adjust_rules", "欄位名稱調整檔");
    return missingFileMessage(fileName, shownPath);
}

core::Message missingProgramMessage(const AdjustOption& option, const QString& shownPath)
{
    return option.entry == AdjustEntry::Program ? missingFileMessage(option.missingName, shownPath)
                                                : missingProgramMessage(option.entry, shownPath);
}

core::Message checkPrompt()
{
    return {core::MessageKind::Information, QCoreApplication::translate("framework::adjust_rules", "請按確定鈕開始編譯程式!")};
}

core::Message checkFailedMessage(const QString& error)
{
    return {core::MessageKind::Stop,
            QCoreApplication::translate("framework::adjust_rules", "程式編譯有誤:\n%1").arg(error)};
}


} // namespace deruriro::framework
