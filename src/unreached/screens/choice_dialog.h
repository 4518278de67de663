// The two choice dialogs of an import, `inchoice` ("警告!!") and `overpri` ("工時更新選擇!!"): two
// lines of text, an option group at its first option, and a confirm button as the only way out,
// which answers the chosen option's number as one character. Also the two browse lists over a
// cursor the caller prepared, `lookwtime` and `looktot`, as choice lists.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/std_screen.h"
#include "personnel/screens/choice_list.h"

#include <memory>

namespace Ui {
class ChoiceDialog;
}

namespace deruriro::framework {
class ChoiceGroup;
}

namespace deruriro::unreached {

struct ChoiceDialogConfig {
    QString name;
    QString caption;
    QString line1;
    QString line2;
    QStringList options;
};

ChoiceDialogConfig inchoiceConfig();
ChoiceDialogConfig overpriConfig();

class ChoiceDialog : public framework::StdScreen {
    Q_OBJECT
public:
    ChoiceDialog(framework::ScreenHost& host, const ChoiceDialogConfig& config);
    ~ChoiceDialog() override;
    framework::ChoiceGroup* options() const;
    void confirm();

private:
    std::unique_ptr<Ui::ChoiceDialog> ui_;
};

// The digit chosen.
QString openChoiceDialog(framework::ScreenHost& host, const ChoiceDialogConfig& config, QWidget* parent);

personnel::ChoiceListConfig lookwtimeConfig();
personnel::ChoiceListConfig looktotConfig();

void registerSmallDialogs(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::unreached
