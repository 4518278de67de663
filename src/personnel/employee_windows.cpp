#include "personnel/employee_windows.h"

#include "platform/text/big5_width.h"

#include <QDir>
#include <QFileInfo>

namespace deruriro::personnel {

const QStringList& idKindHelpLines()
{
    static const QStringList lines = {
        u"所得人證號別:為一位文數字;所得人即謂員工;說明如下:"_qs,
        u"1)所得人為事業團體。輸入[1]"_qs,
        u"2)所得人為在國內無地址之外僑(在中華民國境內住滿183天)。輸入[3]"_qs,
        u"3)所得人為在國內有地址之外僑(在中華民國境內住滿183天)。輸入[4]"_qs,
        u"4)所得人為大陸地區個人。輸入[5]"_qs,
        u"5)所得人為大陸地區法人,團體或其他機構。輸入[6]"_qs,
        u"6)所得人為非居住者(在中華民國境內未住滿183天)。輸入[7]"_qs,
        u"7)所得人為總機構在中華民國境外且境內有分支機構或代理人者。輸入[8]"_qs,
        u"8)所得人為總機構在中華民國境外且境內無分支機構或代理人者。輸入[9]"_qs,
        u"9)所得人為本國個人。輸入[0]或空白"_qs,
    };
    return lines;
}

const QStringList& idNumberHelpLines()
{
    static const QStringList lines = {
        u"身份證號:為十位文數字,說明如下:"_qs,
        u"1)本國個人(證號別空白),其身分證號第一位必為英文字母,第二位必為1或2,"_qs,
        u"第三位必為0、1、2、3四個數字,第四位至第十位必為數字,以上幾點稱為"_qs,
        u"形式要件。"_qs,
        u"2)事業團體(證號別為1),其統一編號為八位純數字,左靠,最後兩位應留空白。"_qs,
        u"3)外僑(證號別為3或4),其統一編號前八位採護照之西元出生年、月、日;"_qs,
        u"後兩位則採護照內英文姓名第一字之前兩位字母。"_qs,
        u"4)大陸地區人士、法人、團體或其他機構(證號別為5或6),其統一編號編配方式:"_qs,
        u"a.有大陸地區之居民身分證者:以其編號之後十位填註之。"_qs,
        u"b.無大陸地區之居民身分證者:第一為填9,第二位至第七位填西元出生年之後"_qs,
        u"兩位及月、日各兩位;第八位至十位填空白。"_qs,
        u"例如:1975年6月21日出生者,應填寫為[9750621   ]"_qs,
        u"c.大陸地區法人、團體或其他機構(證號別為6),本欄免輸入。"_qs,
        u"5)非居住者(證號別為7或8),其統一編號編配方式如下:"_qs,
        u"a.個人(證號別7):其統一編號前八位採護照內之西元出生年、月、日;後兩位則"_qs,
        u"採護照內英文姓名第一個字之前兩位字母。"_qs,
        u"b.總機構在中華民國境外且境內有分支機構或代理人者(證號別8):其統一編號為"_qs,
        u"八位純數字,左靠,最後兩位應留空白。"_qs,
        u"c.總機構在中華民境境外且境內無分支機構或代理人者(證號別9):本欄免填報。"_qs,
    };
    return lines;
}

QString attachmentAnswer(const QString& kind, const QString& summary)
{
    return text::padToWidth(kind, kAttachmentKindWidth) + text::padToWidth(summary, kAttachmentSummaryWidth);
}

AttachmentText splitAttachmentAnswer(const QString& answer)
{
    return {text::trimRight(text::midByWidth(answer, 1, kAttachmentKindWidth)),
            text::trimRight(text::midByWidth(answer, kAttachmentKindWidth + 1, kAttachmentSummaryWidth))};
}

db::Result<QString> pathToStore(const QString& chosenFile, const QString& programFolder, int width)
{
    const QString file = QDir::cleanPath(QFileInfo(chosenFile).absoluteFilePath());
    QString stored = file;
    if (!programFolder.isEmpty()) {
        const QDir folder(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()));
        const QString relative = folder.relativeFilePath(file);
        if (!relative.startsWith(u"../") && relative != u".." && !QDir::isAbsolutePath(relative))
            stored = relative;
    }
    if (text::big5Width(stored) <= width)
        return stored;
    const QString n = QString::number(width);
    return db::Error{db::ErrorKind::BadValue,
                     u"檔案路徑超過"_qs + n + u"個字元,無法存入,請將檔案移至較短的路徑後再選:"_qs + stored,
                     u"The file path is longer than "_qs + n
                         + u" characters and cannot be stored; move the file to a shorter path and choose it again: "_qs
                         + stored,
                     stored};
}

QString storedPathFile(const QString& stored, const QString& programFolder)
{
    const QString path = text::trimBlanks(stored);
    if (path.isEmpty() || QDir::isAbsolutePath(path) || programFolder.isEmpty())
        return path;
    return QDir(programFolder).filePath(path);
}

} // namespace deruriro::personnel
