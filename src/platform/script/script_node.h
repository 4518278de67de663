// What a script sees of a form: a tree of named nodes with named properties. The script host knows
// nothing else of a screen, so the host needs no widget and a test can hand it any tree. Names of
// children and of properties are case-insensitive, as the language of the sites' programs was.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace deruriro::script {

enum class SetResult {
    Done,
    NoSuchProperty,
    Refused, // the property exists but cannot take this value (read-only, wrong type, out of range)
};

class ScriptNode {
public:
    virtual ~ScriptNode() = default;

    virtual QString name() const = 0;
    // The child of that name, owned by this node and valid as long as it; nullptr when none.
    virtual ScriptNode* child(const QString& name) = 0;
    virtual QStringList childNames() const = 0;

    virtual QStringList propertyNames() const = 0;
    // The value, or nothing when the node has no property of that name. A script receives a text,
    // a number or a logical; other types reach it as opaque values.
    virtual std::optional<QVariant> property(const QString& name) const = 0;
    // A script hands only a text (QString), a number (double) or a logical (bool).
    virtual SetResult setProperty(const QString& name, const QVariant& value) = 0;
};

} // namespace deruriro::script
