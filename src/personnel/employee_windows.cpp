/*
 * Supplies the employee screen's captions and help texts in the current language, packs the
 * attachment window's kind and summary into one fixed-width text and splits it again, and converts
 * file paths to and from the form a record keeps. Each pair has to change together: the split
 * reads at the positions the packing wrote, and storedPathFile needs the same program folder that
 * pathToStore made the path relative to. No state is kept between calls, and no path is tested for
 * an existing file.
 */
#include "personnel/employee_windows.h"

#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace deruriro::personnel {
namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP entries below; under another one the
// lookup finds nothing and the source text is shown.
QString translated(const char* text) { return QCoreApplication::translate("personnel::employee_windows", text); }

QStringList translatedLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << translated(line);
    return out;
}

} // namespace

QString photoWindowCaption() { return QCoreApplication::translate("personnel::employee_windows", "員工照片放大視窗"); }
QString attachmentWindowCaption() { return QCoreApplication::translate("personnel::employee_windows", "附件內容瀏灠"); }
QString idKindHelpCaption() { return QCoreApplication::translate("personnel::employee_windows", "所得人證號別輸入說明 "); }
QString idNumberHelpCaption()
{
    return QCoreApplication::translate("personnel::employee_windows", "身份證統一編號輸入說明 ");
}

QStringList idKindHelpLines()
{
    // QT_TRANSLATE_NOOP just marks a literal for the translation tools and passes it on unchanged;
    // translatedLines looks it up at each call. The literal is also the lookup key, so editing one
    // loses its translation until the catalogue follows.
    return translatedLines({
        QT_TRANSLATE_NOOP("personnel::employee_windows", "所得人證號別:為一位文數字;所得人即謂員工;說明如下:"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "1)所得人為事業團體。輸入[1]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "2)所得人為在國內無地址之外僑(在中華民國境內住滿183天)。輸入[3]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "3)所得人為在國內有地址之外僑(在中華民國境內住滿183天)。輸入[4]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "4)所得人為大陸地區個人。輸入[5]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "5)所得人為大陸地區法人,團體或其他機構。輸入[6]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "6)所得人為非居住者(在中華民國境內未住滿183天)。輸入[7]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "7)所得人為總機構在中華民國境外且境內有分支機構或代理人者。輸入[8]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "8)所得人為總機構在中華民國境外且境內無分支機構或代理人者。輸入[9]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "9)所得人為本國個人。輸入[0]或空白"),
    });
}

QStringList idNumberHelpLines()
{
    // Some sentences run on over several entries, and each entry is translated by itself, so the
    // order and the line breaks have to be kept in a translation too.
    return translatedLines({
        QT_TRANSLATE_NOOP("personnel::employee_windows", "身份證號:為十位文數字,說明如下:"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "1)本國個人(證號別空白),其身分證號第一位必為英文字母,第二位必為1或2,"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "第三位必為0、1、2、3四個數字,第四位至第十位必為數字,以上幾點稱為"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "形式要件。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "2)事業團體(證號別為1),其統一編號為八位純數字,左靠,最後兩位應留空白。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "3)外僑(證號別為3或4),其統一編號前八位採護照之西元出生年、月、日;"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "後兩位則採護照內英文姓名第一字之前兩位字母。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "4)大陸地區人士、法人、團體或其他機構(證號別為5或6),其統一編號編配方式:"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "a.有大陸地區之居民身分證者:以其編號之後十位填註之。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "b.無大陸地區之居民身分證者:第一為填9,第二位至第七位填西元出生年之後"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "兩位及月、日各兩位;第八位至十位填空白。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "例如:1975年6月21日出生者,應填寫為[9750621   ]"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "c.大陸地區法人、團體或其他機構(證號別為6),本欄免輸入。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "5)非居住者(證號別為7或8),其統一編號編配方式如下:"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "a.個人(證號別7):其統一編號前八位採護照內之西元出生年、月、日;後兩位則"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "採護照內英文姓名第一個字之前兩位字母。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "b.總機構在中華民國境外且境內有分支機構或代理人者(證號別8):其統一編號為"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "八位純數字,左靠,最後兩位應留空白。"),
        QT_TRANSLATE_NOOP("personnel::employee_windows", "c.總機構在中華民境境外且境內無分支機構或代理人者(證號別9):本欄免填報。"),
    });
}

QString attachmentAnswer(const QString& kind, const QString& summary)
{
    // The padding fixes where the summary begins: a kind of four bytes gets 16 blanks, so the
    // summary starts at byte 21 as it does after a full one.
    return text::padToWidth(kind, kAttachmentKindWidth) + text::padToWidth(summary, kAttachmentSummaryWidth);
}

AttachmentText splitAttachmentAnswer(const QString& answer)
{
    // Positions count from 1, so the summary is read from 20 + 1 = 21. Trimming removes the
    // padding and with it any blanks typed at the end; leading blanks stay.
    return {text::trimRight(text::midByWidth(answer, 1, kAttachmentKindWidth)),
            text::trimRight(text::midByWidth(answer, kAttachmentKindWidth + 1, kAttachmentSummaryWidth))};
}

db::Result<QString> pathToStore(const QString& chosenFile, const QString& programFolder, int width)
{
    // Both paths are made absolute and cleaned before they are compared, so "." and ".." parts
    // cannot hide whether the file lies inside the folder.
    const QString file = QDir::cleanPath(QFileInfo(chosenFile).absoluteFilePath());
    QString stored = file;
    if (!programFolder.isEmpty()) {
        const QDir folder(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()));
        const QString relative = folder.relativeFilePath(file);
        // A file outside gives a path that climbs out, or an absolute one when it is on another
        // drive, and then the full path stays. For the folder C:/app, C:/app/photo/a.jpg is stored
        // as photo/a.jpg, while C:/other/a.jpg would give ../other/a.jpg and is kept in full.
        // Testing for "../" with its slash lets a file named "..a.jpg" inside the folder count as
        // inside.
        if (!relative.startsWith(u"../") && relative != u".." && !QDir::isAbsolutePath(relative))
            stored = relative;
    }
    // The form to be stored is measured, so a file inside the program folder can fit where its
    // full path would not.
    if (text::big5Width(stored) <= width)
        return stored;
    // As a text, the width can go into arg together with the path. Both markers are then replaced
    // in one pass, and a "%1" within the path is left as it is.
    const QString n = QString::number(width);
    return db::Error{db::ErrorKind::BadValue,
                     QCoreApplication::translate("personnel::employee_windows",
                                                 "檔案路徑超過%1個字元,無法存入,請將檔案移至較短的路徑後再選:%2")
                         .arg(n, stored),
                     stored};
}

QString storedPathFile(const QString& stored, const QString& programFolder)
{
    const QString path = text::trimBlanks(stored);
    // An empty path stays empty, since joining it to the folder would name the folder itself. A
    // relative path without a program folder comes back as stored.
    if (path.isEmpty() || QDir::isAbsolutePath(path) || programFolder.isEmpty())
        return path;
    return QDir(programFolder).filePath(path);
}

} // namespace deruriro::personnel
