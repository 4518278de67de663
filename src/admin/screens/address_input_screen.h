// `getaddr`, the address input "地址輸入法": a modal, centred screen in the editing state whose text
// takes typing at any time; three level buttons list one level of the address tree in `seekcity1`,
// forty-one word buttons append their captions (admin/address_input.h holds every decision). OK
// answers the text as it stands, quit answers nothing.
#pragma once
#include "admin/address_input.h"
#include "framework/screens/std_screen.h"

#include <memory>
#include <optional>
#include <vector>

class QPushButton;
class QToolButton;

namespace Ui {
class AddressInputScreen;
}

namespace deruriro::framework {
class STextBox;
}

namespace deruriro::admin {

class AddressInputScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit AddressInputScreen(framework::ScreenHost& host);
    ~AddressInputScreen() override;

    framework::STextBox* textBox() const;
    QPushButton* levelButton(AddressLevel level) const;
    const std::vector<QPushButton*>& wordButtons() const { return words_; }
    QToolButton* okButton() const;
    QToolButton* quitButton() const;

    // The level's list opened; a choice changes the text.
    void pickLevel(AddressLevel level);
    void appendWord(const QString& caption);
    // Once released: the text confirmed, or nothing after a quit.
    const std::optional<QString>& result() const { return result_; }

    // The level list (parent key): the node chosen, or nothing. The `seekcity1` window unless a
    // test replaces it.
    std::function<std::optional<AddressNode>(const QString& parentKey)> pickNode;

private:
    void backToText();

    std::unique_ptr<Ui::AddressInputScreen> ui_;
    AddressInput input_;
    std::vector<QPushButton*> words_;
    std::optional<QString> result_;
};

// Registers `getaddr` among the run's pick windows: it answers the address text, or nothing.
void registerAddressInput(framework::ScreenHost& host, framework::PickWindows& windows);

} // namespace deruriro::admin
