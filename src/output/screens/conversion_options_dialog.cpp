#include "output/screens/conversion_options_dialog.h"

#include "framework/button_captions.h"
#include "framework/screens/icons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace deruriro::output {

ConversionOptionsDialog::ConversionOptionsDialog(ConversionOptions& options, const QString& hint,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), options_(options)
{
    setObjectName(u"frmoptions"_qs);
    setWindowTitle(tr("轉檔處理視窗"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* shape = new QFrame(this);
    shape->setObjectName(u"Shape1"_qs);
    shape->setFrameShape(QFrame::Box);
    outer->addWidget(shape);
    auto* grid = new QGridLayout(shape);

    auto* formatLabel = new QLabel(tr("檔案格式:"), shape);
    formatLabel->setObjectName(u"Label2"_qs);
    formats_ = new QComboBox(shape);
    formats_->setObjectName(u"Combo1"_qs);
    formats_->addItems(formatItems());
    formats_->setEnabled(false);
    auto* nameLabel = new QLabel(tr("檔案名稱:"), shape);
    nameLabel->setObjectName(u"Label3"_qs);
    fileName_ = new QLineEdit(shape);
    fileName_->setObjectName(u"Text2"_qs);
    fileName_->setMinimumWidth(280);

    auto* pages = new QFrame(shape);
    pages->setObjectName(u"Optiongroup1"_qs);
    auto* pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    all_ = new QRadioButton(tr("全部"), pages);
    all_->setObjectName(u"Option1"_qs);
    some_ = new QRadioButton(tr("頁次:"), pages);
    some_->setObjectName(u"Option2"_qs);
    range_ = new QLineEdit(pages);
    range_->setObjectName(u"Text1"_qs);
    range_->setInputMask(u"999-999"_qs);
    range_->setMaximumWidth(90);
    pagesLayout->addWidget(all_);
    pagesLayout->addWidget(some_);
    pagesLayout->addWidget(range_);
    auto* rangeLabel = new QLabel(tr("請輸入頁次範圍,且以一分開(如 5-9)"), pages);
    rangeLabel->setObjectName(u"Label1"_qs);
    pagesLayout->addWidget(rangeLabel);
    pagesLayout->addStretch();

    hint_ = new QLabel(hint, shape);
    hint_->setObjectName(u"Label4"_qs);
    hint_->setWordWrap(true);
    hint_->setMinimumHeight(hint_->fontMetrics().height() * 3);

    grid->addWidget(formatLabel, 0, 0);
    grid->addWidget(formats_, 0, 1, Qt::AlignLeft);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(fileName_, 1, 1);
    grid->addWidget(pages, 2, 0, 1, 2);
    grid->addWidget(hint_, 3, 0, 1, 2);

    generate_ = new QPushButton(framework::withAccessKey(tr("產生檔案\\<G")), this);
    generate_->setObjectName(u"Command1"_qs);
    generate_->setIcon(framework::buttonIcon("document-save", "zvsave.bmp"));
    generate_->setDefault(true);
    cancel_ = new QPushButton(framework::withAccessKey(tr("取   消\\<C")), this);
    cancel_->setObjectName(u"Command2"_qs);
    cancel_->setIcon(framework::buttonIcon("process-stop", "zvquit.bmp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(generate_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons);
    setMinimumWidth(460);

    const ConversionOptions opened = openedOptions(options_);
    options_.cTarget = opened.cTarget;
    formats_->setCurrentIndex(formatItem(opened.cTarget) - 1);
    fileName_->setText(opened.cOutputFile);
    connect(all_, &QRadioButton::toggled, range_, [this] { range_->setEnabled(some_->isChecked()); });
    if (options_.cPagescope.isEmpty()) {
        all_->setChecked(true);
    } else {
        some_->setChecked(true);
        range_->setText(options_.cPagescope);
    }
    range_->setEnabled(some_->isChecked());

    connect(generate_, &QPushButton::clicked, this, [this] {
        options_.cPagescope = all_->isChecked() ? QString() : range_->text();
        options_.cOutputFile = fileName_->text();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &ConversionOptionsDialog::reject);
}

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
