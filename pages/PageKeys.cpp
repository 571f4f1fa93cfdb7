/*
 * Builds and drives the users page: a grid of user name, work mode and control code, a check box
 * that chooses whether codes are shown in full, and a red notice that reports a duplicate code for
 * two seconds. Each column reads the device per row and stores a cell as soon as its editor saves
 * it, so UnLoad_Keys has nothing to do. Saving a name or a type also relabels the key on the SMSK
 * page. The code column is painted by its own hook, either masked or split into significant digits
 * and red padding zeros. Its editor is tuned per row through a hook registered under the grid's
 * tag.
 */
#include "PageKeys.h"

#include "Filters.h"
#include "GridEdit.h"
#include "Help.h"
#include "PageSMSK.h"

#include "ConfigDevice.h"
#include "KeysChecks.h"
#include "TypeTables.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// The grid tag that selects the users grid's editor tuning.
constexpr int kKeysGridTag = 1;
// The duplicate notice stays up for 2000 ms, unless an editor opens first.
constexpr int kNoticeMs = 2000;

// `points` points in pixels at the screen's resolution (the grid font is set in pixels).
int PointsInPixels(const QWidget* w, double points) { return qRound(points * w->logicalDpiY() / 72.0); }

} // namespace

TPageKeys::TPageKeys(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::Keys, 700, 5, parent) {}

void TPageKeys::Create_Keys() {
    AttachHint(this, 700);

    TTableColumn name{.caption = QStringLiteral("Пользователь"),
                      .width = 364,
                      .editor = TColumnEditor::Text,
                      .editorName = QStringLiteral("KEY_SG_ME_Name"),
                      .maxLength = 10,
                      .hint = 711};
    name.text = [this](int row) { return CellText(Device().GetUserName(row)); };
    name.saveText = [this](int row, const QString& text) { Keys_SaveName(row, text); };
    TTableColumn type{.caption = QStringLiteral("Режим работы"),
                      .width = 172,
                      .editor = TColumnEditor::List,
                      .editorName = QStringLiteral("KEY_SG_CB_Type"),
                      .hint = 712};
    // The mode list depends on no row and no setting.
    type.types = [] { return UserTypeTable(); };
    type.number = [this](int row) { return Device().GetUserType(row); };
    type.saveNumber = [this](int row, int code) { Keys_SaveType(row, code); };
    TTableColumn code{.caption = QStringLiteral("Код управления"),
                      .width = 172,
                      .editor = TColumnEditor::Hex,
                      .editorName = QStringLiteral("KEY_SG_ME_Code"),
                      .maxLength = kKeyCodeLength,
                      .keyFilter = TEditFilter::EditHexAndStar,
                      .hint = 713};
    code.text = [this](int row) { return CellText(Device().GetUserCode(row)); };
    code.saveText = [this](int row, const QString& text) { Keys_SaveCode(row, text); };

    // The tag kKeysGridTag ties this grid to the tune hook registered below.
    SG_Keys = CreateTable({.gridName = QStringLiteral("SG_Keys"),
                           .geometry = QRect(0, 16, 769, 401),
                           .rows = UserCount(),
                           .gridHint = 710,
                           .rowHeight = 24,
                           .tag = kKeysGridTag,
                           .columns = {name, type, code}});
    SG_Keys->SetRowColour([this](int row) { return KEY_GetColorType(Device().GetUserType(row)); });
    SG_Keys->SetDrawCellHook([this](QPainter& painter, const QRect& rect, TGridCell& cell) {
        return SG_Keys_DrawCell(painter, rect, cell);
    });
    KEY_SG_ME_Name = static_cast<TSGEdit*>(Editor(kKeyColName));
    KEY_SG_CB_Type = static_cast<TSGComboBox*>(Editor(kKeyColType));
    KEY_SG_ME_Code = static_cast<TSGEdit*>(Editor(kKeyColCode));
    // The code editor uses the same monospace font as the painted code, so the text does not shift
    // when the editor opens.
    KEY_SG_ME_Code->setFont(CodeFont());

    // The hook is kept outside the page; through the QPointer it returns an empty string once the
    // page is destroyed.
    QPointer<TPageKeys> self(this);
    SG_Set_TuneHook(kKeysGridTag, [self](QWidget* editor, int column, int row) {
        return self ? self->TuneEditor(editor, column, row) : QString();
    });

    CB_HideKeyCodes = new QCheckBox(QStringLiteral("Показывать коды"), this);
    CB_HideKeyCodes->setObjectName(QStringLiteral("CB_HideKeyCodes"));
    QFont bold = CB_HideKeyCodes->font();
    bold.setBold(true);
    bold.setPointSize(11);
    CB_HideKeyCodes->setFont(bold);
    CB_HideKeyCodes->setAutoFillBackground(true);
    CB_HideKeyCodes->setGeometry(352, 420, 200, 26);
    WatchFocus(CB_HideKeyCodes);
    // The choice is kept by the frame, so it reaches beyond this page, and repainting the viewport
    // reruns the draw hook with the new setting. clicked fires only on user action, so Redraw_Keys
    // setting the box does not come back here.
    connect(CB_HideKeyCodes, &QCheckBox::clicked, this, [this](bool checked) {
        Frame().SetShowKeyCodes(checked);
        SG_Keys->viewport()->update();
    });

    ST_MessText = new QLabel(this);
    ST_MessText->setObjectName(QStringLiteral("ST_MessText"));
    ST_MessText->setAlignment(Qt::AlignCenter);
    ST_MessText->setAutoFillBackground(true);
    QPalette notice = ST_MessText->palette();
    notice.setColor(QPalette::Window, QColor(255, 0, 0));
    // The text takes the palette's base colour on a red background.
    notice.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    ST_MessText->setPalette(notice);
    QFont smaller = SG_Keys->font();
    // One point smaller than the grid font; at 96 dpi that is qRound(96/72) = 1 pixel.
    smaller.setPixelSize(SG_Keys->font().pixelSize() - PointsInPixels(this, 1));
    ST_MessText->setFont(smaller);
    ST_MessText->hide();

    T_HideToolTip = new QTimer(this);
    T_HideToolTip->setObjectName(QStringLiteral("T_HideToolTip"));
    T_HideToolTip->setInterval(kNoticeMs);
    connect(T_HideToolTip, &QTimer::timeout, this, &TPageKeys::T_HideToolTipTimer);
    connect(SG_Keys, &TStringGrid::EditorOpening, ST_MessText, &QWidget::hide);
}

