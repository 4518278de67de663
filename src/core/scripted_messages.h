// A MessageService for tests: answers boxes from a queue of scripted button codes and records every
// box (the whole request) and status text it was asked to show, in order. A scripted answer that
// is not one of the box's buttons is a broken test and throws std::logic_error at once.
#pragma once
#include "core/message_service.h"

#include <QList>
#include <QString>
#include <deque>
#include <initializer_list>
#include <optional>

namespace deruriro::core {

class ScriptedMessages : public MessageService {
public:
    // The request as shown: its defaultButton is the one the box started on.
    struct Box : BoxRequest {
        int answer = kNoAnswer;
        bool scripted = false; // false when the queue was empty and the default button answered
    };
    struct Status {
        QString text;
        bool wait;
    };

    ScriptedMessages() = default;
    ScriptedMessages(std::initializer_list<int> answers) { script(answers); }

    // Queues answers for the boxes still to come, in order.
    void script(std::initializer_list<int> answers);
    void script(int answer) { answers_.push_back(answer); }
    // Strict: a box with no answer left throws std::logic_error. Otherwise (the default) its
    // default button answers, as a user pressing Enter would.
    void setStrict(bool strict) { strict_ = strict; }

    int ask(const BoxRequest& box) override;
    void showStatus(const QString& text, bool wait) override;
    void clearStatus() override;

    const QList<Box>& boxes() const { return boxes_; }
    const QList<Status>& statuses() const { return statuses_; }
    // The texts of every box in order, for a quick comparison with what a rule should have said.
    QStringList boxTexts() const;
    // The status window on the screen now, if any.
    const std::optional<QString>& currentStatus() const { return current_; }
    qsizetype unansweredCount() const { return static_cast<qsizetype>(answers_.size()); }
    void reset();

private:
    std::deque<int> answers_;
    QList<Box> boxes_;
    QList<Status> statuses_;
    std::optional<QString> current_;
    bool strict_ = false;
};

} // namespace deruriro::core
