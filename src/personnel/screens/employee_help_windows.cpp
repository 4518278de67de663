#include "personnel/screens/employee_help_windows.h"

#include <QFileDialog>
#include <QVBoxLayout>

namespace deruriro::personnel {
namespace {
constexpr int kCentred = 5;
}

QString chooseJpgFile(QWidget* parent, const QString& prompt, const QString& accept)
{
    QFileDialog dialog(parent, prompt);
    // Qt's own dialog: a native one would drop the prompt and the button's caption.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(u"JPG (*.jpg *.JPG)"_qs);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.setLabelText(QFileDialog::Accept, accept);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

EmployeeHelpWindow::EmployeeHelpWindow(framework::ScreenHost& host, const QString& name, const QString& caption,
                                       const QStringList& lines)
    : StdScreen(host, name)
{
    form()->setWindowTitle(caption);
    pxytype = kCentred;
    auto* layout = new QVBoxLayout(form());
    for (const QString& line : lines) {
        auto* label = new QLabel(line, form());
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        lines_ << label;
    }
    ok_ = new QPushButton(tr("確定"), form());
    ok_->setObjectName(u"Command1"_qs);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    connect(ok_, &QPushButton::clicked, this, [this] { release(); });
}

QStringList EmployeeHelpWindow::shownLines() const
{
    QStringList out;
    for (const QLabel* l : lines_)
        out << l->text();
    return out;
}

} // namespace deruriro::personnel
