#pragma once
// The program's own settings (not part of any device configuration) and the store that keeps them:
// the registry key "Software\Vardex\PPKOPK2MX2" under HKEY_LOCAL_MACHINE on Windows, an INI file in the
// user's configuration folder elsewhere, with the same value names and types.
#include "MaskFileName.h"

#include <QString>

#include <array>
#include <memory>

class QSettings;

struct TProgramSettings {
    bool HideHint = false;
    int PortTM = 0;
    QString ProgramPath; // the program folder, ending in the platform's separator; not stored
    bool ListModeOpenSave = false;
    QString ListPathSave;
    bool MaskMode = true;
    QString MaskPref = QStringLiteral("K2MX");
    QString MaskDelim1 = QStringLiteral("_");
    QString MaskDelim2 = QStringLiteral("_");
    QString MaskDelim3 = QStringLiteral("_");
    QString MaskSuff;
    std::array<int, 4> MaskIdent{mePrefix, meAlias, meIdent, meSuffix};
};

// The settings store. Tests point it at a file of their own before anything opens it.
std::unique_ptr<QSettings> OpenSettingsStore();
void SetSettingsStoreFile(const QString& iniFile); // empty: the platform's store again

// The program folder of the running program, ending in the platform's separator.
QString ProgramFolder();
// The default save folder: the program folder, or the user's documents folder when the program folder
// cannot be written (a system-wide install).
QString DefaultSaveFolder(const QString& programFolder);

// Fills `settings` from the store, creating the store when there is none yet (absent values take their
// defaults, a mask code outside 0..4 the slot's default); `settings.ProgramPath` must be set before.
void LoadProgramSettings(TProgramSettings& settings);
void LoadProgramSettings(TProgramSettings& settings, QSettings& store);
// Writes every stored value, in the fixed order, whether changed or not. False when the store could not be
// written (a registry key without rights, an INI file that may not be changed).
[[nodiscard]] bool SaveProgramSettings(const TProgramSettings& settings);
void SaveProgramSettings(const TProgramSettings& settings, QSettings& store);

// The mask rule of the settings, its texts as UTF-8.
TMaskRule MaskRuleOf(const TProgramSettings& settings);
// The mask's file name for `alias` and `identifier` (BuildMaskFileName over the settings' rule).
QString MaskFileName(const TProgramSettings& settings, const QString& alias, const QString& identifier);
