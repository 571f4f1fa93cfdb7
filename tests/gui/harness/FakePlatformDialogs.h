#pragma once
// The platform's dialogs answered in advance: while an object lives it stands in for the system's open, save,
// print and picker dialogs; each question takes the next queued answer of its kind, or is cancelled when none
// is queued. Every question is recorded, so a test can check what the program asked.
#include "PlatformDialogs.h"

#include <QList>

class TFakePlatformDialogs : public IPlatformDialogs {
public:
    enum class TAsked { OpenFile, SaveFile, Print, Drive, Folder };
    struct TQuestion {
        TAsked kind;
        TFileDialogRequest request; // file dialogs
        QString start;              // folder picker
    };

    TFakePlatformDialogs();
    ~TFakePlatformDialogs() override;
    TFakePlatformDialogs(const TFakePlatformDialogs&) = delete;
    TFakePlatformDialogs& operator=(const TFakePlatformDialogs&) = delete;

    // Answers, in order per kind; an empty optional answers "cancelled".
    void NextFileName(std::optional<QString> name) { fileNames_.append(std::move(name)); }
    void NextPrintAnswer(bool print) { printAnswers_.append({print, QString()}); }
    // Answers "print" with the printer set to write a PDF file.
    void NextPrintToFile(const QString& pdf) { printAnswers_.append({true, pdf}); }
    // Answers "print" with a printer that takes the whole document and then, at its end, turns to its error
    // state, as a spooler does that refuses the job.
    void NextPrinterFailingAtEnd() { printAnswers_.append({true, QString(), true}); }
    void NextDrive(std::optional<QString> root) { drives_.append(std::move(root)); }
    void NextFolder(std::optional<QString> folder) { folders_.append(std::move(folder)); }

    const QList<TQuestion>& Asked() const { return asked_; }

    std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::unique_ptr<QPrinter> SetUpPrinter(QWidget* parent) override;
    std::optional<QString> ChooseRemovableDrive(QWidget* parent) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) override;

private:
    QList<std::optional<QString>> fileNames_;
    struct TPrintAnswer {
        bool print = false;
        QString pdf; // "" leaves the printer as the system sets it up
        bool failAtEnd = false;
    };
    QList<TPrintAnswer> printAnswers_;
    QList<std::optional<QString>> drives_;
    QList<std::optional<QString>> folders_;
    QList<TQuestion> asked_;
};
