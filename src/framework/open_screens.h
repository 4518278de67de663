// The screens open now, by name: the menu skips the item of an open screen (`isnullobj`), so it
// opens a main screen at most once; the start form's buttons may open a second copy, which counts
// as open as long as either copy is. A screen leaves the register by itself when it is destroyed.
#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

namespace deruriro::framework {

class OpenScreens {
public:
    // Registers the screen under its name (any case), beside any copy already open.
    void add(const QString& name, QObject* screen);
    // An open screen of that name (the first one opened that is still open), or null.
    QObject* find(QStringView name) const;
    // `isnullobj`: whether the screen named by the text before its first point (the whole text
    // without one) is open: "witem.form1.name" and "witem" give one answer.
    bool isnullobj(QStringView text) const;

private:
    QHash<QString, QList<QPointer<QObject>>> screens_; // keyed by the lower-case name
};

} // namespace deruriro::framework
