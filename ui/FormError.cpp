/*
 * Builds the fixed-size error dialog: two headings, a message text, a recommendation text and
 * three pictured buttons, of which the setters show at most two. A caller fills the texts and
 * picks the buttons with SetMessages or SetErrorContinue before exec(). showEvent then paints the
 * yellow background, focuses the first shown button and paints the button faces from the shared
 * captions and pictures. Continue and the set-default button end the dialog with mrOk; "Исправить"
 * and a bare Escape end it with mrRetry.
 */
#include "FormError.h"

#include "ButtonPictures.h"
#include "DialogLabel.h"
#include "Unit_SetColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Function-local statics are built on first use and shared by every dialog. Their order matches
// the numbers passed to CreatePicturedButton below: 1 is set-default, 2 is "Продолжить" and 3 is
// "Исправить".
const QStringList& Captions() {
    static const QStringList captions{QStringLiteral("Установить \"по-умолчанию\""), QStringLiteral("Продолжить"),
                                      QStringLiteral("Исправить")};
    return captions;
}

const TButtonPictures& Pictures() {
    static const TButtonPictures pictures =
        DialogButtonPictures({TPictogram::Reset, TPictogram::Continue, TPictogram::Fix});
    return pictures;
}

} // namespace

TFormErrorMessage::TFormErrorMessage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormErrorMessage"));
    setWindowTitle(kNoTitle);
    setFixedSize(615, 282);
    setAutoFillBackground(true);

    L_Error = MakeDialogLabel(this, QStringLiteral("L_Error"), QRect(7, 6, 300, 22),
                              {QColor(Qt::red), 11, true, false, true});
    L_Error->setText(QStringLiteral("Ошибка:"));
    ST_Message = MakeDialogLabel(this, QStringLiteral("ST_Message"), QRect(7, 30, 601, 73),
                                 {QColor(Qt::black), 13, true, true, false});
    ST_Message->setWordWrap(true);
    ST_Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Recom = MakeDialogLabel(this, QStringLiteral("L_Recom"), QRect(7, 108, 300, 22),
                              {QColor(0, 128, 0), 11, true, false, true});
    L_Recom->setText(QStringLiteral("Рекомендация:"));
    ST_Recomendation = MakeDialogLabel(this, QStringLiteral("ST_Recomendation"), QRect(7, 132, 601, 73),
                                       {QColor(128, 0, 0), 13, true, true, false});
    ST_Recomendation->setWordWrap(true);
    ST_Recomendation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    B_Continue = CreatePicturedButton(this, QStringLiteral("B_Continue"), 2, QRect(40, 218, 220, 52));
    // B_Default shares B_Continue's top-left corner. The constructor and both setters never show
    // the two together, so they never overlap on screen.
    B_Default = CreatePicturedButton(this, QStringLiteral("B_Default"), 1, QRect(40, 218, 290, 52));
    B_Cancel = CreatePicturedButton(this, QStringLiteral("B_Cancel"), 3, QRect(375, 218, 200, 52));
    B_Cancel->setDefault(true);
    for (QPushButton* b : {B_Continue, B_Default, B_Cancel}) {
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(11);
        b->setFont(f);
    }
    connect(B_Continue, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Default, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(B_Cancel, &QPushButton::clicked, this, [this] { done(mrRetry); });
    B_Default->hide();
    WatchButtonFaces(this, Pictures(), Captions());
}

void TFormErrorMessage::SetMessages(const QString& headline, const QString& recommendation, TErrorButtons buttons) {
    ST_Message->setText(headline);
    ST_Recomendation->setText(recommendation);
    // Fix shows only "Исправить", Continue shows only "Продолжить", and FixAndContinue shows both.
    // The set-default button is hidden in every case.
    B_Cancel->setVisible(buttons != TErrorButtons::Continue);
    B_Continue->setVisible(buttons != TErrorButtons::Fix);
    B_Default->setVisible(false);
}

void TFormErrorMessage::SetErrorContinue(const QString& headline, const QString& recommendation, bool allowDefault) {
    ST_Message->setText(headline);
    ST_Recomendation->setText(recommendation);
    B_Cancel->setVisible(true);
    B_Continue->setVisible(false);
    B_Default->setVisible(allowDefault);
}

void TFormErrorMessage::showEvent(QShowEvent* event) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 150));
    setPalette(pal);
    // isHidden reflects the hide/show state the setters gave each button and does not depend on
    // whether the dialog itself is shown yet. The focus goes to the first shown button, in the
    // order Cancel, Continue, Default.
    if (!B_Cancel->isHidden())
        B_Cancel->setFocus(Qt::OtherFocusReason);
    else if (!B_Continue->isHidden())
        B_Continue->setFocus(Qt::OtherFocusReason);
    else if (!B_Default->isHidden())
        B_Default->setFocus(Qt::OtherFocusReason);
    PaintAllButtonFaces(this, Pictures(), Captions());
    QDialog::showEvent(event);
}

void TFormErrorMessage::keyPressEvent(QKeyEvent* event) {
    // Escape is "Исправить" (retry), not a refusal.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only an Escape with no modifier is taken here. Escape with a modifier, and every other
        // key, reaches QDialog's own handling.
        done(mrRetry);
        return;
    }
    QDialog::keyPressEvent(event);
}
