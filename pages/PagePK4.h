#pragma once
// The "IP/UDP" page: what identifies the panel to the monitoring station over the IP channel (identifier and
// packet key, shown in groups, stored as bare digits) and the timing of its message sessions.
#include "Page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpDown;

class TPagePK4 : public TPage {
    Q_OBJECT
public:
    explicit TPagePK4(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_PK4(); }
    void Redraw() override { Redraw_PK4(); }
    void UnLoad() override { UnLoad_PK4(); }
    bool Check(bool flag) override { return Check_PK4(flag); }

    void Create_PK4();
    // Identifier and key parts grouped with leading zeros, then the four numbers (edit text and spin position).
    void Redraw_PK4();
    // The shown identifier and key parts as bare digits; the four numbers (an empty edit stores 0).
    void UnLoad_PK4();
    // The four range checks in order; set default stores the default, redraws and goes on; "Исправить"
    // switches to this page and focuses the field; closing the dialog stops.
    bool Check_PK4(bool flag);

    QGroupBox* GB_PK4_Ident = nullptr;
    QLabel* L_PK4_Ident = nullptr;
    QLineEdit* E_PK4_Ident = nullptr;
    QLabel* L_PK4_Key = nullptr;
    QLineEdit* E_PK4_Key1 = nullptr;
    QLineEdit* E_PK4_Key2 = nullptr;
    QLineEdit* E_PK4_Key3 = nullptr;
    QLineEdit* E_PK4_Key4 = nullptr;
    QPushButton* B_PK4_KeyGenerate = nullptr;
    QPushButton* B_PK4_KeyClear = nullptr;

    QGroupBox* GB_PK4_Session = nullptr;
    QLabel* L_PK4_Duty1 = nullptr;
    QLineEdit* E_PK4_Duty1 = nullptr;
    TUpDown* UD_PK4_Duty1 = nullptr;
    QLabel* L_PK4_Duty1Unit = nullptr;
    QLabel* L_PK4_Duty2 = nullptr;
    QLineEdit* E_PK4_Duty2 = nullptr;
    TUpDown* UD_PK4_Duty2 = nullptr;
    QLabel* L_PK4_Duty2Unit = nullptr;
    QLabel* L_PK4_Answer = nullptr;
    QLineEdit* E_PK4_Answer = nullptr;
    TUpDown* UD_PK4_Answer = nullptr;
    QLabel* L_PK4_AnswerUnit = nullptr;
    QLabel* L_PK4_NoAnswer = nullptr;
    QLineEdit* E_PK4_NoAnswer = nullptr;
    TUpDown* UD_PK4_NoAnswer = nullptr;

public slots:
    // Leaving the identifier or a key edit: unfilled positions show "0".
    void E_PK4_IdentExit();
    void E_PK4_KeyExit(QLineEdit* edit);
    // Four new random key parts into the key edits (from the program's one generator).
    void B_PK4_KeyGenerateClick();
    // The station's standard key into the four key edits.
    void B_PK4_KeyClearClick();

private:
    QLineEdit* KeyEdit(int part) const;
    QLineEdit* FieldEdit(int field) const;
    void CreateIdentGroup();
    void CreateSessionGroup();
};
