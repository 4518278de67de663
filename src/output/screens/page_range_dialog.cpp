/*
 * Asks which pages to print and keeps the answer as text in scope_, which starts empty. The print
 * button, reject() and closeEvent() each settle it in their own way, and askPageScope() returns it
 * whatever exec() reports.
 */
#include "output/screens/page_range_dialog.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include "ui_page_range_dialog.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace deruriro::output {

PageRangeDialog::PageRangeDialog(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::PageRangeDialog>())
{
    ui_->setupUi(this);
    setWindowTitle(caption);
    all_ = ui_->Option1;
    some_ = ui_->Option2;
    range_ = ui_->Text1;
    print_ = ui_->Command1;
    cancel_ = ui_->Command2;
    range_->setText(QString(11, u' '));
    print_->setText(framework::withAccessKey(tr("確定列印\\<G")));
    print_->setIcon(framework::buttonIcon("document-print", "zvprint.bmp"));
    cancel_->setText(framework::withAccessKey(tr("取消列印\\<C")));
    cancel_->setIcon(framework::buttonIcon("process-stop", "zvdelete.bmp"));

    connect(all_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            range_->setEnabled(false);
    });
    connect(some_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        range_->setEnabled(true);
        // Choosing the range option puts this default back each time, replacing a range typed
        // earlier.
        range_->setText(u"    1-100"_qs);
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        // The text is not checked here, only trimmed: "    1-100" becomes "1-100", and a blank box
        // gives an empty answer.
        scope_ = all_->isChecked() ? u"ALL"_qs : range_->text().trimmed();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &PageRangeDialog::reject);
}

PageRangeDialog::~PageRangeDialog() = default;

void PageRangeDialog::closeEvent(QCloseEvent* event)
{
    // done() is used because reject() would record "NOPRT". It also hides the dialog, so the base
    // class finds nothing visible to reject and the answer stays empty.
    if (result() == 0 && scope_.isEmpty())
        done(QDialog::Rejected);
    QDialog::closeEvent(event);
}

void PageRangeDialog::reject()
{
    scope_ = u"NOPRT"_qs;
    QDialog::reject();
}

QString askPageScope(const QString& caption, QWidget* parent)
{
    PageRangeDialog dialog(caption, parent);
    dialog.exec();
    return dialog.scope();
}

} // namespace deruriro::output
