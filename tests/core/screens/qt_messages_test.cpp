/*
 * Checks the message service on real Qt widgets: modal boxes that wait for an answer, and the
 * status window drawn over an owner. A modal call blocks, so each such test first queues a zero
 * timer that finds the open box, notes what it shows and then answers it; the assertions follow
 * once the call has returned. Texts enter either through parseMessage, where a leading letter
 * picks the kind, or as a ready request. Status tests send key and mouse events straight to the
 * owner, so they need no keyboard focus.
 */
#include "core/screens/qt_messages.h"

#include "core/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include "support/english_texts.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace deruriro::core {
namespace {

// What a box showed while it was open. The timer callbacks fill it because the box can no longer
// be read once the call returns, and the tests compare it afterwards.
struct Seen {
    QString title;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Once the box is up, notes what it shows and presses the button with the given caption.
void pressWhenShown(Seen& seen, const QString& caption)
{
    // The reference to seen stays valid because the caller keeps it alive while the box blocks;
    // the caption is copied since this function returns before the timer fires.
    QTimer::singleShot(0, [&seen, caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        QAbstractButton* press = nullptr;
        // The buttons in the order they were added, not as the style lays them out.
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == caption)
                press = button;
        }
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        ASSERT_NE(press, nullptr) << caption.toStdString();
        press->click();
    });
}

TEST(QtMessageService, ShowsTheKindsButtonsTitleAndIcon)
{
    struct Case {
        QString text;
        bool english;
        QString press;
        int result;
        QString title;
        QStringList buttons;
        QMessageBox::Icon icon;
    };
    // The first letter decides the buttons and icon: Y gives Yes and No with a question mark, X
    // gives OK and Cancel with the critical icon. The title depends on the language too: Y is 選擇視窗
    // in Chinese, while the English rows have Message window.
    const Case cases[] = {
        {u"Y此單已有資料,是否刪除重新抓入"_qs, false, u"否(&N)"_qs, kNo, u"選擇視窗"_qs,
         {u"是(&Y)"_qs, u"否(&N)"_qs}, QMessageBox::Question},
        {u"S存檔完畢!"_qs, false, u"確定"_qs, kOk, u"訊息視窗"_qs, {u"確定"_qs}, QMessageBox::Information},
        {u"X確定?"_qs, false, u"取消"_qs, kCancel, u"警示視窗"_qs, {u"確定"_qs, u"取消"_qs}, QMessageBox::Critical},
        {u"ZSave?"_qs, true, u"&Yes"_qs, kYes, u"Message window"_qs,
         {u"&Yes"_qs, u"&No"_qs, u"Cancel"_qs}, QMessageBox::Question},
        {u"IFailed"_qs, true, u"&Ignore"_qs, kIgnore, u"Message window"_qs,
         {u"&Abort"_qs, u"&Retry"_qs, u"&Ignore"_qs}, QMessageBox::Question},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QWidget owner;
        const deruriro::testing::EnglishTexts language(c.english);
        QtMessageService service(&owner);
        Seen seen;
        pressWhenShown(seen, c.press);
        EXPECT_EQ(msgbox(service, parseMessage(c.text)), c.result);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, parseMessage(c.text).text);
        QStringList expected = c.buttons;
        QStringList shown = seen.buttons;
        // Both lists are sorted because this test checks which buttons exist; their order on
        // screen has its own test below.
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        // Taken from c.buttons, not from the sorted copy: the first button of the kind is the
        // default, such as Yes for Y, even where the test presses No.
        EXPECT_EQ(seen.defaultButton, c.buttons.front());
        EXPECT_EQ(seen.icon, c.icon);
    }
}

TEST(QtMessageService, ABoxWithAShortTextIsWideEnoughForItsWholeTitle)
{
    for (const bool english : {false, true}) {
        const deruriro::testing::EnglishTexts language(english);
        for (const MessageKind kind : {MessageKind::Information, MessageKind::Stop, MessageKind::YesNo}) {
            // One character of text cannot widen the box, so the width has to come from the room
            // kept for the title.
            std::unique_ptr<QMessageBox> box(QtMessageService::makeBox(kindBox(kind, u"好"_qs), nullptr));
            box->show();
            // The width is compared after the pending show and layout events have run, with the
            // metrics of the box's own font.
            QApplication::processEvents();
            SCOPED_TRACE(box->windowTitle().toStdString());
            EXPECT_GE(box->width(), QtMessageService::titleRoom(box->fontMetrics(), box->windowTitle()));
        }
    }
}

