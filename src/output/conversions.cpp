#include "output/conversions.h"

#include "core/messages.h"
#include "platform/report/targets.h"

namespace deruriro::output {

db::Result<QStringList> convertToJpg(const OutputContext& context, const report::Document& document,
                                     const QString& fileName, const report::PageRange& range)
{
    const QString stem = QString(fileName).remove(u".JPG"_qs, Qt::CaseSensitive);
    auto written = report::writePictures(document, stem, u".JPG"_qs, report::PictureFormat::Jpg, range, 150, 80);
    const bool english = context.english();
    if (!written) {
        core::msgbox(context.services.messages, english, u"W"_qs + written.error().text(english));
        return written;
    }
    const std::vector<int> pages = range.indexes(document);
    core::msgbox(context.services.messages, english,
                 u"S轉檔完成,共轉"_qs + QString::number(written->size()).rightJustified(5, u' ') + u"張,主檔名為:"_qs + stem
                     + QString::number(pages.front() + 1) + u".JPG...."_qs);
    return written;
}

} // namespace deruriro::output
