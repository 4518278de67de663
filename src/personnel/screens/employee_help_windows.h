// The employee screen's four small modal windows, each centred and ended through its one button:
// the enlarged photo `getphoto`, the attachment `intdocft`, and the two help texts `salidmk` and
// `salidno`. Their texts and answers are personnel/employee_windows.h.
#pragma once
#include "framework/screens/std_screen.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace deruriro::db {
class RowSet;
}

namespace deruriro::personnel {

// A picture drawn as large as the control allows, in its own proportions.
class ProportionalPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProportionalPicture(QWidget* parent = nullptr);
    void showFile(const QString& path);
    const QImage& image() const { return image_; }
    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// `salidmk` and `salidno`: the caption and the lines as they read, and OK.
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

// `intdocft`: kind and summary (typed only in states 1 and 3) over the attached picture; the close
// button answers kind and summary in 60 bytes.
class AttachmentWindow : public framework::StdScreen {
    Q_OBJECT
public:
    AttachmentWindow(framework::ScreenHost& host, int state, const QString& kind, const QString& summary,
                     const QString& pictureFile);
    QLineEdit* kindBox() const { return kind_; }
    QLineEdit* summaryBox() const { return summary_; }
    ProportionalPicture* picture() const { return picture_; }
    QPushButton* closeButton() const { return close_; }
    QString answer() const override { return answer_; }

private:
    QLineEdit* kind_;
    QLineEdit* summary_;
    ProportionalPicture* picture_;
    QPushButton* close_;
    QString answer_;
};

// `getphoto`: the employee's photo enlarged, its path and the choosing button, which work whatever
// the employee screen's state: a chosen picture goes into the employee row in the screen's buffer.
class PhotoWindow : public framework::StdScreen {
    Q_OBJECT
public:
    // `chooseFile` asks for the picture; `store` turns the chosen file into the path kept, or says
    // why it cannot be kept.
    PhotoWindow(framework::ScreenHost& host, db::RowSet& employee, const QString& programFolder,
                std::function<QString(const QString&, const QString&)> chooseFile);
    QLineEdit* pathBox() const { return path_; }
    QPushButton* chooseButton() const { return choose_; }
    ProportionalPicture* picture() const { return picture_; }
    void choose();

private:
    db::RowSet& employee_;
    QString programFolder_;
    std::function<QString(const QString&, const QString&)> chooseFile_;
    ProportionalPicture* picture_;
    QLineEdit* path_;
    QPushButton* choose_;
};

// The JPG file dialog of the employee screen (prompt "請選一張圖形檔:", button "選擇").
QString chooseJpgFile(QWidget* parent, const QString& prompt, const QString& accept);

} // namespace deruriro::personnel
