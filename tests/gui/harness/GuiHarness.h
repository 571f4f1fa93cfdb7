#pragma once
// Shared pieces of the GUI tests: a temporary working folder with its own settings store, the main window
// started as the program starts it, and a script that answers modal dialogs as they appear.
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "TestFiles.h"
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QWidget;
class TForm2;

// A temporary folder that is the current folder while the object lives; the settings store points into it.
class TTempWorkspace {
public:
    TTempWorkspace();
    ~TTempWorkspace();
    TTempWorkspace(const TTempWorkspace&) = delete;
    TTempWorkspace& operator=(const TTempWorkspace&) = delete;

    QString Path(const QString& name = QString()) const;
    // Writes `bytes` to `name` (relative to the folder); returns the full path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    // Copies a fixture from tests/data.
    QString CopyFixture(const QString& fixture, const QString& name) const;
    QString SettingsFile() const;

private:
    TTempFolder dir_;
    QString previous_;
};

// What a dialog showed when it was answered.
struct TDialogSeen {
    QString name;        // the dialog's objectName
    QStringList texts;   // texts of its visible labels, top to bottom
    QStringList buttons; // objectNames of its visible buttons, left to right
    QString focus;       // objectName of the control that had the focus
    int result = -1;     // what exec() returned
};

// Answers the modal dialogs that appear, one action per showing, in order; records what each showed.
class TModalScript : public QObject {
    Q_OBJECT
public:
    using TAction = std::function<void(QWidget* dialog)>;

    TModalScript();
    ~TModalScript() override;

    TModalScript& Then(TAction action);
    TModalScript& Click(const QString& button);
    TModalScript& Key(int key);
    TModalScript& Close();
    // Types `text` key by key into the focused control, then presses `thenKey` (or clicks a button by name).
    TModalScript& TypeThenClick(const QString& text, const QString& button);

    bool Finished() const { return next_ >= actions_.size() && !pending_; }
    int Answered() const { return int(seen_.size()); }
    const QList<TDialogSeen>& Seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();

    QList<TAction> actions_;
    qsizetype next_ = 0;
    QPointer<QWidget> pending_;
    QPointer<QWidget> answered_;
    QList<TDialogSeen> seen_;
};

// Whether a started program builds all its pages at once (so a test finds every page's controls), or, as the
// program itself does, each page when it is first shown.
enum class TPageBuilding { All, WhenShown };

// Starts the main window as the program does (arguments without the program name), shows it and waits
// until its start-up load has finished.
std::unique_ptr<TForm2> StartProgram(const QStringList& arguments, TPageBuilding building = TPageBuilding::All);

// Types `text` into `target` one key event per character, any character (QTest's own helpers take ASCII
// only).
void TypeText(QWidget* target, const QString& text);

// Replaces the text of `edit` by `text`, typed key by key after selecting everything.
void RetypeField(QLineEdit* edit, const QString& text);

// Pastes the clipboard through the edit's own context menu; false when the menu or its enabled "Paste" entry
// did not appear.
bool PasteFromContextMenu(QLineEdit* edit);

// Drops `text` from another application at the end of the edit's text; whether the drop was accepted.
bool DropText(QLineEdit* edit, const QString& text);

// Visible texts and buttons of a widget, as TDialogSeen records them.
TDialogSeen Describe(QWidget* dialog);
