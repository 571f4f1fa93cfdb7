/*
 * Reads and writes the program's settings through a QSettings store chosen in one place: an INI
 * file set by SetSettingsStoreFile, else the platform's registry key or user INI file. Loading and
 * saving each have a form that opens the store itself and a form that works on a given store, so
 * the program and tests share the same value names and types. Absent or invalid values fall back
 * to defaults, and MaskRuleOf and MaskFileName turn the mask fields into the rule that builds file
 * names.
 */
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The override file, kept across calls; empty means OpenSettingsStore picks the platform's store.
QString& StoreFileOverride() {
    static QString file;
    return file;
}

QString WithSeparator(QString folder) {
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

// A stored value counts as true when it converts to a nonzero integer; a missing value gives
// `fallback`, and a text that does not convert reads as 0, so false.
bool ReadBool(QSettings& store, const char* name, bool fallback) {
    const QVariant v = store.value(QLatin1String(name));
    return v.isValid() ? v.toInt() != 0 : fallback;
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsStore() {
    // Checked on every open, so a file set by SetSettingsStoreFile takes effect for the next load
    // or save.
    if (!StoreFileOverride().isEmpty()) return std::make_unique<QSettings>(StoreFileOverride(), QSettings::IniFormat);
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Vardex\\PPKOPK2MX2"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vardex"),
                                       QStringLiteral("PPKOPK2MX2"));
#endif
}

void SetSettingsStoreFile(const QString& iniFile) { StoreFileOverride() = iniFile; }

QString ProgramFolder() { return WithSeparator(QCoreApplication::applicationDirPath()); }

QString DefaultSaveFolder(const QString& programFolder) {
    const QFileInfo info(programFolder);
    // The program folder is kept only when it exists and may be written; otherwise the documents
    // folder, and the program folder again when the platform reports no documents folder.
    if (info.isDir() && info.isWritable()) return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? programFolder : WithSeparator(documents);
}

void LoadProgramSettings(TProgramSettings& settings) {
    auto store = OpenSettingsStore();
    // The store is created on first use, as the registry key is; an INI file comes into being only when a
    // value is written, so an empty one is made here.
    if (store->format() == QSettings::IniFormat && !QFileInfo::exists(store->fileName())) {
        // mkpath first makes the missing folders, which QFile cannot create; if the file still
        // cannot be made, loading goes on and every value takes its default.
        const QFileInfo file(store->fileName());
        QDir().mkpath(file.absolutePath());
        QFile created(file.absoluteFilePath());
        if (created.open(QIODevice::WriteOnly)) created.close();
    }
    LoadProgramSettings(settings, *store);
}

void LoadProgramSettings(TProgramSettings& s, QSettings& store) {
    s.HideHint = ReadBool(store, "HideHint", false);
    // A missing PortTM gives 0, and so does a value that does not convert to a number.
    s.PortTM = store.value(QStringLiteral("PortTM"), 0).toInt();
    // The default save folder is worked out from ProgramPath, which is why the caller must set
    // ProgramPath before loading.
    s.ListPathSave = store.value(QStringLiteral("ListPathSave"), DefaultSaveFolder(s.ProgramPath)).toString();
    s.ListModeOpenSave = ReadBool(store, "ListModeOpenSave", false);
    s.MaskMode = ReadBool(store, "MaskMode", true);
    s.MaskPref = store.value(QStringLiteral("MaskPref"), QStringLiteral("K2MX")).toString();
    s.MaskDelim1 = store.value(QStringLiteral("MaskDelim1"), QStringLiteral("_")).toString();
    s.MaskDelim2 = store.value(QStringLiteral("MaskDelim2"), QStringLiteral("_")).toString();
    s.MaskDelim3 = store.value(QStringLiteral("MaskDelim3"), QStringLiteral("_")).toString();
    s.MaskSuff = store.value(QStringLiteral("MaskSuff"), QString()).toString();
    // Each of the four slots keeps its stored code only when present, numeric and within
    // meEmpty..meSuffix; otherwise slot k gets k + 1, so a text "x" under MaskIdent3 gives 3.
    for (int k = 0; k < 4; ++k) {
        const QVariant v = store.value(QStringLiteral("MaskIdent%1").arg(k + 1));
        bool ok = false;
        const int code = v.toInt(&ok);
        s.MaskIdent[k] = v.isValid() && ok && code >= meEmpty && code <= meSuffix ? code : k + 1;
    }
}

bool SaveProgramSettings(const TProgramSettings& settings) {
    auto store = OpenSettingsStore();
    // A store that may not be written (read-only file, registry key without rights) says so here; a write
    // that fails later shows in the status after sync().
    if (!store->isWritable()) return false;
    SaveProgramSettings(settings, *store);
    // The values are flushed with sync() before the status is read, so a write that fails in the
    // file or the registry makes the result false.
    store->sync();
    return store->status() == QSettings::NoError;
}

void SaveProgramSettings(const TProgramSettings& s, QSettings& store) {
    // Booleans and element codes as 32-bit integers, texts as strings.
    store.setValue(QStringLiteral("HideHint"), qint32(s.HideHint ? 1 : 0));
    store.setValue(QStringLiteral("PortTM"), qint32(s.PortTM));
    store.setValue(QStringLiteral("ListPathSave"), s.ListPathSave);
    store.setValue(QStringLiteral("ListModeOpenSave"), qint32(s.ListModeOpenSave ? 1 : 0));
    store.setValue(QStringLiteral("MaskMode"), qint32(s.MaskMode ? 1 : 0));
    store.setValue(QStringLiteral("MaskPref"), s.MaskPref);
    store.setValue(QStringLiteral("MaskDelim1"), s.MaskDelim1);
    store.setValue(QStringLiteral("MaskDelim2"), s.MaskDelim2);
    store.setValue(QStringLiteral("MaskDelim3"), s.MaskDelim3);
    store.setValue(QStringLiteral("MaskSuff"), s.MaskSuff);
    // Codes are written unchecked; one outside meEmpty..meSuffix is replaced by the slot's
    // fallback on the next load.
    for (int k = 0; k < 4; ++k) store.setValue(QStringLiteral("MaskIdent%1").arg(k + 1), qint32(s.MaskIdent[k]));
}

// Copies the four element codes as they are and turns prefix, delimiters and suffix into UTF-8 for
// BuildMaskFileName.
TMaskRule MaskRuleOf(const TProgramSettings& s) {
    TMaskRule rule;
    rule.elements = s.MaskIdent;
    rule.prefix = s.MaskPref.toStdString();
    rule.delimiters = {s.MaskDelim1.toStdString(), s.MaskDelim2.toStdString(), s.MaskDelim3.toStdString()};
    rule.suffix = s.MaskSuff.toStdString();
    return rule;
}

// Alias and identifier are passed as UTF-8 as well, and the built name is read back from UTF-8.
QString MaskFileName(const TProgramSettings& settings, const QString& alias, const QString& identifier) {
    return QString::fromStdString(
        BuildMaskFileName(MaskRuleOf(settings), alias.toStdString(), identifier.toStdString()));
}
