/*
 * Builds the adjustment window from its definition and carries out the chosen entry. For a report
 * entry, carryOut() derives a layout name from the tick box and option groups and passes it to the
 * layout editor. Other entries go through editEntryProgram(), which finds the program file, opens
 * the program editor and then has check() report errors in the saved text. The editors and the
 * script host are supplied from outside, and a step whose helper is absent is skipped. Two free
 * functions open an adjustment window by name and run a print window modally.
 */
#include "framework/screens/adjust_window.h"

#include "core/messages.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/text_editor.h"
#include "platform/script/script_host.h"

#include "ui_adjust_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QVBoxLayout>

namespace deruriro::framework {

AdjustChoice::AdjustChoice(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void AdjustChoice::setEntries(const QStringList& labels)
{
    // Deleting a button also removes it from the button group and the layout, so the numbers from
    // 1 are free for the new entries.
    for (QRadioButton* b : options_)
        delete b;
    options_.clear();
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QRadioButton(labels[i], this);
        b->setObjectName(u"Option%1"_qs.arg(i + 1));
        // Drawn transparent, over whatever the form paints behind them.
        b->setAutoFillBackground(false);
        b->setAttribute(Qt::WA_NoSystemBackground);
        // The group id is the entry number, which lets value() and setValue() work directly on
        // ids.
        group_->addButton(b, i + 1);
        layout()->addWidget(b);
        options_.push_back(b);
    }
    // With no labels there is no button 1, and nothing is chosen.
    setValue(1);
}

QRadioButton* AdjustChoice::option(int number) const
{
    return number >= 1 && number <= count() ? options_[size_t(number - 1)] : nullptr;
}

// checkedId() gives -1 when no button is checked, which becomes 0 here.
int AdjustChoice::value() const { return std::max(0, group_->checkedId()); }

void AdjustChoice::setValue(int value)
{
    // A number without a button leaves the present choice as it is, so 0 does not clear it.
    if (QAbstractButton* b = group_->button(value))
        b->setChecked(true);
}

bool AdjustChoice::event(QEvent* event)
{
    // Watched by the screen's gate from the moment it is first shown.
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(this);
    return QWidget::event(event);
}

// The base class is initialised first, so def.name is read before def is moved into def_.
AdjustWindow::AdjustWindow(ScreenHost& host, AdjustWindowDef def, AdjustEditors editors, const QString& reportScreen)
    : StdScreen(host, def.name), ui_(std::make_unique<Ui::AdjustWindow>()), def_(std::move(def)),
      editors_(std::move(editors))
{
    ui_->setupUi(form());
    form()->setWindowTitle(def_.caption);
    pFuture2 = reportScreen;
    psetbackcolor = 0;
    setCondflag(int(ScreenState::Editing));
    QStringList labels;
    for (const AdjustOption& o : def_.options)
        labels << o.label;
    ui_->Optiongroup1->setEntries(labels);
    if (def_.layoutBox) {
        ui_->Check1->setText(def_.layoutBox->caption);
        ui_->Check1->setVisible(true);
    }
    for (size_t i = 0; i < def_.layoutGroups.size(); ++i) {
        const AdjustLayoutGroup& g = def_.layoutGroups[i];
        auto* group = new ChoiceGroup(form());
        group->setObjectName(u"opkey%1"_qs.arg(i + 1));
        group->setTitle(g.caption);
        group->setColumns(1);
        group->setOptions(g.options);
        group->setValue(g.start);
        ui_->layoutGroups->addWidget(group);
        // The order must stay that of the definition, because carryOut() passes the chosen values
        // to adjustLayout() by position.
        groups_.push_back(group);
    }
    ui_->Image1->setPixmap(buttonIcon("preferences-system", "zvsource.bmp").pixmap(48, 48));
    const QSize iconSize(32, 32);
    ui_->Command1->setIcon(buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(buttonIcon("window-close", "zvquit.bmp"));
    for (QPushButton* b : {ui_->Command1, ui_->Command2}) {
        b->setIconSize(iconSize);
        b->setMinimumSize(iconSize + QSize(20, 14));
    }
    ui_->Command1->setDefault(true);
    connect(ui_->Command1, &QPushButton::clicked, this, &AdjustWindow::carryOut);
    connect(ui_->Command2, &QPushButton::clicked, this, &StdScreen::release);
}

// Defined here because the unique_ptr needs the complete Ui::AdjustWindow type to delete it.
AdjustWindow::~AdjustWindow() = default;

AdjustChoice* AdjustWindow::choice() const { return ui_->Optiongroup1; }
QCheckBox* AdjustWindow::layoutBox() const { return ui_->Check1; }
QPushButton* AdjustWindow::okButton() const { return ui_->Command1; }
QPushButton* AdjustWindow::closeButton() const { return ui_->Command2; }

void AdjustWindow::init(std::optional<MenuPosition> position)
{
    StdScreen::init(position);
    // When the screen is itself the top-level window, its flags are left alone.
    if (QWidget* frame = window(); frame != this)
        frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMinMaxButtonsHint);
}

void AdjustWindow::carryOut()
{
    const int chosen = choice()->value();
    // Entry numbers run from 1, so 0 for no choice stops here and entry 1 reads index 0 below.
    if (chosen < 1 || chosen > int(def_.options.size()))
        return;
    const AdjustOption& option = def_.options[size_t(chosen - 1)];
    if (option.entry != AdjustEntry::Report) {
        editEntryProgram(option);
        return;
    }
    // Nothing is tested first: the editor opens on the name, a new layout when it is not there.
    std::vector<int> options;
    for (const ChoiceGroup* g : groups_)
        options.push_back(g->value());
    const QString layout = adjustLayout(def_, ui_->Check1->isChecked(), options, services().settings);
    // An empty layout name, or no layout editor, ends the action without a message.
    if (!layout.isEmpty() && editors_.layout)
        editors_.layout(*this, layout);
}

void AdjustWindow::editEntryProgram(const AdjustOption& option)
{
    const QString name = adjustProgramName(def_, option, pFuture2);
    const QString file = siteProgramFile(services(), name);
    if (file.isEmpty()) {
        core::msgbox(services().messages, missingProgramMessage(option, shownProgramPath(name)));
        return;
    }
    const QString shown = u"prg/"_qs + QFileInfo(file).fileName();
    // The check below runs only if the editor opened.
    if (!editors_.program || !editors_.program(*this, file, shown))
        return;
    core::msgbox(services().messages, checkPrompt());
    check(file, shown);
}

// The compile: the script host's syntax check of the program as it is on disk now.
void AdjustWindow::check(const QString& file, const QString& shown)
{
    if (!host().scripts)
        return;
    QString source;
    const script::ScriptOutcome read = script::ScriptHost::readProgram(file, source);
    // A file that cannot be read is reported through the same message as a syntax error; an empty
    // optional means no error.
    std::optional<QString> error = read.ok() ? host().scripts->check(source, shown) : std::optional(read.describe());
    if (error)
        core::msgbox(services().messages, checkFailedMessage(*error));
}

void openAdjustWindow(StdScreen& screen, const QStringList& arguments)
{
    const ScreenCatalogue* catalogue = screen.host().catalogue;
    // A missing catalogue and a window that execDialog() could not open both lead to the message
    // below.
    if (catalogue && catalogue->execDialog(screen.host(), startProgramName(screen), arguments, &screen))
        return;
    core::msgbox(screen.services().messages, core::MessageKind::Information,
                 QCoreApplication::translate("framework::adjust_window", "此畫面沒有調整視窗"));
}

QString execPrintWindow(StdScreen* window, StdScreen& opener)
{
    ScreenDialog dialog(window, &opener);
    window->open(); // without a menu position: every right
    QString rights = window->pUserright;
    const int adjust = 7;
    // Both strings must reach position 7 before it is copied. If the opener has "1111110111", the
    // print window's "1111111111" becomes "1111110111". This has to follow open(), which loads the
    // window's own rights.
    if (rights.size() >= adjust && opener.pUserright.size() >= adjust)
        rights[adjust - 1] = opener.pUserright[adjust - 1];
    window->pUserright = rights;
    // The string was changed after opening, so the rights are applied again for the button to
    // follow it.
    window->applyRights();
    dialog.setWindowTitle(window->caption());
    dialog.adjustSize();
    // Placed after adjustSize(), once the dialog has its size.
    window->place();
    dialog.exec();
    return window->answer();
}

} // namespace deruriro::framework
