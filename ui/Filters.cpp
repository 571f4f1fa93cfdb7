#include "Filters.h"

#include "Cp1251.h"
#include "InputCharacterSets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

const TCodeSet& CodesOf(TEditFilter filter) {
    switch (filter) {
    case TEditFilter::EditTextSpace:
        return kEditTextSpaceCodes;
    case TEditFilter::EditText:
        return kEditTextCodes;
    case TEditFilter::EditPhoneNumber:
        return kEditPhoneNumberCodes;
    case TEditFilter::EditDigital:
        return kEditDigitalCodes;
    case TEditFilter::EditHex:
        return kEditHexCodes;
    case TEditFilter::EditHexAndStar:
        return kEditHexAndStarCodes;
    case TEditFilter::EditWord:
        return kEditWordCodes;
    case TEditFilter::EditDottedWord:
        return kEditDottedWordCodes;
    }
    return kEditDigitalCodes;
}

// The characters of `text` as Unicode code points (a lone surrogate stays a surrogate and is refused).
template <typename F>
void ForEachCodePoint(const QString& text, F&& f) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text.at(i).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            width = 2;
        }
        f(cp, i, width);
        i += width - 1;
    }
}

bool AllAccepted(TEditFilter filter, const QString& text) {
    bool all = true;
    ForEachCodePoint(text, [&](char32_t cp, qsizetype, qsizetype) {
        if (cp < 0x20 && cp != 0x08) all = false; // control characters are never text
        if (!FilterAccepts(filter, cp)) all = false;
    });
    return all;
}

// The direct child of `owner` of type T, if any.
template <typename T>
T* ChildOfType(const QObject* owner) {
    for (QObject* child : owner->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// True when a key event carries no character: an editing or command key. Delete carries "\x7f" under X11,
// Backspace "\b", Enter "\r"; such keys keep their meaning in every filtered field.
bool IsEditingKey(const QKeyEvent* key) {
    const QString text = key->text();
    return text.isEmpty() || text.front().category() == QChar::Other_Control;
}

// The paste entry of a line edit's standard context menu, disconnected from QLineEdit::paste: the entry that
// was connected to it (Qt has connected it by name or by pointer, depending on its version).
QAction* TakePasteAction(const QMenu* menu, QLineEdit* edit) {
    for (QAction* action : menu->actions())
        if (QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), edit, SLOT(paste())))
            return action;
    return nullptr;
}

