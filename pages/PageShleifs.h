#pragma once
// The "Шлейфы" page: the four zones as a table (type, alarm delay for the delay types, alias) and, below it,
// the number of alarm repetitions allowed per zone. Table cells are stored the moment their editor is left.
#include "TablePage.h"

#include <QColor>

class QComboBox;
class QLabel;
class TSGComboBox;
class TSGEdit;

class TPageShleifs : public TTablePage {
    Q_OBJECT
public:
    explicit TPageShleifs(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Shleifs(); }
    void Redraw() override { Redraw_Shleifs(); }
    void UnLoad() override { UnLoad_Shleifs(); }
    bool Check(bool flag) override { return Check_Shleifs(flag); }

    void Create_Shleifs();
    void Redraw_Shleifs();
    // Re-applies the delay rules of every zone's type, then stores the repetitions (0 = "Все").
    void UnLoad_Shleifs();
    // Zones in order: the delay range, then the single control zone. The set-default answer stores the
    // default delay, redraws the page and goes on; "Исправить" makes the offending cell current and stops;
    // closing stops.
    bool Check_Shleifs(bool flag);

    // Store one value of zone `row` and update its cells.
    void Shleifs_SaveType(int row, int code);
    void Shleifs_SaveDelay(int row, int seconds);
    void Shleifs_SaveName(int row, const QString& text);

    // Row background by zone type: 1-6 and 16 green, 8-12 red, 14 and 15 blue, others the window colour
    // (an invalid colour).
    static QColor SHL_GetColorType(int code);

    TStringGrid* SG_Shleifs = nullptr;
    TSGComboBox* SHL_SG_CB_Type = nullptr;
    TSGEdit* SHL_SG_ME_Delay = nullptr;
    TSGEdit* SHL_SG_ME_Name = nullptr;
    QLabel* L_Shleif_AlarmRepeat = nullptr;
    QComboBox* CB_Shleif_AlarmRepeat = nullptr;
};
