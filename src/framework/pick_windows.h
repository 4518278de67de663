// The pick windows of a run, by name: what a lookup input's F2 or double-click, and a text input's
// phrase picker, open. A window is opened modally with the input's value as it stands and the top
// and left position it may take, and answers the chosen text, or nothing when it was cancelled.
// "NOSHOW" exists only where a window's answer crosses from a site's program (pickAnswer).
#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace deruriro::framework {

struct PickRequest {
    QString value;            // the input's value, unchanged (it may be blank)
    double row = 5;           // `pshowrow`: the window's top, in character units
    double column = 20;       // `pshowcol`: its left
    QObject* caller = nullptr; // the screen that opens it: the modal window's owner
};

// Opens one window and waits for it; nullopt when it was cancelled.
using PickOpener = std::function<std::optional<QString>(const PickRequest&)>;

class PickWindows {
public:
    // Registers the window under its name (any case); a later one of the same name replaces it.
    void add(const QString& name, PickOpener opener);
    bool has(QStringView name) const;
    // The window's answer; nullopt when it was cancelled or no window has that name.
    std::optional<QString> open(QStringView name, const PickRequest& request) const;

private:
    QHash<QString, PickOpener> openers_; // keyed by the lower-case name
};

// A window's answer as text: "NOSHOW" (trailing blanks not counting) is a cancel.
std::optional<QString> pickAnswer(const QString& answer);

} // namespace deruriro::framework
