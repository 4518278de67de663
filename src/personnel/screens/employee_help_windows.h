// The employee screen's two help texts `salidmk` and `salidno`, each centred and ended through its
// OK button, and the JPG file dialog its photo and attachments are chosen in. The texts are
// personnel/employee_windows.h; the windows with fields are attachment_window and photo_window.
#pragma once
#include "framework/screens/std_screen.h"

#include <QLabel>
#include <QPushButton>

namespace deruriro::personnel {

// `salidmk` and `salidno`: the caption and the lines as they read, and OK. A help text has as
// many lines as its topic needs, so the window lays them out itself.
class EmployeeHelpWindow : public framework::StdScreen {
    Q_OBJECT
public:
    EmployeeHelpWindow(framework::ScreenHost& host, const QString& name, const QString& caption,
                       const QStringList& lines);
    QStringList shownLines() const;
    QPushButton* okButton() const { return ok_; }

private:
    QList<QLabel*> lines_;
    QPushButton* ok_;
};

// The JPG file dialog of the employee screen (prompt "請選一張圖形檔:", button "選擇").
QString chooseJpgFile(QWidget* parent, const QString& prompt, const QString& accept);

} // namespace deruriro::personnel
