#pragma once
// The error dialog: every validation failure, every file error and the armed-device notice.
// A headline, a recommendation and up to two buttons; exec() returns mrOk, mrRetry or mrCancel (close box).
#include "ModalResult.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The buttons a file error or notice offers: "Исправить", "Продолжить" or both.
enum class TErrorButtons { Fix, Continue, FixAndContinue };

class TFormErrorMessage : public QDialog {
    Q_OBJECT
public:
    explicit TFormErrorMessage(QWidget* parent = nullptr);

    // File errors and notices, with the given buttons and no set-default button.
    void SetMessages(const QString& headline, const QString& recommendation, TErrorButtons buttons);
    // Page checks: "Исправить" always, "Продолжить" hidden, the set-default button if allowDefault.
    void SetErrorContinue(const QString& headline, const QString& recommendation, bool allowDefault);

    QLabel* L_Error;
    QLabel* ST_Message;
    QLabel* L_Recom;
    QLabel* ST_Recomendation;
    QPushButton* B_Continue;
    QPushButton* B_Default;
    QPushButton* B_Cancel;

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void keyPressEvent(QKeyEvent* event) override;
};
