// What the preview window and its toolbar do, apart from their widgets: printing with a page range,
// the conversions after their options, opening a saved report file and the hidden export of it, the
// mail button and the text search. Printing and converting always work on the report the window was
// opened with (rendered once, when it is first needed), whatever file is shown. Every question to the
// person goes through PreviewQuestions, so all of it runs headless.
#pragma once
#include "output/conversion_options.h"
#include "output/output_services.h"
#include "platform/mail/mail_transport.h"

#include <QCoreApplication>
#include <QRect>

#include <optional>

namespace deruriro::output {

class PreviewQuestions {
public:
    virtual ~PreviewQuestions() = default;
    // The page-range dialog: "ALL", "NOPRT", the typed range, or empty when its window was closed.
    virtual QString pageScope() = 0;
    // The options dialog over the options, with the conversion's hint; it answers in the options.
    virtual void conversionOptions(ConversionOptions& options, const QString& hint) = 0;
    // Where the conversion's file goes, proposed by the name chosen; nothing when the person cancels.
    virtual std::optional<QString> saveFile(const QString& proposed) = 0;
    // A saved report file to open; nothing when none is chosen.
    virtual std::optional<QString> reportFile() = 0;
};

class PreviewActions {
    Q_DECLARE_TR_FUNCTIONS(output::PreviewActions)
public:
    // Everything given must outlive the actions.
    PreviewActions(const OutputContext& context, const ReportJob& job, PreviewQuestions& questions,
                   mail::ComposeWindow& mail);

    // The window's report; null when it cannot be rendered (said each time it is asked for).
    const report::Document* report();

    // `cmdPrint`: the page-range dialog, then every page or the range (a first page of 0 is 1, a last
    // page of 0 is the first, a reversed range is turned round) on the report printer, no dialog.
    void print();
    // A conversion button: the options dialog, the file, the question before a file is replaced, the
    // range shown in a waiting status window where the conversion shows it, then the file. False when
    // the person cancelled anything on the way.
    bool convert(Conversion conversion);
    // `cmdOpen`: a saved report file, in either of its forms; null when none was chosen or it could
    // not be read (said). The file stays the opened document until another is opened.
    const report::Document* open();
    const report::Document* opened() const { return opened_ ? &*opened_ : nullptr; }
    // `cmdExport`: the opened document converted to the target after the options dialog (no hint);
    // false when cancelled or when no document was opened.
    bool exportOpened(const QString& target);
    // `zvmailbtn`: the mail client's compose window with nothing filled in.
    void mail();

private:
    // The options dialog and the file question; the chosen options, or nothing when cancelled.
    std::optional<ConversionOptions> askOptions(const QString& target, const QString& hint);
    // The question before files that exist are replaced; true to go on.
    bool mayReplace(const QStringList& files);
    void sayFailure(const db::Error& error);

    const OutputContext& context_;
    const ReportJob& job_;
    PreviewQuestions& questions_;
    mail::ComposeWindow& mail_;
    std::optional<report::Document> report_;
    std::optional<report::Document> opened_;
};

// A text found in a report: the page (from 0) and the item's place in its page's painting order.
struct TextHit {
    int page = 0;
    int item = -1;
    friend bool operator==(const TextHit&, const TextHit&) = default;
};

// The next text item that holds `text` (without regard to case) after `after`, in reading order
// (pages, then the items of a page as they are painted), going round to the first page once.
// `after.item` -1 starts with the first item of its page.
std::optional<TextHit> findText(const report::Document& document, const QString& text, TextHit after);

// The place the preview window takes when it is restored from maximised: the main window's top left
// corner and width, its height less one title bar and two frames.
QRect restoredPreviewGeometry(const QRect& mainWindow, int titleBarHeight, int frameWidth);

} // namespace deruriro::output
