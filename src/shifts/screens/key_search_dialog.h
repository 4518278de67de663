// The one-key dialogs of this folder: the searches `witemsfmt` (a shift), `rstsfmt` (a calendar),
// `jobfmt` (a task group) and the copy source `getcprst` (a calendar). Each is modal with one
// lookup input over its table (a typed key must exist, a blank one passes) and an OK and a cancel
// picture button. Inside C++ the dialog answers the key or nothing; the texts a site's program
// reads ("NOSH", "NOSHOW", padded keys) are made only where a program asks for them.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/std_screen.h"

#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class KeySearchDialog;
}

namespace deruriro::shifts {

struct KeySearchConfig {
    QString name;            // "witemsfmt"
    const char* caption;      // the window's caption, as the translation knows it
    const char* inputCaption; // the input's caption, likewise
    QString pshowform;       // the pick window
    QString pshowselect;     // the table the key must exist in
    QString pshowkey;        // its key field
    int width = 10;          // the key's width
    // What a site's program reads once the dialog closed: the key or nothing, as its text.
    std::function<QString(const std::optional<QString>&)> answerText;
};

const KeySearchConfig& shiftSearchConfig();    // witemsfmt
const KeySearchConfig& calendarSearchConfig(); // rstsfmt
const KeySearchConfig& calendarCopyConfig();   // getcprst
const KeySearchConfig& groupSearchConfig();    // jobfmt

class KeySearchDialog : public framework::StdScreen {
    Q_OBJECT
public:
    KeySearchDialog(framework::ScreenHost& host, const KeySearchConfig& config);
    ~KeySearchDialog() override;

    framework::FGetKey* keyInput() const { return input_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    void ok();
    void cancel();
    // Once released: the key as typed (blank passes), or nothing for a cancel.
    const std::optional<QString>& choice() const { return choice_; }
    // The text a site's program reads ("NOSH", "NOSHOW", a padded key).
    QString answer() const override { return config_.answerText(choice_); }

private:
    std::unique_ptr<Ui::KeySearchDialog> ui_;
    KeySearchConfig config_;
    framework::FGetKey* input_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::optional<QString> choice_;
};

// Opens the dialog modally over `parent`; the key typed, or nothing for a cancel.
std::optional<QString> openKeySearch(framework::ScreenHost& host, const KeySearchConfig& config, QWidget* parent);

} // namespace deruriro::shifts
