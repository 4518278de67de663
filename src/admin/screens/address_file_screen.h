// `addrtran2` ("全省地址轉檔處理") and `addrtran` ("全省地址匯入系統"), the two file dialogs of the
// address maintenance: a path preset to the program folder (found in any case), the file chooser,
// the run, and a close button. The conversion and the import themselves are
// admin/address_conversion.h; the import dialog tells its opener whether it replaced the tree.
#pragma once
#include "admin/address_conversion.h"
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>

class QPushButton;
class QToolButton;

namespace Ui {
class AddressFileScreen;
}

namespace deruriro::framework {
class STextBox;
}

namespace deruriro::admin {

class AddressFileScreen : public framework::StdScreen {
    Q_OBJECT
public:
    enum class Kind { Conversion, Import };
    AddressFileScreen(framework::ScreenHost& host, Kind kind);
    ~AddressFileScreen() override;

    framework::STextBox* fileBox() const;
    QPushButton* browseButton() const;
    QPushButton* runButton() const;
    QToolButton* closeButton() const;

    void browse();
    void run();
    bool replacedTree() const { return replaced_; }

    // The file chooser (prompt, open button): the chosen path, empty when cancelled. Qt's dialog
    // for DBF files until a caller puts another in.
    std::function<QString(const QString& prompt, const QString& accept)> chooseFile;

private:
    std::unique_ptr<Ui::AddressFileScreen> ui_;
    Kind kind_;
    bool replaced_ = false;
};

} // namespace deruriro::admin
