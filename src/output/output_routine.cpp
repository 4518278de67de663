/*
 * Turns a work table and a named layout into printed pages, a preview, an export or a PDF. A
 * ReportJob carries the table, variables and layout, and each render() call reads the layout and
 * rows afresh. xReport2() settles the page total with a counting run before the real output, while
 * xReport() renders once with the total it was given. Both report errors to the user; bz_rpt2pdf()
 * returns them to its caller instead. Spreadsheet export goes through a script, a raw CSV file or
 * a newly copied template.
 */
#include "output/output_routine.h"

#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "output/raw_export.h"
#include "platform/report/layout.h"
#include "platform/report/row_source.h"
#include "platform/report/targets.h"
#include "platform/script/script_host.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace deruriro::output {

void RunScratchFiles::removeAll()
{
    // Files that exist but cannot be removed, for instance because another program holds them
    // open, stay listed and are tried again on the next call. Files already gone are dropped from
    // the list.
    QStringList kept;
    for (const QString& f : files_)
        if (QFileInfo::exists(f) && !QFile::remove(f))
            kept << f;
    files_ = kept;
}

QString OutputContext::layoutFolder() const
{
    return QDir(services.environment.programFolder()).filePath(u"rpt"_qs);
}

report::DateText OutputContext::dateText() const
{
    const core::DateFormat format = services.environment.dateFormat();
    // The format is captured by value, so the function stays usable after this context is gone.
    // Pure dates are formatted directly; other values are shown as a date with time.
    return [format](const db::Value& v) {
        if (v.type() == db::FieldType::Date)
            return core::formatDate(v.toDate(), format);
        return core::displayText({u"t"_qs, db::FieldType::DateTime, 0, 0}, v, format);
    };
}

db::Result<report::Document> ReportJob::render() const
{
    const QString folder = context_.layoutFolder();
    // Layout, then rows, then rendering: the first step that fails ends the run with its own
    // error. The missing-layout error also carries the searched folder.
    const QString path = report::findLayout(folder, layoutName_);
    if (path.isEmpty())
        return db::Error{db::ErrorKind::Definition,
                         QCoreApplication::translate("output::output_routine", "報表格式檔不存在: rpt/%1.json")
                             .arg(layoutName_),
                         folder};
    auto layout = report::loadLayout(path);
    if (!layout)
        return layout.error();
    auto rows = report::TableRowSource::open(context_.services.database, table_.container, table_.table);
    if (!rows)
        return rows.error();
    report::RenderOptions options;
    // The options hold pointers to this job's data, which must stay alive until report::render
    // returns.
    options.variables = &variables_;
    options.dateText = context_.dateText();
    options.links = links_.get();
    return report::render(*layout, **rows, options);
}

