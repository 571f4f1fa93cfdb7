#pragma once
// The settings dialog "Параметры работы": tooltips, the open/save mode and folder, the file-name mask.
// Shown modally; "Применить" stores every setting, "Отказаться" (Escape, close box) stores nothing.
#include "ModalResult.h"
#include "ProgramSettings.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFormErrorMessage;

class TDialogConfig : public QDialog {
    Q_OBJECT
public:
    // The folder button asks the platform's folder picker (PlatformDialogs).
    TDialogConfig(TProgramSettings& settings, TFormErrorMessage& errorDialog, QWidget* parent = nullptr);

    QCheckBox* CB_HideHint;
    QLabel* L_PortTM;
    QLineEdit* ME_PortTM;
    QLabel* L_OpenMode;
    QRadioButton* RB_OpenNormal;
    QRadioButton* RB_OpenList;
    QLabel* L_SavePath;
    QLineEdit* E_SavePath;
    QPushButton* B_SavePath;
    QCheckBox* CB_SaveMask;
    QGroupBox* GB_SaveMask;
    QLabel* L_MaskPref;
    QLineEdit* E_MaskPref;
    QLabel* L_MaskSuff;
    QLineEdit* E_MaskSuff;
    std::array<QLabel*, 3> L_MaskDelimiter{};
    std::array<QLineEdit*, 3> E_MaskDelimiter{};
    std::array<QGroupBox*, 4> GB_Mask{};
    std::array<QButtonGroup*, 4> MaskRadios{}; // the radios of GB_Mask1..4, by element code
    QLabel* L_Example;
    QLabel* ST_Example;
    QPushButton* B_OK;
    QPushButton* B_Cancel;

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void FormCreate();
    void CreateModeControls();
    void CreateMaskControls();
    void CreateButtons();
    void AttachHints();

    void RB_OpenNormalClick();
    void RB_OpenListClick();
    void CB_HideHintClick();
    void CB_SaveMaskClick();
    void EnableMaskItems(bool on);
    void FormExampleText();
    void B_SavePathClick();
    void B_OKClick();
    // The element code checked in group `slot` (0..3), or -1 when none is.
    int CheckedElement(int slot) const;

    TProgramSettings& settings_;
    TFormErrorMessage& errorDialog_;
};
