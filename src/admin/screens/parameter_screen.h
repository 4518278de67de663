// The system parameter screen `setmark`: four pages laid out from the parameter registry, in the
// editing state from opening to closing, with the confirm and quit buttons below them. The confirm
// button saves through the rules of system_parameters.h and closes on success; the counter boxes of
// the numbering page write their counter as they are left, and the quit button keeps what they
// wrote and stores nothing else.
#pragma once
#include "admin/system_parameters.h"
#include "admin/screens/colour_service.h"
#include "admin/screens/parameter_controls.h"
#include "framework/screens/std_screen.h"

#include <QHash>
#include <QLabel>

#include <memory>

namespace Ui {
class ParameterScreen;
}

namespace deruriro::admin {

class ParameterScreen : public framework::StdScreen {
    Q_OBJECT
public:
    ParameterScreen(framework::ScreenHost& host, ColourService& colours);
    ~ParameterScreen() override;

    // The control of a registry name ("m1_31", "temppath", "setseqno"), null for none.
    QWidget* control(QStringView name) const { return controls_.value(name.toString().toLower()); }
    // What every control holds now.
    ParameterEntries entries() const;
    int swatchColour() const { return swatch_; }

    // The buttons.
    void save();
    void quit();
    void chooseColour();

private:
    void buildPage(int page, QWidget* into);
    QWidget* makeControl(const ParamControl& c, QWidget* parent);
    void showEntries(const ParameterEntries& entries);
    void paintSwatch(int colour);
    void keepSingleEmployee(OptionGroup* group);
    void writeCounter(ParamTextBox* box, const QString& field);
    void writeChangedCounters();
    void loadCounters();

    std::unique_ptr<Ui::ParameterScreen> ui_;
    ColourService& colours_;
    QHash<QString, QWidget*> controls_; // by lower-case registry name
    QLabel* swatchLabel_ = nullptr;
    int swatch_ = 0;
    QHash<QString, QString> counters_; // the stored text of each counter box, by field
};

} // namespace deruriro::admin
