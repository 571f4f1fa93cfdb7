#pragma once
// The confirmation dialog: success notices and the question before a reset. exec() returns mrOk
// ("Продолжить") or mrCancel ("Отказаться", Escape, close box).
#include "ModalResult.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFormOkMessage : public QDialog {
    Q_OBJECT
public:
    explicit TFormOkMessage(QWidget* parent = nullptr);

    // With withRefuse "Отказаться" stands at left 48 and "Продолжить" at 328; without it "Продолжить"
    // stands alone at 184.
    void SetMessages(const QString& headline, const QString& recommendation, bool withRefuse);

    QLabel* StaticTextMessage;
    QLabel* StaticTextRecomendation;
    QPushButton* BitBtnCancel;
    QPushButton* BitBtnContinue;

protected:
    void showEvent(QShowEvent* event) override; // FormShow
};