// The key part of a filter, and the one place where every insertion into a filtered line edit is cleaned
// by the field's set before the edit's maximum length cuts it: typed keys, Ctrl+V and Shift+Insert, the
// context menu's paste, drag and drop, the middle-button paste of the selection, input methods.
class TKeyFilter : public QObject {
public:
    TKeyFilter(QWidget* control, TEditFilter filter) : QObject(control), filter_(filter) {
        control->installEventFilter(this);
    }
    TEditFilter Filter() const { return filter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPress(edit, static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty() && !AllAccepted(filter_, im->commitString()))
                im->setCommitString(FilterClean(filter_, im->commitString()), im->replacementStart(),
                                    im->replacementLength());
            return false;
        }
        case QEvent::ContextMenu:
            return edit && ContextMenu(edit, static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return edit && Drop(edit, static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            return edit && MiddleButtonPaste(edit, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    void InsertCleaned(QLineEdit* edit, const QString& text) const {
        if (!edit->isReadOnly()) edit->insert(FilterClean(filter_, text));
    }

    bool KeyPress(QLineEdit* edit, QKeyEvent* key) const {
        if (key->matches(QKeySequence::Paste)) {
            if (edit) InsertCleaned(edit, QApplication::clipboard()->text());
            return true;
        }
        if (IsEditingKey(key)) return false;
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false; // a shortcut, not text
        return !AllAccepted(filter_, key->text());
    }

    // The edit's own menu, whose paste inserts the cleaned clipboard text.
    bool ContextMenu(QLineEdit* edit, QContextMenuEvent* event) const {
        QMenu* menu = edit->createStandardContextMenu();
        if (!menu) return false;
        if (QAction* paste = TakePasteAction(menu, edit)) {
            connect(paste, &QAction::triggered, edit,
                    [this, edit] { InsertCleaned(edit, QApplication::clipboard()->text()); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    // A drop whose text needs cleaning reaches the edit again with the cleaned text, so that the edit places
    // and selects it as it does any drop.
    bool Drop(QLineEdit* edit, QDropEvent* event) {
        if (forwarding_ || !event->mimeData() || !event->mimeData()->hasText()) return false;
        const QString text = event->mimeData()->text();
        const QString cleaned = FilterClean(filter_, text);
        if (cleaned == text) return false;
        QMimeData mime;
        mime.setText(cleaned);
        QDropEvent drop(event->position(), event->possibleActions(), &mime, event->buttons(), event->modifiers());
        drop.setDropAction(event->dropAction());
        forwarding_ = true;
        QApplication::sendEvent(edit, &drop);
        forwarding_ = false;
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
        return true;
    }

    // The middle button pastes the selection where the platform has one (X11).
    bool MiddleButtonPaste(QLineEdit* edit, QMouseEvent* event) const {
        if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection()) return false;
        if (edit->isReadOnly()) return false;
        edit->deselect();
        InsertCleaned(edit, QApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }

    TEditFilter filter_;
    bool forwarding_ = false;
};

// The change part judges what the user put into the text, never what was there before: a value given to the
// field (a loaded value) is kept as it is, also where it holds characters the set refuses. A change made by
// the user (the edit counts as modified; giving it a text or undoing back to that text does not) is compared
// with the text before it; the characters it inserted are cleaned, and the caret goes just after the cleaned
// insertion. A change that inserted nothing refused leaves text and caret alone.
class TChangeFilter : public QObject {
public:
    TChangeFilter(QLineEdit* edit, TEditFilter filter) : QObject(edit), filter_(filter), before_(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (edit->isModified()) CleanInsertion(edit, edit->text());
            before_ = edit->text();
        });
    }
    TEditFilter Filter() const { return filter_; }

private:
    void CleanInsertion(QLineEdit* edit, const QString& text) {
        const qsizetype shorter = std::min(before_.size(), text.size());
        qsizetype head = 0;
        while (head < shorter && before_.at(head) == text.at(head)) ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && before_.at(before_.size() - 1 - tail) == text.at(text.size() - 1 - tail))
            ++tail;
        const QString inserted = text.mid(head, text.size() - head - tail);
        const QString cleaned = FilterClean(filter_, inserted);
        if (cleaned == inserted) return;
        edit->setText(text.left(head) + cleaned + text.right(tail));
        edit->setCursorPosition(int(head + cleaned.size()));
    }

    TEditFilter filter_;
    QString before_; // the text before the edit being judged
};

} // namespace

bool FilterAcceptsCode(TEditFilter filter, int code) { return CodesOf(filter).Has(code); }

bool FilterAccepts(TEditFilter filter, char32_t ch) {
    const int code = Cp1251Code(ch);
    return code >= 0 && FilterAcceptsCode(filter, code);
}

QString FilterClean(TEditFilter filter, const QString& text) {
    QString cleaned;
    cleaned.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t cp, qsizetype at, qsizetype width) {
        if (cp != 0x08 && FilterAccepts(filter, cp)) cleaned += text.mid(at, width);
    });
    return cleaned;
}

void SetKeyFilter(QWidget* control, TEditFilter filter) {
    if (!control) return;
    delete ChildOfType<TKeyFilter>(control);
    new TKeyFilter(control, filter);
}

std::optional<TEditFilter> KeyFilterOf(const QWidget* control) {
    if (!control) return std::nullopt;
    if (auto* f = ChildOfType<TKeyFilter>(control)) return f->Filter();
    return std::nullopt;
}

void SetChangeFilter(QLineEdit* edit, TEditFilter filter) {
    if (!edit) return;
    delete ChildOfType<TChangeFilter>(edit);
    new TChangeFilter(edit, filter);
}

std::optional<TEditFilter> ChangeFilterOf(const QLineEdit* edit) {
    if (!edit) return std::nullopt;
    if (auto* f = ChildOfType<TChangeFilter>(edit)) return f->Filter();
    return std::nullopt;
}

void SetEditFilter(QLineEdit* edit, TEditFilter filter) {
    SetKeyFilter(edit, filter);
    SetChangeFilter(edit, filter);
}
