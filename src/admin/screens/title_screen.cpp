/*
 * Fills nine text boxes from the company settings and hands their texts back to be saved.
 * Everything is matched by position: box, field width, shown text and saved text share one index,
 * so the order of the boxes must follow that of the fields.
 */
#include "admin/screens/title_screen.h"

#include "admin/company_title.h"
#include "admin/screens/parameter_controls.h"
#include "framework/screens/field_binder.h"

#include "ui_title_screen.h"

#include <QLineEdit>

#include <algorithm>

namespace deruriro::admin {

TitleScreen::TitleScreen(framework::ScreenHost& host)
    : StdScreen(host, u"settitle"_qs), ui_(std::make_unique<Ui::TitleScreen>())
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    boxes_ = {ui_->getkey1, ui_->getkey2, ui_->getkey3, ui_->getkey4, ui_->getkey5,
              ui_->getkey6, ui_->getkey7, ui_->getkey8, ui_->getkey9};
    const std::vector<TitleField>& fields = titleFields();
    const QStringList shown = titleShown(services().settings);
    // A first pass finds the widest label and the second gives that width to every label, so that
    // the boxes line up.
    int labelWidth = 0;
    for (framework::GetKey* box : boxes_)
        labelWidth = std::max(labelWidth, box->label()->sizeHint().width());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        QLineEdit* text = boxes_[i]->textBox();
        // The width counts Big5 columns, not characters: in a field of 10, five Chinese characters
        // fill the space of ten Latin letters.
        text->setValidator(new framework::Big5WidthValidator(fields[i].width, text));
        fitToWidth(text, fields[i].width);
        text->setText(shown[qsizetype(i)]);
        boxes_[i]->label()->setMinimumWidth(labelWidth);
    }
    connect(ui_->cmdok, &QPushButton::clicked, this, &TitleScreen::confirm);
    connect(ui_->cmdcancel, &QPushButton::clicked, this, &TitleScreen::giveUp);
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::confirm()
{
    QStringList texts;
    for (framework::GetKey* box : boxes_)
        texts << box->textBox()->text();
    // When saving fails the screen stays open with the typed texts still in the boxes.
    if (saveTitle(services().settings, services().messages, texts, services().environment.settingsFilePath()))
        release();
}

void TitleScreen::giveUp() { release(); }

} // namespace deruriro::admin
