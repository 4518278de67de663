/*
 * Builds a pair of page buttons and passes their clicks on as backPressed() and nextPressed(),
 * without turning a page itself. The constructor ends with refresh(), which picks captions and
 * font by the pager's class and the installed language. After a change of language refresh() has
 * to run again, since the captions are plain texts set once.
 */
#include "touch/screens/button_pager.h"

#include "framework/screens/icons.h"
#include "platform/text/language.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace deruriro::touch::screens {

ButtonPager::ButtonPager(PagerClass kind, QWidget* parent)
    : QFrame(parent), kind_(kind), back_(new framework::SCmdBtn(this)), next_(new framework::SCmdBtn(this))
{
    setObjectName(u"point1"_qs);
    back_->setObjectName(u"backbtn"_qs);
    next_->setObjectName(u"nextbtn"_qs);
    back_->setIcon(framework::buttonIcon("go-previous", "zvback.bmp"));
    next_->setIcon(framework::buttonIcon("go-next", "zvnext.bmp"));
    for (framework::SCmdBtn* b : {back_, next_}) {
        // A press leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(back_);
    layout->addWidget(next_);
    connect(back_, &QPushButton::clicked, this, &ButtonPager::backPressed);
    connect(next_, &QPushButton::clicked, this, &ButtonPager::nextPressed);
    refresh();
}

void ButtonPager::refresh()
{
    // Starting from the frame's font each time lets Arial and bold disappear again when English is
    // no longer installed.
    QFont font = this->font(); // the frame's own, never changed here
    if (kind_ == PagerClass::SecondLayout || kind_ == PagerClass::Flavours) {
        // Looked up at each call; without a matching translation translate() returns the Chinese
        // source text.
        back_->setText(QCoreApplication::translate("ButtonPager", "上頁"));
        next_->setText(QCoreApplication::translate("ButtonPager", "下頁"));
        // Their English captions are bold.
        font.setBold(text::englishInstalled());
        if (text::englishInstalled()) {
            font.setFamily(u"Arial"_qs);
            font.setStyleHint(QFont::SansSerif);
        }
    } else {
        // These pagers keep their captions in English mode too.
        back_->setText(u"上頁"_qs);
        next_->setText(u"下頁"_qs);
        font.setBold(false);
    }
    back_->setFont(font);
    next_->setFont(font);
}

} // namespace deruriro::touch::screens
