/*
 * Builds the names and paths of the transfer files by plain string joining.
 */
#include "unreached/transfer_files.h"

namespace deruriro::unreached {

QString transferFileName(const QDate& endDate, int file)
{
    return endDate.toString(u"yyMMdd") + u'B' + QString::number(file) + u".DBF"_qs;
}

QString transferTarget(const QString& typedPath, const QString& name)
{
    // The typed "C:\out" with 240315B1.DBF gives C:/out240315B1.DBF, while "C:\out\" gives
    // C:/out/240315B1.DBF.
    QString path = typedPath.trimmed() + name;
    path.replace(u'\\', u'/');
    return path;
}

QString defaultTransferFolder(const QString& tempFolder)
{
    QString folder = tempFolder;
    folder.replace(u'\\', u'/');
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace deruriro::unreached
