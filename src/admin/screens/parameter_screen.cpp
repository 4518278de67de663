/*
 * Builds a four-page screen from a table of sections and a table of controls, and moves two sorts
 * of values through it. Parameters are loaded into the widgets, collected again by entries() and
 * written only by a save; the background colour waits in swatch_ until then. Numbering counters
 * come from the database and are written back one by one as their boxes are left, so quitting does
 * not undo them. The pages must be built before either sort is loaded, since both find their
 * widgets through controls_.
 */
#include "admin/screens/parameter_screen.h"

#include "admin/numbering_counters.h"
#include "core/messages.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/colour_number.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/plain_controls.h"
#include "platform/text/big5_width.h"

#include "ui_parameter_screen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace deruriro::admin {
namespace {

framework::SLabel* labelFor(const QString& text, QWidget* parent)
{
    auto* label = new framework::SLabel(parent);
    label->setText(text);
    return label;
}

} // namespace

ParameterScreen::ParameterScreen(framework::ScreenHost& host, ColourService& colours)
    : StdScreen(host, u"setmark"_qs), ui_(std::make_unique<Ui::ParameterScreen>()), colours_(colours)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    QWidget* pages[] = {ui_->Page1, ui_->Page2, ui_->Page3, ui_->Page4};
    for (int page = 1; page <= 4; ++page)
        buildPage(page, pages[page - 1]);
    showEntries(loadParameters(services().settings));
    loadCounters();

    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdquit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    for (QToolButton* b : {ui_->cmdok, ui_->cmdquit})
        b->setIconSize(QSize(32, 32));
    connect(ui_->cmdok, &QToolButton::clicked, this, &ParameterScreen::save);
    connect(ui_->cmdquit, &QToolButton::clicked, this, &ParameterScreen::quit);
    // The options page is drawn again each time it comes to the front.
    connect(ui_->Pageframe1, &QTabWidget::currentChanged, this, [this](int index) {
        // The index is -1 when no page is current, and widget() then gives null.
        if (QWidget* page = ui_->Pageframe1->widget(index))
            page->update();
    });
}

ParameterScreen::~ParameterScreen() = default;

// Works in two passes: the sections of the page are placed and their layouts kept by number, then
// each control goes into the layout of its section. A control's section must therefore have a
// place on the same page, as the layout is used without a check.
void ParameterScreen::buildPage(int page, QWidget* into)
{
    auto* grid = new QGridLayout(into);
    QHash<int, QGridLayout*> sections;
    for (const SectionPlace& place : sectionPlaces()) {
        if (place.page != page)
            continue;
        // A section without a title gets a bare widget with no margins, so it shows no frame and
        // its controls start at the edge of the cell.
        QWidget* box = place.title.isEmpty() ? new QWidget(into) : new QGroupBox(place.title, into);
        auto* layout = new QGridLayout(box);
        layout->setHorizontalSpacing(units().columnsToPixels(1));
        if (place.title.isEmpty())
            layout->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(box, place.row, place.column, place.rowSpan, place.columnSpan, Qt::AlignTop | Qt::AlignLeft);
        sections.insert(place.section, layout);
    }
    // The row and column just past the last used ones take the spare room, so the sections stay
    // together at the top left.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setHorizontalSpacing(units().columnsToPixels(3));

    for (const ParamControl& c : parameterControls()) {
        if (c.page != page)
            continue;
        QGridLayout* layout = sections.value(c.section);
        QWidget* section = layout->parentWidget();
        // A caption is a label alone and is not entered in controls_; the loops that load and
        // collect values pass over controls without a widget.
        if (c.kind == ControlKind::Caption) {
            layout->addWidget(labelFor(c.label, section), c.row, c.column, 1, c.columnSpan);
            continue;
        }
        if (!c.label.isEmpty())
            layout->addWidget(labelFor(c.label, section), c.row, c.column);
        // The control stands one column to the right of its label's place, even when the label is
        // empty, so the controls of a section stay in line.
        QWidget* control = makeControl(c, section);
        controls_.insert(c.name().toLower(), control);
        if (c.note.isEmpty()) {
            layout->addWidget(control, c.row, c.column + 1, Qt::AlignLeft);
            continue;
        }
        // Control and note share one grid cell, so the note follows the control directly and does
        // not depend on the widths of the section's other columns.
        auto* cell = new QWidget(section);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        control->setParent(cell);
        row->addWidget(control);
        row->addWidget(labelFor(c.note, cell));
        row->addStretch();
        layout->addWidget(cell, c.row, c.column + 1);
    }
}

