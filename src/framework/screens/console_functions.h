// The functions that subsystems above the command console hand it at registration, under their
// global names: every console made afterwards over the same catalogue has them beside its own. A
// function gets the console's workspace of open tables and cursors, and answers the program.
#pragma once
#include "platform/script/data_workspace.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace deruriro::framework {

class ConsoleFunctions {
public:
    using Function = std::function<QVariant(script::DataWorkspace& workspace, const QVariantList& arguments)>;

    // A later function of the same name takes the place of the earlier one.
    void add(const QString& name, Function function);
    const std::vector<std::pair<QString, Function>>& all() const { return functions_; }

private:
    std::vector<std::pair<QString, Function>> functions_;
};

} // namespace deruriro::framework
