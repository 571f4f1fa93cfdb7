#pragma once
// The pictures of the pictured buttons, drawn by our own code: 90 x 32 for the main window (picture above
// the caption), 24 x 22 for the dialogs (picture beside the caption). Every picture has a plain background
// whose colour is its top-left pixel.
#include "Unit_SetColor.h"

#include <QPixmap>

enum class TPictogram {
    OpenFolder,
    Printer,
    Device,
    Disk,
    Link,
    Reset,
    Gear,
    Cancel,
    OpenFile,
    ManualChoice,
    Continue,
    Apply,
    Fix,
    Folder
};

// The background colour of every picture (its top-left pixel).
inline const QColor kPictureBackground{70, 110, 160};

QPixmap DrawPictogram(TPictogram kind, QSize size);

// IL_Buttons of the main window: pictures 1..10 for the tags 1..10 (open, print, device, save, link,
// default, settings, cancel list, open file, manual choice).
TButtonPictures MainButtonPictures();
// A dialog's picture list: picture n for the button with tag n.
TButtonPictures DialogButtonPictures(std::initializer_list<TPictogram> byTag);
// The faces of a dialog with "Отказаться" (tag 1) and "Применить" (tag 2): the key dialog, the folder picker.
const TButtonPictures& CancelApplyPictures();
const QStringList& CancelApplyCaptions();

class QPushButton;
class QWidget;

// A push button prepared for a pictured face: objectName, tag and geometry; its face is painted by
// PaintAllButtonFaces / WatchButtonFaces of its window.
QPushButton* CreatePicturedButton(QWidget* parent, const QString& name, int tag, const QRect& geometry);

// Gives `controls` a bold font of `points` points.
void SetBoldFont(std::initializer_list<QWidget*> controls, int points);
