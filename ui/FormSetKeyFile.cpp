/*
 * Builds the key dialog: two notes, a bold monospace key field of at most 32 characters, and apply
 * and cancel buttons. The field refuses any text holding a character outside the key set. Apply
 * copies the field's text into lastKey_ before closing with mrOk; cancel closes with mrCancel and
 * leaves lastKey_ as it was. Each showing focuses the field and selects its text.
 */
#include "FormSetKeyFile.h"

#include "CryptoMessages.h"
#include "DialogLabel.h"
#include "QtText.h"

#include "ButtonPictures.h"
#include "FocusHooks.h"
#include "Help.h"
#include "Unit_SetColor.h"

#include "Cp1251.h"
#include "InputCharacterSets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {

// EditKEYConfigKeyPress: a text holding any other character is refused, so a refused key typed (or pasted)
// leaves the field as it was. Backspace and the other editing keys are not characters and always work.
class TKeyValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Checks the whole proposed text, not only the new character, so a paste holding one
    // disallowed character is refused as a whole. QLineEdit keeps its previous text when the
    // result is Invalid. An empty text is Acceptable.
    State validate(QString& input, int&) const override {
        for (QChar ch : input)
            if (!IsKeyCharacter(ch)) return Invalid;
        return Acceptable;
    }
};

QLabel* MakeNote(QWidget* parent, const QString& name, const QString& text, int top) {
    QLabel* label = MakeDialogLabel(parent, name, QRect(8, top, 764, 22), {QColor(128, 0, 0), 12, true, true});
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Backspace is excluded before the code lookup, so it never counts as a key character whatever
// kFileKeyCodes holds.
bool IsKeyCharacter(QChar ch) { return ch != u'\b' && kFileKeyCodes.Has(Cp1251Code(ch.unicode())); }

TFormDialogSetKeyConfig::TFormDialogSetKeyConfig(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDialogSetKeyConfig"));
    setWindowTitle(kNoTitle);
    setFixedSize(780, 148);

    StaticTextRecomendation = MakeNote(this, QStringLiteral("StaticTextRecomendation"),
                                       QStringLiteral("Задайте ключ шифрования файла конфигурации"), 6);
    StaticTextErrorKey = MakeNote(this, QStringLiteral("StaticTextErrorKey"), FromCp1251(CryptoWrongKeyNote()), 30);

    EditKEYConfig = new QLineEdit(this);
    EditKEYConfig->setObjectName(QStringLiteral("EditKEYConfig"));
    EditKEYConfig->setGeometry(40, 56, 700, 30);
    EditKEYConfig->setMaxLength(32);
    // The validator is a child of the field, which owns and deletes it.
    EditKEYConfig->setValidator(new TKeyValidator(EditKEYConfig));
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setBold(true);
    mono.setPointSize(13);
    EditKEYConfig->setFont(mono);
    WatchControlFocus(EditKEYConfig);

    BtnOK = CreatePicturedButton(this, QStringLiteral("BtnOK"), 2, QRect(200, 96, 170, 44));
    BtnCancel = CreatePicturedButton(this, QStringLiteral("BtnCancel"), 1, QRect(410, 96, 170, 44));
    BtnOK->setDefault(true);
    SetBoldFont({BtnOK, BtnCancel}, 11);
    // BtnOKClick runs before done(), so LastKey() already holds the new key when exec() returns.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        done(mrOk);
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    WatchButtonFaces(this, CancelApplyPictures(), CancelApplyCaptions());
    AttachHint(this, 1);
}

// Nothing resets the field from lastKey_, so after a cancel the next showing still holds the
// cancelled text.
void TFormDialogSetKeyConfig::BtnOKClick() { lastKey_ = EditKEYConfig->text(); }

void TFormDialogSetKeyConfig::showEvent(QShowEvent* event) {
    // The kept key is selected, so that typing replaces it.
    EditKEYConfig->setFocus(Qt::OtherFocusReason);
    EditKEYConfig->selectAll();
    PaintAllButtonFaces(this, CancelApplyPictures(), CancelApplyCaptions());
    QDialog::showEvent(event);
}
