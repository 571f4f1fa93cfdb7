#pragma once
// Focus colour and pictured button faces shared by the main window, its pages and every dialog.
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>

class QAbstractButton;
class QWidget;

// The colour of the control that has the keyboard focus.
inline const QColor kFocusColour{255, 255, 0};

enum class THighlightMode { Normal, Focused, Explicit };

// Focused: yellow background. Normal: the normal background of the control's kind (labels, radio buttons,
// check boxes, track bars: button face; single-line edits: window colour, button face when read-only; list,
// tree and combo boxes: window colour). Explicit: `colour`. Controls of other kinds (multi-line text boxes,
// tables, buttons, ...) are left unchanged.
void HighlightControl(QWidget* control, THighlightMode mode, const QColor& colour = QColor());

// The background currently given to `control` by HighlightControl (invalid when it never was).
QColor ControlBackground(const QWidget* control);

void Event_Enter(QWidget* control);
void Event_Exit(QWidget* control);

// A button's tag chooses its picture and its caption (row |tag| of the window's tables); a negative tag
// means a button without a picture; tag 0 leaves the button alone.
void SetButtonTag(QAbstractButton* button, int tag);
int ButtonTag(const QAbstractButton* button);

enum class TPictureLayout { Above, Beside };

// A window's button picture list: picture n is used by the button with tag n.
struct TButtonPictures {
    QList<QPixmap> pictures; // index 0 holds picture 1
    TPictureLayout layout = TPictureLayout::Beside;
};

// Paints `button`'s face: the image of the button's size less 6 pixels, framed in the picture's background
// colour (red when the button has no picture) with a 2-pixel inset filled with `colour`, the picture, and
// the caption of row |tag| of `captions` (index 0 holds row 1) centred and word-wrapped.
void PaintButtonFace(QAbstractButton* button, const TButtonPictures& pictures, const QColor& colour,
                     const QStringList& captions);
// PaintButtonFace for every button of `window` whose tag is not 0: yellow when it has the focus,
// button face otherwise.
void PaintAllButtonFaces(QWidget* window, const TButtonPictures& pictures, const QStringList& captions);

// The caption painted on a button by PaintButtonFace (its own text is cleared).
QString PaintedCaption(const QAbstractButton* button);

// Keeps a window's buttons painted: yellow face while a button has the focus, button face otherwise
// (Event_ButtonEnter / Event_ButtonExit). The object is a child of `window`.
void WatchButtonFaces(QWidget* window, const TButtonPictures& pictures, const QStringList& captions);
