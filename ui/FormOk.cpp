/*
 * Builds the green confirmation dialog: a headline, a recommendation and two pictured buttons,
 * "Отказаться" ending with mrCancel and "Продолжить" with mrOk. A caller sets the texts, and
 * whether refusal is offered, with SetMessages before exec(). Each showing focuses "Продолжить"
 * and paints the button faces from the shared captions and pictures.
 */
#include "FormOk.h"

#include "DialogLabel.h"

#include "ButtonPictures.h"
#include "Unit_SetColor.h"

#include <QLabel>
#include <QPushButton>

namespace {

const int kButtonTop = 200;
const int kButtonWidth = 241;
const int kButtonHeight = 56;

// Shared by every instance. Entry 1 is the refusal and entry 2 the continue button, matching the
// numbers passed to CreatePicturedButton below.
const QStringList& Captions() {
    static const QStringList captions{QStringLiteral("Отказаться"), QStringLiteral("Продолжить")};
    return captions;
}

const TButtonPictures& Pictures() {
    static const TButtonPictures pictures = DialogButtonPictures({TPictogram::Cancel, TPictogram::Continue});
    return pictures;
}

QLabel* MakeText(QWidget* parent, const QString& name, int top, const QColor& colour, int points) {
    QLabel* label = MakeDialogLabel(parent, name, QRect(8, top, 601, 73), {colour, points, true, true});
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFormOkMessage::TFormOkMessage(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("FormOkMessage"));
    setWindowTitle(kNoTitle);
    setFixedSize(617, 282);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The background colour is set once here rather than on each showing.
    pal.setColor(QPalette::Window, QColor(0, 255, 0));
    setPalette(pal);

    StaticTextMessage = MakeText(this, QStringLiteral("StaticTextMessage"), 16, Qt::black, 17);
    StaticTextRecomendation = MakeText(this, QStringLiteral("StaticTextRecomendation"), 104, QColor(128, 0, 0), 13);

    BitBtnCancel = CreatePicturedButton(this, QStringLiteral("BitBtnCancel"), 1,
                                        QRect(48, kButtonTop, kButtonWidth, kButtonHeight));
    BitBtnContinue = CreatePicturedButton(this, QStringLiteral("BitBtnContinue"), 2,
                                          QRect(328, kButtonTop, kButtonWidth, kButtonHeight));
    BitBtnCancel->setDefault(true);
    for (QPushButton* b : {BitBtnCancel, BitBtnContinue}) {
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(12);
        b->setFont(f);
    }
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BitBtnContinue, &QPushButton::clicked, this, [this] { done(mrOk); });
    WatchButtonFaces(this, Pictures(), Captions());
}

void TFormOkMessage::SetMessages(const QString& headline, const QString& recommendation, bool withRefuse) {
    StaticTextMessage->setText(headline);
    StaticTextRecomendation->setText(recommendation);
    BitBtnCancel->setVisible(withRefuse);
    // Only the continue button moves, so calling again with true after false restores the
    // two-button layout. With the refusal hidden it stands at 184; otherwise it is back at 328.
    BitBtnContinue->move(withRefuse ? 328 : 184, kButtonTop);
}

void TFormOkMessage::showEvent(QShowEvent* event) {
    // The focus goes to "Продолжить" on every showing, even though "Отказаться" is the default
    // button.
    BitBtnContinue->setFocus(Qt::OtherFocusReason);
    PaintAllButtonFaces(this, Pictures(), Captions());
    QDialog::showEvent(event);
}
