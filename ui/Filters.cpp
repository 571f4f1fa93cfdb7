#include "Filters.h"

#include "Cp1251.h"
#include "TextRoutines.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsHexLetter(int c) { return (c >= 0x41 && c <= 0x46) || (c >= 0x61 && c <= 0x66); }

// The characters of `text` as Unicode code points (a lone surrogate stays a surrogate and is refused).
template <typename F> void ForEachCodePoint(const QString& text, F&& f) {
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
template <typename T> T* ChildOfType(const QObject* owner) {
    for (QObject* child : owner->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

class TKeyFilter : public QObject {
public:
    TKeyFilter(QWidget* control, TEditFilter filter) : QObject(control), filter_(filter) {
        control->installEventFilter(this);
    }
    TEditFilter Filter() const { return filter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return KeyPress(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty() && !AllAccepted(filter_, im->commitString()))
                im->setCommitString(FilterClean(filter_, im->commitString()), im->replacementStart(),
                                    im->replacementLength());
        }
        return false;
    }

private:
    bool KeyPress(QObject* watched, QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) {
            // Pasting by keyboard types the clipboard text: what the filter refuses is left out.
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->isReadOnly())
                edit->insert(FilterClean(filter_, QApplication::clipboard()->text()));
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return false; // a shortcut, not text
        const QString text = key->text();
        if (text.isEmpty()) return false; // navigation, function keys
        return !AllAccepted(filter_, text);
    }

    TEditFilter filter_;
};

class TChangeFilter : public QObject {
public:
    TChangeFilter(QLineEdit* edit, TEditFilter filter) : QObject(edit), filter_(filter) {
        // Every change ends with the caret after the last character, whether or not anything was removed.
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            const QString cleaned = FilterClean(filter_, text);
            if (cleaned != text) edit->setText(cleaned);
            edit->setCursorPosition(int(cleaned.size()));
        });
    }
    TEditFilter Filter() const { return filter_; }

private:
    TEditFilter filter_;
};

} // namespace

bool FilterAcceptsCode(TEditFilter filter, int c) {
    if (c == 0x08) return true;
    switch (filter) {
    case TEditFilter::EditTextSpace:
        return c == 0x20 || IsDigit(c) || (c >= 0x41 && c <= 0x7A) || (c >= 0xC0 && c <= 0xFF);
    case TEditFilter::EditText:
        return IsDigit(c) || (c >= 0x41 && c <= 0xFF);
    case TEditFilter::EditPhoneNumber:
        return c == 0x23 || c == 0x2A || c == 0x2B || IsDigit(c);
    case TEditFilter::EditDigital:
        return IsDigit(c);
    case TEditFilter::EditHex:
        return IsDigit(c) || IsHexLetter(c);
    case TEditFilter::EditHexAndStar:
        return c == 0x2A || IsDigit(c) || IsHexLetter(c);
    case TEditFilter::EditWord:
        return c >= 0x20 && c != 0x7F && c != '.' && c != ';';
    case TEditFilter::EditDottedWord:
        return c >= 0x20 && c != 0x7F && c != ';';
    }
    return false;
}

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