// A desktop whose dialogs group buttons by role (Cancel first, Abort apart) must still show them in
// the kind's order.
class ButtonLayoutStyle : public QProxyStyle {
public:
    explicit ButtonLayoutStyle(int layout) : layout_(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // This hint tells QDialogButtonBox how to group buttons by role. Answering it here
        // imitates another desktop, and all other hints pass to the underlying style.
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int layout_;
};

TEST(QtMessageService, ButtonsAreLaidOutInTheKindsOrder)
{
    struct Case { MessageKind kind; QStringList buttons; };
    const Case cases[] = {
        {MessageKind::OkCancel, {u"確定"_qs, u"取消"_qs}},
        {MessageKind::YesNoCancel, {u"是(&Y)"_qs, u"否(&N)"_qs, u"取消"_qs}},
        {MessageKind::RetryCancel, {u"重試(&R)"_qs, u"取消"_qs}},
        {MessageKind::AbortRetryIgnore, {u"中止(&A)"_qs, u"重試(&R)"_qs, u"略過(&I)"_qs}},
    };
    // Four desktop layouts are crossed with four kinds, so 16 boxes are laid out in one run on one
    // platform.
    for (const int layout : {int(QDialogButtonBox::WinLayout), int(QDialogButtonBox::MacLayout),
                             int(QDialogButtonBox::KdeLayout), int(QDialogButtonBox::GnomeLayout)}) {
        ButtonLayoutStyle style(layout);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "layout " << layout << " " << c.buttons.join(u' ').toStdString());
            std::unique_ptr<QMessageBox> box(
                QtMessageService::makeBox(kindBox(c.kind, u"x"_qs), nullptr));
            auto* row = box->findChild<QDialogButtonBox*>();
            ASSERT_NE(row, nullptr);
            // Changing the style makes the button row lay itself out again under the imitated
            // desktop, after makeBox has already arranged it.
            row->setStyle(&style);
            QStringList shown;
            // The layout also holds stretches, whose widget() is null; the cast skips them,
            // leaving the buttons in visual order.
            for (int i = 0; i < row->layout()->count(); ++i)
                if (auto* button = qobject_cast<QAbstractButton*>(row->layout()->itemAt(i)->widget()))
                    shown.append(button->text());
            EXPECT_EQ(shown, c.buttons);
            // setStyle does not take ownership, so the row lets go of the local style before
            // either is destroyed.
            row->setStyle(nullptr);
        }
    }
}

TEST(QtMessageService, ClosingTheBoxAnswersCancelOrTheHarmlessButton)
{
    struct Case { MessageKind kind; int result; };
    // Closing gives Cancel where the kind has it, as in YesNoCancel. YesNo has none and answers
    // No, and Information answers OK.
    const Case cases[] = {
        {MessageKind::Information, kOk}, {MessageKind::YesNoCancel, kCancel}, {MessageKind::YesNo, kNo},
    };
    for (const auto& c : cases) {
        QtMessageService service;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        EXPECT_EQ(service.ask(kindBox(c.kind, u"x"_qs)), c.result);
    }
}

// Enter presses the button the box starts on.
void pressEnterWhenShown(Seen& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // Sent to the box itself rather than to a focused child, so the box must pass Enter on to
        // its default button. sendEvent is synchronous, so the event can live on the stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
}

