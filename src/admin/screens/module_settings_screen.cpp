/*
 * Lays out and fills the screen from one table, moduleControls(), which also drives the collecting
 * of values. The constructor builds the pages first, which records each control and swatch by
 * lower-case name, and then sets them from the loaded parameters. Saving reads the widgets back
 * into entries and passes them to saveModuleParameters. Colours take another path: a chosen one
 * goes straight into the settings, and entries() reads it from there, so the swatch is display
 * only.
 */
#include "admin/screens/module_settings_screen.h"

#include "admin/screens/parameter_controls.h"
#include "framework/screens/colour_number.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"

#include "ui_module_settings_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace deruriro::admin {

ModuleSettingsScreen::ModuleSettingsScreen(framework::ScreenHost& host, ColourService& colours, std::vector<int> values)
    : StdScreen(host, u"advmark"_qs), ui_(std::make_unique<Ui::ModuleSettingsScreen>()), colours_(colours),
      values_(std::move(values))
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    // The table counts pages from 1 and this array from 0. The array needs at least kModulePages
    // members.
    QWidget* pages[] = {ui_->Page1, ui_->Page2, ui_->Page3, ui_->Page4, ui_->Page5};
    for (int page = 1; page <= kModulePages; ++page)
        buildPage(page, pages[page - 1]);

    const ParameterEntries entries = loadModuleParameters(services().settings);
    for (const ParamControl& c : moduleControls()) {
        const Entry e = entries.value(c.name());
        QWidget* w = control(c.name());
        // A colour's widget is a plain cell that matches neither cast, so its kind in the table
        // decides the last case.
        if (auto* group = qobject_cast<OptionGroup*>(w))
            group->setValue(e.number);
        else if (auto* box = qobject_cast<ParamTextBox*>(w))
            box->setText(e.text);
        else if (c.kind == ControlKind::Colour)
            paintSwatch(c.name(), e.number);
    }
    ui_->Pageframe1->setCurrentIndex(firstModulePage(values_) - 1);
    connect(ui_->cmdsave, &QPushButton::clicked, this, &ModuleSettingsScreen::save);
    connect(ui_->cmdquit, &QPushButton::clicked, this, &ModuleSettingsScreen::quit);
}

ModuleSettingsScreen::~ModuleSettingsScreen() = default;

// The pair (6, 1) has two values, so the menu's position is passed on; with a third value none is.
void ModuleSettingsScreen::init(std::optional<framework::MenuPosition> position)
{
    // Opened from a module's own item the screen takes every right; no control depends on them.
    StdScreen::init(values_.size() >= 3 ? std::nullopt : position);
}

int ModuleSettingsScreen::currentPage() const { return ui_->Pageframe1->currentIndex() + 1; }

// The table's order matters: the first control of a row makes the label and the cell, and later
// ones with the same row number are only appended to that cell, in table order.
void ModuleSettingsScreen::buildPage(int page, QWidget* into)
{
    auto* grid = new QGridLayout(into);
    grid->setHorizontalSpacing(units().columnsToPixels(1));
    // A control without a label of its own (a route's later slots) stands beside the one before it.
    QHash<int, QHBoxLayout*> rows;
    for (const ParamControl& c : moduleControls()) {
        if (c.page != page)
            continue;
        QHBoxLayout* row = rows.value(c.row);
        if (!row) {
            auto* label = new framework::SLabel(into);
            label->setText(c.label);
            grid->addWidget(label, c.row, 0);
            auto* cell = new QWidget(into);
            row = new QHBoxLayout(cell);
            row->setContentsMargins(0, 0, 0, 0);
            grid->addWidget(cell, c.row, 1);
            rows.insert(c.row, row);
        }
        QWidget* made = makeControl(c, row->parentWidget());
        controls_.insert(c.name().toLower(), made);
        row->addWidget(made);
        if (!c.note.isEmpty()) {
            auto* note = new framework::SLabel(row->parentWidget());
            note->setText(c.note);
            row->addWidget(note);
        }
    }
    for (QHBoxLayout* row : rows)
        row->addStretch();
    // The row after the last one and the column after the cells take the spare room, which keeps
    // the controls at the top left at their own size.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(2, 1);
}

