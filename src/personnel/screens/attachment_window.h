// `intdocft`, the attachment window of the employee screen: kind and summary (typed only in states
// 1 and 3) over the attached picture; its close button answers kind and summary in 60 bytes
// (personnel/employee_windows.h). Centred, no close box; the form is attachment_window.ui.
#pragma once
#include "framework/screens/std_screen.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class AttachmentWindow;
}

namespace deruriro::personnel {

class ProportionalPicture;

class AttachmentWindow : public framework::StdScreen {
    Q_OBJECT
public:
    AttachmentWindow(framework::ScreenHost& host, int state, const QString& kind, const QString& summary,
                     const QString& pictureFile);
    ~AttachmentWindow() override;
    QLineEdit* kindBox() const;
    QLineEdit* summaryBox() const;
    ProportionalPicture* picture() const;
    QPushButton* closeButton() const;
    QString answer() const override { return answer_; }

private:
    std::unique_ptr<Ui::AttachmentWindow> ui_;
    QString answer_;
};

} // namespace deruriro::personnel
