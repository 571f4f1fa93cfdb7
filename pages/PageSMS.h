#pragma once
// The "SMS" page: the device alias every SMS carries, the SMS channel's role beside the other channels, the
// encoding, and nine recipient phones, each with the kind of events it receives.
#include "TablePage.h"

#include <QColor>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TSGComboBox;
class TSGEdit;

class TPageSMS : public TTablePage {
    Q_OBJECT
public:
    explicit TPageSMS(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_SMS(); }
    void Redraw() override { Redraw_SMS(); }
    void UnLoad() override { UnLoad_SMS(); }
    bool Check(bool flag) override { return Check_SMS(flag); }

    void Create_SMS();
    void Redraw_SMS();
    // Stores the alias and the two radio choices; the phones are stored as soon as their editor is left.
    void UnLoad_SMS();
    // Phones 1..9 in order: a phone in use needs a number (SMSChecks.h).
    bool Check_SMS(bool flag);

    void SMS_SavePhone(int row, const QString& text);
    void SMS_SaveType(int row, int code);

    // Row background by SMS mode: 1 and 4 red, 2 and 8 blue, 3 green, others the window colour (invalid).
    static QColor SMS_GetColorType(int code);

    QLabel* L_SMS_Name = nullptr;
    QLineEdit* E_SMS_Name = nullptr;
    QGroupBox* GB_SMS_Mode = nullptr;
    QRadioButton* RB_SMS_ModeDouble = nullptr;
    QRadioButton* RB_SMS_ModeRezerv = nullptr;
    QGroupBox* GB_SMS_Code = nullptr;
    QRadioButton* RB_SMS_Translit = nullptr;
    QRadioButton* RB_SMS_Cyrillic = nullptr;
    TStringGrid* SG_SMS = nullptr;
    TSGEdit* SMS_SG_ME_Phone = nullptr;
    TSGComboBox* SMS_SG_CB_Type = nullptr;
};
