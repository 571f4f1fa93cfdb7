#pragma once
// Qt's own texts (the context menu of every edit, the standard file and print dialogs) in Russian, like the
// rest of the program.
#include <QString>

class QCoreApplication;

// Qt's Russian translation "qtbase_ru.qm" for a program in `programFolder`: looked for beside the program
// first (its "translations" subfolder, then its own folder: an installed or relocated program carries its own
// copy), then where this Qt keeps its translations. Empty when there is none.
QString QtTranslationFile(const QString& programFolder);

// Installs that translation on `app`; returns the file installed, or an empty text when none was found (Qt's
// texts stay English). A second call keeps the translation already installed.
QString InstallQtTranslation(QCoreApplication& app, const QString& programFolder);
