#pragma once
// When a modal dialog closes, the window it stood over becomes the active window again. A window manager
// usually does this on its own; without one (a bare X server, a kiosk session) the window would stay
// inactive: its focused field without the focus colour and, since an inactive window gets no focus changes,
// an in-cell editor closed by Return without storing what was typed. One watcher serves every modal dialog
// of the program (message, key, settings and picker dialogs, the system's file and print dialogs).
class QObject;

// Installs the watcher for the whole application, for as long as `owner` lives.
void ReturnActivationAfterDialogs(QObject* owner);
