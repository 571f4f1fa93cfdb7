#pragma once
// The "Общие" page: the file key and the previous key, the remote-control password, the phone numbers of the
// two SIM cards (for reference) and the balance control of both SIM cards. Its top line is the window's status
// line StaticTextStatus.
#include "Page.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class TUpDown;

class TPageCommon : public TPage {
    Q_OBJECT
public:
    explicit TPageCommon(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Common(); }
    void Redraw() override { Redraw_Common(); }
    void UnLoad() override { UnLoad_Common(); }
    bool Check(bool flag) override { return Check_Common(flag); }

    void Create_Common();
    // Configuration -> controls; the spin ranges are taken from the descriptor table each time.
    void Redraw_Common();
    // Controls -> configuration, texts as typed; an empty numeric edit stores 0.
    void UnLoad_Common();
    // The balance periods, request codes and thresholds of both SIM cards, the password, the file key.
    bool Check_Common(bool flag);

    // The status line: one line of bold italic text at the top of the page (set by the window).
    QLabel* StaticTextStatus = nullptr;

    QLabel* L_Common_KEY = nullptr;
    QLineEdit* E_Common_KEY = nullptr;
    QLabel* L_Common_KEYOld = nullptr;
    QLineEdit* E_Common_KEYOld = nullptr;
    QLabel* L_Common_Password = nullptr;
    QLineEdit* E_Common_Password = nullptr;

    QGroupBox* GB_Common_Phones = nullptr;
    QLabel* L_Common_PhoneNumber1 = nullptr;
    QLineEdit* E_Common_PhoneNumber1 = nullptr;
    QLabel* L_Common_PhoneNumber2 = nullptr;
    QLineEdit* E_Common_PhoneNumber2 = nullptr;

    QGroupBox* GB_Common_Balance = nullptr;
    QLabel* L_Common_BalancePhone1 = nullptr;
    QLineEdit* E_Common_BalancePhone1 = nullptr;
    QLabel* L_Common_BalanceDelay1 = nullptr;
    QLineEdit* E_Common_BalanceDelay1 = nullptr;
    TUpDown* UD_Common_BalanceDelay1 = nullptr;
    QLabel* L_Common_BalanceDelayUnit1 = nullptr;
    QLabel* L_Common_BalanceVal1 = nullptr;
    QLineEdit* E_Common_BalanceVal1 = nullptr;
    TUpDown* UD_Common_BalanceVal1 = nullptr;
    QLabel* L_Common_BalanceValUnit1 = nullptr;
    QFrame* Bevel_Common_Balance = nullptr;
    QLabel* L_Common_BalancePhone2 = nullptr;
    QLineEdit* E_Common_BalancePhone2 = nullptr;
    QLabel* L_Common_BalanceDelay2 = nullptr;
    QLineEdit* E_Common_BalanceDelay2 = nullptr;
    TUpDown* UD_Common_BalanceDelay2 = nullptr;
    QLabel* L_Common_BalanceDelayUnit2 = nullptr;
    QLabel* L_Common_BalanceVal2 = nullptr;
    QLineEdit* E_Common_BalanceVal2 = nullptr;
    TUpDown* UD_Common_BalanceVal2 = nullptr;
    QLabel* L_Common_BalanceValUnit2 = nullptr;

private:
    // The rows of one SIM card in the balance group, from `top`.
    void CreateBalanceRows(int sim, int top);
    // The control a failed check points at.
    QWidget* FieldOf(const TCheckFailure& failure) const;
};
