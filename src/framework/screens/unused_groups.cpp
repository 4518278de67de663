/*
 * Builds four small input groups out of framework labels, boxes and buttons. Three of them are
 * rows of caption and box from `captionedRows`, differing in border, row count and kind of box;
 * the fourth lays out its own grid. Object names carry numbers counted from 1, while grid rows and
 * array indexes count from 0. The group is the parent of its members and so owns them.
 */
#include "framework/screens/unused_groups.h"

#include "framework/screens/choice_inputs.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace deruriro::framework {
namespace {

QLabel* caption(QWidget* group, int number, const QString& text)
{
    auto* label = new SLabel(group);
    label->setText(text);
    label->setObjectName(u"Slabel%1"_qs.arg(number));
    return label;
}

// A member named `Bgetkey<n>` is a lookup text box, any other a plain one.
QLineEdit* textBox(QWidget* group, const char* kind, int number)
{
    // The two classes are unrelated pointer types to the conditional operator, so one side is cast
    // to the shared base.
    QLineEdit* box = qstrcmp(kind, "Bgetkey") == 0 ? static_cast<QLineEdit*>(new BGetKey(group)) : new STextBox(group);
    box->setObjectName(QString::fromLatin1(kind) + QString::number(number));
    return box;
}

// Installs the layout on the group, so call it once per group: a widget takes one layout. A
// bordered group gets 3 pixels of margin, one without border none.
QGridLayout* gridOf(QFrame* group, bool bordered)
{
    group->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(bordered ? 3 : 0, bordered ? 3 : 0, bordered ? 3 : 0, bordered ? 3 : 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return grid;
}

// Rows of a "說明" caption beside its box.
void captionedRows(QFrame* group, bool bordered, int rows, const char* kind)
{
    QGridLayout* grid = gridOf(group, bordered);
    // With two rows of kind "Bgetkey", i = 1 puts Slabel1 and Bgetkey1 in row 0, and i = 2 puts
    // Slabel2 and Bgetkey2 in row 1.
    for (int i = 1; i <= rows; ++i) {
        grid->addWidget(caption(group, i, QCoreApplication::translate("framework::unused_groups", "說明")), i - 1, 0);
        grid->addWidget(textBox(group, kind, i), i - 1, 1);
    }
    // Extra width goes to the boxes; the captions keep theirs.
    grid->setColumnStretch(1, 1);
}

} // namespace

DbGetKey::DbGetKey(QWidget* parent) : QFrame(parent) { captionedRows(this, false, 2, "Stextbox"); }

Db3GetKey::Db3GetKey(QWidget* parent) : QFrame(parent) { captionedRows(this, true, 3, "Stextbox"); }

DbfGetKey::DbfGetKey(QWidget* parent) : QFrame(parent) { captionedRows(this, false, 2, "Bgetkey"); }

DbwGetKey::DbwGetKey(QWidget* parent) : QFrame(parent)
{
    QGridLayout* grid = gridOf(this, false);
    grid->addWidget(caption(this, 1, tr("欄位說明")), 0, 0);
    QLineEdit* boxes[7];
    for (int i = 0; i < 7; ++i)
        boxes[i] = textBox(this, "Stextbox", i + 1);
    // Index 2 is Stextbox3. Hidden explicitly, it stays hidden when the group is shown.
    boxes[2]->hide();
    // Two rows of boxes, a button after each of the first four shown.
    const int shown[] = {0, 1, 3, 4, 5, 6};
    // Boxes take columns 1, 3 and 5, leaving the even ones for buttons. For i = 4 the box is index
    // 5, Stextbox6, in row 1, column 3.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(boxes[shown[i]], i / 3, 1 + (i % 3) * 2);
    // Same arithmetic one column further right: i = 3 gives Scmdbtn4 row 1, column 2, directly
    // after Stextbox5.
    for (int i = 0; i < 4; ++i) {
        auto* button = new SCmdBtn(this);
        button->setText(QString());
        button->setObjectName(u"Scmdbtn%1"_qs.arg(i + 1));
        button->setFixedSize(22, 22);
        grid->addWidget(button, i / 3, 2 + (i % 3) * 2);
    }
    // Given a row of its own, where a hidden widget takes up no room.
    grid->addWidget(boxes[2], 2, 1);
}

} // namespace deruriro::framework
