// The page-range dialog `getppage`: all pages, or a range typed as first page, '-' and last page.
// It answers "ALL", the typed range without the blanks around it, "NOPRT" for a cancel, or nothing
// when its window is closed otherwise; each caller reads the answer by its own rule (page_range.h).
#pragma once
#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class PageRangeDialog;
}

namespace deruriro::output {

class PageRangeDialog : public QDialog {
    Q_OBJECT
public:
    // `caption` is the caller's window caption ("列印頁數選擇視窗" …); the dialog's own texts are Chinese only.
    PageRangeDialog(const QString& caption, QWidget* parent = nullptr);
    ~PageRangeDialog() override;

    // The answer after the dialog has closed.
    const QString& scope() const { return scope_; }

    QRadioButton* allPages() const { return all_; }
    QRadioButton* somePages() const { return some_; }
    QLineEdit* range() const { return range_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Esc and the cancel button: "NOPRT".
    void reject() override;

protected:
    // The window's own close box answers nothing: the caller's empty preset stays.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::PageRangeDialog> ui_;
    QRadioButton* all_;
    QRadioButton* some_;
    QLineEdit* range_;
    QPushButton* print_;
    QPushButton* cancel_;
    QString scope_;
};

// Shows the dialog modally and gives its answer.
QString askPageScope(const QString& caption, QWidget* parent);

} // namespace deruriro::output
