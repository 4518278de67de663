#include "core/scripted_messages.h"

#include "core/messages.h"

#include <stdexcept>

namespace deruriro::core {

void ScriptedMessages::script(std::initializer_list<int> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

int ScriptedMessages::ask(const BoxRequest& box)
{
    // A request the Qt service could not show is refused here too, so a test sees it first. The
    // record names the button the box starts on, also when the request left it to the kind.
    BoxRequest shown = box;
    shown.defaultButton = defaultButton(box);
    if (answers_.empty()) {
        if (strict_)
            throw std::logic_error("unscripted message box: " + box.text.toStdString());
        boxes_.append({shown, shown.defaultButton, false});
        return shown.defaultButton;
    }
    const int answer = answers_.front();
    if (!messageButtons(box.kind).contains(static_cast<ButtonCode>(answer)))
        throw std::logic_error("scripted answer " + std::to_string(answer)
                               + " is not a button of the box: " + box.text.toStdString());
    answers_.pop_front();
    boxes_.append({shown, answer, true});
    return answer;
}

void ScriptedMessages::showStatus(const QString& text, bool wait)
{
    statuses_.append({text, wait});
    current_ = text;
}

void ScriptedMessages::clearStatus()
{
    current_.reset();
}

QStringList ScriptedMessages::boxTexts() const
{
    QStringList texts;
    for (const Box& box : boxes_)
        texts.append(box.text);
    return texts;
}

void ScriptedMessages::reset()
{
    answers_.clear();
    boxes_.clear();
    statuses_.clear();
    current_.reset();
}

} // namespace deruriro::core
