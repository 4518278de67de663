// A screen's form as the script host sees it: one node per named object of the form's QObject tree,
// names and properties compared case-insensitively. A node holds its object by QPointer, so a
// control that is gone reads as having nothing and refuses every write.
//
// Which children a node sees: the named objects among its object's direct children, and, through a
// child that is no level of its own (an unnamed object, or one of Qt's inner parts whose names start
// with "qt_", such as a tab widget's page stack or a scroll area's viewport), the named objects under
// that child; a direct child wins over one found through such a wrapper. Layouts are not looked
// into: a layout is not the parent of the widgets it arranges (they are children of the widget the
// layout is set on), so the controls of a Designer form are direct children of the form or of their
// named container, as they were on the form of the sites' programs.
//
// Properties, by name in any case:
//   caption                 label or button text, group-box title; the window title on the form
//   top, left, width, height in character units (CharUnits); on a form inside an MDI subwindow top
//                           and left place the subwindow in the MDI area; a position or size past
//                           what the window system holds (32767 pixels), a negative size, and a
//                           window larger than its screen are refused
//   visible, enabled        the control's own switch, whatever its container's
//   value                   line edit and text edit text, check and radio box state, combo box text;
//                           otherwise the object's own `value` property (spin boxes, sliders, the
//                           framework's inputs)
//   any other               a Q_PROPERTY or an existing dynamic property of the object; on the form,
//                           then those of the screen object (pCondflag, pxytype, pFuture1 ...)
#pragma once
#include "framework/screens/char_units.h"
#include "platform/script/script_node.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace deruriro::framework {

class WidgetScriptNode : public script::ScriptNode {
public:
    // `form` is the root (`ooKey`). `screen`, when given and not the form itself, carries the
    // screen's properties, found on the root after the form's own.
    WidgetScriptNode(QObject* form, CharUnits units, QObject* screen = nullptr);
    ~WidgetScriptNode() override;

    QString name() const override;
    script::ScriptNode* child(const QString& name) override;
    QStringList childNames() const override;
    QStringList propertyNames() const override;
    std::optional<QVariant> property(const QString& name) const override;
    script::SetResult setProperty(const QString& name, const QVariant& value) override;

    QObject* object() const { return object_; }

private:
    WidgetScriptNode(QObject* object, CharUnits units, bool root);

    std::optional<QVariant> builtIn(const QString& name) const;
    std::optional<script::SetResult> setBuiltIn(const QString& name, const QVariant& value);

    QPointer<QObject> object_;
    QPointer<QObject> screen_;
    CharUnits units_;
    bool root_ = false;
    QString name_;
    std::vector<std::unique_ptr<WidgetScriptNode>> children_;
};

} // namespace deruriro::framework
