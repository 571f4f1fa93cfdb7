/*
 * Helpers for driving the main window in tests. TTempWorkspace makes a temporary folder the
 * current folder and points the settings store into it. StartProgram builds and shows the window
 * and waits for its start-up load. TModalScript answers modal dialogs: its application-wide event
 * filter notes each modal QDialog that is shown, a 5 ms timer runs the next queued action once
 * that dialog is the active modal widget, and the Hide event stores the dialog's result in the
 * record that Describe made. The remaining functions send key, drop and context-menu events the
 * way a user's input arrives.
 */
#include "GuiHarness.h"

#include "Form2.h"
#include "ProgramSettings.h"
#include "StartUp.h"
#include "Unit_SetColor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

// The folder is made current before the settings store is pointed at it, and the destructor undoes
// both in the same order.
TTempWorkspace::TTempWorkspace() : dir_("workspace"), previous_(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(dir_.Path().string()));
    SetSettingsStoreFile(SettingsFile());
}

TTempWorkspace::~TTempWorkspace() {
    QDir::setCurrent(previous_);
    SetSettingsStoreFile(QString());
}

QString TTempWorkspace::Path(const QString& name) const {
    const QDir folder(QString::fromStdString(dir_.Path().string()));
    // An empty name gives the folder itself rather than a path with a trailing separator.
    return name.isEmpty() ? folder.path() : folder.filePath(name);
}

QString TTempWorkspace::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = Path(name);
    WriteFileBytes(path.toStdU16String(), bytes.toStdString());
    return path;
}

QString TTempWorkspace::CopyFixture(const QString& fixture, const QString& name) const {
    const std::string bytes = TestData(fixture.toStdString());
    // When TestData gives no bytes, nothing is written and an empty path is returned.
    if (bytes.empty()) return QString();
    return Write(name, QByteArray::fromStdString(bytes));
}

QString TTempWorkspace::SettingsFile() const {
    return Path(QStringLiteral("settings/PPKOPK2MX2.ini"));
}

TDialogSeen Describe(QWidget* dialog) {
    TDialogSeen seen;
    seen.name = dialog->objectName();
    auto labels = dialog->findChildren<QLabel*>();
    // A stable sort keeps findChildren order for labels at the same height, so the recorded order
    // is repeatable.
    std::stable_sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    for (QLabel* l : labels)
        if (l->isVisibleTo(dialog)) seen.texts << l->text();
    auto buttons = dialog->findChildren<QAbstractButton*>();
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* b : buttons)
        if (b->isVisibleTo(dialog)) seen.buttons << b->objectName();
    if (QWidget* f = dialog->focusWidget()) seen.focus = f->objectName();
    return seen;
}

TModalScript::TModalScript() {
    // Filtering on qApp sees the Show and Hide events of every object, including dialogs created
    // later inside exec().
    qApp->installEventFilter(this);
    auto* timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, this, &TModalScript::Tick);
    timer->start();
}

TModalScript::~TModalScript() {
    qApp->removeEventFilter(this);
}

TModalScript& TModalScript::Then(TAction action) {
    actions_.append(std::move(action));
    return *this;
}

TModalScript& TModalScript::Click(const QString& button) {
    return Then([button](QWidget* dialog) {
        auto* b = dialog->findChild<QAbstractButton*>(button);
        // A failed QVERIFY2 returns from this lambda and fails the test, leaving the dialog
        // unanswered.
        QVERIFY2(b, qPrintable(QStringLiteral("no button ") + button));
        QVERIFY2(b->isVisible(), qPrintable(button + QStringLiteral(" is hidden")));
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

TModalScript& TModalScript::Key(int key) {
    return Then([key](QWidget* dialog) {
        // Falls back to the dialog itself when no child has focus.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key));
    });
}

TModalScript& TModalScript::Close() {
    return Then([](QWidget* dialog) { dialog->close(); });
}

TModalScript& TModalScript::TypeThenClick(const QString& text, const QString& button) {
    return Then([text, button](QWidget* dialog) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        TypeText(target, text);
        auto* b = dialog->findChild<QAbstractButton*>(button);
        QVERIFY2(b, qPrintable(QStringLiteral("no button ") + button));
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

bool TModalScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isModal()) pending_ = dialog;
    }
    if (event->type() == QEvent::Hide && !seen_.isEmpty()) {
        // done() sets the result before it hides the dialog.
        auto* dialog = qobject_cast<QDialog*>(watched);
        // result < 0 means the result is not yet recorded; clearing answered_ keeps a later hide
        // of the same dialog from overwriting it.
        if (dialog && dialog == answered_ && seen_.last().result < 0) {
            seen_.last().result = dialog->result();
            answered_ = nullptr;
        }
    }
    // Never consumes the event, so the dialogs behave as usual.
    return false;
}

void TModalScript::Tick() {
    // Waits until exec() has made the dialog the active modal widget; acting on it earlier could
    // close it before its loop runs.
    if (!pending_ || QApplication::activeModalWidget() != pending_ || !pending_->isVisible()) return;
    if (next_ >= actions_.size()) return; // not ours to answer: the test fails on its own timeout
    QWidget* dialog = pending_;
    // pending_ is cleared before the action runs, so a dialog that the action opens becomes the
    // next pending one.
    pending_ = nullptr;
    // The record is appended before the action, so the Hide event that the action causes finds it.
    seen_.append(Describe(dialog));
    answered_ = dialog;
    const TAction action = actions_.at(next_++);
    action(dialog);
}

std::unique_ptr<TForm2> StartProgram(const QStringList& arguments, TPageBuilding building) {
    SetUpApplication();
    auto window = CreateMainWindow(arguments);
    // The spy exists before show(), so a FormShowDone emitted during show() is still caught.
    QSignalSpy done(window.get(), &TForm2::FormShowDone);
    window->show();
    // On timeout the window is still returned; only a warning is printed.
    if (!done.wait(20000)) qWarning("the start-up load did not finish");
    if (building == TPageBuilding::All) window->BuildAllPages();
    return window;
}

void TypeText(QWidget* target, const QString& text) {
    for (QChar ch : text) {
        const Qt::Key key =
            ch.isLetterOrNumber() && ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(ch), Qt::NoModifier);
    }
}

bool DropText(QLineEdit* edit, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    // A point 4 px inside the right edge, at mid height: for a 200×24 edit, (196, 12).
    const QPointF at(edit->width() - 4, edit->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    // The drop is sent only after the edit accepts the enter event, as a real drag would require.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    return drop.isAccepted();
}

bool PasteFromContextMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    // Only the start of the text is compared, so anything after it does not matter; when several
    // entries match, the last one is used.
    for (QAction* a : menu->actions()) // the menu's "Paste" entry, untranslated or translated
        if (a->text().startsWith(QStringLiteral("&Paste")) || a->text().startsWith(QStringLiteral("В&ставить")))
            paste = a;
    if (!paste || !paste->isEnabled()) return false;
    paste->trigger();
    menu->close();
    return true;
}

void RetypeField(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    // Ctrl+A selects everything, so Backspace or the first typed key replaces the whole old text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        TypeText(edit, text);
}