QFont TPageKeys::CodeFont() const {
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(SG_Keys->font().bold());
    // Two points larger than the grid font; at 96 dpi, qRound(2*96/72) = qRound(2.67) = 3 pixels
    // more.
    f.setPixelSize(SG_Keys->font().pixelSize() + PointsInPixels(this, 2));
    return f;
}

void TPageKeys::Redraw_Keys() {
    if (!SG_Keys) return;
    CB_HideKeyCodes->setChecked(Frame().ShowKeyCodes());
    RedrawTable();
}

// Every cell is stored when it is saved, so nothing is left to read back.
void TPageKeys::UnLoad_Keys() {}

bool TPageKeys::Check_Keys(bool flag) { return TTablePage::Check(flag); }

int TPageKeys::Check_Code_Double(int user, const QString& code) const {
    // This member form takes the code as grid text and converts it to bytes for the shared check.
    return ::Check_Code_Double(Device(), user, CellBytes(code));
}

void TPageKeys::Keys_SaveName(int row, const QString& text) {
    // The editor's key filter has judged what the user typed or pasted; what the name held before stays.
    Device().SetUserName(row, CellBytes(text));
    RedrawRow(row);
    RelabelKey(row);
}

void TPageKeys::Keys_SaveType(int row, int code) {
    // The name may lose its last character to the type's prefix.
    Device().SetUserType(row, code);
    RedrawRow(row);
    RelabelKey(row);
}

