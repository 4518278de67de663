#include "framework/screens/gendbc.h"

#include "core/messages.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/text_inputs.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace deruriro::framework {
namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* theme, const char* picture)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(buttonIcon(theme, picture));
    b->setIconSize(QSize(32, 32));
    b->setMinimumSize(120, 48);
    return b;
}

} // namespace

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

Gendbc::Gendbc(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"gendbc"_qs);
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(u"Shape1"_qs);
    shape1->setFrameShape(QFrame::Box);
    shape1->setLineWidth(2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shape1);
    auto* grid = new QGridLayout(shape1);
    const char* labelNames[] = {"Slabel1", "Slabel2", "Slabel3", "Slabel4"};
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(shape1);
        labels_[i]->setObjectName(QString::fromLatin1(labelNames[i]));
    }
    QFont heading = labels_[0]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    labels_[0]->setFont(heading);
    labels_[0]->setStyleSheet(u"color: #c00000"_qs);
    auto* image1 = new QLabel(shape1);
    image1->setObjectName(u"Image1"_qs);
    auto* image2 = new QLabel(shape1);
    image2->setObjectName(u"Image2"_qs);
    // The style's own warning and stop pictures where the theme has none.
    const QIcon work = QIcon::fromTheme(u"dialog-warning"_qs, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    const QIcon stop = QIcon::fromTheme(u"process-stop"_qs, style()->standardIcon(QStyle::SP_MessageBoxCritical));
    image1->setPixmap(work.pixmap(48, 48));
    image2->setPixmap(stop.pixmap(48, 48));

    maintainButton_ = makeButton(shape1, "Scmdbtn1", "view-refresh", "zvbrowse.bmp");
    updateButton_ = makeButton(shape1, "Scmdbtn3", "edit-copy", "zvcopy.bmp");
    exitButton_ = makeButton(shape1, "Scmdbtn4", "application-exit", "zvexit.bmp");

    key_ = new GetKey(shape1);
    key_->setObjectName(u"Getkey1"_qs);
    key_->textBox()->setMaxLength(64);
    key_->textBox()->setText(u"BAK\\"_qs + QString(60, u' '));

    percent_ = new STextBox(shape1);
    percent_->setObjectName(u"Stextbox1"_qs);
    percent_->setEnabled(false);
    percent_->setAlignment(Qt::AlignCenter);
    percent_->setStyleSheet(u"color: black; font-weight: bold"_qs);
    percent_->setMinimumWidth(360);
    // The bar lies over the box and grows from its left edge.
    bar_ = new QFrame(percent_);
    bar_->setObjectName(u"Shape2"_qs);
    bar_->setStyleSheet(u"background-color: rgba(0, 0, 160, 140)"_qs);
    bar_->setGeometry(0, 0, 0, 0);

    grid->addWidget(image1, 0, 0, 2, 1);
    grid->addWidget(labels_[0], 0, 1);
    grid->addWidget(labels_[1], 1, 1);
    grid->addWidget(labels_[2], 2, 1);
    grid->addWidget(labels_[3], 3, 1);
    grid->addWidget(image2, 2, 0, 2, 1);
    grid->addWidget(key_, 4, 0, 1, 2);
    grid->addWidget(percent_, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(maintainButton_);
    buttons->addWidget(updateButton_);
    buttons->addWidget(exitButton_);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(maintainButton_, &QPushButton::clicked, this, [this] { maintain_ ? maintain_() : runMaintenance(); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { update_ ? update_() : runStructureUpdate(); });
    connect(exitButton_, &QPushButton::clicked, this, &Gendbc::finished);
    setTexts();
}

void Gendbc::setTexts()
{
    labels_[0]->setText(tr("注   意"));
    labels_[1]->setText(tr("執行本功能,系統必需於專用狀況下,"));
    labels_[2]->setText(tr("請確認無使用者,進入本系統,否則會"));
    labels_[3]->setText(tr("造成資料遺失,產生系統程式錯誤."));
    key_->setCaption(tr("暫存目錄"));
    maintainButton_->setText(tr("執行維護"));
    updateButton_->setText(tr("結構更新"));
    exitButton_->setText(tr("離     開"));
}

void Gendbc::setTarget(MaintenanceTarget* target, core::MessageService* messages)
{
    target_ = target;
    messages_ = messages;
}

QString Gendbc::key() const { return key_->textBox()->text().trimmed(); }

void Gendbc::showProgress(int done, int total)
{
    bar_->setGeometry(0, 0, progressWidth(percent_->width(), done, total), percent_->height());
    percent_->setText(progressText(done, total));
    // The run holds the one thread; the box is drawn as it goes.
    percent_->repaint();
}

void Gendbc::showFull()
{
    bar_->setGeometry(0, 0, percent_->width(), percent_->height());
    percent_->setText(progressText(1, 1));
    percent_->repaint();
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
    if (messages_)
        messages_->clearStatus();
    say(core::MessageKind::Stop,
        tr("資料表 %1 無法處理:%2").arg(table, error.message));
}

void Gendbc::runMaintenance()
{
    if (!target_)
        return;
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
        key_->textBox()->setFocus();
        return;
    }
    if (target_->anyTableOpen()) {
        refuseOpen();
        return;
    }
    TableWalkHooks hooks;
    hooks.askSample = [this] { say(core::MessageKind::YesNo, tr("範例資料產生")); };
    hooks.commandFailed = [this](const QString&, const QString& error) { say(core::MessageKind::Stop, error); };
    const QStringList tables = target_->tables();
    for (int i = 0; i < tables.size(); ++i) {
        if (db::Status s = maintainTable(*target_, tables[i], k, hooks); !s) {
            stopOn(tables[i], s.error());
            return;
        }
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
    const QString k = key();
    if (target_->anyTableOpen()) {
        refuseOpen();
        return;
    }
    if (messages_)
        messages_->showStatus(tr("資料整理中,請稍後!"), false);
    const QStringList tables = target_->tables();
    if (db::Status s = target_->backupData(); !s)
        return stopOn(target_->database(), s.error());
    if (db::Status s = target_->rebuild(); !s)
        return stopOn(target_->database(), s.error());
    if (messages_)
        messages_->showStatus(tr("資料回覆中請稍後!"), false);
    for (int i = 0; i < tables.size(); ++i) {
        if (db::Status s = target_->reload(tables[i], k); !s)
            return stopOn(tables[i], s.error());
        if (db::Status s = target_->pack(tables[i]); !s)
            return stopOn(tables[i], s.error());
        if (db::Status s = target_->reindex(tables[i]); !s)
            return stopOn(tables[i], s.error());
        showProgress(i + 1, int(tables.size()));
    }
    if (messages_)
        messages_->clearStatus();
    showFull();
    say(core::MessageKind::Information, tr("資料結構更新完成"));
    emit finished();
}

} // namespace deruriro::framework
