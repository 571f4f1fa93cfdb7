#pragma once
// The main window: builds the frame, owns the pages and sequences them, and turns the results of the
// document session's workflows into dialogs, status line and caption. Carries the button row, the open
// list's place, the status line and the text box Memo1 that shows the text of the last file.
#include "DocumentSession.h"
#include "KeyDialogSource.h"
#include "Page.h"
#include "ProgramSettings.h"
#include "StatusLine.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class TDialogConfig;
class TOpenList;
class TTextBoxFeed;
class TFormDialogSetKeyConfig;

// The window caption without a file name.
extern const QString kCaptionPrefix;

using TPageFactory = std::function<QList<TPage*>(IFrame&, QWidget*)>;

class TForm2 : public QWidget, public IFrame {
    Q_OBJECT
public:
    // `arguments`: the command line without the program name. `settings.ProgramPath` must be set.
    // `pages`: builds the pages in tab order (the real ones unless a test hosts its own).
    TForm2(QStringList arguments, TProgramSettings settings, TPageFactory pages = {}, QWidget* parent = nullptr);
    ~TForm2() override;

    // IFrame
    T_Command_DEVICE& Device() override { return session_.Device(); }
    void GotoItem(TPage* page, QWidget* control) override;
    void RememberFocus(int slot, QWidget* control) override;
    QWidget* RememberedFocus(int slot) const override;
    bool ReadOnly() const override { return session_.ReadOnly(); }
    bool ShowKeyCodes() const override { return showKeyCodes_; }
    void SetShowKeyCodes(bool show) override { showKeyCodes_ = show; }
    QLabel* ToolTipWindow() override { return toolTipWindow_; }
    TFormErrorMessage& FormError() override { return *FormErrorMessage; }
    TFormOkMessage& FormOk() override { return *FormOkMessage; }
    std::mt19937& Random() override { return random_; }

    // Page sequencing.
    void Redraw_All();
    void UnLoad_All();
    // "Печать": the pages unloaded without checks, then the report on the printer chosen in the print dialog.
    void B_PrintClick();
    bool Check_All(bool flag);
    // Builds every page not built yet (pages are built when first shown or needed).
    void BuildAllPages();

    // The document: the edited configuration, its file and the load workflows.
    TDocumentSession& Session() { return session_; }
    // Shows in the error dialog why a file could not be loaded (nothing for a missing file or a cancelled key
    // dialog: those say nothing more).
    void ShowLoadFailure(const TLoadResult& result);
    // Shows the status sentence and enters or leaves the read-only state (lock.txt beside the file).
    void FormatStaticTextStatus(const QString& fileName, TStatusKind kind, const QString& dateText,
                                const QString& versionText);
    // Page mode (true) or list mode (false).
    void ButtonVisible(bool pageMode);
    // The caption rule: the prefix, then the file name exactly as given (nothing for no file).
    void SetCaptionFile(const QString& fileName);
    // Turns to the next (+1) or previous (-1) page that can be seen, wrapping round; nothing in list mode.
    // An open in-cell editor is closed first, which stores its value.
    void SwitchPage(int direction);

    TPage* Page(const QString& name) const;
    TPage* Page(TPageId id) const;
    const QList<TPage*>& Pages() const override { return pages_; }
    TProgramSettings& ProgramSettings() { return settings_; }
    // The file loaded at start-up or by the last open ("" when none).
    const QString& FileName() const { return session_.FileName(); }

    QTabWidget* PagesParam;
    QWidget* TabDebug;
    QPlainTextEdit* Memo1;
    QTreeWidget* ListFileConfig = nullptr; // built when list mode is first entered (FileList)
    QTimer* TimerTestListConfig;
    QPushButton* B_Open;
    QPushButton* B_Print;
    QPushButton* B_SaveToDevice;
    QPushButton* B_Save;
    QPushButton* B_Default;
    QPushButton* B_Config;
    QPushButton* B_CancelOpenList;
    QPushButton* B_OpenLIst;
    QPushButton* B_OpenDirectly;
    QLabel* LabelPozList;
    TStatusLine* StaticTextStatus = nullptr; // hosted at the top of the first page

    TFormErrorMessage* FormErrorMessage = nullptr;
    TFormOkMessage* FormOkMessage = nullptr;
    TFormDialogSetKeyConfig* FormDialogSetKeyConfig = nullptr; // built when a key is first asked (KeyDialog)
    TDialogConfig* DialogConfig = nullptr;                     // built at its first showing

    // The open list's table and the key dialog, each built on first use: start-up needs neither.
    QTreeWidget* FileList();
    TFormDialogSetKeyConfig& KeyDialog();

    // Shows the settings dialog modally.
    void B_ConfigClick();
    // The file workflow of the button row.
    void B_OpenClick();
    void OpenFileDirectly();
    void B_SaveClick();
    void B_SaveToDeviceClick();
    void B_DefaultClick();
    // List mode: the open list of the save folder in place of the pages.
    void OpenListMode();
    void ListFileConfigDblClick();
    void B_CancelOpenListClick();
    void B_OpenDirectlyClick();
    // The open list, built at its first use.
    TOpenList& OpenList();
    // The name the save dialog proposes for the edited configuration.
    QString ProposedSaveName() const;

signals:
    // Emitted when the start-up load of the first showing has finished.
    void FormShowDone();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool PrepareForWriting();
    void ShowWriteFailure(TWriteOutcome outcome);
    void ShowOpenedFile(const QString& fileName, TStatusKind kind);
    void ShowOpenFailure(const TLoadResult& result);
    void ConnectFileButtons();
    void ConnectListButtons();
    // The key dialog as the source of encrypted files' keys; the dialog is built only if a key is asked.
    TKeyDialogSource KeySource();
    void FormCreate();
    void CreateButtons();
    void CreateListMode();
    void CreateDebugPage();
    // Page switching from any control: Ctrl+Tab and Ctrl+PgDn forward, Ctrl+Shift+Tab and Ctrl+PgUp back.
    void CreateWindowKeys();
    // A page's tab is shown or not; a tab not shown can be reached by no key, click or wheel either.
    void ShowPageTab(int index, bool shown);
    void CreateRunObjects();
    void FormShow();
    QString StartUpFileArgument();
    void ShowSessionText();
    void Tab_Show(int index);
    void AttachWindowHints();
    void PaintButtons();

    QStringList arguments_;
    TProgramSettings settings_;
    TPageFactory pageFactory_;
    QList<TPage*> pages_;
    std::array<QPointer<QWidget>, 11> focusMemory_{};
    QLabel* toolTipWindow_ = nullptr;

    TDocumentSession session_;
    TOpenList* openList_ = nullptr;
    TTextBoxFeed* textBoxFeed_ = nullptr; // what Memo1 shows
    QString saveDialogFolder_; // the save dialog's initial folder, kept for the run once set
    std::mt19937 random_;

    bool showKeyCodes_ = false;
    bool shown_ = false;
};
