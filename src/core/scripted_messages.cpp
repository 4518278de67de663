#include "core/scripted_messages.h"

#include "core/messages.h"

#include <stdexcept>

namespace deruriro::core {

void ScriptedMessages::script(std::initializer_list<int> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

int ScriptedMessages::ask(MessageKind kind, const QString& title, const QString& text)
{
    const QList<ButtonCode> buttons = messageButtons(kind);
    if (buttons.isEmpty())
        throw std::logic_error("ScriptedMessages::ask called for a kind without buttons");
    if (answers_.empty()) {
        if (strict_)
            throw std::logic_error("unscripted message box: " + text.toStdString());
        boxes_.append({kind, title, text, buttons.front(), false});
        return buttons.front();
    }
    const int answer = answers_.front();
    if (!buttons.contains(static_cast<ButtonCode>(answer)))
        throw std::logic_error("scripted answer " + std::to_string(answer)
                               + " is not a button of the box: " + text.toStdString());
    answers_.pop_front();
    boxes_.append({kind, title, text, answer, true});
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
