/*
 * Writes the pages of a range as JPG pictures and tells the user either the error or the number of
 * files and the first file's name.
 */
#include "output/conversions.h"

#include "core/messages.h"
#include "platform/report/targets.h"

#include <QCoreApplication>

namespace deruriro::output {

db::Result<QStringList> convertToJpg(const OutputContext& context, const report::Document& document,
                                     const QString& fileName, const report::PageRange& range)
{
    const QString stem = QString(fileName).remove(u".JPG"_qs, Qt::CaseSensitive);
    auto written = report::writePictures(document, stem, u".JPG"_qs, report::PictureFormat::Jpg, range, 150, 80);
    if (!written) {
        core::msgbox(context.services.messages, core::MessageKind::Stop, written.error().message);
        return written;
    }
    const std::vector<int> pages = range.indexes(document);
    // The count is padded to five characters, so 12 shows as "   12". The first index plus 1
    // completes the name: a range starting at page 5 with stem "out" names "out5.JPG".
    core::msgbox(context.services.messages, core::MessageKind::Information,
                 QCoreApplication::translate("output::conversions", "轉檔完成,共轉%1張,主檔名為:%2%3.JPG....")
                     .arg(QString::number(written->size()).rightJustified(5, u' '), stem, QString::number(pages.front() + 1)));
    return written;
}

} // namespace deruriro::output
