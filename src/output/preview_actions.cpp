/*
 * Each action follows one path: ask the person, get a document, settle the page range, then print
 * or write it and say any failure in a message box. Two documents are held apart: the job's own
 * report, rendered on first need and used for printing and converting, and the last report file
 * opened, used for showing and exporting. The text search and the restored geometry are free
 * functions that work only on what they are given.
 */
#include "output/preview_actions.h"

#include "core/mail_senders.h"
#include "core/messages.h"
#include "output/conversions.h"
#include "output/page_range.h"
#include "platform/report/targets.h"
#include "platform/text/big5_width.h"
#include "platform/text/language.h"

#include <QFileInfo>

namespace deruriro::output {
namespace {

// The range of an options answer: every page for an empty scope, otherwise as the preview reads it.
report::PageRange rangeOf(const QString& scope)
{
    if (scope.isEmpty())
        return {};
    const PageSpan span = previewPages(parsePageScope(scope));
    return {span.first, span.last};
}

} // namespace

PreviewActions::PreviewActions(const OutputContext& context, const ReportJob& job, PreviewQuestions& questions,
                               mail::ComposeWindow& mail)
    : context_(context), job_(job), questions_(questions), mail_(mail)
{
}

// A successful render is kept, so the pages are the same for every later print and conversion. A
// failure is not kept: the next call renders again, and says so again if that fails too.
const report::Document* PreviewActions::report()
{
    if (!report_) {
        auto document = job_.render();
        if (!document) {
            sayFailure(document.error());
            return nullptr;
        }
        report_ = std::move(*document);
    }
    return &*report_;
}

void PreviewActions::print()
{
    // The question comes before the render, so a cancel costs no work and shows no layout error.
    const PageScope scope = parsePageScope(questions_.pageScope());
    if (scope.kind == PageScope::Kind::Cancelled)
        return;
    const report::Document* document = report();
    if (!document)
        return;
    const PageSpan span = previewPages(scope);
    if (auto printed = report::printDocument(*document, context_.printer, {span.first, span.last}); !printed)
        sayFailure(printed.error());
}

std::optional<ConversionOptions> PreviewActions::askOptions(const QString& target, const QString& hint)
{
    ConversionOptions options{{}, target, u"output"_qs};
    questions_.conversionOptions(options, hint);
    // The options dialog returns nothing, so an empty file name in the options is how its cancel
    // is recognised. The save question after it can still replace the name.
    if (options.cOutputFile.isEmpty())
        return std::nullopt;
    const std::optional<QString> file = questions_.saveFile(options.cOutputFile);
    if (!file || file->isEmpty())
        return std::nullopt;
    options.cOutputFile = *file;
    return options;
}

// One question covers the whole list, and none is asked when no file exists yet. With three
// existing files the text names the first and fills in 3 as the total and 2 as the others.
bool PreviewActions::mayReplace(const QStringList& files)
{
    QStringList there;
    for (const QString& f : files)
        if (QFileInfo::exists(f))
            there << f;
    if (there.isEmpty())
        return true;
    const QString first = there.front();
    const qsizetype more = there.size() - 1;
    // The Chinese counts every file (%2), the English the others (%3).
    const QString text = more == 0
        ? tr("檔案已存在, 是否取代: %1").arg(first)
        : text::fillIn(tr("檔案已存在, 是否取代: %1 等 %2 個檔案"),
                       {first, QString::number(there.size()), QString::number(more)});
    return core::msgbox(context_.services.messages, core::MessageKind::YesNo, text) == core::kYes;
}

bool PreviewActions::convert(Conversion conversion)
{
    const ConversionButton& button = conversionButton(conversion);
    const std::optional<ConversionOptions> options = askOptions(button.target, conversionHint(conversion));
    if (!options)
        return false;
    const report::Document* document = report();
    if (!document)
        return false;
    const report::PageRange range = rangeOf(options->cPagescope);
    // Which files will be written depends on the document, target and range, so the report has to
    // be rendered before this question can be asked.
    if (!mayReplace(conversionFiles(*document, options->cTarget, options->cOutputFile, range)))
        return false;
    if (conversion == Conversion::Jpg) {
        (void)convertToJpg(context_, *document, options->cOutputFile, range);
        return true;
    }
    core::MessageService& messages = context_.services.messages;
    const bool showScope = button.showsScope && !options->cPagescope.isEmpty();
    if (showScope)
        core::msgbox(messages, core::MessageKind::StatusWait, text::trimBlanks(options->cPagescope));
    // The waiting text is up only while the file is written, and is cleared before a failure is
    // said so that it does not linger behind the message box. A failed write still returns true,
    // since the person did not cancel.
    auto written = writeConversion(*document, options->cTarget, options->cOutputFile, range);
    if (showScope)
        messages.clearStatus();
    if (!written)
        sayFailure(written.error());
    return true;
}

const report::Document* PreviewActions::open()
{
    const std::optional<QString> file = questions_.reportFile();
    if (!file || file->isEmpty())
        return nullptr;
    auto document = report::openReportFile(*file);
    if (!document) {
        // The document shown stays as it was.
        sayFailure(document.error());
        return nullptr;
    }
    // Reading goes into a local first, so opened_ changes only on success. The pointer returned
    // stays the same from one file to the next, but anything held from inside the earlier document
    // is gone after this assignment.
    opened_ = std::move(*document);
    return &*opened_;
}

bool PreviewActions::exportOpened(const QString& target)
{
    if (!opened_)
        return false;
    const std::optional<ConversionOptions> options = askOptions(target, {});
    if (!options)
        return false;
    const report::PageRange range = rangeOf(options->cPagescope);
    if (!mayReplace(conversionFiles(*opened_, options->cTarget, options->cOutputFile, range)))
        return false;
    if (auto written = writeConversion(*opened_, options->cTarget, options->cOutputFile, range); !written)
        sayFailure(written.error());
    return true;
}

void PreviewActions::mail()
{
    if (!core::zvmail(mail_, {}, {}, {}, {}).ok)
        core::msgbox(context_.services.messages, core::mailServiceMissing());
}

void PreviewActions::sayFailure(const db::Error& error)
{
    core::msgbox(context_.services.messages, core::MessageKind::Stop, error.message);
}

std::optional<TextHit> findText(const report::Document& document, const QString& text, TextHit after)
{
    const int pages = document.pageTotal();
    if (text.isEmpty() || pages == 0)
        return std::nullopt;
    // A page outside the document is pulled to the nearest one; the check for no pages above keeps
    // the upper bound from falling below 0.
    int page = std::clamp(after.page, 0, pages - 1);
    // The page searched first is searched again from its top at the end, so a text found only
    // before the place it starts from is still found.
    for (int step = 0; step <= pages; ++step, page = (page + 1) % pages) {
        const std::vector<report::Item>& items = document.pages[size_t(page)].items;
        // Only the first step skips what lies up to the starting item. With three pages and a
        // start on page 1 the order is 1, 2, 0, 1, and the last pass can return the starting item
        // itself when it is the only match.
        for (int i = step == 0 ? after.item + 1 : 0; i < int(items.size()); ++i)
            if (const auto* t = std::get_if<report::TextItem>(&items[size_t(i)]); t && t->text.contains(text, Qt::CaseInsensitive))
                return TextHit{page, i};
    }
    return std::nullopt;
}

QRect restoredPreviewGeometry(const QRect& mainWindow, int titleBarHeight, int frameWidth)
{
    // A main window of 800 by 600 with a title bar of 30 and frames of 4 gives 800 by 562.
    return {mainWindow.topLeft(), QSize(mainWindow.width(), mainWindow.height() - titleBarHeight - 2 * frameWidth)};
}

} // namespace deruriro::output
