// The painted targets: printer, PDF and pictures.
#include "platform/report/painter.h"
#include "platform/report/pdf_text_map.h"
#include "platform/report/targets.h"
#include "platform/report/tiff_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace deruriro::report {

// Turns the range, which counts from 1 and includes both ends, into indexes from 0, cut to the
// pages there are. Pages 3 to 5 of a four-page report give 2 and 3. A range wholly outside, or a
// report without pages, gives an empty list, which callers must check.
std::vector<int> PageRange::indexes(const Document& document) const
{
    const int total = document.pageTotal();
    int from = 1;
    int to = total;
    if (!all()) {
        from = std::max(first, 1);
        to = std::min(last, total);
    }
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i - 1);
    return out;
}

db::Error writeError(const QString& path, const QString& detail)
{
    return {db::ErrorKind::Engine, QCoreApplication::translate("report::paint_targets", "無法寫入檔案 %1 (%2)").arg(path, detail), detail};
}

namespace {

// The paper of the report as a device takes it: a portrait size and an orientation, no margins (the
// layout's margins are in the items already).
QPageLayout pageLayout(const Document& document)
{
    // QPageLayout turns the page by its orientation, so it needs the size upright: paper of 297 x
    // 210 goes in as 210 x 297 with Landscape. Passing the wide size together with Landscape would
    // turn it twice.
    const QSizeF paper = document.paper;
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Paints the pages on a device that has begun; `newPage` moves it on.
template <typename NewPage>
void paintPages(const Document& document, const std::vector<int>& pages, QPainter& painter, NewPage newPage)
{
    // One painter serves all pages, so decoded pictures and sized fonts are reused from page to
    // page.
    PagePainter pagePainter(document);
    const double dotsPerMm = painter.device()->logicalDpiX() / 25.4;
    bool first = true;
    for (int index : pages) {
        // A device that has begun already stands on its first page, so newPage runs only between
        // pages: twice for three pages. Calling it earlier would put out a blank sheet.
        if (!first)
            newPage();
        first = false;
        pagePainter.paint(painter, index, dotsPerMm);
    }
}

db::Status savePdf(const QString& path, const QByteArray& pdf)
{
    // The target is replaced only by a successful commit; any return before it discards the
    // temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(path, file.errorString());
    if (file.write(pdf) != pdf.size() || !file.commit())
        return writeError(path, file.errorString());
    return {};
}

} // namespace

db::Error noPagesError(const QString& path)
{
    return {db::ErrorKind::BadValue, QCoreApplication::translate("report::paint_targets", "範圍內沒有報表的頁, 未寫入 %1").arg(path), {}};
}

db::Status printDocument(const Document& document, QPrinter& printer, const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    // An empty range is a success with nothing printed here, whereas the file targets report
    // noPagesError.
    if (pages.empty())
        return {};
    // Puts the painter's origin at the corner of the paper instead of the printable area, which is
    // where item positions count from. Both settings must be made before the painter begins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
    QPainter painter;
    if (!painter.begin(&printer))
        return db::Error{db::ErrorKind::Engine, QCoreApplication::translate("report::paint_targets", "印表機無法列印"), printer.printerName()};
    paintPages(document, pages, painter, [&] { printer.newPage(); });
    // Ending the painter finishes the output, so the file may be read back only after this.
    if (!painter.end())
        return db::Error{db::ErrorKind::Engine, QCoreApplication::translate("report::paint_targets", "印表機無法列印"), printer.printerName()};
    // Printing to a PDF file writes the same text maps as the PDF target, mended the same way.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly))
            return writeError(path, written.errorString());
        // The file is read whole and closed before savePdf replaces the same path, since some
        // systems refuse to replace an open file. Without a mended copy the printed file stays as
        // it is.
        const QByteArray pdf = written.readAll();
        written.close();
        if (const std::optional<QByteArray> mended = mendTextMaps(pdf, UsedCharacters(document, pages)))
            return savePdf(path, *mended);
    }
    return {};
}

db::Status writePdf(const Document& document, const QString& path, const PageRange& range)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(path);
    QByteArray pdf;
    {
        // The inner block ends the painter, the writer and the buffer before pdf is used below, so
        // the bytes are complete by then.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Must be set before painting begins: paintPages takes its scale from it, 600 / 25.4 or
        // about 23.6 dots to the millimetre.
        writer.setResolution(600);
        writer.setCreator(u"deruriro"_qs);
        writer.setPageLayout(pageLayout(document));
        QPainter painter;
        if (!painter.begin(&writer))
            return writeError(path, u"PDF"_qs);
        paintPages(document, pages, painter, [&] { writer.newPage(); });
        painter.end();
    }
    // When no text map needs a change, the PDF is saved as the writer made it.
    return savePdf(path, mendTextMaps(pdf, UsedCharacters(document, pages)).value_or(pdf));
}

db::Result<QStringList> writePictures(const Document& document, const QString& stem, const QString& suffix,
                                      PictureFormat format, const PageRange& range, int dotsPerInch, int quality)
{
    const std::vector<int> pages = range.indexes(document);
    if (pages.empty())
        return noPagesError(stem + suffix);
    PagePainter pagePainter(document);
    // At 300 dots per inch a sheet of 210 x 297 mm becomes 2480 x 3508 pixels.
    const double dotsPerMm = dotsPerInch / 25.4;
    const QSize size(qRound(document.paper.width() * dotsPerMm), qRound(document.paper.height() * dotsPerMm));
    QStringList written;
    // One page's picture at a time: nothing painted outlives its file.
    for (int index : pages) {
        QImage image(size, QImage::Format_RGB32);
        // Stored with the picture as its resolution, in dots per metre: 300 per inch is 11811.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        image.fill(Qt::white);
        {
            // The painter has to be gone before the image is converted or saved, hence the block.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            pagePainter.paint(painter, index, dotsPerMm);
        }
        // Files are numbered by page of the report, not by place in the range: pages 3 and 4 end
        // in 3 and 4.
        const QString path = stem + QString::number(index + 1) + suffix;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return writeError(path, file.errorString());
        bool ok = false;
        if (format == PictureFormat::Jpg)
            ok = image.convertToFormat(QImage::Format_RGB888).save(&file, "JPG", quality);
        else
            ok = writeTiff(image, dotsPerInch, file);
        // Leaving without a commit drops this page's file; files of earlier pages are already
        // committed and stay.
        if (!ok)
            return writeError(path, format == PictureFormat::Jpg ? u"JPG"_qs : u"TIF"_qs);
        if (!file.commit())
            return writeError(path, file.errorString());
        written << path;
    }
    return written;
}

} // namespace deruriro::report