namespace {

const QString kPageTotal = u"nTotpage"_qs;

int say(const OutputContext& c, core::MessageKind kind, const QString& text)
{
    return core::msgbox(c.services.messages, kind, text);
}

void sayFailure(const OutputContext& c, const db::Error& e) { say(c, core::MessageKind::Stop, e.message); }

// A missing variable and one of a non-numeric type both give the fallback; a numeric 0 is returned
// as 0.
double pageTotalIn(const report::Variables& variables, double fallback)
{
    const db::Value* v = variables.find(kPageTotal);
    if (!v || (v->type() != db::FieldType::Numeric && v->type() != db::FieldType::Integer))
        return fallback;
    return v->toNumber();
}

// The layout may print nTotpage: a caller without a numeric one has 0.
void ensurePageTotal(report::Variables& variables)
{
    variables.set(kPageTotal, db::Value::numeric(pageTotalIn(variables, 0)));
}

// Counts the pages as the method says and leaves the count in nTotpage (a total run gives the page
// total, a file run the last page number). The file run writes no file: the one it would write is
// erased before anything reads it, and the number comes from the same rendering.
bool countPages(const OutputContext& c, const ReportJob& job, report::Variables& variables)
{
    // The system setting can force a method; otherwise the caller's nTotpage decides. With None
    // the caller's number, such as 12, is kept and no counting run takes place.
    const PageCount method = pageCountMethod(variables.find(kPageTotal),
                                             c.services.settings.character(core::Mark::PageCountMethod));
    ensurePageTotal(variables);
    if (method == PageCount::None)
        return true;
    // Values such as -1 and -2 ask for a count and are not totals, so 0 takes their place until
    // the count is known.
    variables.set(kPageTotal, db::Value::numeric(0));
    auto doc = job.render();
    if (!doc) {
        // The waiting message from xReport2() is taken down before the error box appears.
        c.services.messages.clearStatus();
        sayFailure(c, doc.error());
        return false;
    }
    const int count = method == PageCount::TotalRun ? doc->pageTotal() : doc->lastPageNumber();
    variables.set(kPageTotal, db::Value::numeric(count));
    return true;
}

// Tries three ways in turn: an existing export script, the raw data as CSV if the user agrees, and
// a new script copied from the template if the user agrees to that. Answering no to both questions
// changes nothing.
void exportTable(const OutputContext& c, const WorkTable& table, const QString& exportProgram)
{
    const QString name = exportProgram.trimmed();
    const QString programFile = name + u".js"_qs;
    const core::WorkingFolders& folders = c.services.environment.folders();
    // The program folder comes before the prg folder, so a script there wins over one of the same
    // name in prg. The first script found ends the search, even when running it fails.
    for (const QString& folder : {c.services.environment.programFolder(), folders.prg}) {
        const QString found = script::findScript(folder, name);
        if (found.isEmpty())
            continue;
        if (const auto failed = c.programs.run(found, table))
            say(c, core::MessageKind::Stop, QCoreApplication::translate("output::output_routine", "匯出程式執行錯誤: %1").arg(*failed));
        return;
    }
    if (say(c, core::MessageKind::YesNo, QCoreApplication::translate("output::output_routine", "匯出格式檔未製作,檔名:%1  !以原始資料匯出EXCEL").arg(programFile))
        == core::kYes) {
        const QString csv = c.services.tempNames.tempfile(u'F') + u".csv"_qs;
        if (auto written = writeRawCsv(c.services.database, table, csv, c.services.environment.dateFormat()); !written) {
            sayFailure(c, written.error());
            return;
        }
        // Registered before the opening, so the file is cleaned up later even if no program could
        // open it. A CSV that failed to be written is not registered.
        c.scratch.add(csv);
        if (!c.opener.open(csv))
            say(c, core::MessageKind::Stop, QCoreApplication::translate("output::output_routine", "無法開啟檔案: %1").arg(csv));
        return;
    }
    if (say(c, core::MessageKind::YesNo, QCoreApplication::translate("output::output_routine", "自動產生匯出格式檔:%1").arg(programFile))
        != core::kYes)
        return;
    auto copied = copyExportTemplate(folders.prg, name);
    if (!copied) {
        sayFailure(c, copied.error());
        return;
    }
    const QString pattern = u"prg/"_qs + name + u".*"_qs;
    // An empty list is not an error from the copy: it means no template files were there to copy.
    if (copied->isEmpty()) {
        say(c, core::MessageKind::Stop, QCoreApplication::translate("output::output_routine", "匯出格式範本檔不存在: prg/stdrptexport.*"));
        return;
    }
    say(c, core::MessageKind::Information, QCoreApplication::translate("output::output_routine", "自生匯出格式檔:%1 已完成,修改格式請至調整功能修改").arg(pattern));
}

void print(const OutputContext& c, const report::Document& doc, const report::PageRange& range)
{
    if (auto printed = report::printDocument(doc, c.printer, range); !printed)
        sayFailure(c, printed.error());
}

} // namespace

// Setting '1' or '2' wins over the variable. Otherwise 0 and -2 ask for the page total, -1 for the
// last page number, and another number is taken as a total already known. A missing or non-numeric
// variable counts as 0, so it leads to a total run.
PageCount pageCountMethod(const db::Value* nTotpage, QChar setting112)
{
    if (setting112 == u'1')
        return PageCount::TotalRun;
    if (setting112 == u'2')
        return PageCount::FileRun;
    const bool numeric = nTotpage && (nTotpage->type() == db::FieldType::Numeric || nTotpage->type() == db::FieldType::Integer);
    const double n = numeric ? nTotpage->toNumber() : 0;
    if (n == 0 || n == -2)
        return PageCount::TotalRun;
    if (n == -1)
        return PageCount::FileRun;
    return PageCount::None;
}

void xReport2(const OutputContext& context, const WorkTable& table, report::Variables& variables, int mode,
              const QString& layoutName, int first, int last, const QString& exportProgram,
              const std::vector<report::TableLink>& links)
{
    // The export needs no layout or page count, so it leaves before both. An unknown mode also
    // leaves here, before the status message and without touching the variables.
    if (mode == kExport) {
        exportTable(context, table, exportProgram);
        return;
    }
    if (mode != kPrinter && mode != kPlatformPreview && mode != kPreviewWindow)
        return;
    // This message stays up during the work. Each way out below clears it before a box or preview
    // appears.
    say(context, core::MessageKind::Status, QCoreApplication::translate("output::output_routine", "報表資料整理中,請稍後!...."));
    LinkedTables linked;
    if (!links.empty()) {
        // Linked records are loaded once and shared by the counting run and the output run. One
        // link that fails to load stops the whole report.
        auto loaded = std::make_shared<std::vector<report::LinkedRecords>>();
        for (const report::TableLink& link : links) {
            db::Result<report::LinkedRecords> records = report::LinkedRecords::load(context.services.database, link);
            if (!records) {
                context.services.messages.clearStatus();
                sayFailure(context, records.error());
                return;
            }
            loaded->push_back(std::move(*records));
        }
        linked = std::move(loaded);
    }
    const ReportJob job(context, table, variables, layoutName, linked);
    if (!countPages(context, job, variables))
        return;
    // The preview window receives the job rather than a finished document, so no second rendering
    // is done here.
    if (mode == kPreviewWindow) {
        context.services.messages.clearStatus();
        context.screens.showPreviewWindow(job);
        return;
    }
    // After a counting run this is the second rendering, made once nTotpage has been settled.
    auto doc = job.render();
    context.services.messages.clearStatus();
    if (!doc) {
        sayFailure(context, doc.error());
        return;
    }
    // For the printer, a 0 in either first or last selects the default range: 0 and 5 does not
    // mean pages up to 5, while 2 and 5 prints that range.
    if (mode == kPlatformPreview)
        context.screens.showPreview(*doc);
    else
        print(context, *doc, first == 0 || last == 0 ? report::PageRange{} : report::PageRange{first, last});
}

