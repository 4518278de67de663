// The conversion options dialog `frmoptions`: the target format the calling button fixed, the
// conversion's hint, the file name and all pages or a range. It answers in the options object; an
// empty file name is a cancel. It has no close box: only its two buttons (Enter, Esc) close it.
#pragma once
#include "output/conversion_options.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class ConversionOptionsDialog;
}

namespace deruriro::output {

class ConversionOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The options must outlive the dialog; the dialog answers in them when a button closes it.
    ConversionOptionsDialog(ConversionOptions& options, const QString& hint, QWidget* parent = nullptr);
    ~ConversionOptionsDialog() override;

    QComboBox* formats() const { return formats_; }
    QLineEdit* fileName() const { return fileName_; }
    QRadioButton* allPages() const { return all_; }
    QRadioButton* somePages() const { return some_; }
    QLineEdit* range() const { return range_; }
    QLabel* hint() const { return hint_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Esc and "取   消": an empty file name.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::ConversionOptionsDialog> ui_;
    ConversionOptions& options_;
    QComboBox* formats_;
    QLineEdit* fileName_;
    QRadioButton* all_;
    QRadioButton* some_;
    QLineEdit* range_;
    QLabel* hint_;
    QPushButton* generate_;
    QPushButton* cancel_;
};

// Shows the dialog modally over the options.
void askConversionOptions(ConversionOptions& options, const QString& hint, QWidget* parent);

} // namespace deruriro::output
