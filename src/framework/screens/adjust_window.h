// The adjustment window `scr_<screen>` as a screen: modal, in the editing state so its option group
// takes a choice, in its designed colour, with the label "調  整  項  目", one to three entries (the
// first chosen), for some windows a box that picks the layout the report entry edits (unticked) or
// option groups that choose among the report's layouts (each at its start),
// an OK and a close button that show only pictures. OK carries out the chosen entry
// and the window stays open for the next; only the close button ends it. A start or export program
// is edited only when it is there (nothing is created), then checked as the editor closes, changed
// or not. The screens' adjust buttons open these windows by name, and a print window follows the
// adjust right of the screen that opens it.
#pragma once
#include "framework/adjust_rules.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/std_screen.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;

namespace Ui {
class AdjustWindow;
}

namespace deruriro::framework {

class ChoiceGroup;

// The window's option group: a button per entry ("Option1" …), the first chosen. Like every option
// group of the framework it takes a choice only while adding or editing.
class AdjustChoice : public QWidget, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    explicit AdjustChoice(QWidget* parent = nullptr);

    void setEntries(const QStringList& labels);
    int count() const { return int(options_.size()); }
    QRadioButton* option(int number) const;
    // The number of the entry chosen, from 1; 0 when none is.
    int value() const;
    void setValue(int value);

    QWidget* inputWidget() override { return this; }

protected:
    bool event(QEvent* event) override;

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> options_;
};

// What the window edits with. Each opens modally over the window and returns once it is closed.
struct AdjustEditors {
    // The program editor on a program found in prg/ (`shown` names it); whether it opened.
    std::function<bool(StdScreen& over, const QString& file, const QString& shown)> program;
    // The layout editor on the layout of that name in rpt/ (a new one when it is not there).
    std::function<void(StdScreen& over, const QString& layout)> layout;
};

class AdjustWindow : public StdScreen {
    Q_OBJECT
public:
    // `reportScreen` is the form name a report screen's window is opened with, kept in `pFuture2`
    // for the export entry; the windows of record screens receive nothing.
    AdjustWindow(ScreenHost& host, AdjustWindowDef def, AdjustEditors editors, const QString& reportScreen = {});
    ~AdjustWindow() override;

    const AdjustWindowDef& def() const { return def_; }
    AdjustChoice* choice() const;
    // The box that picks the report entry's layout; hidden in a window whose row has none.
    QCheckBox* layoutBox() const;
    // The groups that choose among the report's layouts, in the row's order; none in most windows.
    const std::vector<ChoiceGroup*>& layoutGroups() const { return groups_; }
    QPushButton* okButton() const;
    QPushButton* closeButton() const;

    // The OK button: carries out the chosen entry.
    void carryOut();

protected:
    // Its window has a title bar but no maximise and minimise buttons.
    void init(std::optional<MenuPosition> position) override;

private:
    void editEntryProgram(const AdjustOption& option);
    void check(const QString& file, const QString& shown);

    std::unique_ptr<Ui::AdjustWindow> ui_;
    AdjustWindowDef def_;
    AdjustEditors editors_;
    std::vector<ChoiceGroup*> groups_;
};

// The adjust button of a screen (the record toolbar's, the grid toolbar's, the report bar's): opens
// the window its `pscrprg` names, or "Scr_" + its name, through the run's catalogue with
// `arguments`, modally over the screen; a screen that has none is told so.
void openAdjustWindow(StdScreen& screen, const QStringList& arguments = {});

// A print window a screen's print button opens without a menu position has every right, but its
// adjust button follows the adjust right (position 7) of the screen that opens it. Opens it modally
// over `opener` and returns its answer once it is released.
QString execPrintWindow(StdScreen* window, StdScreen& opener);

} // namespace deruriro::framework