TEST(QtMessageService, ARequestChoosesItsDefaultButtonIconAndBell)
{
    struct Case {
        BoxRequest box;
        bool english;
        int result;
        QString defaultButton;
        QMessageBox::Icon icon;
        int rings;
    };
    // A request names its own default: YesNo with kNo starts on No, so Enter answers kNo, although
    // the kind alone would start on Yes. kNoAnswer leaves the choice to the kind.
    const Case cases[] = {
        {{MessageKind::YesNo, u"訊息視窗"_qs, u"是否確定刪除?"_qs, MessageIcon::Question, kNo, false}, false, kNo,
         u"否(&N)"_qs, QMessageBox::Question, 0},
        {{MessageKind::YesNo, u"Message window"_qs, u"Are you sure you deleted?"_qs, MessageIcon::Question, kNo,
          false},
         true, kNo, u"&No"_qs, QMessageBox::Question, 0},
        {{MessageKind::Information, u"訊息視窗"_qs, u"已最上一筆"_qs, MessageIcon::Exclamation, kOk, true}, false, kOk,
         u"確定"_qs, QMessageBox::Warning, 1},
        // Left to the kind, the first button is the default.
        {{MessageKind::YesNoCancel, u"t"_qs, u"x"_qs, MessageIcon::None, kNoAnswer, false}, false, kYes,
         u"是(&Y)"_qs, QMessageBox::NoIcon, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.text.toStdString());
        QWidget owner;
        const deruriro::testing::EnglishTexts language(c.english);
        QtMessageService service(&owner);
        int rings = 0;
        // The counter stands in for the real bell, so the test can tell one ring from none without
        // making a sound.
        service.setBell([&rings] { ++rings; });
        Seen seen;
        pressEnterWhenShown(seen);
        EXPECT_EQ(service.ask(c.box), c.result);
        EXPECT_EQ(seen.title, c.box.title);
        EXPECT_EQ(seen.text, c.box.text);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(rings, c.rings);
    }
}

// The key goes to the owner, not to the status window, so the service has to notice input meant
// for other widgets.
void pressKey(QWidget& target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_qs);
    QApplication::sendEvent(&target, &press);
}

// A press without a release is enough for the service to react.
void click(QWidget& target)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), target.mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// An empty result means that no status window is up; otherwise the label is found by its object
// name.
QString statusText(const QtMessageService& service)
{
    QWidget* window = service.statusWindow();
    return window ? window->findChild<QLabel*>(u"statusText"_qs)->text() : QString();
}

TEST(QtMessageService, StatusWindowThatDoesNotWaitGoesOnTheNextKey)
{
    QWidget owner;
    owner.show();
    QtMessageService service(&owner);
    // No timer is queued here: a C message returns 0 at once and leaves its window up.
    EXPECT_EQ(msgbox(service, parseMessage(u"C資料整理中>1>>2--3"_qs)), 0);
    EXPECT_EQ(msgbox(service, parseMessage(u"C資料整理中>1>>2>>3"_qs)), 0);
    EXPECT_EQ(statusText(service), u"資料整理中>1>>2>>3"_qs);
    EXPECT_EQ(owner.findChildren<QLabel*>(u"statusText"_qs).size(), 1); // the second replaced the first
    const QFontMetrics metrics(owner.font());
    // The place is counted in character cells of the owner's font: with cells 8 wide and 16 high,
    // the window would sit at 240, 192 inside the owner.
    EXPECT_EQ(service.statusWindow()->pos(),
              owner.mapToGlobal(QPoint(30 * metrics.averageCharWidth(), 12 * metrics.height()))); // row 12, column 30
    pressKey(owner);
    EXPECT_EQ(service.statusWindow(), nullptr);
    msgbox(service, parseMessage(u"C下一步"_qs));
    click(owner); // a click takes it away as well
    EXPECT_EQ(service.statusWindow(), nullptr);
}

TEST(QtMessageService, StatusWindowThatWaitsStaysUntilCleared)
{
    QWidget owner;
    owner.show();
    QtMessageService service(&owner);
    // Must be queued first, because a D message blocks until a key or click arrives.
    QTimer::singleShot(0, [&] { pressKey(owner); });
    EXPECT_EQ(msgbox(service, parseMessage(u"D備份完成,請按任意鍵"_qs)), 0); // returns once the key came
    EXPECT_EQ(statusText(service), u"備份完成,請按任意鍵"_qs);
    // Unlike after a C message, a later key leaves the window up; clearStatus() below takes it
    // away.
    pressKey(owner);
    EXPECT_NE(service.statusWindow(), nullptr);
    QTimer::singleShot(0, [&] { click(owner); });
    EXPECT_EQ(msgbox(service, parseMessage(u"D按一下滑鼠"_qs)), 0); // a click ends the wait too
    EXPECT_NE(service.statusWindow(), nullptr);
    service.clearStatus();
    EXPECT_EQ(service.statusWindow(), nullptr);
}

} // namespace
} // namespace deruriro::core
