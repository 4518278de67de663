/*
 * Keeps the screen as rows of text: write and clear change the rows and ask for a repaint, and
 * paintEvent draws them cell by cell. A question lays the one shared input over its cells and runs
 * a nested event loop until Enter or the closing of the window, then writes the answer into the
 * rows. Once the window has been closed, the flag stays set and later questions return without
 * showing an input.
 */
#include "core/screens/console_window.h"

#include "platform/text/big5_width.h"

#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace deruriro::core {

ConsoleWindow::ConsoleWindow(QWidget* parent) : QDialog(parent), input_(new QLineEdit(this))
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    setFont(font);
    input_->setFont(font);
    input_->setFrame(false);
    input_->hide();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    QPalette field = input_->palette();
    field.setColor(QPalette::Base, Qt::white);
    field.setColor(QPalette::Text, Qt::black);
    input_->setPalette(field);
    // Must follow setFont, because the cell sizes are measured from the window's own font.
    setFixedSize(cellWidth() * kColumns, cellHeight() * kRows);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    clear();
}

int ConsoleWindow::cellWidth() const { return fontMetrics().horizontalAdvance(u'M'); }
int ConsoleWindow::cellHeight() const { return fontMetrics().height() + 2; }

void ConsoleWindow::setTitle(const QString& title) { setWindowTitle(title); }

void ConsoleWindow::clear()
{
    rows_.clear();
    for (int i = 0; i < kRows; ++i)
        rows_ << QString(kColumns, u' ');
    update();
}

void ConsoleWindow::write(int row, int column, const QString& text)
{
    if (row < 0 || row >= kRows)
        return;
    // Text running over the right edge is clipped: 6 bytes at column 66 get a width of 4. From
    // column 70 on the width is zero or less and the row stays as it is. Columns here count from 0
    // but replaceByWidth counts from 1, hence the added 1 below.
    const int width = std::min(text::big5Width(text), kColumns - column);
    if (width > 0)
        rows_[row] = text::cutToWidth(text::replaceByWidth(rows_[row], column + 1, width, text), kColumns);
    update();
}

std::optional<QString> ConsoleWindow::ask(int row, int column, const QString& prompt, const QString& offered,
                                          int length, int width, bool masked)
{
    if (closed_)
        return std::nullopt;
    write(row, column, prompt);
    // Counted in cells, not characters: after a prompt of two Chinese characters at column 2 the
    // input starts at column 6.
    const int at = column + text::big5Width(prompt);
    input_->setMaxLength(length);
    input_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    input_->setText(offered);
    input_->selectAll();
    input_->setGeometry(at * cellWidth(), row * cellHeight(), std::max(width, 1) * cellWidth() + 4, cellHeight());
    // The window first appears with a question; text written before that is already in the rows.
    if (!isVisible())
        show();
    input_->show();
    input_->setFocus();
    QEventLoop loop;
    // Enter and closing both end the same loop, so closed_ is read afterwards to tell an answer
    // from a closed window.
    const auto entered = connect(input_, &QLineEdit::returnPressed, &loop, &QEventLoop::quit);
    const auto ended = connect(this, &QDialog::rejected, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(entered);
    disconnect(ended);
    input_->hide();
    if (closed_)
        return std::nullopt;
    const QString answer = input_->text();
    // The input is reused for the next question, so a typed password must not remain in it.
    input_->clear();
    // What was typed stays on the screen as the console shows it, a password as its masks.
    write(row, at, masked ? QString(answer.size(), u'*') : text::cutToWidth(answer, width));
    return answer;
}

void ConsoleWindow::reject()
{
    // ask reads this flag once its loop has ended, which the rejected signal from QDialog::reject
    // brings about. Escape comes here too, as QDialog turns it into a reject.
    closed_ = true;
    QDialog::reject();
}

void ConsoleWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int w = cellWidth();
    const int h = cellHeight();
    for (int r = 0; r < rows_.size(); ++r) {
        int column = 0;
        // The position advances by cells, not by index: after a Chinese character in column 0 the
        // next character is drawn at column 2. Blanks only advance it.
        for (const QChar c : rows_[r]) {
            const int cells = text::big5CharWidth(c.unicode());
            if (c != u' ')
                painter.drawText(QRect(column * w, r * h, cells * w, h), Qt::AlignCenter, QString(c));
            column += cells;
        }
    }
}

} // namespace deruriro::core
