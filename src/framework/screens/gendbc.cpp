/*
 * Runs table maintenance and structure updates from a panel with a key box, a progress box and
 * three buttons. The work itself is done by the `MaintenanceTarget` given to `setTarget`; the
 * panel decides the order of the steps, shows progress after each table and reports through the
 * message service. Both runs hold the calling thread until they end. They emit `finished` only
 * after every table went through, while the exit button emits it directly.
 */
#include "framework/screens/gendbc.h"

#include "core/messages.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/text_inputs.h"

#include "ui_gendbc.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <tuple>

namespace deruriro::framework {
core::Message commandDoneText(const QString& command)
{
    return {core::MessageKind::Information,
            QCoreApplication::translate("framework::gendbc", "完成%1指令,請繼續<@QUIT結束>")
                .arg(command)};
}

core::Message openRefusal()
{
    return {core::MessageKind::Stop,
            QCoreApplication::translate("framework::gendbc", "本系統目前有使用使用中,請使用者離線後,再執行")};
}

Gendbc::Gendbc(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::Gendbc>())
{
    ui_->setupUi(this);
    ui_->grid->setColumnStretch(1, 1);
    // The style's own warning and stop pictures where the theme has none.
    const QIcon work = QIcon::fromTheme(u"dialog-warning"_qs, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    const QIcon stop = QIcon::fromTheme(u"process-stop"_qs, style()->standardIcon(QStyle::SP_MessageBoxCritical));
    ui_->Image1->setPixmap(work.pixmap(48, 48));
    ui_->Image2->setPixmap(stop.pixmap(48, 48));
    for (auto [button, theme, picture] : {std::tuple{ui_->Scmdbtn1, "view-refresh", "zvbrowse.bmp"},
                                          std::tuple{ui_->Scmdbtn3, "edit-copy", "zvcopy.bmp"},
                                          std::tuple{ui_->Scmdbtn4, "application-exit", "zvexit.bmp"}}) {
        button->setIcon(buttonIcon(theme, picture));
        button->setIconSize(QSize(32, 32));
    }
    // The starting text fills the box exactly: 4 characters of "BAK\" and 60 blanks make 64. `key`
    // trims the blanks off again.
    keyBox()->textBox()->setMaxLength(64);
    keyBox()->textBox()->setText(u"BAK\\"_qs + QString(60, u' '));
    // The bar lies over the box and grows from its left edge.
    bar_ = new QFrame(percentBox());
    bar_->setObjectName(u"Shape2"_qs);
    bar_->setStyleSheet(u"background-color: rgba(0, 0, 160, 140)"_qs);
    bar_->setGeometry(0, 0, 0, 0);

    // A function in `maintain_` or `update_` takes the place of the built-in run. It is looked up
    // at the click, so one set after construction still counts.
    connect(maintainButton(), &QPushButton::clicked, this, [this] { maintain_ ? maintain_() : runMaintenance(); });
    connect(updateButton(), &QPushButton::clicked, this, [this] { update_ ? update_() : runStructureUpdate(); });
    connect(exitButton(), &QPushButton::clicked, this, &Gendbc::finished);
}

// Defined here because deleting `ui_` needs the complete `Ui::Gendbc`, which ui_gendbc.h provides.
Gendbc::~Gendbc() = default;

void Gendbc::setTexts() { ui_->retranslateUi(this); }

GetKey* Gendbc::keyBox() const { return ui_->Getkey1; }
STextBox* Gendbc::percentBox() const { return ui_->Stextbox1; }
QPushButton* Gendbc::maintainButton() const { return ui_->Scmdbtn1; }
QPushButton* Gendbc::updateButton() const { return ui_->Scmdbtn3; }
QPushButton* Gendbc::exitButton() const { return ui_->Scmdbtn4; }

// Neither object is owned, so both must outlive their use here. Without a target both runs return
// at once; without messages `say` is silent and the runs still work.
void Gendbc::setTarget(MaintenanceTarget* target, core::MessageService* messages)
{
    target_ = target;
    messages_ = messages;
}

QString Gendbc::key() const { return keyBox()->textBox()->text().trimmed(); }

void Gendbc::showProgress(int done, int total)
{
    bar_->setGeometry(0, 0, progressWidth(percentBox()->width(), done, total), percentBox()->height());
    percentBox()->setText(progressText(done, total));
    // The run holds the one thread; the box is drawn as it goes.
    percentBox()->repaint();
}

// Gives the finished look whatever the count was: with no tables the loops never call
// `showProgress`, and the box would otherwise stay as it was.
void Gendbc::showFull()
{
    bar_->setGeometry(0, 0, percentBox()->width(), percentBox()->height());
    percentBox()->setText(progressText(1, 1));
    percentBox()->repaint();
}

void Gendbc::say(const core::Message& message)
{
    if (messages_)
        core::msgbox(*messages_, message);
}

void Gendbc::say(core::MessageKind kind, const QString& text) { say(core::Message{kind, text}); }

void Gendbc::refuseOpen() { say(openRefusal()); }

void Gendbc::stopOn(const QString& table, const db::Error& error)
{
    // The structure update leaves a status text standing while it works; it has to go before the
    // message that ends the run.
    if (messages_)
        messages_->clearStatus();
    say(core::MessageKind::Stop,
        tr("資料表 %1 無法處理:%2").arg(table, error.message));
}

void Gendbc::runMaintenance()
{
    if (!target_)
        return;
    // The key is interpreted before the check for open tables, so a command runs even while tables
    // are open.
    const MaintenanceKey k = maintenanceKey(key());
    if (k.form == MaintenanceKey::Form::Quit) {
        say(core::MessageKind::Information, tr("結束資料維護"));
        return;
    }
    if (k.form == MaintenanceKey::Form::Command) {
        if (std::optional<QString> error = target_->runCommand(k.command, {}))
            say(core::MessageKind::Stop, *error);
        else
            say(commandDoneText(k.command));
        // A command ends neither the panel nor the maintenance: the focus returns to the key box
        // for the next one.
        keyBox()->textBox()->setFocus();
        return;
    }
    if (target_->anyTableOpen()) {
        refuseOpen();
        return;
    }
    // These let the table walk speak through this panel. A failed command is only reported here;
    // what ends the run is a failed status from `maintainTable`.
    TableWalkHooks hooks;
    hooks.askSample = [this] { say(core::MessageKind::YesNo, tr("範例資料產生")); };
    hooks.commandFailed = [this](const QString&, const QString& error) { say(core::MessageKind::Stop, error); };
    const QStringList tables = target_->tables();
    for (int i = 0; i < tables.size(); ++i) {
        if (db::Status s = maintainTable(*target_, tables[i], k, hooks); !s) {
            stopOn(tables[i], s.error());
            return;
        }
        // Counted after the table is done: the first of four shows 1 of 4.
        showProgress(i + 1, int(tables.size()));
    }
    showFull();
    say(core::MessageKind::Information, tr("資料索引完成"));
    emit finished();
}

void Gendbc::runStructureUpdate()
{
    if (!target_)
        return;
    // Read once, so every table is reloaded with the same key even if the box changes.
    const QString k = key();
    if (target_->anyTableOpen()) {
        refuseOpen();
        return;
    }
    if (messages_)
        messages_->showStatus(tr("資料整理中,請稍後!"), false);
    // The list is taken before `rebuild`, so the reload below walks the tables as they stood
    // before it.
    const QStringList tables = target_->tables();
    // The backup must come first: if it fails, the run ends before `rebuild` has touched the
    // structure.
    if (db::Status s = target_->backupData(); !s)
        return stopOn(target_->database(), s.error());
    if (db::Status s = target_->rebuild(); !s)
        return stopOn(target_->database(), s.error());
    if (messages_)
        messages_->showStatus(tr("資料回覆中請稍後!"), false);
    // Each table is reloaded, packed and reindexed before the next one starts. A failure at the
    // third leaves the first two complete and the later ones not yet reloaded; nothing is rolled
    // back here.
    for (int i = 0; i < tables.size(); ++i) {
        if (db::Status s = target_->reload(tables[i], k); !s)
            return stopOn(tables[i], s.error());
        if (db::Status s = target_->pack(tables[i]); !s)
            return stopOn(tables[i], s.error());
        if (db::Status s = target_->reindex(tables[i]); !s)
            return stopOn(tables[i], s.error());
        showProgress(i + 1, int(tables.size()));
    }
    // Cleared before the closing message, so the waiting text does not stand behind it.
    if (messages_)
        messages_->clearStatus();
    showFull();
    say(core::MessageKind::Information, tr("資料結構更新完成"));
    emit finished();
}

} // namespace deruriro::framework
