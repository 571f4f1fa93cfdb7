#pragma once
// The main window: owns the edited configuration and the pages for the whole run and sequences them;
// carries the button row, the open list's place, the status line and the text box Memo1.
#include "Page.h"
#include "ProgramSettings.h"

#include "ConfigDevice.h"
#include "Lexems.h"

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
class TFormDialogSetKeyConfig;
class TFormLogicalDisks;
class TFormSelectPathTree;

// The kinds of status sentence.
enum class TStatusKind { Default, Saved, Device };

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
    T_Command_DEVICE& Device() override { return device_; }
    void GotoItem(TPage* page, QWidget* control) override;
    void RememberFocus(int slot, QWidget* control) override;
    QWidget* RememberedFocus(int slot) const override;
    bool ReadOnly() const override { return readOnly_; }
    bool ShowKeyCodes() const override { return showKeyCodes_; }
    void SetShowKeyCodes(bool show) override { showKeyCodes_ = show; }
    QLabel* ToolTipWindow() override { return toolTipWindow_; }
    TFormErrorMessage& FormError() override { return *FormErrorMessage; }
    TFormOkMessage& FormOk() override { return *FormOkMessage; }
    std::mt19937& Random() override { return random_; }

    // Page sequencing.
    void Redraw_All();
    void UnLoad_All();
    bool Check_All(bool flag);

    // Reads the text of Memo1 into `target` (file keys completed with `key`), then redraws the pages.
    void LoadFormFromFile(T_Command_DEVICE& target, const std::string& key);
    // Shows the status sentence and enters or leaves the read-only state (lock.txt beside the file).
    void FormatStaticTextStatus(const QString& fileName, TStatusKind kind, const QString& dateText,
                                const QString& versionText);
    // Page mode (true) or list mode (false).
    void ButtonVisible(bool pageMode);
    // The caption rule: the prefix, then the file name exactly as given (nothing for no file).
    void SetCaptionFile(const QString& fileName);

    // The text box that carries configuration text: its lines, as Windows-1251 texts.
    void SetMemoLines(const std::vector<std::string>& lines);
    void ClearMemo();
    std::string MemoText() const; // the text-box form handed to the reader

    TPage* Page(const QString& name) const;
    const QList<TPage*>& Pages() const { return pages_; }
    TProgramSettings& ProgramSettings() { return settings_; }
    // The scratch configuration of the open list, and the lexer and scratch command the reader works with.
    T_Command_DEVICE& ScratchDevice() { return scratchDevice_; }
    TLexPipe& Lexer() { return *lexer_; }
    T_Command& ReaderScratch() { return scratchCommand_; }
    // The file loaded at start-up or by the last open ("" when none).
    const QString& FileName() const { return fileName_; }

    QTabWidget* PagesParam;
    QWidget* TabDebug;
    QPlainTextEdit* Memo1;
    QTreeWidget* ListFileConfig;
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

    TFormErrorMessage* FormErrorMessage = nullptr;
    TFormOkMessage* FormOkMessage = nullptr;
    TFormDialogSetKeyConfig* FormDialogSetKeyConfig = nullptr;
    TFormLogicalDisks* FormLogicalDisks = nullptr;
    TDialogConfig* DialogConfig = nullptr;
    TFormSelectPathTree* FormSelectPathTree = nullptr;

    // Shows the settings dialog modally.
    void B_ConfigClick();

signals:
    // Emitted when the start-up load of the first showing has finished.
    void FormShowDone();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void CreateButtons();
    void CreateListMode();
    void CreateDebugPage();
    void CreateRunObjects();
    void FormShow();
    void StartUpLoad(QString fileName);
    void LoadDefaultsFromEmptyText();
    void Tab_Show(int index);
    void AttachWindowHints();
    void PaintButtons();

    QStringList arguments_;
    TProgramSettings settings_;
    TPageFactory pageFactory_;
    QList<TPage*> pages_;
    std::array<QPointer<QWidget>, 11> focusMemory_{};
    QLabel* toolTipWindow_ = nullptr;

    T_Command scratchCommand_;
    std::unique_ptr<TLexPipe> lexer_;
    std::unique_ptr<TLexema> lexema_;
    T_Command_DEVICE device_;
    T_Command_DEVICE scratchDevice_;
    std::mt19937 random_;

    QString fileName_;
    bool readOnly_ = false;
    bool showKeyCodes_ = false;
    bool shown_ = false;
};
