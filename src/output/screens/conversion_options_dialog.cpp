/*
 * Shows the conversion options and writes the answer into the caller's own object, held by
 * reference. The constructor fills the controls, the generate button stores the page range and
 * file name before it accepts, and other endings clear the file name. The caller therefore tells a
 * cancel by the empty name alone.
 */
#include "output/screens/conversion_options_dialog.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include "ui_conversion_options_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace deruriro::output {

ConversionOptionsDialog::ConversionOptionsDialog(ConversionOptions& options, const QString& hint,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::ConversionOptionsDialog>()), options_(options)
{
    ui_->setupUi(this);
    formats_ = ui_->Combo1;
    fileName_ = ui_->Text2;
    all_ = ui_->Option1;
    some_ = ui_->Option2;
    range_ = ui_->Text1;
    hint_ = ui_->Label4;
    generate_ = ui_->Command1;
    cancel_ = ui_->Command2;
    formats_->addItems(formatItems());
    hint_->setText(hint);
    hint_->setMinimumHeight(hint_->fontMetrics().height() * 3);
    generate_->setText(framework::withAccessKey(tr("產生檔案\\<G")));
    generate_->setIcon(framework::buttonIcon("document-save", "zvsave.bmp"));
    cancel_->setText(framework::withAccessKey(tr("取   消\\<C")));
    cancel_->setIcon(framework::buttonIcon("process-stop", "zvquit.bmp"));

    const ConversionOptions opened = openedOptions(options_);
    // The target is stored at once and so stays changed after a cancel, while the file name goes
    // only into its control until generate is pressed.
    options_.cTarget = opened.cTarget;
    // formatItem counts from 1 and the combo box from 0, so item 1 selects index 0.
    formats_->setCurrentIndex(formatItem(opened.cTarget) - 1);
    fileName_->setText(opened.cOutputFile);
    connect(all_, &QRadioButton::toggled, range_, [this] { range_->setEnabled(some_->isChecked()); });
    if (options_.cPagescope.isEmpty()) {
        all_->setChecked(true);
    } else {
        some_->setChecked(true);
        range_->setText(options_.cPagescope);
    }
    // toggled fires only when a button's state changes, so the range is set here as well in case
    // the form already had the right button checked.
    range_->setEnabled(some_->isChecked());

    connect(generate_, &QPushButton::clicked, this, [this] {
        options_.cPagescope = all_->isChecked() ? QString() : range_->text();
        options_.cOutputFile = fileName_->text();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &ConversionOptionsDialog::reject);
}

ConversionOptionsDialog::~ConversionOptionsDialog() = default;

// QDialog sends Esc here too, so the key and the cancel button clear the name in the same way.
void ConversionOptionsDialog::reject()
{
    options_.cOutputFile.clear();
    QDialog::reject();
}

void ConversionOptionsDialog::closeEvent(QCloseEvent* event)
{
    // No close box: a window manager's close leaves the choice to the two buttons.
    event->ignore();
}

void askConversionOptions(ConversionOptions& options, const QString& hint, QWidget* parent)
{
    ConversionOptionsDialog dialog(options, hint, parent);
    // Whatever ends the dialog but its generate button is a cancel.
    if (dialog.exec() != QDialog::Accepted)
        options.cOutputFile.clear();
}

} // namespace deruriro::output
