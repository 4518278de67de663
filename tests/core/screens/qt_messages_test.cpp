#include "core/screens/qt_messages.h"

#include "core/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace deruriro::core {
namespace {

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
        QtMessageService service(&owner, c.english);
        Seen seen;
        pressWhenShown(seen, c.press);
        EXPECT_EQ(msgbox(service, c.english, c.text), c.result);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, parseMessage(c.text).body);
        QStringList expected = c.buttons;
        QStringList shown = seen.buttons;
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(seen.defaultButton, c.buttons.front());
        EXPECT_EQ(seen.icon, c.icon);
    }
}

TEST(QtMessageService, ClosingTheBoxAnswersCancelOrTheHarmlessButton)
{
    struct Case { MessageKind kind; int result; };
    const Case cases[] = {
        {MessageKind::Information, kOk}, {MessageKind::YesNoCancel, kCancel}, {MessageKind::YesNo, kNo},
    };
    for (const auto& c : cases) {
        QtMessageService service;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        EXPECT_EQ(service.ask(c.kind, u"t"_qs, u"x"_qs), c.result);
    }
}

void pressKey(QWidget& target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_qs);
    QApplication::sendEvent(&target, &press);
}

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
    EXPECT_EQ(msgbox(service, false, u"C資料整理中>1>>2--3"_qs), 0);
    EXPECT_EQ(msgbox(service, false, u"C資料整理中>1>>2>>3"_qs), 0);
    EXPECT_EQ(statusText(service), u"資料整理中>1>>2>>3"_qs);
    EXPECT_EQ(owner.findChildren<QLabel*>(u"statusText"_qs).size(), 1); // the second replaced the first
    pressKey(owner);
    EXPECT_EQ(service.statusWindow(), nullptr);
}

TEST(QtMessageService, StatusWindowThatWaitsStaysUntilCleared)
{
    QWidget owner;
    owner.show();
    QtMessageService service(&owner);
    QTimer::singleShot(0, [&] { pressKey(owner); });
    EXPECT_EQ(msgbox(service, false, u"D備份完成,請按任意鍵"_qs), 0); // returns once the key came
    EXPECT_EQ(statusText(service), u"備份完成,請按任意鍵"_qs);
    pressKey(owner);
    EXPECT_NE(service.statusWindow(), nullptr);
    service.clearStatus();
    EXPECT_EQ(service.statusWindow(), nullptr);
}

} // namespace
} // namespace deruriro::core
