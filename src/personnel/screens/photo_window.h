// `getphoto`, the employee's photo enlarged, with its path and the choosing button, which work
// whatever the employee screen's state: a chosen picture goes into the employee row in the screen's
// buffer. Centred, no close box, ended by OK; the form is photo_window.ui.
#pragma once
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class PhotoWindow;
}

namespace deruriro::db {
class RowSet;
}

namespace deruriro::personnel {

class ProportionalPicture;

class PhotoWindow : public framework::StdScreen {
    Q_OBJECT
public:
    // `chooseFile` asks for the picture (prompt, button): the chosen path, empty when cancelled.
    PhotoWindow(framework::ScreenHost& host, db::RowSet& employee, const QString& programFolder,
                std::function<QString(const QString&, const QString&)> chooseFile);
    ~PhotoWindow() override;
    QLineEdit* pathBox() const;
    QPushButton* chooseButton() const;
    ProportionalPicture* picture() const;
    // A chosen file is kept as the path stored (personnel/employee_windows.h), or its refusal said.
    void choose();

private:
    std::unique_ptr<Ui::PhotoWindow> ui_;
    db::RowSet& employee_;
    QString programFolder_;
    std::function<QString(const QString&, const QString&)> chooseFile_;
};

} // namespace deruriro::personnel
