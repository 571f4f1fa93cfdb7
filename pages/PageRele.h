#pragma once
// The "Реле" page: the four relay outputs as a table (type, operating time for the timed types) and two check
// boxes: relays also react to panic-button (КТС) zones, and to the tamper. Table cells are stored the moment
// their editor is left.
#include "TablePage.h"

#include <QColor>

class QCheckBox;
class TSGComboBox;
class TSGEdit;

class TPageRele : public TTablePage {
    Q_OBJECT
public:
    explicit TPageRele(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Rele(); }
    void Redraw() override { Redraw_Rele(); }
    void UnLoad() override { UnLoad_Rele(); }
    bool Check(bool flag) override { return Check_Rele(flag); }

    void Create_Rele();
    void Redraw_Rele();
    // Re-applies the time rules of every relay's type, then stores the two check boxes as 1 or 0.
    void UnLoad_Rele();
    // Relays in order: the time range of the timed types. The set-default answer stores the default time,
    // redraws the page and goes on; "Исправить" makes the time cell current and stops; closing stops.
    bool Check_Rele(bool flag);

    // Store one value of relay `row` and update its cells.
    void Reles_SaveType(int row, int code);
    void Reles_SaveDelay(int row, int seconds);

    // Row background by relay type: 1-5 green, 6-9 red, 10 blue, others the window colour (invalid colour).
    static QColor RELE_GetColorType(int code);

    TStringGrid* SG_Reles = nullptr;
    TSGComboBox* RELE_SG_CB_Type = nullptr;
    TSGEdit* RELE_SG_ME_Delay = nullptr;
    QCheckBox* CB_Rele_ActiveKTS = nullptr;
    QCheckBox* CB_Rele_ActiveTamper = nullptr;
};
