/*
 * Describes the six site programs of the batch editor and runs one of them as JavaScript over the
 * lines. A run looks up the program's file, reads it, puts a row of variables in front and hands
 * the script the line view under its alias, with the screen's form as `ooKey` when there is one. A
 * read or script error takes back what the program did to the lines and yields a message. Once the
 * file has been found, the view ends on its first line whatever the outcome.
 */
#include "daily/line_programs.h"

#include "daily/line_view_node.h"
#include "framework/adjust_rules.h"

#include <QCoreApplication>
#include <QDir>

namespace deruriro::daily {
namespace {

// The texts are stored untranslated and only marked; lineProgramText translates them when they are
// asked for, so they follow the language installed at that moment.
std::array<LineProgram, kLinePrograms> makePrograms()
{
    std::array<LineProgram, kLinePrograms> p{{
        {u"udf_dayin_1"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "假日扣午"),
         QT_TRANSLATE_NOOP("daily::line_programs", "將假日加班時數扣除班別午休時間"), u"udfdayin1"_qs, u"調1"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "假日扣午程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "假日扣休調整檔")},
        {u"udf_dayin_2"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "加班取位"),
         QT_TRANSLATE_NOOP("daily::line_programs", "加班大於0.5以0.5h計;小於0.5不計"), u"udfdayin2"_qs, u"調2"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "加班取位程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "加班取位位調整檔")},
        {u"udf_dayin_3"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "選購計算1"),
         "", u"udfdayin3"_qs, u"調3"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "選購計算1程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "選購計算1調整檔")},
        {u"udf_dayin_4"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "選購計算2"),
         "", u"udfdayin4"_qs, u"調4"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "選購計算2程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "選購計算2調整檔")},
        {u"udf_dayin_5"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "選購計算3"),
         "", u"udfdayin5"_qs, u"調5"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "選購計算3程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "選購計算3調整檔")},
        {u"udf_dayin_6"_qs, QT_TRANSLATE_NOOP("daily::line_programs", "選購計算4"),
         "", u"udfdayin6"_qs, u"調6"_qs,
         QT_TRANSLATE_NOOP("daily::line_programs", "選購計算4程式調整"), QT_TRANSLATE_NOOP("daily::line_programs", "選購計算4調整檔")},
    }};
    return p;
}

// A JavaScript string literal of the text.
QString quoted(const QString& text)
{
    QString out = u"\""_qs;
    for (const QChar c : text) {
        // Quotes and backslashes would otherwise end or alter the literal: a"b\c is written as
        // "a\"b\\c". Other characters pass unchanged, so a value must not hold a line break, which
        // a JavaScript string in quotes cannot contain.
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

// The screen's values as the program's own variables, all on the program's first line so that
// the lines an error names stay the program's.
QString prelude(const QString& alias, const core::ProgramDecimals& d)
{
    // The site programs see these names, so renaming one changes what they can use. All values
    // arrive as strings, the decimal counts too: with `cMindec` "2", the script's cMindec + 1
    // gives "21" unless it converts first.
    const std::pair<const char*, QString> values[] = {
        {"lcSelect", alias},  {"cMindec", d.mindec}, {"cMinpic", d.minpic}, {"cDaydec", d.daydec},
        {"cDaypic", d.daypic}, {"cQtydec", d.qtydec}, {"cQtypic", d.qtypic}, {"cPridec", d.pridec},
        {"cPripic", d.pripic}, {"cAmodec", d.amodec}, {"cAmopic", d.amopic},
    };
    QString text = u"var "_qs;
    for (const auto& [name, value] : values) {
        // "var " is 4 characters long, so a longer text already holds a variable and needs the
        // comma.
        if (text.size() > 4)
            text += u", "_qs;
        text += QLatin1String(name) + u" = "_qs + quoted(value);
    }
    return text + u"; "_qs;
}

} // namespace

const std::array<LineProgram, kLinePrograms>& linePrograms()
{
    static const std::array<LineProgram, kLinePrograms> programs = makePrograms();
    return programs;
}

QString lineProgramText(const char* text)
{
    // An empty text, as in the second text of the last four programs, is returned empty without a
    // lookup.
    return *text ? QCoreApplication::translate("daily::line_programs", text) : QString();
}

core::Message lineProgramStateMessage()
{
    return {core::MessageKind::Stop,
            QCoreApplication::translate("daily::line_programs", "本功能請於新增或修改狀態下方能執行!")};
}

QString lineProgramPath(const QString& prgFolder, const LineProgram& program, bool* exists)
{
    const QString found = script::findScript(prgFolder, program.program);
    if (exists)
        *exists = !found.isEmpty();
    // When nothing is found, the path the file would have in the folder is returned, so that the
    // message can tell the user where it is expected. `exists` is then the only sign that it is
    // missing, and may be null for a caller that does not ask.
    return found.isEmpty() ? QDir(prgFolder).filePath(program.program + u".js"_qs) : found;
}

core::Message missingProgramMessage(const LineProgram& program, const QString& path)
{
    return framework::missingFileMessage(lineProgramText(program.missingName), QDir::toNativeSeparators(path));
}

core::Message failedProgramMessage(const QString& path, const script::ScriptOutcome& outcome)
{
    QString text =
        QCoreApplication::translate("daily::line_programs", "程式%1編寫錯誤,請修正").arg(QDir::toNativeSeparators(path));
    // The message is filled in last, so a "%1" inside it is not taken for a placeholder. Without a
    // line number the message stands alone, and an empty one adds nothing.
    if (outcome.line > 0)
        text += u'\n' + QCoreApplication::translate("daily::line_programs", "第 %1 行: %2").arg(outcome.line).arg(outcome.message);
    else if (!outcome.message.isEmpty())
        text += u'\n' + outcome.message;
    return {core::MessageKind::Stop, text};
}

LineProgramRun runLineProgram(script::ScriptHost& host, const QString& prgFolder, const LineProgram& program,
                              db::RowSet& lines, const QString& alias, script::ScriptNode* form,
                              const core::ProgramDecimals& decimals)
{
    bool exists = false;
    const QString path = lineProgramPath(prgFolder, program, &exists);
    // Leaves before anything touches the view, so its current row stays where it was.
    if (!exists)
        return {false, missingProgramMessage(program, path)};
    QString source;
    script::ScriptOutcome outcome = script::ScriptHost::readProgram(path, source);
    LineViewNode view(lines, alias);
    // A failed read skips the run and keeps its outcome, so it is reported below in the same way
    // as a script error.
    if (outcome.ok()) {
        std::vector<script::NodeBinding> nodes{{alias, &view}};
        if (form)
            nodes.push_back({u"ooKey"_qs, form});
        outcome = host.run(prelude(alias, decimals) + source, path, nodes);
    }
    LineProgramRun run;
    if (!outcome.ok()) {
        // Undone before the return, so the lines do not keep the half of the changes a program
        // made before it stopped.
        view.undo();
        run.message = failedProgramMessage(path, outcome);
    } else {
        run.ran = true;
    }
    // The script may have left the view on any row, so it is set back to the first after success
    // and failure alike.
    lines.top();
    return run;
}

} // namespace deruriro::daily
