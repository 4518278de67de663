// `getkey`: the labelled input, a caption `Label1` beside a text box `Text1`. The view field the box
// shows is the `controlSource` property (set on the container in a form, passed to the box), and
// the caption is `caption`. The lookup behaviour of `fgetkey` builds on it.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace deruriro::framework {

class GetKey : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString controlSource READ controlSource WRITE setControlSource)
public:
    explicit GetKey(QWidget* parent = nullptr);

    QString caption() const { return label_->text(); }
    void setCaption(const QString& text) { label_->setText(text); }
    QString controlSource() const;
    void setControlSource(const QString& source);

    QLabel* label() const { return label_; }
    QLineEdit* textBox() const { return text_; }

private:
    QLabel* label_;
    QLineEdit* text_;
};

} // namespace deruriro::framework
