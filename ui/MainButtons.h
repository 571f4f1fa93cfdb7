#pragma once
// The main window's button caption table and picture list. Pages use the caption table too: the key buttons
// of the IP/UDP page carry rows 11 and 12 (tags -11 and -12, without a picture).
#include "Unit_SetColor.h"

#include <QStringList>

// Row n (index n - 1) is the caption of the button with tag n or -n.
const QStringList& MainButtonCaptions();
// IL_Buttons: picture n for the button with tag n.
const TButtonPictures& MainPictures();
