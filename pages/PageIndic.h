#pragma once
// The "Индикация" page: the periodic "Дежурный режим" message, the external indicator's working time, the
// built-in buzzer's volume and the external buzzer switch. The siren and partition-binding controls exist
// but are hidden: they carry no configuration value.
#include "Page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class TUpDown;

class TPageIndic : public TPage {
    Q_OBJECT
public:
    explicit TPageIndic(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Indic(); }
    void Redraw() override { Redraw_Indic(); }
    void UnLoad() override { UnLoad_Indic(); }
    bool Check(bool flag) override { return Check_Indic(flag); }
    void TabShow() override { TabIndicShow(); }

    void Create_Indic();
    // "om" 0 (no duty message) shows the box unchecked and the default period greyed out.
    void Redraw_Indic();
    // "om" is the period while the box is checked (an empty edit stores 0), otherwise 0.
    void UnLoad_Indic();
    // The duty period, then the external indicator time.
    bool Check_Indic(bool flag);
    void TabIndicShow();

    QGroupBox* GB_Indic_Duty = nullptr;
    QLabel* L_Indic_DutyActive = nullptr;
    QLabel* L_Indic_DutyActivePad = nullptr;
    QCheckBox* CB_Indic_DutyActive = nullptr;
    QLabel* L_Indic_DutyDelay = nullptr;
    QLineEdit* E_Indic_DutyDelay = nullptr;
    TUpDown* UD_Indic_DutyDelay = nullptr;
    QLabel* L_Indic_DutyDelayUnit = nullptr;

    QGroupBox* GB_Indic_Signal = nullptr;
    QLabel* L_Indic_ExtIndic = nullptr;
    QLabel* L_Indic_ExtIndic_2 = nullptr;
    QLineEdit* E_Indic_ExtIndic = nullptr;
    TUpDown* UD_Indic_ExtIndic = nullptr;
    QLabel* L_Indic_ExtIndicUnit = nullptr;
    QLabel* L_Indic_IntZummer = nullptr;
    QLabel* L_Indic_IntZummer_2 = nullptr;
    QLabel* L_Indic_IntZummer_3 = nullptr;
    QSlider* TB_Indic_IntZummer = nullptr;
    QLabel* L_Indic_ExtZumm = nullptr;
    QLabel* L_Indic_ExtZumm_2 = nullptr;
    QLabel* L_Indic_ExtZummPad = nullptr;
    QCheckBox* CB_Indic_ExtZumm = nullptr;

    // Hidden: the siren time and partitions, the indicator's partition.
    QLabel* L_Indic_SirenTime = nullptr;
    QLineEdit* E_Indic_SirenTime = nullptr;
    QListWidget* CLB_Indic_SirenParts = nullptr;
    QLabel* L_Indic_ExtIndicPart = nullptr;
    QComboBox* CB_Indic_ExtIndicPart = nullptr;

private slots:
    // Every change of the duty box enables or greys out the period row.
    void CB_Indic_DutyActiveClick(bool checked);
    void TB_Indic_IntZummerChange(int position);

private:
    void CreateDutyGroup();
    void CreateSignalGroup();
    void CreateHiddenControls();
    void EnableDutyRow(bool enabled);
    QWidget* FieldOf(const TCheckFailure& failure) const;
};
