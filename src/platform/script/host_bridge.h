// The host's answers to what a program asks of a run's nodes and of the services: each call of the
// engine with its arguments checked here, since a program may hand anything; what is refused comes
// back as a fault the engine throws into the program at its line. Internal to the script host.
#pragma once
#include "platform/script/script_node.h"
#include "platform/script/script_services.h"
#include "platform/script/wire.h"

#include <map>

namespace deruriro::script {

// The nodes of one run by number: those bound under a global name and every child a program
// reached from them. Numbers are never used twice in a host's life, so a node a program kept
// from an earlier run finds nothing.
class NodeTable {
public:
    // The node's number in this run: one number for one node, however often it is reached.
    wire::NodeRef add(ScriptNode* node, const QString& path);
    // Forgets the run's nodes.
    void clear()
    {
        nodes_.clear();
        numbers_.clear();
    }
    // node.member, node.assign, node.keys
    wire::Message answer(const QString& call, const wire::List& arguments);

private:
    struct Entry {
        ScriptNode* node;
        QString path;
    };
    std::map<quint32, Entry> nodes_;
    std::map<ScriptNode*, quint32> numbers_;
    quint32 next_ = 1;
};

// svc.msgbox, svc.getmark, svc.get2mark, svc.getNmark, svc.setting; `hold` is called around the
// message box, whose waiting for the person does not count as the program's time.
wire::Message answerService(ScriptServices& services, const QString& call, const wire::List& arguments,
                            const std::function<void(bool held)>& hold);

// The services' globals and the calls they make.
wire::Object serviceGlobals();

} // namespace deruriro::script
