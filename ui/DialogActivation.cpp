#include "DialogActivation.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

bool IsModalWindow(const QWidget* w) {
    if (!w->isWindow() || w->windowModality() == Qt::NonModal) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Dialog || type == Qt::Window || type == Qt::Sheet || type == Qt::Tool;
}

class TDialogActivation : public QObject {
public:
    explicit TDialogActivation(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }
    ~TDialogActivation() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        auto* dialog = qobject_cast<QWidget*>(watched);
        if (!dialog || !IsModalWindow(dialog)) return false;
        if (event->type() == QEvent::Show) {
            // The window that had the activation, else the one the dialog was opened over.
            QWidget* over = QApplication::activeWindow();
            if ((!over || over == dialog) && dialog->parentWidget()) over = dialog->parentWidget()->window();
            if (over != dialog) overs_.insert(dialog, over);
        } else {
            // Asked of the window system directly and always: QWidget::activateWindow() does nothing while the
            // focus window is still the dialog (a transient child of the window it stood over), and the
            // dialog's own activation may still be on its way when it closes: the window system answers the
            // requests in order. Another modal dialog that is still open keeps the activation.
            const QPointer<QWidget> over = overs_.take(dialog);
            QWidget* modal = QApplication::activeModalWidget();
            if (over && over->isVisible() && over->windowHandle() && (!modal || modal == over))
                over->windowHandle()->requestActivate();
        }
        return false;
    }

private:
    QHash<QObject*, QPointer<QWidget>> overs_;
};

} // namespace

void ReturnActivationAfterDialogs(QObject* owner) { new TDialogActivation(owner); }
