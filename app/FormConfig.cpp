// The settings dialog: its controls, hints and the showing.
#include "FormConfig.h"

#include "ButtonPictures.h"
#include "DialogLabel.h"
#include "FocusHooks.h"
#include "Help.h"
#include "Unit_SetColor.h"
#include "WholeText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

const QStringList& Captions() {
    // Listed in the same order as the pictures in Pictures(). Button numbers 1, 2 and 3 pick
    // Cancel, Apply and the folder, and the folder entry has no caption text.
    static const QStringList captions{QStringLiteral("Отказаться"), QStringLiteral("Применить"), QString()};
    return captions;
}

const TButtonPictures& Pictures() {
    // A function-local static, so it is built on the first call and shared from then on.
    static const TButtonPictures pictures =
        DialogButtonPictures({TPictogram::Cancel, TPictogram::Apply, TPictogram::Folder});
    return pictures;
}

// Used both by CaptionFont and by the label style in MakeCaption, so labels and controls share one
// size.
const int kCaptionPoints = 11;

QFont CaptionFont(QFont font) {
    // The font is taken by value, so each control keeps its own family and only the weight and
    // size change.
    font.setBold(true);
    font.setPointSize(kCaptionPoints);
    return font;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    QLabel* label = MakeDialogLabel(parent, name, geometry, {Qt::black, kCaptionPoints});
    label->setText(text);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    edit->setFont(CaptionFont(edit->font()));
    WatchControlFocus(edit);
    return edit;
}

// A check box with its text left of the box.
QCheckBox* MakeLeftCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // Right-to-left direction puts the text before the box.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setFont(CaptionFont(box->font()));
    // Only as wide as text and box, so that the text starts where the labels above and below start.
    box->resize(box->sizeHint().width(), geometry.height());
    WatchControlFocus(box);
    return box;
}

// E_MaskKeyPress: a typed character that no file name may hold is dropped; every other key passes.
class TMaskKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // If any typed character is refused, the whole key press is dropped. Keys that produce no
        // text, such as arrows, pass through.
        for (QChar ch : text)
            if (IsRefusedNameCharacter(ch.unicode())) return true;
        return false;
    }
};

