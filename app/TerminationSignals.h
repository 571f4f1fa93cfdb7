#pragma once
// A desktop session ends its programs with SIGTERM (and a terminal with SIGINT or SIGHUP): the program then
// closes its windows and leaves its event loop as if the user had closed the main window, instead of being
// killed in the middle of whatever it was doing.

// Installs the handlers; call before the QApplication exists so that no early signal is lost. A signal that
// arrives before the application runs its event loop is acted on as soon as events are processed.
void CatchTerminationSignals();

// Connects the caught signals to the application; call right after the QApplication is created.
void QuitOnTerminationSignals();

// True once a termination signal has been acted on: a start-up that was interrupted (for example while a
// modal dialog of the start-up load was open) should not enter the main event loop.
bool TerminationRequested();
