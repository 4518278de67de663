#include "framework/button_captions.h"

namespace deruriro::framework {
namespace {

const ButtonCaption kToolbar[kToolbarButtons] = {
    {"newbtn", u"新增\\<A"_qs, u"新增"_qs, u" New\\<A"_qs, u"new data"_qs, "zvadd.bmp", "document-new", 2},
    {"seabtn", u"查詢\\<R"_qs, u"查詢"_qs, u"Read\\<R"_qs, u"Look for data"_qs, "zvlocate.bmp", "edit-find", 3},
    {"editbtn", u"修改\\<E"_qs, u"修改"_qs, u"Edit\\<E"_qs, u"Edit data"_qs, "zvedit.bmp", "document-edit", 4},
    {"delbtn", u"刪除\\<D"_qs, u"刪除"_qs, u" Del\\<D"_qs, u"delete data"_qs, "zvdelete.bmp", "edit-delete", 5},
    {"closebtn", u"離開\\<C"_qs, u"離開"_qs, u"Quit\\<C"_qs, u"Quit\\<C"_qs, "zvclose.bmp", "application-exit", 0},
    {"savebtn", u"存檔\\<S"_qs, u"存檔"_qs, u"Save\\<S"_qs, u"Save data"_qs, "zvsave.bmp", "document-save", 0},
    {"abortbtn", u"還原\\<U"_qs, u"放棄"_qs, u"Undo\\<U"_qs, u"abort data"_qs, "zvundo.bmp", "edit-undo", 0},
    {"prnbtn", u"列印\\<P"_qs, u"列印"_qs, u"Print\\<P"_qs, u"Print"_qs, "zvprint.bmp", "document-print", 6},
    {"showbtn", u"調整\\<O"_qs, u"劃面及報表調整功能"_qs, u"Modi\\<O"_qs, u"Modify the layout"_qs, "zvsource.bmp",
     "preferences-system", 7},
};

const ButtonCaption kNavigator[kNavigatorButtons] = {
    {"topbtn", u"首筆\\<I"_qs, u"最前一筆"_qs, u" Top\\<I"_qs, u"Top data"_qs, "zvtop.bmp", "go-first", 0},
    {"backbtn", u"上筆\\<J"_qs, u"上筆"_qs, u"Back\\<J"_qs, u"Back data"_qs, "zvback.bmp", "go-previous", 0},
    {"nextbtn", u"下筆\\<K"_qs, u"下筆"_qs, u"Next\\<K"_qs, u"Next data"_qs, "zvnext.bmp", "go-next", 0},
    {"endbtn", u"尾筆\\<L"_qs, u"最後一筆"_qs, u" End\\<L"_qs, u" End data"_qs, "zvend.bmp", "go-last", 0},
    {"browbtn", u"瀏灠\\<M"_qs, u"瀏灠"_qs, u"Brow\\<M"_qs, u"Brower data"_qs, "zvbrowse.bmp", "view-list-details", 0},
};

} // namespace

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
