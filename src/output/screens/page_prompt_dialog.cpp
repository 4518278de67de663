/*
 * Asks for the first and last page to print, beside the total; pages() reads the two boxes
 * directly, so it gives their current values whether or not OK was pressed.
 */
#include "output/screens/page_prompt_dialog.h"

#include "ui_page_prompt_dialog.h"

#include <algorithm>

namespace deruriro::output {

PagePromptDialog::PagePromptDialog(int total, int first, int last, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::PagePromptDialog>())
{
    ui_->setupUi(this);
    ui_->totalLabel->setText((tr("總頁數:")) + QString::number(total));
    for (const auto& [box, value] : {std::pair(ui_->first, first), std::pair(ui_->last, last)}) {
        // The range must come before the value, because a spin box starts with an upper limit of
        // 99 and would cut 250 down to it.
        box->setRange(0, 9999);
        box->setValue(std::clamp(value, 0, 9999));
    }
    connect(ui_->ok, &QPushButton::clicked, this, &QDialog::accept);
}

PagePromptDialog::~PagePromptDialog() = default;

std::pair<int, int> PagePromptDialog::pages() const { return {ui_->first->value(), ui_->last->value()}; }

} // namespace deruriro::output