void TPageKeys::Keys_SaveCode(int row, const QString& text) {
    // The editor's key filter has judged what the user typed or pasted (also the pastes it cleans); the code's
    // loaded characters stay.
    const std::string code = StoredKeyCode(CellBytes(text.toUpper()));
    // The result is the number of the user who already holds this code, or 0. The row's own number
    // counts as no clash, so re-saving an unchanged code passes. E.g. row 3 taking user 5's code
    // shows 'Повтор (ключ №5)' and keeps row 3's old code.
    const int other = ::Check_Code_Double(Device(), 0, code);
    if (other != 0 && other != row) {
        ShowDoubleNotice(row, other);
        return;
    }
    Device().SetUserCode(row, code);
    RedrawRow(row);
}

QColor TPageKeys::KEY_GetColorType(int code) {
    switch (code) {
    case 0:
        return kRowGreen;
    case 1:
        return kRowRed;
    case 2:
        return kRowBlue;
    default:
        return QColor();
    }
}

bool TPageKeys::SG_Keys_DrawCell(QPainter& painter, const QRect& rect, TGridCell& cell) const {
    // Returning false leaves the other columns and the header row 0 to the grid's own painting.
    if (cell.col != kKeyColCode || cell.row < 1) return false;
    SG_Keys->FillCell(painter, rect, cell.background);
    const QFont font = CodeFont();
    const std::string full = Device().GetUserCode(cell.row);
    // A selected cell always shows its code in full, even while codes are hidden.
    if (!cell.selected && !Frame().ShowKeyCodes()) {
        SG_Keys->DrawCellText(painter, rect, CellText(MaskedKeyCode(full)), font, SG_Keys->TextColour());
        return true;
    }
    // The significant digits and the padding zeros stand where the full code stands centred.
    const QString significant = CellText(KeyCodeSignificantPart(full));
    const QString zeros(qsizetype(full.size()) - significant.size(), u'0');
    const QFontMetrics fm(font);
    // Centred on the full code's width; e.g. a 172-pixel cell and a 100-pixel code give left 36,
    // and the zeros start where the significant part ends.
    const int left = (rect.width() - fm.horizontalAdvance(CellText(full))) / 2;
    SG_Keys->DrawCellText(painter, rect, significant, font, SG_Keys->TextColour(), false, left);
    SG_Keys->DrawCellText(painter, rect, zeros, font, QColor(255, 0, 0), false,
                          left + fm.horizontalAdvance(significant));
    return true;
}

void TPageKeys::RelabelKey(int user) {
    // Nothing happens when the frame has no SMSK page.
    if (TPageSMSK* keysPage = Frame().PageOf<TPageSMSK>()) keysPage->SMSK_Redraw_KeyName(user);
}

void TPageKeys::T_HideToolTipTimer() {
    // Stopped so that each start hides the notice only once.
    T_HideToolTip->stop();
    ST_MessText->hide();
}

void TPageKeys::ShowDoubleNotice(int row, int other) {
    ST_MessText->setText(QStringLiteral("Повтор (ключ №%1)").arg(other));
    const QRect cell = SG_Keys->CellRect(kKeyColCode, row);
    // CellRect is relative to the grid; adding the grid's position places the notice exactly over
    // the code cell on the page.
    ST_MessText->setGeometry(QRect(SG_Keys->pos() + cell.topLeft(), cell.size()));
    ST_MessText->show();
    ST_MessText->raise();
    // start restarts the timer, so a second duplicate keeps the notice up for a full 2 s.
    T_HideToolTip->start();
}

QString TPageKeys::TuneEditor(QWidget* editor, int column, int row) {
    if (column == kKeyColName) {
        // Type 0 allows 10 characters and the other types 9, leaving room for the type's prefix.
        if (auto* edit = qobject_cast<TSGEdit*>(editor)) edit->setMaxLength(Device().GetUserType(row) == 0 ? 10 : 9);
        return QString();
    }
    // For the code column the hook returns the significant part of the stored code, without its
    // padding zeros; other columns get an empty string.
    if (column == kKeyColCode) return CellText(KeyCodeSignificantPart(Device().GetUserCode(row)));
    return QString();
}
