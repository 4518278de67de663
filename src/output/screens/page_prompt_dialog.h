// The older report routine's page prompt `getpageno` "列印頁數選擇視窗": the total and the first
// and last page (up to four digits each); it has no cancel.
#pragma once
#include <QDialog>

#include <memory>
#include <utility>

class QSpinBox;

namespace Ui {
class PagePromptDialog;
}

namespace deruriro::output {

class PagePromptDialog : public QDialog {
    Q_OBJECT
public:
    PagePromptDialog(int total, int first, int last, QWidget* parent = nullptr);
    ~PagePromptDialog() override;
    std::pair<int, int> pages() const;

private:
    std::unique_ptr<Ui::PagePromptDialog> ui_;
};

} // namespace deruriro::output
