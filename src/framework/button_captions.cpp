#include "framework/button_captions.h"

#include <QCoreApplication>

namespace deruriro::framework {
namespace {

const ButtonCaption kToolbar[kToolbarButtons] = {
    {"newbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "新增\\<A" /*EN: New\\<A*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "新增" /*EN:new data*/), "zvadd.bmp", "document-new", 2},
    {"seabtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "查詢\\<R" /*EN:Read\\<R*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "查詢" /*EN:Look for data*/), "zvlocate.bmp", "edit-find", 3},
    {"editbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "修改\\<E" /*EN:Edit\\<E*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "修改" /*EN:Edit data*/), "zvedit.bmp", "document-edit", 4},
    {"delbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "刪除\\<D" /*EN: Del\\<D*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "刪除" /*EN:delete data*/), "zvdelete.bmp", "edit-delete", 5},
    {"closebtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "離開\\<C" /*EN:Quit\\<C*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "離開" /*EN:Quit\\<C*/), "zvclose.bmp", "application-exit", 0},
    {"savebtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "存檔\\<S" /*EN:Save\\<S*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "存檔" /*EN:Save data*/), "zvsave.bmp", "document-save", 0},
    {"abortbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "還原\\<U" /*EN:Undo\\<U*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "放棄" /*EN:abort data*/), "zvundo.bmp", "edit-undo", 0},
    {"prnbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "列印\\<P" /*EN:Print\\<P*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "列印" /*EN:Print*/), "zvprint.bmp", "document-print", 6},
    {"showbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "調整\\<O" /*EN:Modi\\<O*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "劃面及報表調整功能" /*EN:Modify the layout*/), "zvsource.bmp",
     "preferences-system", 7},
};

const ButtonCaption kNavigator[kNavigatorButtons] = {
    {"topbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "首筆\\<I" /*EN: Top\\<I*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "最前一筆" /*EN:Top data*/), "zvtop.bmp", "go-first", 0},
    {"backbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "上筆\\<J" /*EN:Back\\<J*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "上筆" /*EN:Back data*/), "zvback.bmp", "go-previous", 0},
    {"nextbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "下筆\\<K" /*EN:Next\\<K*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "下筆" /*EN:Next data*/), "zvnext.bmp", "go-next", 0},
    {"endbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "尾筆\\<L" /*EN: End\\<L*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "最後一筆" /*EN: End data*/), "zvend.bmp", "go-last", 0},
    {"browbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "瀏灠\\<M" /*EN:Brow\\<M*/),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "瀏灠" /*EN:Brower data*/), "zvbrowse.bmp", "view-list-details", 0},
};

} // namespace

QString ButtonCaption::shownCaption() const
{
    return caption ? QCoreApplication::translate("framework::ButtonCaption", caption) : QString();
}

QString ButtonCaption::shownToolTip() const
{
    return toolTip ? QCoreApplication::translate("framework::ButtonCaption", toolTip) : QString();
}

const ButtonCaption& toolbarCaption(ToolbarButton button) { return kToolbar[size_t(button)]; }
const ButtonCaption& navigatorCaption(NavigatorButton button) { return kNavigator[size_t(button)]; }

namespace {

bool isLatinLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }

QString escaped(QString text) { return text.replace(u'&', u"&&"_qs); }

} // namespace

QString withAccessKey(const QString& caption)
{
    const qsizetype mark = caption.indexOf(u"\\<"_qs);
    if (mark < 0 || mark + 2 >= caption.size())
        return escaped(caption);
    const QString word = caption.left(mark).trimmed();
    const QChar key = caption.at(mark + 2);
    const QString rest = caption.mid(mark + 3);
    if (word.isEmpty() || !isLatinLetter(word.back()) || !rest.isEmpty())
        return escaped(caption.left(mark)) + u'&' + key + escaped(rest);
    qsizetype at = word.indexOf(key);
    if (at < 0)
        at = word.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return escaped(word) + u" (&"_qs + key + u')';
    return escaped(word.left(at)) + u'&' + escaped(word.mid(at));
}

} // namespace deruriro::framework