// Calls `action` when `source` is pressed with the mouse.
class TPressHook : public QObject {
public:
    TPressHook(QWidget* source, std::function<void()> action) : QObject(source), action_(std::move(action)) {
        source->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Always returns false, so the watched widget still receives the press.
        if (event->type() == QEvent::MouseButtonPress) action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// Indexed by element code: captions and radio positions use the code directly as an index, so the
// order must match meEmpty to meSuffix.
const char* const kElementCaptions[] = {"Пусто", "Префикс", "Псевдоним", "Идентификатор", "Постфикс"};

} // namespace

TDialogConfig::TDialogConfig(TProgramSettings& settings, TFormErrorMessage& errorDialog, QWidget* parent)
    : QDialog(parent), settings_(settings), errorDialog_(errorDialog) {
    setObjectName(QStringLiteral("DialogConfig"));
    setWindowTitle(QStringLiteral("Параметры работы"));
    setFixedSize(660, 628);
    CreateModeControls();
    CreateMaskControls();
    CreateButtons();
    FormCreate();
}

void TDialogConfig::CreateModeControls() {
    CB_HideHint = MakeLeftCheckBox(this, QStringLiteral("CB_HideHint"), QStringLiteral("Скрыть всплывающие подсказки"),
                                   QRect(10, 10, 330, 26));
    connect(CB_HideHint, &QCheckBox::clicked, this, &TDialogConfig::CB_HideHintClick);

    // The iButton reader's port: no operation uses it, so its field stays hidden and its value unchanged.
    L_PortTM =
        MakeCaption(this, QStringLiteral("L_PortTM"), QStringLiteral("COM-порт iButton:"), QRect(400, 10, 170, 26));
    ME_PortTM = MakeEdit(this, QStringLiteral("ME_PortTM"), QRect(580, 10, 60, 28), 3);
    // Three characters of digits only, so the port field holds 0 to 999 or nothing.
    ME_PortTM->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ME_PortTM));
    L_PortTM->hide();
    ME_PortTM->hide();

    L_OpenMode = MakeCaption(this, QStringLiteral("L_OpenMode"), QStringLiteral("Режим открытия/сохранения :"),
                             QRect(10, 48, 290, 26));
    RB_OpenNormal = new QRadioButton(QStringLiteral("обычный"), this);
    RB_OpenNormal->setObjectName(QStringLiteral("RB_OpenNormal"));
    RB_OpenNormal->setGeometry(310, 48, 130, 26);
    RB_OpenList = new QRadioButton(QStringLiteral("список "), this);
    RB_OpenList->setObjectName(QStringLiteral("RB_OpenList"));
    RB_OpenList->setGeometry(450, 48, 130, 26);
    // The two radios share the dialog as parent, so Qt's auto-exclusivity keeps only one checked.
    // The mask radios sit in their own boxes and are unaffected.
    for (QRadioButton* rb : {RB_OpenNormal, RB_OpenList}) {
        rb->setFont(CaptionFont(rb->font()));
        rb->resize(rb->sizeHint().width(), 26);
        WatchControlFocus(rb);
    }
    connect(RB_OpenNormal, &QRadioButton::clicked, this, &TDialogConfig::RB_OpenNormalClick);
    connect(RB_OpenList, &QRadioButton::clicked, this, &TDialogConfig::RB_OpenListClick);
    // Event_L_ModeClick: the label focuses whichever radio is checked.
    new TPressHook(L_OpenMode, [this] {
        QRadioButton* checked = RB_OpenList->isChecked() ? RB_OpenList : RB_OpenNormal;
        if (CanTakeFocus(checked)) checked->setFocus(Qt::MouseFocusReason);
    });

    L_SavePath = MakeCaption(this, QStringLiteral("L_SavePath"), QStringLiteral("Каталог сохранения файлов:"),
                             QRect(10, 86, 290, 26));
    // The save folder field is limited to 16 characters.
    E_SavePath = MakeEdit(this, QStringLiteral("E_SavePath"), QRect(310, 84, 290, 30), 16);
    B_SavePath = CreatePicturedButton(this, QStringLiteral("B_SavePath"), 3, QRect(606, 83, 40, 32));
    connect(B_SavePath, &QPushButton::clicked, this, &TDialogConfig::B_SavePathClick);
    LinkFocus(L_SavePath, E_SavePath);

    CB_SaveMask =
        MakeLeftCheckBox(this, QStringLiteral("CB_SaveMask"),
                         QStringLiteral("При сохранении формировать имя файла по маске :"), QRect(10, 124, 500, 26));
    connect(CB_SaveMask, &QCheckBox::clicked, this, &TDialogConfig::CB_SaveMaskClick);
}

