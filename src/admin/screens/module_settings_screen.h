// The module settings screen `advmark`: five pages laid out from the module controls, in the
// editing state from opening to closing. "存檔" saves through module_parameters.h and closes once
// the file is written; "放棄" closes and stores nothing. A weekend colour chosen is in force at
// once, whichever button closes the screen.
#pragma once
#include "admin/module_parameters.h"
#include "admin/screens/colour_service.h"
#include "framework/screens/std_screen.h"

#include <QHash>
#include <QLabel>

#include <memory>

namespace Ui {
class ModuleSettingsScreen;
}

namespace deruriro::admin {

class ModuleSettingsScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // `values` as the menu hands them: (6, 1) or a pair with the page to show first.
    ModuleSettingsScreen(framework::ScreenHost& host, ColourService& colours, std::vector<int> values);
    ~ModuleSettingsScreen() override;

    // The control of a registry name ("m5_1", "saturdaycolor"), null for none.
    QWidget* control(QStringView name) const { return controls_.value(name.toString().toLower()); }
    int currentPage() const;
    // What every control holds now.
    ParameterEntries entries() const;

    // The buttons.
    void save();
    void quit();
    void chooseColour(const QString& setting);

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    void buildPage(int page, QWidget* into);
    QWidget* makeControl(const ParamControl& c, QWidget* parent);
    void paintSwatch(const QString& name, int colour);

    std::unique_ptr<Ui::ModuleSettingsScreen> ui_;
    ColourService& colours_;
    std::vector<int> values_;
    QHash<QString, QWidget*> controls_; // by lower-case registry name
    QHash<QString, QLabel*> swatches_;  // by lower-case registry name
};

} // namespace deruriro::admin
