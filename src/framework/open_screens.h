// The screens open now, by name: a main screen is open at most once, and the menu skips the item of
// an open screen (`isnullobj`). A screen leaves the register by itself when it is destroyed.
#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

namespace deruriro::framework {

class OpenScreens {
public:
    // Registers the screen under its name (any case); a later one of the same name replaces it.
    void add(const QString& name, QObject* screen);
    // The open screen of that name, or null.
    QObject* find(QStringView name) const;
    // `isnullobj`: whether the screen named by the text before its first point (the whole text
    // without one) is open: "witem.form1.name" and "witem" give one answer.
    bool isnullobj(QStringView text) const;

private:
    QHash<QString, QPointer<QObject>> screens_; // keyed by the lower-case name
};

} // namespace deruriro::framework