void TDialogConfig::CreateMaskControls() {
    GB_SaveMask = new QGroupBox(QStringLiteral("Пораметры формирования имени файла"), this);
    GB_SaveMask->setObjectName(QStringLiteral("GB_SaveMask"));
    GB_SaveMask->setGeometry(10, 158, 640, 396);
    GB_SaveMask->setFont(CaptionFont(GB_SaveMask->font()));

    // One filter object serves all five mask edits.
    auto* keys = new TMaskKeyFilter(this);
    // Each mask edit rebuilds the example whenever its text changes, whether the change comes from
    // typing or from code.
    auto maskEdit = [&](const QString& name, const QRect& geometry, int length) {
        QLineEdit* edit = MakeEdit(GB_SaveMask, name, geometry, length);
        edit->installEventFilter(keys);
        connect(edit, &QLineEdit::textChanged, this, &TDialogConfig::FormExampleText);
        return edit;
    };
    L_MaskPref =
        MakeCaption(GB_SaveMask, QStringLiteral("L_MaskPref"), QStringLiteral("Префикс:"), QRect(12, 32, 100, 26));
    E_MaskPref = maskEdit(QStringLiteral("E_MaskPref"), QRect(112, 30, 170, 30), 10);
    L_MaskSuff =
        MakeCaption(GB_SaveMask, QStringLiteral("L_MaskSuff"), QStringLiteral("Постфикс:"), QRect(330, 32, 100, 26));
    E_MaskSuff = maskEdit(QStringLiteral("E_MaskSuff"), QRect(430, 30, 170, 30), 10);
    LinkFocus(L_MaskPref, E_MaskPref);
    LinkFocus(L_MaskSuff, E_MaskSuff);
    for (int i = 0; i < 3; ++i) {
        // The three delimiter captions start at 12, 220 and 428.
        const int left = 12 + i * 208;
        L_MaskDelimiter[i] = MakeCaption(GB_SaveMask, QStringLiteral("L_MaskDelimiter%1").arg(i + 1),
                                         QStringLiteral("Разделитель №%1:").arg(i + 1), QRect(left, 72, 150, 26));
        // The edit stands a little apart from its caption, however wide the caption's font makes it.
        const int captionWidth = std::max(150, L_MaskDelimiter[i]->sizeHint().width());
        L_MaskDelimiter[i]->resize(captionWidth, 26);
        E_MaskDelimiter[i] =
            maskEdit(QStringLiteral("E_MaskDelimiter%1").arg(i + 1), QRect(left + captionWidth + 6, 70, 36, 30), 1);
        E_MaskDelimiter[i]->setAlignment(Qt::AlignCenter);
        LinkFocus(L_MaskDelimiter[i], E_MaskDelimiter[i]);
    }
    for (int slot = 0; slot < 4; ++slot) {
        GB_Mask[slot] = new QGroupBox(QStringLiteral("Элемент №%1").arg(slot + 1), GB_SaveMask);
        GB_Mask[slot]->setObjectName(QStringLiteral("GB_Mask%1").arg(slot + 1));
        // The four element boxes start at 12, 166, 320 and 474 and are 148 wide, leaving a 6-pixel
        // gap between them.
        GB_Mask[slot]->setGeometry(12 + slot * 154, 112, 148, 196);
        // Each button group is exclusive and uses the element codes as its ids, so a slot's
        // checked id is its element code.
        MaskRadios[slot] = new QButtonGroup(GB_Mask[slot]);
        for (int code = meEmpty; code <= meSuffix; ++code) {
            auto* rb = new QRadioButton(QString::fromUtf8(kElementCaptions[code]), GB_Mask[slot]);
            rb->setObjectName(QStringLiteral("RB_Mask%1_%2").arg(slot + 1).arg(code));
            // Rows fall at 28 + code × 32, from 28 to 156, inside the 196-pixel box.
            rb->setGeometry(8, 28 + code * 32, 136, 26);
            QFont f = rb->font();
            f.setBold(false);
            f.setPointSize(10);
            rb->setFont(f);
            // Capped at 136 so a long caption stays inside the 148-pixel box.
            rb->resize(std::min(136, rb->sizeHint().width()), 26);
            WatchControlFocus(rb);
            MaskRadios[slot]->addButton(rb, code);
        }
        // RB_MaskClick: every choice rebuilds the example.
        connect(MaskRadios[slot], &QButtonGroup::idClicked, this, &TDialogConfig::FormExampleText);
    }
    L_Example = MakeCaption(GB_SaveMask, QStringLiteral("L_Example"),
                            QStringLiteral("Пример формирования имени файла по маске:"), QRect(12, 318, 500, 26));
    ST_Example = MakeDialogLabel(GB_SaveMask, QStringLiteral("ST_Example"), QRect(12, 348, 616, 32),
                                 {QColor(128, 0, 0), 12, true, true});
    ST_Example->setFrameShape(QFrame::StyledPanel);
    ST_Example->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TDialogConfig::CreateButtons() {
    B_OK = CreatePicturedButton(this, QStringLiteral("B_OK"), 2, QRect(130, 566, 180, 50));
    B_Cancel = CreatePicturedButton(this, QStringLiteral("B_Cancel"), 1, QRect(350, 566, 180, 50));
    B_OK->setDefault(true);
    // The numbers 2 and 1 pick the Apply and Cancel pictures and captions.
    for (QPushButton* b : {B_OK, B_Cancel}) b->setFont(CaptionFont(b->font()));
    connect(B_OK, &QPushButton::clicked, this, &TDialogConfig::B_OKClick);
    // Cancel closes with mrCancel; OK goes through B_OKClick.
    connect(B_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    WatchButtonFaces(this, Pictures(), Captions());
}

void TDialogConfig::FormCreate() { AttachHints(); }

void TDialogConfig::AttachHints() {
    AttachHint(this, 2000);
    AttachHint(CB_HideHint, 2001);
    AttachHint(L_OpenMode, 2002);
    AttachHint(RB_OpenNormal, 2003);
    AttachHint(RB_OpenList, 2004);
    AttachHint(L_SavePath, 2005);
    AttachHint(E_SavePath, 2005);
    AttachHint(B_SavePath, 2006);
    AttachHint(CB_SaveMask, 2007);
    AttachHint(GB_SaveMask, 2100);
    AttachHint(L_MaskPref, 2110);
    AttachHint(E_MaskPref, 2110);
    AttachHint(L_MaskSuff, 2111);
    AttachHint(E_MaskSuff, 2111);
    for (int i = 0; i < 3; ++i) {
        AttachHint(L_MaskDelimiter[i], 2112 + i);
        AttachHint(E_MaskDelimiter[i], 2112 + i);
    }
    for (int slot = 0; slot < 4; ++slot) {
        AttachHint(GB_Mask[slot], 2120);
        for (int code = meEmpty; code <= meSuffix; ++code) AttachHint(MaskRadios[slot]->button(code), 2121 + code);
    }
    AttachHint(L_Example, 2130);
    AttachHint(ST_Example, 2130);
}

void TDialogConfig::showEvent(QShowEvent* event) {
    // The controls are refilled from the settings on every show, so edits abandoned with Cancel do
    // not survive to the next show.
    CB_HideHint->setChecked(settings_.HideHint);
    // setChecked emits no clicked signal, so each click handler is called by hand to apply the
    // state.
    CB_HideHintClick();
    L_PortTM->hide();
    ME_PortTM->hide();
    SetWholeText(E_SavePath, settings_.ListPathSave);
    if (settings_.ListModeOpenSave) {
        RB_OpenList->setChecked(true);
        RB_OpenListClick();
    } else {
        RB_OpenNormal->setChecked(true);
        RB_OpenNormalClick();
    }
    EnableMaskItems(settings_.MaskMode);
    CB_SaveMask->setChecked(settings_.MaskMode);
    // The example is built once, after every field has its stored text.
    const QSignalBlocker blockPref(E_MaskPref), blockSuff(E_MaskSuff);
    SetWholeText(E_MaskPref, settings_.MaskPref);
    SetWholeText(E_MaskSuff, settings_.MaskSuff);
    const QString delimiters[] = {settings_.MaskDelim1, settings_.MaskDelim2, settings_.MaskDelim3};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(E_MaskDelimiter[i]);
        SetWholeText(E_MaskDelimiter[i], delimiters[i]);
    }
    for (int slot = 0; slot < 4; ++slot)
        if (QAbstractButton* rb = MaskRadios[slot]->button(settings_.MaskIdent[size_t(slot)])) rb->setChecked(true);
    FormExampleText();
    B_Cancel->setFocus(Qt::OtherFocusReason);
    // The button faces are painted once the settings are in place, before the dialog itself is
    // shown.
    PaintAllButtonFaces(this, Pictures(), Captions());
    QDialog::showEvent(event);
}
