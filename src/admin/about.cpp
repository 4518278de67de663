/*
 * Chooses the about screen's texts and picture by whether two marker files exist in the program
 * folder, whose content is not read here, and joins the version from two settings.
 */
#include "admin/about.h"

#include <QDir>
#include <QFileInfo>

namespace deruriro::admin {

AboutTexts aboutTexts(const QString& programFolder, const core::Settings& settings)
{
    const QDir folder(programFolder);
    const bool partner = QFileInfo::exists(folder.filePath(u"ODM.INI"_qs));
    AboutTexts t;
    t.caption = partner ? u"關於ERP系統"_qs : u"關於OrvaneERP管理系統"_qs;
    t.picture = partner ? u"jpg/odm_setup01.bmp"_qs : u"jpg/setup01.bmp"_qs;
    t.softwareName = partner ? u"deruriro"_qs : u"Orvanederuriro"_qs;
    t.version = settings.text(u"_xverno") + u'_' + settings.text(u"_xversion");
    t.adjustShown = QFileInfo::exists(folder.filePath(u"sysinit.set"_qs));
    return t;
}

} // namespace deruriro::admin
