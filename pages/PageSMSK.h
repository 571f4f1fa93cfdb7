#pragma once
// The "SMS-К" page: nine phones told when particular users arm or disarm, each with a set of at most five
// users chosen in a check list of all 250 users, labelled with their names.
#include "TablePage.h"

#include <set>

class QPainter;
class TSGCheckListBox;
class TSGEdit;
struct TGridCell;

class TPageSMSK : public TTablePage {
    Q_OBJECT
public:
    explicit TPageSMSK(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_SMSK(); }
    void Redraw() override { Redraw_SMSK(); }
    void UnLoad() override { UnLoad_SMSK(); }
    bool Check(bool flag) override { return Check_SMSK(flag); }

    void Create_SMSK();
    // The phones and their user sets, then every item of the key list labelled with its user.
    void Redraw_SMSK();
    // Nothing to do: every value is stored when its editor is left.
    void UnLoad_SMSK();
    // Phones 1..9 in order: a phone with users needs a number (SMSKChecks.h).
    bool Check_SMSK(bool flag);

    void SMSK_SavePhone(int row, const QString& text);
    // Stores the lowest five users of `keys`; the cell shows what was stored.
    void SMSK_SaveKeys(int row, const std::set<int>& keys);
    // Item `user` of the key list takes the user's current label (nothing before the page is built).
    void SMSK_Redraw_KeyName(int user);

    // Every cell but the selected one in the window colour, header row and number column included; the whole
    // text centred.
    bool SG_SMSK_DrawCell(QPainter& painter, const QRect& rect, TGridCell& cell) const;

    TStringGrid* SG_SMSK = nullptr;
    TSGEdit* SMSK_SG_ME_Phone = nullptr;
    TSGCheckListBox* SMSK_SG_CLB_Keys = nullptr;
};
