// What the dining-table and area-table buttons share: their display boxes, the dressing of their
// face, name, time bar and touch surface, the face's style and the selection border painted over
// the touch surface. Each button keeps its own children and layout.
#pragma once
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/buttons/tables/table_face.h"

#include <QFrame>
#include <QString>

class QEvent;
class QObject;

namespace deruriro::touch::screens {

// A disabled, frameless, centred box: it shows a value and never takes the focus.
framework::STextBox* tableDisplayBox(QWidget* parent, const char* name, const QString& value);

// Names and looks of the children both buttons have; the surface sends its paints to `button`.
void dressTableButton(QFrame* button, QFrame* face, framework::SLabel* name, QFrame* timeBar,
                      framework::TileShape* surface);

// The face's colour and corners: the radius follows the button's smaller side.
void styleTableFace(QFrame* face, qint64 faceColour, int curvature, QSize buttonSize);

// For the button's event filter: true when the event was the surface's paint, which draws only
// the selection border (none for Selection::None).
bool paintSelectionBorder(QObject* watched, QEvent* event, framework::TileShape* surface,
                          buttons::tables::Selection border);

} // namespace deruriro::touch::screens