// Makes the widget for one table row and wires what its flags and kind ask for. The result is null
// for a caption, which buildPage has dealt with before calling.
QWidget* ParameterScreen::makeControl(const ParamControl& c, QWidget* parent)
{
    QWidget* made = nullptr;
    switch (c.kind) {
    case ControlKind::Options: {
        auto* group = new OptionGroup(c.options, parent);
        // Only a person's click sends chosen, so loading a stored value does not set off the
        // message.
        if (c.flags & ApprovalForced)
            connect(group, &OptionGroup::chosen, this, [this, group] { keepSingleEmployee(group); });
        made = group;
        break;
    }
    case ControlKind::Spinner: {
        auto* spin = new framework::Spin(parent);
        spin->setRange(0, c.maximum);
        spin->setFixedWidth(spin->fontMetrics().horizontalAdvance(u"00000000"_qs));
        made = spin;
        break;
    }
    case ControlKind::Check: {
        auto* box = new framework::ChkBox(parent);
        box->setText(QString());
        made = box;
        break;
    }
    case ControlKind::Text:
    case ControlKind::TempFolder:
    case ControlKind::PayrollPath:
    case ControlKind::Counter: {
        auto* box = new ParamTextBox(parent);
        // The payroll folder is judged by whether its split fits the two stored parts, not by one
        // total width as in the other boxes.
        if (c.kind == ControlKind::PayrollPath)
            box->setValidator(new PayrollPathValidator(box));
        else
            box->setValidator(new framework::Big5WidthValidator(c.width, box));
        fitToWidth(box, c.width);
        // The text itself is compared, so "3", "02" and an empty box are all refused. The refusal
        // is a function that shows the message when it is called; the check opens no box of its
        // own.
        if (c.flags & YearDigits)
            box->check = [this, box]() -> std::optional<framework::Refusal> {
                if (box->text() == u"2" || box->text() == u"4")
                    return std::nullopt;
                return [this] { core::msgbox(services().messages, core::MessageKind::Information, tr("年只可取兩位或四位數字!!!")); };
            };
        // Leaving a counter box writes it to the database at once. The field name is captured by
        // value, so it does not depend on the table row.
        if (c.kind == ControlKind::Counter)
            box->whenLeft = [this, box, field = c.field] { writeCounter(box, field); };
        made = box;
        break;
    }
    // The screen has one swatch label and one colour number, so the table can hold only one
    // control of this kind.
    case ControlKind::Colour: {
        auto* cell = new QWidget(parent);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        swatchLabel_ = new QLabel(tr(" 背 景  "), cell);
        swatchLabel_->setObjectName(u"swatch"_qs);
        swatchLabel_->setAutoFillBackground(true);
        swatchLabel_->setFrameShape(QFrame::Box);
        auto* button = new QPushButton(tr("更改顏色"), cell);
        button->setObjectName(u"cmdcolor"_qs);
        connect(button, &QPushButton::clicked, this, &ParameterScreen::chooseColour);
        row->addWidget(swatchLabel_);
        row->addWidget(button);
        made = cell;
        break;
    }
    case ControlKind::Caption: break;
    }
    if (made)
        made->setObjectName(c.name());
    return made;
}

// Counter boxes are left alone here, as loadCounters fills them from the database. A check box is
// ticked only for exactly 1, and a parameter missing from the entries shows as a default Entry.
void ParameterScreen::showEntries(const ParameterEntries& entries)
{
    for (const ParamControl& c : parameterControls()) {
        QWidget* w = control(c.name());
        if (!w)
            continue;
        const Entry e = entries.value(c.name());
        if (auto* group = qobject_cast<OptionGroup*>(w))
            group->setValue(e.number);
        else if (auto* spin = qobject_cast<framework::Spin*>(w))
            spin->setValue(e.number);
        else if (auto* box = qobject_cast<framework::ChkBox*>(w))
            box->setChecked(e.number == 1);
        else if (auto* text = qobject_cast<ParamTextBox*>(w); text && c.kind != ControlKind::Counter)
            text->setText(e.text);
        else if (c.kind == ControlKind::Colour)
            paintSwatch(e.number);
    }
}

