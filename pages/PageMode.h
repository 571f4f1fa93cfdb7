#pragma once
// The "Режимы" page: how the panel chooses between its two SIM cards, the guard-device modes (disarm
// behaviour, the "ВХОД" message, exit delay, arming lock without an IP link) and the general modes (log file,
// SMS control). The arming-lock box is enabled by the GPRS page through Mode_LockNoIP_GPRS_Enable.
#include "Page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TUpDown;

class TPageMode : public TPage {
    Q_OBJECT
public:
    explicit TPageMode(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Mode(); }
    void Redraw() override { Redraw_Mode(); }
    void UnLoad() override { UnLoad_Mode(); }
    bool Check(bool flag) override { return Check_Mode(flag); }

    void Create_Mode();
    void Redraw_Mode();
    // Controls -> configuration; an empty numeric edit stores 0; "ci" is the box's state, enabled or not.
    void UnLoad_Mode();
    // Attempts, return delay (reserved mode only), exit delay.
    bool Check_Mode(bool flag);

    // `gprsInUse`: the box is enabled and, when the remembered value is 1, checked. Otherwise it is disabled
    // and keeps its state.
    void Mode_LockNoIP_GPRS_Enable(bool gprsInUse);

    QGroupBox* GB_Mode_SIM = nullptr;
    QLabel* L_Mode_SIM_CountConect = nullptr;
    QLineEdit* E_Mode_SIM_CountConect = nullptr;
    TUpDown* UD_Mode_SIM_CountConect = nullptr;
    QLabel* L_Mode_SIMMode = nullptr;
    QRadioButton* RB_Mode_SIMSymmetr = nullptr;
    QRadioButton* RB_Mode_SIMRezerv = nullptr;
    QLabel* L_Mode_SIMDelay = nullptr;
    QLineEdit* E_Mode_SIMDelay = nullptr;
    TUpDown* UD_Mode_SIMDelay = nullptr;
    QLabel* L_Mode_SIMDelayUnit = nullptr;
    QLabel* L_Mode_SIM_Master = nullptr;
    QComboBox* CB_Mode_SIM_Master = nullptr;

    QGroupBox* GB_Mode_Guard = nullptr;
    QCheckBox* CB_Mode_UnlockMode = nullptr;
    QCheckBox* CB_Mode_EnterEnable = nullptr;
    QLabel* L_Mode_ExitDelay = nullptr;
    QLineEdit* E_Mode_ExitDelay = nullptr;
    TUpDown* UD_Mode_ExitDelay = nullptr;
    QCheckBox* CB_Mode_LockNoIP = nullptr;

    QGroupBox* GB_Mode_General = nullptr;
    QCheckBox* CB_Mode_LogEnable = nullptr;
    QLabel* L_Mode_SMSRule = nullptr;
    QComboBox* CB_Mode_SMSRule = nullptr;

private slots:
    // Selecting a SIM mode: symmetric disables, reserved enables the return-delay and main-SIM rows.
    void RB_Mode_SIMSymmetrEnter();
    void RB_Mode_SIMRezervEnter();
    // Every click stores the box's new state as the remembered value.
    void CB_Mode_LockNoIPClick(bool checked);

private:
    void CreateSimGroup();
    void CreateGuardGroup();
    void CreateGeneralGroup();
    void EnableReservedRows(bool enabled);
    QWidget* FieldOf(const TCheckFailure& failure) const;

    bool lockNoIPRemembered_ = true;
};