// Returns the widget that is kept under the registry name. For a colour that is the cell around
// the swatch and its button, and the swatch itself goes into swatches_.
QWidget* ModuleSettingsScreen::makeControl(const ParamControl& c, QWidget* parent)
{
    QWidget* made = nullptr;
    switch (c.kind) {
    case ControlKind::Options: made = new OptionGroup(c.options, parent); break;
    case ControlKind::Colour: {
        auto* cell = new QWidget(parent);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        auto* swatch = new QLabel(c.setting == u"_xsundaycolor" ? tr("週　日") : tr("週　六"), cell);
        swatch->setObjectName(c.name() + u"_sample"_qs);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatches_.insert(c.name().toLower(), swatch);
        auto* button = new QPushButton(tr("更改顏色"), cell);
        button->setObjectName(c.name() + u"_change"_qs);
        // The button hands over the setting's full name with its "_x" prefix, as the settings
        // store needs it; chooseColour cuts the prefix off for the swatch.
        connect(button, &QPushButton::clicked, this, [this, setting = c.setting] { chooseColour(setting); });
        row->addWidget(swatch);
        row->addWidget(button);
        row->addStretch();
        made = cell;
        break;
    }
    // Every other kind becomes a text box here. One width serves both the validator and the drawn
    // size, so what the box accepts also fits in it.
    default: {
        auto* box = new ParamTextBox(parent);
        box->setValidator(new framework::Big5WidthValidator(c.width, box));
        fitToWidth(box, c.width);
        made = box;
        break;
    }
    }
    made->setObjectName(c.name());
    return made;
}

// Colours are read from the settings and not from the swatch, because chooseColour has already put
// the new number there. The other values come from the widgets as they stand, saved or not.
ParameterEntries ModuleSettingsScreen::entries() const
{
    ParameterEntries entries;
    for (const ParamControl& c : moduleControls()) {
        QWidget* w = control(c.name());
        Entry e;
        if (auto* group = qobject_cast<OptionGroup*>(w))
            e.number = group->value();
        else if (auto* box = qobject_cast<ParamTextBox*>(w))
            e.text = box->text();
        else if (c.kind == ControlKind::Colour)
            e.number = int(services().settings.number(c.setting));
        entries.insert(c.name(), e);
    }
    return entries;
}

// The name must be that of a colour control whose page is built, as only those have a swatch to
// paint.
void ModuleSettingsScreen::paintSwatch(const QString& name, int colour)
{
    QLabel* swatch = swatches_.value(name.toLower());
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, framework::colourFromNumber(colour));
    swatch->setPalette(palette);
}

void ModuleSettingsScreen::chooseColour(const QString& setting)
{
    const int inForce = int(services().settings.number(setting));
    const int chosen = colours_.choose(inForce, this);
    // A negative number means nothing was chosen, and the settings and swatch stay as they are.
    // Zero is a colour like the others.
    if (chosen < 0)
        return;
    // The wizard paints its weekend columns with the colour at once; the save only writes it down.
    services().settings.set(setting, chosen);
    // "_xsundaycolor" becomes "sundaycolor", the name the swatch was recorded under.
    paintSwatch(setting.mid(2), chosen);
}

void ModuleSettingsScreen::save()
{
    // The box with the focus gets its leave check first. If it refuses, nothing is saved and the
    // screen stays open.
    if (!inputGate()->leaveFocusedInput())
        return;
    // The screen closes only when the save reports success; otherwise the controls keep what was
    // entered for another try.
    if (saveModuleParameters(services().settings, services().messages, services().changeLog, entries(),
                             services().environment.settingsFilePath()))
        release();
}

void ModuleSettingsScreen::quit() { release(); }

} // namespace deruriro::admin
