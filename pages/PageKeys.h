#pragma once
// The "Ключи" page: the panel's 250 users, each with a name, an operating type (kept as a prefix of the
// stored name) and a control code. Codes are masked unless shown; a code another user already has is refused
// with a notice over the cell. Table cells are stored the moment their editor is left.
#include "TablePage.h"

#include <QColor>

class QCheckBox;
class QLabel;
class QPainter;
class QTimer;
class TSGComboBox;
class TSGEdit;
struct TGridCell;

class TPageKeys : public TTablePage {
    Q_OBJECT
public:
    explicit TPageKeys(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Keys(); }
    void Redraw() override { Redraw_Keys(); }
    void UnLoad() override { UnLoad_Keys(); }
    bool Check(bool flag) override { return Check_Keys(flag); }

    void Create_Keys();
    void Redraw_Keys();
    // Nothing to do: every value is stored when its editor is left.
    void UnLoad_Keys();
    // Users 1..250 in order: a significant code another user has too (KeysChecks.h).
    bool Check_Keys(bool flag);

    // The first user other than `user` (0: none excluded) whose stored code equals `code`; 0 for none.
    int Check_Code_Double(int user, const QString& code) const;
    // Store one value of user `row`; the row is redrawn, and a new name relabels the user's item in the
    // SMS-by-keys key list.
    void Keys_SaveName(int row, const QString& text);
    void Keys_SaveType(int row, int code);
    // Stores the code (an asterisk anywhere gives twelve asterisks, a shorter code is filled with "0") unless
    // another user has it: then the user keeps the code and the duplicate notice shows over the cell.
    void Keys_SaveCode(int row, const QString& text);

    // Row background by user type: 0 green, 1 red, 2 blue, others the window colour (invalid).
    static QColor KEY_GetColorType(int code);
    // The code cells: in "Courier" two points larger than the grid font; masked unless the cell is the
    // selected cell of the focused grid or codes are shown, then the padding zeros in red.
    bool SG_Keys_DrawCell(QPainter& painter, const QRect& rect, TGridCell& cell) const;

    TStringGrid* SG_Keys = nullptr;
    TSGEdit* KEY_SG_ME_Name = nullptr;
    TSGComboBox* KEY_SG_CB_Type = nullptr;
    TSGEdit* KEY_SG_ME_Code = nullptr;
    QCheckBox* CB_HideKeyCodes = nullptr;
    QLabel* ST_MessText = nullptr;
    QTimer* T_HideToolTip = nullptr;

private slots:
    // The notice's time is up: the timer stops itself and the notice hides.
    void T_HideToolTipTimer();

private:
    QFont CodeFont() const;
    void RelabelKey(int user);
    void ShowDoubleNotice(int row, int other);
    // SG_Edit_Tune of the users grid: the name editor takes 9 characters after a type prefix, else 10; the
    // code editor opens with the code stripped of its padding zeros.
    QString TuneEditor(QWidget* editor, int column, int row);
};
