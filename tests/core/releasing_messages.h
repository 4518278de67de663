// A scripted user for lock tests: answers every message as scripted and lets the other
// workstation's transaction end once `after` messages were shown.
#pragma once
#include "core/scripted_messages.h"
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <optional>

namespace deruriro::core {

class ReleasingMessages : public ScriptedMessages {
public:
    ReleasingMessages(int after, std::optional<db::Transaction>& other) : after_(after), other_(other) {}
    int ask(const BoxRequest& box) override
    {
        const int answer = ScriptedMessages::ask(box);
        if (boxes().size() == after_ && other_) {
            EXPECT_TRUE(other_->commit().ok());
        }
        return answer;
    }

private:
    int after_;
    std::optional<db::Transaction>& other_;
};

} // namespace deruriro::core
