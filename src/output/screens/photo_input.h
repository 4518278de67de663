// `getimage`, the photo field of a record: the path of a picture file in the labelled input `Getkey1`
// ("照片檔名", "ImagePath" in English), the picture itself in `Image1`, stretched to its size, and the
// browse button `Scmdbtn1`, which asks for a JPG file. Only the path is stored (the screen binds
// `Getkey1` to its photo-path field through `controlSource`), never the picture.
//
// The picture shows the file the input's path names, trimmed; a blank path, or one naming no
// readable picture, shows none and says nothing. It follows the path whenever it is not being
// typed: every path the input is given (the screen's showing of a record, the browse), a typed one
// once the input is left, and what the input holds when the screen's state changes.
// The browse button takes the focus, and so can be pressed, only while the screen adds or edits;
// the chosen file's full path goes into the input and its field, and the screen is refreshed
// whether a file was chosen or not.
#pragma once
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/record_screen.h"

#include <QFrame>
#include <QImage>

#include <functional>

namespace deruriro::output {

class PhotoInput;

// `Image1`: the picture, disabled (it takes no click), stretched over the whole control.
class PhotoPicture : public QWidget {
    Q_OBJECT
public:
    explicit PhotoPicture(QWidget* parent = nullptr);
    // Shows the picture file `path` names; none for a blank path or a file that is no readable picture.
    void showFile(const QString& path);
    const QImage& image() const { return image_; }
    QSize sizeHint() const override { return {120, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// `Scmdbtn1`: a button without caption that the input gate lets in only while the screen adds or edits.
class PhotoBrowseButton : public framework::SCmdBtn, public framework::FrameworkInput {
    Q_OBJECT
public:
    explicit PhotoBrowseButton(QWidget* parent = nullptr);
    QWidget* inputWidget() override { return this; }

protected:
    bool event(QEvent* event) override;
};

// `Getkey1`: the labelled input, captioned in the screen's language as the screen takes it in.
class PhotoPathKey : public framework::GetKey {
    Q_OBJECT
public:
    explicit PhotoPathKey(PhotoInput* photo);
    void attached(framework::StdScreen& screen) override;

private:
    PhotoInput* photo_;
};

class PhotoInput : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString controlSource READ controlSource WRITE setControlSource)
public:
    explicit PhotoInput(QWidget* parent = nullptr);

    // The photo-path field `Getkey1` shows ("SALES_V.photopath").
    QString controlSource() const { return getKey_->controlSource(); }
    void setControlSource(const QString& source) { getKey_->setControlSource(source); }

    PhotoPicture* picture() const { return picture_; }
    PhotoBrowseButton* browseButton() const { return button_; }
    framework::GetKey* getKey() const { return getKey_; }

    // Shows the picture of the path the input holds now; a screen may call it after its own refresh.
    void refresh();
    // The browse button's press: asks for a JPG file, takes its path, refreshes the screen.
    void browse();

    // Asks for the picture file (prompt, open button); empty when none was chosen. Qt's file dialog
    // for JPG files until a caller puts another in.
    std::function<QString(const QString& prompt, const QString& accept)> chooseFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the input's path into the field it is bound to; false when the field refused it.
    bool storePath(framework::RecordScreen& screen);

    PhotoPicture* picture_;
    PhotoBrowseButton* button_;
    PhotoPathKey* getKey_;
};

} // namespace deruriro::output
