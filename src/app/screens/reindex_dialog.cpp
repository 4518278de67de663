/*
 * Builds a small dialog and blocks in exec() until the user leaves it, so the caller goes on only
 * afterwards.
 */
#include "app/screens/reindex_dialog.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace deruriro::app {

// The screen's texts are Chinese in either language.
void ReindexDialog::runModal()
{
    QDialog dialog(parent_);
    dialog.setObjectName(u"autondx"_qs);
    dialog.setWindowTitle(u"系統資料索引管理系統"_qs);
    dialog.setModal(true);
    // Layout and button belong to the dialog and are destroyed with it on return.
    auto* layout = new QVBoxLayout(&dialog);
    auto* exit = new QPushButton(u"離     開"_qs, &dialog);
    exit->setObjectName(u"Scmdbtn4"_qs);
    exit->setMinimumWidth(120);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(exit, 0, Qt::AlignCenter);
    dialog.resize(420, 160);
    dialog.exec();
}

} // namespace deruriro::app
