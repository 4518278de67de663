// A picture drawn as large as the control allows, in its own proportions: the enlarged photo and
// the attachment windows show their file in one.
#pragma once
#include <QImage>
#include <QWidget>

namespace deruriro::personnel {

class ProportionalPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProportionalPicture(QWidget* parent = nullptr);
    // A blank path or an unreadable file shows nothing.
    void showFile(const QString& path);
    const QImage& image() const { return image_; }
    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace deruriro::personnel
