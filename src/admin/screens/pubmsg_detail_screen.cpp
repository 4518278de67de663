/*
 * Shows one message's long text through a binder that works on the opener's session, so the window
 * keeps no copy of the row to hand back.
 */
#include "admin/screens/pubmsg_detail_screen.h"

#include "framework/screens/field_binder.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/text_inputs.h"

#include "ui_pubmsg_detail_screen.h"

namespace deruriro::admin {

PubmsgDetailScreen::PubmsgDetailScreen(framework::ScreenHost& host, db::DataSession& openerSession,
                                       framework::ScreenState state)
    : StdScreen(host, u"pubmsgm"_qs), ui_(std::make_unique<Ui::PubmsgDetailScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(state));
    binder_ = new framework::FieldBinder(openerSession, services(), this);
    binder_->bindAll(form());
    binder_->setEditable(framework::inputsEditable(state));
    binder_->refresh();
    connect(ui_->cmdexit, &QPushButton::clicked, this, &PubmsgDetailScreen::leave);
}

PubmsgDetailScreen::~PubmsgDetailScreen() = default;

framework::TextGet* PubmsgDetailScreen::textBox() const { return ui_->textget1; }

void PubmsgDetailScreen::leave()
{
    // The focused input is left first, since its text may not be settled yet, and then the binder
    // moves the inputs into the row. If either step refuses, the window stays open with the typing
    // intact.
    if (!inputGate()->leaveFocusedInput() || !binder_->commitInputs())
        return;
    release();
}

} // namespace deruriro::admin
