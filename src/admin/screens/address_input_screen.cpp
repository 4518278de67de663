/*
 * Lets the clerk put an address together in one text box by typing, by picking from the address
 * tree or by clicking word buttons, and hands the text to whoever opened the pick window. The box
 * holds the current text: each pick or word click first reads it into the AddressInput, changes it
 * there and writes it back, so typing in between is not lost. On leaving, result_ is set before
 * release(), because the caller collects the answer on the released signal.
 */
#include "admin/screens/address_input_screen.h"

#include "admin/screens/address_level_window.h"
#include "framework/screens/ok_cancel_buttons.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/text_inputs.h"

#include "ui_address_input_screen.h"

#include <QCoreApplication>
#include <QPushButton>

namespace deruriro::admin {
namespace {

// Where each group of word buttons starts, in the captions' order: address words, Chinese
// numerals, digits, further.
constexpr int kGroupStarts[] = {0, 15, 27, 37, 41};

} // namespace

AddressInputScreen::AddressInputScreen(framework::ScreenHost& host)
    : StdScreen(host, u"getaddr"_qs), ui_(std::make_unique<Ui::AddressInputScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    for (const AddressLevelButton& b : addressLevelButtons()) {
        QPushButton* button = levelButton(b.level);
        button->setText(QCoreApplication::translate("admin::address_input", b.caption));
        const AddressLevel level = b.level;
        connect(button, &QPushButton::clicked, this, [this, level] { pickLevel(level); });
    }
    const QStringList& captions = addressWordCaptions();
    // Each group is a half-open range and fills one row of the grid. Group 1 runs from 15 to 26,
    // so it makes twelve buttons in row 1, columns 0 to 11, named cmdword16 to cmdword27. The last
    // start, 41, only closes the last group; the captions must reach at least that far.
    for (int group = 0; group + 1 < int(std::size(kGroupStarts)); ++group)
        for (int i = kGroupStarts[group]; i < kGroupStarts[group + 1]; ++i) {
            auto* button = new QPushButton(captions[i], form());
            button->setObjectName(u"cmdword%1"_qs.arg(i + 1));
            // A click then takes no keyboard focus from the text box.
            button->setFocusPolicy(Qt::NoFocus);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(u"國"_qs) * 2 + 8);
            ui_->words->addWidget(button, group, i - kGroupStarts[group]);
            const QString caption = captions[i];
            connect(button, &QPushButton::clicked, this, [this, caption] { appendWord(caption); });
            words_.push_back(button);
        }
    framework::setOkCancel(ui_->cmdok, ui_->cmdquit);
    connect(ui_->cmdok, &QToolButton::clicked, this, [this] {
        result_ = ui_->text1->text();
        release();
    });
    connect(ui_->cmdquit, &QToolButton::clicked, this, [this] {
        result_.reset();
        release();
    });
    pickNode = [this](const QString& parentKey) { return pickAddressNode(this->host(), parentKey, this); };
}

// Defined here because deleting ui_ needs the complete generated class.
AddressInputScreen::~AddressInputScreen() = default;

framework::STextBox* AddressInputScreen::textBox() const { return ui_->text1; }

QPushButton* AddressInputScreen::levelButton(AddressLevel level) const
{
    switch (level) {
    case AddressLevel::County:
        return ui_->cmdcity;
    case AddressLevel::District:
        return ui_->cmdarea;
    case AddressLevel::Road:
        return ui_->cmdroad;
    }
    // Reached by a level without a button. The constructor uses the pointer untested, so each
    // level in addressLevelButtons() needs a case above.
    return nullptr;
}

QToolButton* AddressInputScreen::okButton() const { return ui_->cmdok; }
QToolButton* AddressInputScreen::quitButton() const { return ui_->cmdquit; }

void AddressInputScreen::pickLevel(AddressLevel level)
{
    input_.text = ui_->text1->text();
    if (const std::optional<AddressNode> node = pickNode ? pickNode(input_.listKey(level)) : std::nullopt) {
        input_.choose(level, *node);
        ui_->text1->setText(input_.text);
    }
    backToText();
}

void AddressInputScreen::appendWord(const QString& caption)
{
    input_.text = ui_->text1->text();
    input_.appendWord(caption);
    ui_->text1->setText(input_.text);
    backToText();
}

// Puts the cursor behind the last character with nothing selected, so that further typing adds to
// the address instead of replacing it.
void AddressInputScreen::backToText()
{
    ui_->text1->setFocus();
    ui_->text1->deselect();
    ui_->text1->setCursorPosition(int(ui_->text1->text().size()));
}

void registerAddressInput(framework::ScreenHost& host, framework::PickWindows& windows)
{
    windows.add(u"getaddr"_qs, [&host](const framework::PickRequest& request) -> std::optional<QString> {
        auto* screen = new AddressInputScreen(host);
        std::optional<QString> answer;
        // Read on release, while the screen still exists. After a quit result() is empty, and so
        // is the answer.
        QObject::connect(screen, &framework::StdScreen::released, screen, [screen, &answer] { answer = screen->result(); });
        framework::execModalScreen(screen, qobject_cast<QWidget*>(request.caller));
        return answer;
    });
}

} // namespace deruriro::admin
