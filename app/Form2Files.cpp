// The main window's file workflow: open through the standard dialog, save, write to the device, reset.
// The session does the work; the window prepares the pages, asks, and shows what came of it.
#include "Form2.h"

#include "FormError.h"
#include "FormOk.h"
#include "FormSetKeyFile.h"
#include "KeyDialogSource.h"
#include "PlatformDialogs.h"
#include "QtText.h"

#include "MaskFileName.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

#ifdef Q_OS_WIN
// Fixed at compile time and passed to FileNameSafeText in ProposedSaveName, so the alias in a
// proposed save name is cleaned by the rules of the platform the program was built for.
constexpr bool kWindowsNames = true;
#else
constexpr bool kWindowsNames = false;
#endif

} // namespace

void TForm2::ConnectFileButtons() {
    connect(B_Open, &QPushButton::clicked, this, &TForm2::B_OpenClick);
    connect(B_Save, &QPushButton::clicked, this, &TForm2::B_SaveClick);
    connect(B_SaveToDevice, &QPushButton::clicked, this, &TForm2::B_SaveToDeviceClick);
    connect(B_Default, &QPushButton::clicked, this, &TForm2::B_DefaultClick);
}

// The status line is set before the pages are redrawn. FormatStaticTextStatus also looks for a
// lock file beside the file. When it finds one, it shows a modal notice and puts the session into
// read-only mode.
void TForm2::ShowOpenedFile(const QString& fileName, TStatusKind kind) {
    FormatStaticTextStatus(fileName, kind, FileDateText(fileName), FromCp1251(session_.Device().GetVersion()));
    SetCaptionFile(fileName);
    Redraw_All();
    // Hidden and shown again, so that every page is repainted.
    PagesParam->hide();
    PagesParam->show();
}

void TForm2::B_OpenClick() {
    // ListModeOpenSave picks between the list of files in the saving folder and the standard
    // dialog. The list path ends in ListFileConfigDblClick, and the dialog path ends in
    // OpenFileDirectly.
    if (settings_.ListModeOpenSave)
        OpenListMode();
    else
        OpenFileDirectly();
}

void TForm2::OpenFileDirectly() {
    TFileDialogRequest request;
    request.filters =
        QStringList{QStringLiteral("Конфигурация прибора (*.ini)"), QStringLiteral("Конфигурация GSM-прибора (*.gsm)"),
                    QStringLiteral("Шифрованная конфигурация (*.cry)"),
                    QStringLiteral("Все поддерживаемые форматы (*.ini *.gsm *.cry)")};
    // Index 3 of this four-entry list is the last filter, so the dialog opens showing all three
    // extensions at once.
    request.selectedFilter = 3;
    request.defaultSuffix = QStringLiteral("ini");
    const std::optional<QString> chosen = PlatformDialogs().OpenFileName(this, request);
    // An empty optional means the dialog was cancelled, and the session, pages and status are left
    // untouched.
    if (!chosen) return;
    // An encrypted file starts from the key field's current text.
    TKeyDialogSource keys = KeySource();
    // FormDialogSetKeyConfig only exists once KeyDialog has built it. Until then an empty string
    // is passed as the starting key.
    const QString keyField = FormDialogSetKeyConfig ? FormDialogSetKeyConfig->EditKEYConfig->text() : QString();
    // The key source holds a callback rather than the dialog, so the session can bring up the key
    // dialog, building it on first use.
    const TLoadResult result = session_.OpenFile(*chosen, keyField, keys);
    // On failure the pages, status and caption keep showing the previous configuration.
    if (!result.Loaded()) return ShowOpenFailure(result);
    // A file opened through the dialog is always shown as Saved, whatever its extension. List mode
    // uses Device for encrypted entries instead.
    ShowOpenedFile(*chosen, TStatusKind::Saved);
}

void TForm2::ShowOpenFailure(const TLoadResult& result) {
    // A chosen file that vanished is said so, unlike a missing start-up file.
    if (result.outcome != TLoadOutcome::NoFile) return ShowLoadFailure(result);
    FormErrorMessage->SetMessages(QStringLiteral("Ошибка открытия файла"), QStringLiteral("Проверьте наличие файла"),
                                  TErrorButtons::Fix);
    FormErrorMessage->exec();
}

bool TForm2::PrepareForWriting() {
    // The pages are unloaded first, so the checks see what the controls hold now. A false result
    // stops both save paths before any dialog appears.
    UnLoad_All();
    return Check_All(false);
}

