/*
 * Finds Qt's Russian catalogue by probing folders in order with a throwaway QTranslator, then
 * installs one translator as a named child of the application, so a repeated call finds that child
 * and returns its file instead of installing another.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kTranslatorName = QStringLiteral("k2mxQtTranslation");
const QString kCatalogue = QStringLiteral("qtbase_ru");

} // namespace

QString QtTranslationFile(const QString& programFolder) {
    QStringList folders;
    if (!programFolder.isEmpty())
        folders << QDir(programFolder).filePath(QStringLiteral("translations")) << programFolder;
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& folder : folders) {
        // The probe only tests the folder; load also tries the name with ".qm", and filePath gives
        // the file actually found.
        QTranslator probe;
        if (probe.load(kCatalogue, folder)) return probe.filePath();
    }
    return {};
}

QString InstallQtTranslation(QCoreApplication& app, const QString& programFolder) {
    if (auto* installed = app.findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly))
        return installed->filePath();
    const QString file = QtTranslationFile(programFolder);
    if (file.isEmpty()) return {};
    auto* translator = new QTranslator(&app);
    // A translator that fails to load or install is deleted, and only a successful one gets the
    // name, so a later call never finds a failed one.
    if (!translator->load(file) || !app.installTranslator(translator)) {
        delete translator;
        return {};
    }
    translator->setObjectName(kTranslatorName);
    return file;
}
