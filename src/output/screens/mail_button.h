// `msmail`, the mail button: "傳郵件" ("Mail") `SCMDBTN1` composes a message from the four properties
// the screen fills before it is pressed (recipient, subject, text, one attachment) in the compose
// window of the desktop's mail client (mail_button_press.h), and leaves the screen's `pKeyvalue` at
// ".T." when the window has the message, ".F." when it could not be handed over.
#pragma once
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace deruriro::output {

class MailButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pmailaddr MEMBER pmailaddr)
    Q_PROPERTY(QString pmaisub MEMBER pmaisub)
    Q_PROPERTY(QString pmailtext MEMBER pmailtext)
    Q_PROPERTY(QString pmailattach MEMBER pmailattach)
public:
    explicit MailButton(QWidget* parent = nullptr);

    QPushButton* button() const { return button_; }

    // The class's press: composes the message of the four properties.
    void compose();
    // A screen's own press in place of the class's (one that fills the properties from its inputs,
    // then calls compose()); empty: the class's.
    std::function<void()> press;

    QString pmailaddr;
    QString pmaisub;
    QString pmailtext;
    QString pmailattach;

protected:
    bool event(QEvent* event) override;

private:
    void setCaption();

    QPushButton* button_;
    bool captioned_ = false;
};

} // namespace deruriro::output
