// Where a long data job announces its steps: one text at a time, each replacing the one before,
// shown without waiting for the user. A job never depends on what the sink does with its texts.
#pragma once
#include "core/message_service.h"

#include <QString>

namespace deruriro::schema {

class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void show(const QString& text) = 0;
};

// The status window of the running program.
class MessageStatusSink final : public StatusSink {
public:
    explicit MessageStatusSink(core::MessageService& messages) : messages_(messages) {}
    void show(const QString& text) override { messages_.showStatus(text, false); }

private:
    core::MessageService& messages_;
};

} // namespace deruriro::schema
