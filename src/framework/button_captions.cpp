/*
 * Holds the fixed button tables of the toolbar and navigator and turns their captions into display
 * text. The tables keep the Chinese source strings, and translation happens at each call of
 * shownCaption or shownToolTip, so the language installed at that moment applies. withAccessKey is
 * a separate step that rewrites the "\<" mark of a caption into Qt's form.
 */
#include "framework/button_captions.h"

#include <QCoreApplication>

namespace deruriro::framework {
namespace {

// Rows are found by the numeric value of ToolbarButton, so their order must follow that
// enumeration. QT_TRANSLATE_NOOP only marks a string for extraction and leaves it untranslated
// here.
const ButtonCaption kToolbar[kToolbarButtons] = {
    {"newbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "新增\\<A"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "新增"), "zvadd.bmp", "document-new", 2},
    {"seabtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "查詢\\<R"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "查詢"), "zvlocate.bmp", "edit-find", 3},
    {"editbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "修改\\<E"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "修改"), "zvedit.bmp", "document-edit", 4},
    {"delbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "刪除\\<D"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "刪除"), "zvdelete.bmp", "edit-delete", 5},
    {"closebtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "離開\\<C"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "離開"), "zvclose.bmp", "application-exit", 0},
    {"savebtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "存檔\\<S"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "存檔"), "zvsave.bmp", "document-save", 0},
    {"abortbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "還原\\<U"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "放棄"), "zvundo.bmp", "edit-undo", 0},
    {"prnbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "列印\\<P"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "列印"), "zvprint.bmp", "document-print", 6},
    {"showbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "調整\\<O"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "劃面及報表調整功能"), "zvsource.bmp",
     "preferences-system", 7},
};

// Ordered by NavigatorButton in the same way. Each right is 0, so moving between records tests
// none.
const ButtonCaption kNavigator[kNavigatorButtons] = {
    {"topbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "首筆\\<I"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "最前一筆"), "zvtop.bmp", "go-first", 0},
    {"backbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "上筆\\<J"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "上筆"), "zvback.bmp", "go-previous", 0},
    {"nextbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "下筆\\<K"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "下筆"), "zvnext.bmp", "go-next", 0},
    {"endbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "尾筆\\<L"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "最後一筆"), "zvend.bmp", "go-last", 0},
    {"browbtn", QT_TRANSLATE_NOOP("framework::ButtonCaption", "瀏灠\\<M"),
     QT_TRANSLATE_NOOP("framework::ButtonCaption", "瀏灠"), "zvbrowse.bmp", "view-list-details", 0},
};

} // namespace

QString ButtonCaption::shownCaption() const
{
    // translate() needs a real source string; a null caption gives an empty one instead.
    return caption ? QCoreApplication::translate("framework::ButtonCaption", caption) : QString();
}

QString ButtonCaption::shownToolTip() const
{
    return toolTip ? QCoreApplication::translate("framework::ButtonCaption", toolTip) : QString();
}

// The index is not checked, so the value must be a real button. The reference is to static data
// and stays valid.
const ButtonCaption& toolbarCaption(ToolbarButton button) { return kToolbar[size_t(button)]; }
const ButtonCaption& navigatorCaption(NavigatorButton button) { return kNavigator[size_t(button)]; }

namespace {

bool isLatinLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }

// Works on its own copy, so the caller's text is unchanged: "A&B" gives "A&&B".
QString escaped(QString text) { return text.replace(u'&', u"&&"_qs); }

} // namespace

QString withAccessKey(const QString& caption)
{
    const qsizetype mark = caption.indexOf(u"\\<"_qs);
    // Without a mark, or with nothing after it, there is no key to underline and the text is shown
    // whole, mark included.
    if (mark < 0 || mark + 2 >= caption.size())
        return escaped(caption);
    const QString word = caption.left(mark).trimmed();
    const QChar key = caption.at(mark + 2);
    const QString rest = caption.mid(mark + 3);
    // Chinese captions and those whose key stands inside the text keep the letter in place:
    // "存檔\<S" gives "存檔&S" and "S\<ave" gives "S&ave".
    if (word.isEmpty() || !isLatinLetter(word.back()) || !rest.isEmpty())
        return escaped(caption.left(mark)) + u'&' + key + escaped(rest);
    // An exact match goes before one in the other case. "Close\<S" has no capital S, so the second
    // search finds position 3 and the result is "Clo&se".
    qsizetype at = word.indexOf(key);
    if (at < 0)
        at = word.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return escaped(word) + u" (&"_qs + key + u')';
    // The halves are escaped apart so that the key's own '&' is not doubled.
    return escaped(word.left(at)) + u'&' + escaped(word.mid(at));
}

} // namespace deruriro::framework
