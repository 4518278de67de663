#include "framework/screens/get_key.h"

#include <QHBoxLayout>

namespace deruriro::framework {

GetKey::GetKey(QWidget* parent) : QWidget(parent), label_(new QLabel(this)), text_(new QLineEdit(this))
{
    label_->setObjectName(u"Label1"_qs);
    text_->setObjectName(u"Text1"_qs);
    label_->setBuddy(text_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(text_, 1);
}

QString GetKey::controlSource() const { return text_->property("controlSource").toString(); }

void GetKey::setControlSource(const QString& source) { text_->setProperty("controlSource", source); }

} // namespace deruriro::framework
