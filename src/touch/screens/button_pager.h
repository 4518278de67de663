// The pager `point1` of a button container, one widget for its five classes: `pointbtn` (first
// layout), `pointbtns` (sizes and options), `pointbtnp` (set meals), `pointbtnt` (second layout)
// and `tapointbtn` (flavours). Each has `ppmode` and the buttons `backbtn` "上頁" and `nextbtn`
// "下頁"; the first three keep those captions in English mode, the last two show "PgUp" and "PgDn"
// then, bold. A press is only signalled: which container it turns is the host's, by `ppmode`.
#pragma once
#include "framework/screens/choice_inputs.h"

#include <QFrame>

namespace deruriro::touch::screens {

enum class PagerClass { Menus, Options, SetMeals, SecondLayout, Flavours };

class ButtonPager : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int ppmode MEMBER ppmode)
public:
    explicit ButtonPager(PagerClass kind, QWidget* parent = nullptr);

    PagerClass kind() const { return kind_; }
    framework::SCmdBtn* backbtn() const { return back_; }
    framework::SCmdBtn* nextbtn() const { return next_; }
    // The captions in the language installed now.
    void refresh();

    int ppmode = 0;

signals:
    void backPressed();
    void nextPressed();

private:
    PagerClass kind_;
    framework::SCmdBtn* back_;
    framework::SCmdBtn* next_;
};

} // namespace deruriro::touch::screens