// Proposes pages 1 to nTotpage, or 1 to 100 without a numeric one, and returns the answer in
// ascending order.
std::pair<int, int> getpageno(const OutputContext& context, const report::Variables& variables)
{
    const int total = int(pageTotalIn(variables, 100));
    auto [first, last] = context.screens.askPages(total, 1, total);
    if (last < first) {
        // The values are swapped only after the box, so the text takes last first. An answer of 9
        // to 5 is announced as 5 to 9, each padded to five characters, and returned as {5, 9}.
        auto five = [](int n) { return QString::number(n).rightJustified(5, u' '); };
        core::BoxRequest box;
        box.kind = core::MessageKind::Information;
        box.icon = core::MessageIcon::Information;
        box.title = core::messageTitle(core::MessageKind::Information);
        box.text = QCoreApplication::translate("output::output_routine", "頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2")
                       .arg(five(last), five(first));
        context.services.messages.ask(box);
        std::swap(first, last);
    }
    return {first, last};
}

void xReport(const OutputContext& context, const WorkTable& table, report::Variables& variables, int mode,
             const QString& layoutName, int kind)
{
    // The prompt proposes the caller's own nTotpage, or 100 without one.
    report::PageRange range;
    // The question must come before ensurePageTotal(), which turns a missing nTotpage into 0; the
    // proposal of 100 would then never be used.
    if (mode == kPrinter && context.services.settings.isOn(core::Mark::AskPageRange)) {
        const auto [first, last] = getpageno(context, variables);
        range = {first, last};
    }
    ensurePageTotal(variables);
    const ReportJob job(context, table, variables, layoutName);
    if (mode == kPrinter) {
        auto doc = job.render();
        if (!doc)
            return sayFailure(context, doc.error());
        print(context, *doc, range);
    } else if (mode == kPlatformPreview) {
        auto doc = job.render();
        if (!doc)
            return sayFailure(context, doc.error());
        context.screens.showPreview(*doc);
    } else if (mode == 3) {
        // Kind 0 means the caller leaves the choice to the settings. Kind 1 goes to the
        // spreadsheet list if the context has one, kind 3 writes a text file, and other kinds
        // produce nothing.
        if (kind == 0)
            kind = context.services.settings.countOrFallback(core::Mark::FileOutputKind);
        if (kind == 1) {
            if (context.spreadsheetList)
                context.spreadsheetList->eprint(table);
        } else if (kind == 3) {
            const QString file = context.services.tempNames.tempfile(u'F') + u".txt"_qs;
            say(context, core::MessageKind::Status, QCoreApplication::translate("output::output_routine", "檔案名稱:%1").arg(file));
            auto doc = job.render();
            // A failed rendering and a failed writing end in the same status, so the message is
            // cleared once before either error is shown.
            db::Status written = doc ? report::writeText(*doc, file, {}, text::kBig5CodePage) : db::Status(doc.error());
            context.services.messages.clearStatus();
            if (!written)
                return sayFailure(context, written.error());
            say(context, core::MessageKind::Information, QCoreApplication::translate("output::output_routine", "檔案名稱:%1  轉檔完成").arg(file));
        }
    }
}

db::Status bz_rpt2pdf(const OutputContext& context, const WorkTable& table, report::Variables& variables,
                      const PdfDriverCall& call)
{
    // A password that is not blank is refused before anything is rendered or written, because the
    // PDF writer is given none and the file would come out unprotected.
    if (!call.userPassword.trimmed().isEmpty() || !call.ownerPassword.trimmed().isEmpty())
        return db::Error{db::ErrorKind::BadValue,
                         QCoreApplication::translate("output::output_routine", "PDF 檔無法設定密碼, 未產生 %1")
                             .arg(call.outputFile),
                         {}};
    // Declining the replacement leaves the existing file alone and returns the same status as
    // success, so a caller cannot tell the two apart by the result.
    if (call.confirmReplace && QFileInfo::exists(call.outputFile)
        && say(context, core::MessageKind::YesNo, QCoreApplication::translate("output::output_routine", "檔案已存在, 是否取代: %1").arg(call.outputFile))
               != core::kYes)
        return {};
    ensurePageTotal(variables);
    const ReportJob job(context, table, variables, call.layoutName);
    auto doc = job.render();
    if (!doc)
        return doc.error();
    if (auto written = report::writePdf(*doc, call.outputFile); !written)
        return written;
    // The file is opened only after it has been written, and the returned status speaks of the
    // writing alone.
    if (call.showPdf)
        context.opener.open(call.outputFile);
    return {};
}

} // namespace deruriro::output
