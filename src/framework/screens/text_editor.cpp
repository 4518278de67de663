/*
 * Runs a modal editor for one text file on top of a `TextFileEdit`, which does the reading,
 * comparing and writing. The edit must be loaded before the dialog is built, because the
 * constructor copies its text into the box; `editTextFile` keeps that order and stops when loading
 * fails. From then on the box holds the working text, handed back to the edit for a save or for
 * the comparison on closing. The close button and `reject()` meet in `closeEditor()`, which ends
 * the dialog through `done()`.
 */
#include "framework/screens/text_editor.h"

#include "core/messages.h"
#include "framework/screens/icons.h"
#include "framework/screens/std_screen.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace deruriro::framework {

// `Qt::CustomizeWindowHint` switches off the default title bar set, so the window asks for a title
// and a maximize button but no close button. The edit is held by reference and must outlive the
// dialog.
TextEditor::TextEditor(core::Services& services, TextFileEdit& edit, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint),
      services_(services), edit_(edit), text_(new QPlainTextEdit(this)), position_(new QLabel(this)),
      save_(new QPushButton(this)), close_(new QPushButton(this))
{
    setWindowTitle(title + u" - "_qs + edit.shown());
    text_->setObjectName(u"edit1"_qs);
    position_->setObjectName(u"position"_qs);
    save_->setObjectName(u"savebtn"_qs);
    close_->setObjectName(u"closebtn"_qs);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setTabChangesFocus(false);
    text_->setPlainText(edit.text());
    save_->setText(tr("存檔(&S)"));
    close_->setText(tr("離開(&C)"));
    save_->setIcon(buttonIcon("document-save", "zvsave.bmp"));
    close_->setIcon(buttonIcon("window-close", "zvclose.bmp"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and an Enter reaching the
    // dialog could then press one.
    save_->setAutoDefault(false);
    close_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(position_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(close_, &QPushButton::clicked, this, &TextEditor::closeEditor);
    connect(text_, &QPlainTextEdit::cursorPositionChanged, this, &TextEditor::showPosition);
    // The text was set before the signal was connected, so the label is filled once by hand.
    showPosition();
    // Measured in the fixed-width font, so it must follow `setFont`. The 32 lines are the height
    // of the whole dialog, button row included.
    resize(text_->fontMetrics().horizontalAdvance(u'M') * 100, text_->fontMetrics().lineSpacing() * 32);
    text_->setFocus();
}

// The check's and the compile's errors name lines; the person finds them by this.
void TextEditor::showPosition()
{
    // Qt counts blocks and positions from 0, people from 1: a cursor at the very start shows 1 and
    // 1. A tab counts as one position, whatever its width on screen.
    const QTextCursor cursor = text_->textCursor();
    const int line = cursor.blockNumber() + 1;
    const int column = cursor.positionInBlock() + 1;
    position_->setText(tr("第 %1 行,第 %2 字").arg(line).arg(column));
}

bool TextEditor::save()
{
    if (const std::optional<db::Error> refused = edit_.save(text_->toPlainText())) {
        core::msgbox(services_.messages, core::MessageKind::Stop, refused->message);
        text_->setFocus();
        return false;
    }
    text_->document()->setModified(false);
    return true;
}

void TextEditor::closeEditor()
{
    // Compares the text itself rather than the document's modified flag, so typing something and
    // taking it out again need not raise the question.
    if (edit_.changed(text_->toPlainText())) {
        const int answer = core::msgbox(services_.messages, core::MessageKind::YesNoCancel, tr("檔案已修改,是否存檔?"));
        // `save()` runs on Yes alone, and its refusal keeps the editor open just as Cancel does.
        // No falls through and closes without writing.
        if (answer == core::kCancel || (answer == core::kYes && !save()))
            return;
    }
    // `done()` rather than `reject()`, which leads back here and would recurse.
    done(QDialog::Accepted);
}

void TextEditor::reject() { closeEditor(); }

bool editTextFile(core::Services& services, TextFileEdit& edit, const QString& title, QWidget* parent)
{
    if (const std::optional<db::Error> unread = edit.load()) {
        core::msgbox(services.messages, core::MessageKind::Stop, unread->message);
        return false;
    }
    // Lives on the stack: `exec()` blocks until the dialog is done, so the borrowed `edit` stays
    // valid throughout.
    TextEditor editor(services, edit, title, parent);
    editor.exec();
    return true;
}

bool editProgram(StdScreen& over, const QString& file, const QString& shown)
{
    TextFileEdit edit(file, shown);
    return editTextFile(over.services(), edit,
                        QCoreApplication::translate("framework::text_editor", "程式編輯"), &over);
}

} // namespace deruriro::framework
