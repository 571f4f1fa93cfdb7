// The main window's start-up load, how it shows load results, the status line and the caption.
#include "Form2.h"

#include "FormError.h"
#include "KeyDialogSource.h"
#include "QtText.h"
#include "TextBoxFeed.h"

#include "CryptoMessages.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// SetCaptionFile appends the file name to this prefix; an empty name leaves the prefix alone.
const QString kCaptionPrefix = QStringLiteral("Конфигуратор VOZUD \"Соланик K2MX\" v.4.0.4.6   =>   ");

void TForm2::ShowSessionText() { textBoxFeed_->ShowNow(session_.Text()); }

void TForm2::ShowLoadFailure(const TLoadResult& result) {
    // Loaded, NoFile and Cancelled show nothing, so a missing start-up file opens quietly on the
    // defaults. The two crypto messages share one hint text.
    switch (result.outcome) {
    case TLoadOutcome::Loaded:
    case TLoadOutcome::NoFile:
    case TLoadOutcome::Cancelled:
        return;
    case TLoadOutcome::Unreadable:
        FormErrorMessage->SetMessages(QStringLiteral("Ошибка открытия файла"),
                                      QStringLiteral("Проверьте наличие файла"), TErrorButtons::Fix);
        break;
    case TLoadOutcome::BadSignature:
        FormErrorMessage->SetMessages(FromCp1251(CryptoSignatureHeadline()), FromCp1251(CryptoCheckSourceHint()),
                                      TErrorButtons::Fix);
        break;
    case TLoadOutcome::BadSize:
        FormErrorMessage->SetMessages(FromCp1251(CryptoSizeHeadline()), FromCp1251(CryptoCheckSourceHint()),
                                      TErrorButtons::Fix);
        break;
    }
    FormErrorMessage->exec();
}

void TForm2::FormatStaticTextStatus(const QString& fileName, TStatusKind kind, const QString& dateText,
                                    const QString& versionText) {
    // The sentence is built before the lock-file test, so "(только чтение)" is appended to
    // whatever the kind and date produced.
    QString sentence = StatusSentence(kind, dateText, versionText);
    const bool armed = TDocumentSession::LockFileBeside(fileName);
    if (armed) {
        FormErrorMessage->SetMessages(
            QStringLiteral("Прибор находится во взятом состоянии, редактирование параметров невозможно"),
            QStringLiteral("Для изменения параметров работы прибора необходимо снять его с охраны"),
            TErrorButtons::Continue);
        FormErrorMessage->exec();
        B_SaveToDevice->hide();
        B_SaveToDevice->setEnabled(false);
        sentence += QStringLiteral("(только чтение)");
    } else {
        B_SaveToDevice->setEnabled(true);
        // Without a lock file the button follows B_Open's visibility, so it stays hidden while
        // list mode hides the window's buttons.
        B_SaveToDevice->setVisible(B_Open->isVisibleTo(this));
    }
    // Read-only is set on every call, so opening a file with no lock file clears an earlier
    // read-only state.
    session_.SetReadOnly(armed);
    if (StaticTextStatus) StaticTextStatus->ShowSentence(sentence, armed);
}

void TForm2::SetCaptionFile(const QString& fileName) {
    setWindowTitle(kCaptionPrefix + fileName);
}

QString TForm2::StartUpFileArgument() {
    if (arguments_.isEmpty()) return QString();
    // "-debug" is matched without regard to case. With it the file name is the second argument;
    // "-debug" alone gives an empty name.
    if (arguments_.first().compare(QLatin1String("-debug"), Qt::CaseInsensitive) != 0) return arguments_.first();
    // The text page's fixed-pitch font is looked up only when the page can be seen: the look-up is a
    // noticeable part of start-up.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(mono);
    ShowPageTab(PagesParam->indexOf(TabDebug), true);
    return arguments_.size() > 1 ? arguments_.at(1) : QString();
}

void TForm2::FormShow() {
    // Defaults are loaded before anything else, so a failed or absent start-up file leaves the
    // default configuration showing.
    session_.Device().LoadDefaults();
    FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());

    TKeyDialogSource keys = KeySource();
    const TLoadResult result = session_.LoadStartUpFile(StartUpFileArgument(), keys);
    // Failure is reported before the redraw, and the status is then set for either outcome.
    ShowLoadFailure(result);
    Redraw_All();
    if (result.Loaded())
        FormatStaticTextStatus(result.fileName, TStatusKind::Saved, FileDateText(result.fileName),
                               FromCp1251(session_.Device().GetVersion()));
    else
        FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());
    // The caption takes the session's file name rather than result.fileName.
    SetCaptionFile(session_.FileName());

    // The first page is built before it appears; the others wait until they are shown.
    if (auto* first = qobject_cast<TPage*>(PagesParam->currentWidget())) first->BuildPage();
    PagesParam->show();
    // Emitted only after the pages are visible.
    emit FormShowDone();
}
