#pragma once
// The program's start-up sequence, shared by main() and the GUI tests.
#include <QStringList>

#include <memory>

class TForm2;

// Application-wide settings made once: Qt's own texts in Russian, the tooltip timing (shown after 1000 ms of
// rest, never hidden by time) and the tooltip hook that gives tabs and table columns their own hints.
void SetUpApplication();

// The start-up up to showing: the program folder, then the main window with its settings, hints, pages,
// dialogs, document session and random generator. Showing the window runs its start-up
// load. `arguments` is the command line without the program name.
std::unique_ptr<TForm2> CreateMainWindow(const QStringList& arguments);
