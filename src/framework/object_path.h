// Object paths: the dotted names by which screens, toolbars, the key handler and start programs
// name a control from the screen down ("Form1.fgetkey1.text1"). Names compare without regard to
// case. A name is looked for among an object's children and, through the unnamed or Qt-internal
// objects that page frames and scroll areas put in between, their children: the nearest match
// wins. Layouts are no controls and are never looked into (a form's controls are the children of
// the widget the layout is set on).
#pragma once
#include <QList>
#include <QObject>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace deruriro::framework {

// The named objects a parent shows, nearest first: its named children, then those found through
// the unnamed or Qt-internal objects in between, level by level.
QList<QObject*> namedChildren(const QObject* parent);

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
