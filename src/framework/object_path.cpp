/*
 * Resolves dotted names against a tree of Qt objects, one part at a time. Each step lists the
 * named objects below the current one and takes the first whose name matches without regard to
 * case. Property lookup resolves everything before the last point to an owner, then searches that
 * owner's declared and dynamic properties.
 */
#include "framework/object_path.h"

#include <QList>
#include <QMetaProperty>

namespace deruriro::framework {
namespace {

bool sameName(const QObject* o, QStringView name) { return o->objectName().compare(name, Qt::CaseInsensitive) == 0; }

// Objects between a control and its children that nobody names: layouts' helpers and the inner
// parts of page frames and scroll areas.
bool isPassThrough(const QObject* o)
{
    const QString n = o->objectName();
    return n.isEmpty() || n.startsWith(u"qt_");
}

} // namespace

// Walks breadth first. A named child is collected but not entered, so its own children stay out of
// the list; only pass-through objects feed the next level. This order is what makes the first
// match in findChildNamed the nearest one.
QList<QObject*> namedChildren(const QObject* parent)
{
    QList<QObject*> named;
    if (!parent)
        return named;
    QList<const QObject*> level{parent};
    while (!level.isEmpty()) {
        QList<const QObject*> next;
        for (const QObject* o : level)
            for (QObject* child : o->children()) {
                // A layout arranges controls but holds none: the controls are its widget's children.
                if (child->inherits("QLayout"))
                    continue;
                if (isPassThrough(child))
                    next.append(child);
                else
                    named.append(child);
            }
        level = next;
    }
    return named;
}

QObject* findChildNamed(const QObject* parent, QStringView name)
{
    if (name.isEmpty())
        return nullptr;
    for (QObject* child : namedChildren(parent))
        if (sameName(child, name))
            return child;
    return nullptr;
}

// The root's own name is accepted only as the first part and wins over a child of the same name.
// With root Form1, "Form1.text1" and "text1" reach the same object. An empty part further on, as
// in "a..b", finds nothing and ends in null.
QObject* resolveObjectPath(QObject* root, QStringView path)
{
    if (!root || path.trimmed().isEmpty())
        return nullptr;
    QObject* at = root;
    bool first = true;
    for (QStringView part : path.split(u'.')) {
        part = part.trimmed();
        if (first && sameName(root, part)) {
            first = false;
            continue;
        }
        first = false;
        at = findChildNamed(at, part);
        if (!at)
            return nullptr;
    }
    return at;
}

std::optional<QVariant> propertyAtPath(QObject* root, QStringView path)
{
    if (!root)
        return std::nullopt;
    const qsizetype dot = path.lastIndexOf(u'.');
    QObject* owner = dot < 0 ? root : resolveObjectPath(root, path.left(dot));
    if (!owner)
        return std::nullopt;
    // Without a point, dot is -1, so mid(0) takes the whole path as the property name.
    const QByteArray property = path.mid(dot + 1).trimmed().toLatin1();
    // Properties compare without regard to case too, as the screens' own language did.
    const QMetaObject* meta = owner->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (qstricmp(meta->property(i).name(), property.constData()) == 0)
            return meta->property(i).read(owner);
    // Dynamic properties are absent from the meta object and need this second pass. The value is
    // read by the stored spelling, since QObject::property matches case exactly.
    for (const QByteArray& dynamic : owner->dynamicPropertyNames())
        if (qstricmp(dynamic.constData(), property.constData()) == 0)
            return owner->property(dynamic.constData());
    return std::nullopt;
}

} // namespace deruriro::framework
