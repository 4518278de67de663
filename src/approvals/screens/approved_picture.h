// The approved picture of an overtime application: a round red seal reading "核准", drawn here
// rather than shipped as a file, shown only while the application is approved.
#pragma once
#include <QLabel>

namespace deruriro::approvals {

class ApprovedPicture : public QLabel {
    Q_OBJECT
public:
    explicit ApprovedPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace deruriro::approvals
