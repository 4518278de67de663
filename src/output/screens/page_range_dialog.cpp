#include "output/screens/page_range_dialog.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace deruriro::output {

PageRangeDialog::PageRangeDialog(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    auto* layout = new QGridLayout(this);
    auto* options = new QGroupBox(this);
    options->setObjectName(u"Optiongroup1"_qs);
    auto* optionsLayout = new QVBoxLayout(options);
    all_ = new QRadioButton(tr("全部"), options);
    some_ = new QRadioButton(tr("頁數"), options);
    all_->setObjectName(u"Option1"_qs);
    some_->setObjectName(u"Option2"_qs);
    optionsLayout->addWidget(all_);
    optionsLayout->addWidget(some_);
    all_->setChecked(true);
    auto* label = new QLabel(tr("請輸入頁數範圍   [例: 1-20]"), this);
    label->setObjectName(u"Label1"_qs);
    label->setWordWrap(true);
    range_ = new QLineEdit(this);
    range_->setObjectName(u"Text1"_qs);
    range_->setInputMask(u"99999-99999"_qs);
    range_->setText(QString(11, u' '));
    range_->setEnabled(false);
    print_ = new QPushButton(framework::withAccessKey(tr("確定列印\\<G")), this);
    print_->setObjectName(u"Command1"_qs);
    print_->setIcon(framework::buttonIcon("document-print", "zvprint.bmp"));
    print_->setDefault(true);
    cancel_ = new QPushButton(framework::withAccessKey(tr("取消列印\\<C")), this);
    cancel_->setObjectName(u"Command2"_qs);
    cancel_->setIcon(framework::buttonIcon("process-stop", "zvdelete.bmp"));
    layout->addWidget(options, 0, 0);
    layout->addWidget(label, 0, 1);
    layout->addWidget(range_, 1, 0, 1, 2);
    layout->addWidget(print_, 2, 0);
    layout->addWidget(cancel_, 2, 1);
    setFixedSize(240, 180);

    connect(all_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            range_->setEnabled(false);
    });
    connect(some_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        range_->setEnabled(true);
        range_->setText(u"    1-100"_qs);
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        scope_ = all_->isChecked() ? u"ALL"_qs : range_->text().trimmed();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &PageRangeDialog::reject);
}

void PageRangeDialog::closeEvent(QCloseEvent* event)
{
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