ParameterEntries ParameterScreen::entries() const
{
    ParameterEntries entries;
    for (const ParamControl& c : parameterControls()) {
        QWidget* w = control(c.name());
        // Counters stay out of the entries because their values go to the database through
        // writeCounter, not to the settings.
        if (!w || c.kind == ControlKind::Counter)
            continue;
        Entry e;
        if (auto* group = qobject_cast<OptionGroup*>(w))
            e.number = group->value();
        else if (auto* spin = qobject_cast<framework::Spin*>(w))
            e.number = int(spin->value());
        else if (auto* box = qobject_cast<framework::ChkBox*>(w))
            e.number = box->isChecked() ? 1 : 0;
        else if (auto* text = qobject_cast<ParamTextBox*>(w))
            e.text = text->text();
        else if (c.kind == ControlKind::Colour)
            e.number = swatch_;
        entries.insert(c.name(), e);
    }
    return entries;
}

// The number and the painted label change together; entries() returns the number, so painting the
// label by any other way would not be saved.
void ParameterScreen::paintSwatch(int colour)
{
    swatch_ = colour;
    QPalette palette = swatchLabel_->palette();
    palette.setColor(QPalette::Window, framework::colourFromNumber(colour));
    swatchLabel_->setPalette(palette);
}

void ParameterScreen::chooseColour()
{
    // The dialog starts on the colour in force, and a cancel goes back to it, whatever was chosen
    // before in this screen.
    const int inForce = int(services().settings.number(u"_xformrgb"));
    // The choice is only painted and kept in swatch_. The settings keep the old colour until the
    // save, which is why a second opening of the dialog starts from that one again.
    const int chosen = colours_.choose(inForce, this);
    paintSwatch(chosen >= 0 ? chosen : inForce);
}

// Runs after a click has already changed the group, and puts it back to index 1 while the approval
// module is on. setValue sends no chosen signal, so this does not call itself.
void ParameterScreen::keepSingleEmployee(OptionGroup* group)
{
    if (!approvalModuleOn(services().settings))
        return;
    group->setValue(1);
    core::msgbox(services().messages, core::MessageKind::Information, tr("已啟動審核精靈，故外出單無法更換為非單一員工"));
}

void ParameterScreen::loadCounters()
{
    const db::Result<QHash<QString, QString>> counters = readCounters(services().database);
    // After a failed read the boxes and counters_ are both empty. They compare equal, so closing
    // the screen writes no blank counters.
    if (!counters) {
        core::msgbox(services().messages, core::MessageKind::Stop, counters.error().message);
        return;
    }
    for (const ParamControl& c : parameterControls()) {
        if (c.kind != ControlKind::Counter)
            continue;
        // Trailing blanks are cut before the text is shown and remembered; otherwise padding could
        // make an untouched box look changed. The result is keyed by lower-case field, while
        // counters_ uses the field as the table spells it.
        const QString stored = text::trimRight(counters->value(c.field.toLower()));
        counters_.insert(c.field, stored);
        if (auto* box = qobject_cast<ParamTextBox*>(control(c.name())))
            box->setText(stored);
    }
}

// Writes a counter only when its box differs from the text last stored. If "0012" is changed to
// "0015", leaving the box stores it, and the later pass at closing compares "0015" with "0015" and
// does nothing. Focus that moves while the screen is being released writes nothing either.
void ParameterScreen::writeCounter(ParamTextBox* box, const QString& field)
{
    if (releasing() || box->text() == counters_.value(field))
        return;
    const db::Status written = storeCounter(services().database, services().messages, field, box->text());
    if (!written) {
        core::msgbox(services().messages, core::MessageKind::Stop, written.error().message);
        return;
    }
    // The remembered text changes only after a successful write, so a failed one still counts as
    // changed and is tried again at the next leave, save or quit.
    counters_.insert(field, box->text());
}

// Catches boxes whose leave action has not run or whose write failed; writeCounter skips the rest.
void ParameterScreen::writeChangedCounters()
{
    for (const ParamControl& c : parameterControls())
        if (c.kind == ControlKind::Counter)
            if (auto* box = qobject_cast<ParamTextBox*>(control(c.name())))
                writeCounter(box, c.field);
}

void ParameterScreen::save()
{
    // The buttons take no focus: the box that holds it is left first, as a click elsewhere would.
    if (!inputGate()->leaveFocusedInput())
        return;
    // The counters are written before the parameters and stay written even if the parameter save
    // then fails or is turned down.
    writeChangedCounters();
    // Any outcome other than Saved keeps the screen open with its entries.
    if (saveParameters(services().settings, services().messages, entries(), services().environment.settingsFilePath())
        == SaveOutcome::Saved)
        release();
}

void ParameterScreen::quit()
{
    // What was typed into a counter box is the counter's, whether or not the box was left.
    writeChangedCounters();
    // The release comes after the counters, because writeCounter returns at once when the screen
    // is already releasing.
    release();
}

} // namespace deruriro::admin