void TForm2::ShowWriteFailure(TWriteOutcome outcome) {
    // Written returns without a dialog. Each other outcome only sets its message and falls through
    // to the single exec at the end.
    switch (outcome) {
    case TWriteOutcome::Written:
        return;
    case TWriteOutcome::CannotReplace:
        FormErrorMessage->SetMessages(QStringLiteral("Ошибка записи в файл - файл не может быть записан"),
                                      QStringLiteral("Проверьте отсутствие запрета записи"), TErrorButtons::Fix);
        break;
    case TWriteOutcome::CannotCreate:
        FormErrorMessage->SetMessages(QStringLiteral("Ошибка записи в файл - файл не может быть создан"),
                                      QStringLiteral("Проверьте отсутствие запрета записи и наличие свободного места"),
                                      TErrorButtons::Fix);
        break;
    case TWriteOutcome::CannotOpen:
        FormErrorMessage->SetMessages(QStringLiteral("Ошибка открытия файла"),
                                      QStringLiteral("Проверьте наличие файла"), TErrorButtons::Fix);
        break;
    }
    FormErrorMessage->exec();
}

QString TForm2::ProposedSaveName() const {
    // Without MaskMode every save proposes the same fixed name.
    if (!settings_.MaskMode) return QStringLiteral("config.ini");
    // A "/" in the alias (and on Windows every character no name may hold) would lead the name elsewhere:
    // it is replaced in the proposal only.
    const std::string alias = FileNameSafeText(Utf8FromCp1251(session_.Device().GetDeviceName()), kWindowsNames);
    const std::string identifier = Utf8FromCp1251(session_.Device().GetIdentifier());
    // The alias and identifier are both converted to UTF-8 before BuildMaskFileName joins them by
    // the rule taken from the settings.
    return QString::fromStdString(BuildMaskFileName(MaskRuleOf(settings_), alias, identifier));
}

void TForm2::B_SaveClick() {
    // Pages that fail their checks stop the save before any dialog is asked.
    if (!PrepareForWriting()) return;
    // ListPathSave is copied only while the remembered folder is still empty, so a folder already
    // remembered takes precedence.
    if (settings_.ListModeOpenSave && saveDialogFolder_.isEmpty()) saveDialogFolder_ = settings_.ListPathSave;
    TFileDialogRequest request;
    request.filters =
        QStringList{QStringLiteral("Конфигурация прибора (*.ini)"), QStringLiteral("Конфигурация GSM-прибора (*.gsm)"),
                    QStringLiteral("Все поддерживаемые форматы (*.ini *.gsm)")};
    // Saving offers no .cry filter; index 0 starts on the .ini filter.
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("ini");
    request.folder = saveDialogFolder_;
    request.proposedName = ProposedSaveName();
    const std::optional<QString> chosen = PlatformDialogs().SaveFileName(this, request);
    if (!chosen) return;
    const TWriteOutcome outcome = session_.SaveToFile(*chosen);
    if (outcome != TWriteOutcome::Written) return ShowWriteFailure(outcome);
    FormOkMessage->SetMessages(QStringLiteral("Операция выполнена"), QStringLiteral("Конфигурация сохранена"), false);
    FormOkMessage->exec();
}

void TForm2::B_SaveToDeviceClick() {
    // ReadOnly is tested first, so an armed device's configuration is neither unloaded nor
    // checked. The button is also hidden in that state.
    if (session_.ReadOnly() || !PrepareForWriting()) return;
    // The result is a drive root, or empty when the user cancels, which ends the write.
    const std::optional<QString> root = PlatformDialogs().ChooseRemovableDrive(this);
    if (!root) return;
    const TWriteOutcome outcome = session_.WriteToDevice(*root);
    if (outcome != TWriteOutcome::Written) return ShowWriteFailure(outcome);
    FormOkMessage->SetMessages(QStringLiteral("Операция выполнена"),
                               QStringLiteral("Файлы успешно записаны в устройство"), false);
    FormOkMessage->exec();
}

void TForm2::B_DefaultClick() {
    FormOkMessage->SetMessages(QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
                               QStringLiteral("(все введённые значения параметров будут потеряны)"), true);
    // Only mrOk goes on; any other result of the question leaves the configuration as it is.
    if (FormOkMessage->exec() != mrOk) return;
    // The pages stay hidden through the reset and redraw and are shown again at the end, the same
    // repaint as in ShowOpenedFile.
    PagesParam->hide();
    session_.ResetToDefaults();
    // The next encrypted file asks with an empty field; the last accepted key itself is kept.
    if (FormDialogSetKeyConfig) FormDialogSetKeyConfig->EditKEYConfig->clear();
    Redraw_All();
    // With an empty file name the status and caption show no file after the reset.
    FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());
    SetCaptionFile(QString());
    PagesParam->show();
}
