// The small tools of the framework that no screen places: the slider input `getslider`, the output
// choice panel `pchoice_p`, the photo panel `getphoto`, the list box `lbox` and `udfbtn`, the button
// that runs a program named after itself. Members that are framework inputs elsewhere (`stextbox`,
// `scmdbtn`) are the plain Qt widgets of their kind under their names; `Getkey1` is a GetKey.
#pragma once
#include "framework/unused_rules.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace deruriro::framework {

class GetKey;
class StdScreen;

// `getslider`: a slider `Slider1` (0 to 100) and the labelled input `Getkey1` "目前刻度", which
// takes the slider's value whenever it moves while the screen adds or edits.
class GetSlider : public QFrame {
    Q_OBJECT
public:
    explicit GetSlider(QWidget* parent = nullptr);
    QSlider* slider() const { return slider_; }
    GetKey* getKey() const { return getKey_; }

private:
    QSlider* slider_;
    GetKey* getKey_;
};

// An option group: its options `Option1` ... and `value`, the number of the chosen one.
class OptionGroup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    OptionGroup(const QStringList& captions, QWidget* parent = nullptr);
    int value() const { return group_->checkedId(); }
    void setValue(int number);
    QAbstractButton* option(int number) const { return group_->button(number); }

private:
    QButtonGroup* group_;
};

// `pchoice_p`: "輸出方式" with the options `devset` (printer, screen, file; the screen at first),
// `goprnbtn` "確 定" (no action), `prnsetbtn` "設 定" and `exitbtn` "結 束", which closes the screen
// the panel stands on.
class PChoicePanel : public QFrame {
    Q_OBJECT
public:
    explicit PChoicePanel(QWidget* parent = nullptr);
    OptionGroup* devset() const { return devset_; }
    QPushButton* button(const char* name) const;

signals:
    // The setup the panel's host opens: the platform's page setup, or the report output's printer
    // setup when 1:85 is '1'.
    void pageSetupRequested(deruriro::framework::PageSetup setup);

private:
    OptionGroup* devset_;
};

// The bound picture control of the photo panel: shows the picture it holds stretched to its size
// and does nothing when clicked; it takes the focus, so the panel can be entered while its buttons
// are disabled.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    const QByteArray& picture() const { return picture_; }
    void setPicture(const QByteArray& bytes);

private:
    QByteArray picture_;
};

// `getphoto`: the picture `photokey` with "新增" (`Scmdbtn1`: store a BMP file chosen in the file
// dialog into the field `pphofield` of the current record), "修改" (`Scmdbtn2`: open the stored
// picture in the desktop's program for it) and "放大" (`Scmdbtn3`, no action), under "照片處理".
// The buttons are enabled as the panel takes the focus, in the adding and editing states only.
class GetPhoto : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString pphofield MEMBER pphofield)
    Q_PROPERTY(QString pphobjname MEMBER pphobjname)
public:
    explicit GetPhoto(QWidget* parent = nullptr);

    PictureBox* photokey() const { return photokey_; }
    QPushButton* button(int number) const { return buttons_[number - 1]; }

    void addPicture();
    void openPicture();

    // The picture field of the current record: "VIEW.field", or a field of the screen's record view.
    QString pphofield = u"gphoto"_qs;
    // The picture control, by its path from the screen down.
    QString pphobjname = u"Form1.getphoto1.photokey"_qs;
    // Asks for the picture file (prompt, accept button); empty when none was chosen.
    std::function<QString(const QString& prompt, const QString& accept)> chooseFile;

private:
    void enableForState();

    PictureBox* photokey_;
    QPushButton* buttons_[3] = {};
};

// `lbox`: a list box whose right-click shows the four edit commands.
class LBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// `udfbtn`: "Command1"; a click runs the program `prg/<its name>_click` and waits for it.
class UdfButton : public QPushButton {
    Q_OBJECT
public:
    explicit UdfButton(QWidget* parent = nullptr);
};

} // namespace deruriro::framework
