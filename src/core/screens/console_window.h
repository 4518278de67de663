// The parameter console's terminal on screen: a window of 20 rows by 70 character cells in a
// fixed-width font, centred, with the input of each question in its place. Closing the window
// answers every question still to come with nothing, which ends the console.
#pragma once
#include "core/parameter_console.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace deruriro::core {

class ConsoleWindow final : public QDialog, public ConsoleTerminal {
    Q_OBJECT
public:
    explicit ConsoleWindow(QWidget* parent = nullptr);

    void setTitle(const QString& title) override;
    void clear() override;
    void write(int row, int column, const QString& text) override;
    std::optional<QString> ask(int row, int column, const QString& prompt, const QString& offered, int length,
                               int width, bool masked = false) override;
    // Closing the window: the question waiting, and every later one, is answered with nothing.
    void reject() override;

    // The cells as shown, one text per row, each 70 cells wide.
    const QStringList& rows() const { return rows_; }
    QLineEdit* input() const { return input_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellWidth() const;
    int cellHeight() const;

    QStringList rows_;
    QLineEdit* input_;
    bool closed_ = false;
};

} // namespace deruriro::core
