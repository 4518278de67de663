/*
 * Shows the program's name, version and picture, and opens the screen's own program for editing.
 * The constructor takes its texts, the picture's file name and the visibility of the adjust button
 * from one `aboutTexts` result, so later setting changes do not reach an open screen. A click on
 * adjust looks the program file up afresh and either hands it to the editor or reports it missing.
 */
#include "admin/screens/about_screen.h"

#include "admin/about.h"
#include "core/messages.h"
#include "framework/adjust_rules.h"
#include "framework/screens/icons.h"

#include "ui_about_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace deruriro::admin {

AboutScreen::AboutScreen(framework::ScreenHost& host, QString toolsFolder, ProgramEditor editor)
    : StdScreen(host, u"versview"_qs), ui_(std::make_unique<Ui::AboutScreen>()), editor_(std::move(editor))
{
    // This creates the widgets, so it must come before any use of a `ui_` member.
    ui_->setupUi(form());
    const AboutTexts texts = aboutTexts(services().environment.programFolder(), services().settings);
    form()->setWindowTitle(texts.caption);
    // A tools folder without the picture leaves the place empty.
    if (const QPixmap image(QDir(toolsFolder).filePath(texts.picture)); !image.isNull())
        ui_->image1->setPixmap(image.scaled(ui_->image1->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui_->label2->setText(texts.softwareName);
    ui_->label4->setText(texts.version);
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdadjust->setIcon(framework::buttonIcon("preferences-system", "zvsource.bmp"));
    for (QPushButton* b : {ui_->cmdexit, ui_->cmdadjust})
        b->setIconSize(QSize(32, 32));
    ui_->cmdadjust->setVisible(texts.adjustShown);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &AboutScreen::release);
    connect(ui_->cmdadjust, &QPushButton::clicked, this, &AboutScreen::adjust);
}

// Defined here because the header only declares `Ui::AboutScreen`, and `unique_ptr` needs the
// complete type to delete it.
AboutScreen::~AboutScreen() = default;

QLabel* AboutScreen::picture() const { return ui_->image1; }
QLabel* AboutScreen::softwareName() const { return ui_->label2; }
QLabel* AboutScreen::version() const { return ui_->label4; }
QPushButton* AboutScreen::adjustButton() const { return ui_->cmdadjust; }
QPushButton* AboutScreen::exitButton() const { return ui_->cmdexit; }

void AboutScreen::adjust()
{
    const QString name = pscrprg.trimmed().isEmpty() ? u"scr_"_qs + screenName() : pscrprg.trimmed();
    const QString file = framework::siteProgramFile(services(), name);
    if (file.isEmpty()) {
        core::msgbox(services().messages,
                     framework::missingProgramMessage(framework::AdjustEntry::Screen, framework::shownProgramPath(name)));
        return;
    }
    // The last argument is built from the file's bare name behind "prg/", whatever folder the
    // lookup found it in.
    editAndCheck(*this, editor_, file, u"prg/"_qs + QFileInfo(file).fileName());
}

QString programToolsFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(u"zvtools"_qs); }

} // namespace deruriro::admin
