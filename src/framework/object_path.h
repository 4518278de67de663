// Object paths: the dotted names by which screens, toolbars, the key handler and start programs
// name a control from the screen down ("Form1.fgetkey1.text1"). Names compare without regard to
// case. A name is looked for among an object's children and, through the unnamed or Qt-internal
// objects that layouts and page frames put in between, their children: the nearest match wins.
#pragma once
#include <QObject>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace deruriro::framework {

// The nearest object below `parent` named `name`, or null.
QObject* findChildNamed(const QObject* parent, QStringView name);

// The object a path names from `root` down: its first name is a child of `root` (or `root` itself
// when the name is root's own); null when a name on the way is missing or the path is empty.
QObject* resolveObjectPath(QObject* root, QStringView path);

// `isSenabled`: the value of the property named by the path's last part, of the object its other
// parts name (`root` itself for a path without a point); nullopt when an object on the path or the
// property does not exist.
std::optional<QVariant> propertyAtPath(QObject* root, QStringView path);

} // namespace deruriro::framework
