/*
 * Connects every box to one shared function that reads all the texts anew and applies the answers
 * by index, so their order must match the boxes.
 */
#include "framework/screens/exclusive_box_inputs.h"

#include "framework/exclusive_boxes.h"

#include <QPointer>

namespace deruriro::framework {

void makeBoxesExclusive(QObject* owner, const std::vector<ExclusiveBox>& boxes)
{
    // Captures a copy of the list, since it runs long after the caller's is gone.
    const auto follow = [boxes] {
        std::vector<QString> texts;
        for (const ExclusiveBox& b : boxes)
            texts.push_back(b.text->text());
        const std::vector<bool> enabled = exclusiveBoxesEnabled(texts);
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i].input->setEnabled(enabled[i]);
    };
    for (const ExclusiveBox& b : boxes)
        QObject::connect(b.text, &QLineEdit::textChanged, owner, follow);
}

} // namespace deruriro::framework
