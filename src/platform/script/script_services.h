// The program's services as a script may use them: settings reads and the message box. The program
// supplies the one implementation over its settings store and message service; tests script it.
#pragma once
#include <QString>
#include <QVariant>
#include <optional>

namespace deruriro::script {

class ScriptServices {
public:
    virtual ~ScriptServices() = default;

    // Settings strings by position and width, as the program's own getmark, get2mark and getNmark.
    virtual QString getmark(int position, int width) const = 0;
    virtual QString get2mark(int position, int width) const = 0;
    virtual QString getNmark(const QString& set, int position, int width) const = 0;
    // A named public setting's value (a text, a number, a logical or a date), or nothing when no
    // setting has that name.
    virtual std::optional<QVariant> setting(const QString& name) const = 0;
    // The run's language: true in English mode, for the texts the host itself gives.
    virtual bool english() const = 0;

    // Shows the box the text's first letter asks for and returns the code of the button pressed.
    // The time limit of a run does not count while the box waits for the person.
    virtual int msgbox(const QString& text) = 0;
};

} // namespace deruriro::script
