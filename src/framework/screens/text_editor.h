// Our own modal editor of a site's text file, standing in for the platform's program editor and
// report designer: the text in a fixed-width font with the cursor's line and column, a save that
// goes through the file's check and replaces the file whole, and a close that asks first when the
// text differs from the file. A refused save is told and the text stays in the editor.
#pragma once
#include "core/services.h"
#include "framework/text_file_edit.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace deruriro::framework {

class StdScreen;

class TextEditor : public QDialog {
    Q_OBJECT
public:
    // `edit` is loaded already and outlives the editor; `title` names the kind of editor.
    TextEditor(core::Services& services, TextFileEdit& edit, const QString& title, QWidget* parent);

    QPlainTextEdit* textBox() const { return text_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* position() const { return position_; }

    // Whether the text is on disk now; a refusal is told.
    bool save();
    // Closes, asking first when the text was changed: Yes saves (and stays when that is refused),
    // No leaves the file as it is, Cancel goes back to the text.
    void closeEditor();
    // The window manager's close and Escape ask as the close button does.
    void reject() override;

private:
    void showPosition();

    core::Services& services_;
    TextFileEdit& edit_;
    QPlainTextEdit* text_;
    QLabel* position_;
    QPushButton* save_;
    QPushButton* close_;
};

// Opens `edit` in the editor modally over `parent` and returns once it is closed; a file that
// cannot be read is told and no editor opens. Whether the editor opened.
bool editTextFile(core::Services& services, TextFileEdit& edit, const QString& title, QWidget* parent);

// The program editor: a start or export program, saved as it is; its check comes after it closes
// (the adjustment window's compile). Whether it opened.
bool editProgram(StdScreen& over, const QString& file, const QString& shown);

} // namespace deruriro::framework
