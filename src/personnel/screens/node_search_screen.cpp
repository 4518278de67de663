/*
 * Asks for one organisation node code and leaves an answer for the caller: ok stores the typed
 * code at a fixed width, cancel stores a marker word, and both then release the window. The marker
 * is also the starting value, so a dialog that ends without either counts as cancelled.
 */
#include "personnel/screens/node_search_screen.h"

#include "framework/screens/char_units.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "platform/text/big5_width.h"

#include "ui_node_search_screen.h"

namespace deruriro::personnel {
namespace {

constexpr int kCodeWidth = 10; // DEPTORG.orgno

} // namespace

NodeSearchScreen::NodeSearchScreen(framework::ScreenHost& host)
    : StdScreen(host, u"dorgsfmt"_qs), ui_(std::make_unique<Ui::NodeSearchScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the box takes typing at once
    QLineEdit* box = ui_->fgetkey1->textBox();
    box->setValidator(new framework::Big5WidthValidator(kCodeWidth, ui_->fgetkey1));
    box->setFixedWidth(framework::CharUnits(form()->font()).columnsToPixels(kCodeWidth) + 10);
    ui_->Command1->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->Command2->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ui_->Command1, ui_->Command2}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus); // a click leaves the box, checked
    }
    ui_->Command2->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->Command1, &QToolButton::clicked, this, &NodeSearchScreen::ok);
    connect(ui_->Command2, &QToolButton::clicked, this, &NodeSearchScreen::cancel);
}

NodeSearchScreen::~NodeSearchScreen() = default;

framework::FGetKey* NodeSearchScreen::codeInput() const { return ui_->fgetkey1; }
QToolButton* NodeSearchScreen::okButton() const { return ui_->Command1; }
QToolButton* NodeSearchScreen::cancelButton() const { return ui_->Command2; }

void NodeSearchScreen::load()
{
    ui_->fgetkey1->textBox()->setFocus();
    window()->adjustSize();
}

void NodeSearchScreen::ok()
{
    // A refused code keeps the dialog open and the stored answer unchanged.
    if (!inputGate()->leaveFocusedInput())
        return;
    // Cutting comes before padding so the result is ten columns wide whatever was typed: "A01"
    // gets seven blanks after it. An empty box gives ten blanks, which the chart screen takes as a
    // request for its first node.
    cOrgno_ = text::padToWidth(text::cutToWidth(ui_->fgetkey1->textBox()->text(), kCodeWidth), kCodeWidth);
    release();
}

void NodeSearchScreen::cancel()
{
    // The chart screen tests for this word at the start of the answer and then stays on the node
    // it was showing.
    cOrgno_ = u"NOSHOW"_qs;
    release();
}

} // namespace deruriro::personnel
