#pragma once
// The key dialog: asks for the key of an encrypted configuration file. exec() returns mrOk ("Применить",
// Enter) or mrCancel ("Отказаться", Escape, close box). The key field keeps its text between showings.
#include "ModalResult.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormDialogSetKeyConfig : public QDialog {
    Q_OBJECT
public:
    explicit TFormDialogSetKeyConfig(QWidget* parent = nullptr);

    // The key last accepted with "Применить", held for the whole run.
    const QString& LastKey() const { return lastKey_; }

    QLabel* StaticTextRecomendation;
    QLabel* StaticTextErrorKey;
    QLineEdit* EditKEYConfig;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void BtnOKClick();

    QString lastKey_;
};

// True for a character that may be typed into a key: space, digits, the Windows-1251 codes 65..122 (Latin
// letters and the signs between them) and 192..255 (Cyrillic letters without Ё and ё).
bool IsKeyCharacter(QChar ch);
