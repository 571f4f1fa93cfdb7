#pragma once
// The "GSM-дозвон" page: the call mode, the protocol of calls with a connection, and nine phones with the
// kind of messages each is called for. What a phone's mode code means depends on the call mode, so the
// list of phone modes is rebuilt whenever the call mode changes; the stored codes stay.
#include "TablePage.h"

#include <QColor>

class QComboBox;
class QLabel;
class TSGComboBox;
class TSGEdit;

class TPageGSM : public TTablePage {
    Q_OBJECT
public:
    explicit TPageGSM(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_GSM(); }
    void Redraw() override { Redraw_GSM(); }
    void UnLoad() override { UnLoad_GSM(); }
    bool Check(bool flag) override { return Check_GSM(flag); }

    void Create_GSM();
    // A call mode above 2 and a protocol above 4 are written back as 0 first. The call mode list shows the
    // stored mode without running its change handler.
    void Redraw_GSM();
    // Stores the protocol; the call mode and the phones are stored as soon as they change.
    void UnLoad_GSM();
    // Phones 1..9 in order (a mode needs a number), then the completeness of voice-only calls (GSMChecks.h).
    bool Check_GSM(bool flag);

    void GSM_SavePhone(int row, const QString& text);
    void GSM_SaveType(int row, int code);
    // Refills the phone-mode list with the eight modes of the stored call mode, enables the protocol for call
    // modes 0 and 1, and rewrites every phone's mode text for the call mode.
    void GSM_PhoneType_Rebuld();
    // The protocol list and its caption, enabled or disabled together.
    void GSM_EnableProtocol(bool on);

    // Row background by phone mode: 1-4 red, 5 and 6 green, 7 blue, others the window colour (invalid).
    static QColor GSM_GetColorType(int code);

    QLabel* L_GSM_DataMode = nullptr;
    QComboBox* CB_GSM_DataMode = nullptr;
    QLabel* L_GSM_Protocol = nullptr;
    QComboBox* CB_GSM_Protocol = nullptr;
    TStringGrid* SG_GSM = nullptr;
    TSGEdit* GSM_SG_ME_Phone = nullptr;
    TSGComboBox* GSM_SG_CB_Type = nullptr;

protected:
    void ShowFailure(const TCheckFailure& failure) override;

private slots:
    // Stores the chosen call mode at once and rebuilds the phone-mode list for it.
    void CB_GSM_DataModeChange(int index);
};
