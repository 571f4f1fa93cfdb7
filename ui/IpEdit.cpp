#include "IpEdit.h"

#include "QtText.h"

#include "ServerAddress.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

constexpr int kGroupWidth = 4; // three digits and the "." after them
constexpr int kGroups = 4;
// Digits allowed, none required; places not typed are blanks, which text() leaves out.
const QString kIpMask = QStringLiteral("000.000.000.000");

int GroupOf(int position) { return std::min(position / kGroupWidth, kGroups - 1); }
int GroupStart(int group) { return group * kGroupWidth; }

bool IsGroupSeparator(const QString& text) { return text == u"." || text == u","; }

// The address a pasted text stands for when it is one written with separators.
std::optional<QString> PastedAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(u'.') && !trimmed.contains(u',')) return std::nullopt;
    const std::optional<std::string> address = DottedIpGroups(ToCp1251(trimmed), '.');
    if (!address) return std::nullopt;
    return FromCp1251(*address);
}

bool AllDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

TIpEdit::TIpEdit(QWidget* parent) : QLineEdit(parent) { setInputMask(kIpMask); }

QString TIpEdit::Address() const {
    return FromCp1251(DottedIpGroups(ToCp1251(text()), '.').value_or("000.000.000.000"));
}

void TIpEdit::keyPressEvent(QKeyEvent* event) {
    const bool enteredByDigits = enteredByDigits_;
    enteredByDigits_ = false;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsGroupSeparator(event->text())) {
        // Right after three digits moved the caret on, the separator typed with them is already passed.
        if (enteredByDigits && !hasSelectedText() && cursorPosition() == GroupStart(GroupOf(cursorPosition())))
            SelectGroupAt(cursorPosition());
        else
            EndGroup();
        event->accept();
        return;
    }
    const int groupBefore = GroupOf(cursorPosition());
    QLineEdit::keyPressEvent(event);
    const int caret = cursorPosition();
    const bool digit = event->text().size() == 1 && event->text().front().isDigit();
    enteredByDigits_ = digit && caret == GroupStart(GroupOf(caret)) && GroupOf(caret) > groupBefore;
}

// The group at the caret ends there: its places after the caret become blank, and the next group is selected.
void TIpEdit::EndGroup() {
    if (hasSelectedText()) del(); // the selected places become blank
    const int caret = cursorPosition();
    const int group = GroupOf(caret);
    const int end = GroupStart(group) + kGroupWidth - 1;
    if (caret < end) {
        setSelection(caret, end - caret);
        del();
    }
    if (group + 1 < kGroups)
        SelectGroupAt(GroupStart(group + 1));
    else
        setCursorPosition(end);
}

// Selects the three places of the group at `position`, the caret at their start: typing replaces them.
void TIpEdit::SelectGroupAt(int position) {
    const int start = GroupStart(GroupOf(position));
    setSelection(start + kGroupWidth - 1, -(kGroupWidth - 1));
}

void TIpEdit::Paste(const QString& text) {
    if (const std::optional<QString> address = PastedAddress(text)) {
        selectAll();
        insert(*address);
    } else if (AllDigits(text.trimmed())) {
        insert(text.trimmed());
    }
}

void TIpEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus for a moment while the address is still being edited.
    if (event->reason() != Qt::PopupFocusReason) {
        const QString address = Address();
        if (displayText() != address) setText(address);
    }
    QLineEdit::focusOutEvent(event);
}

void TIpEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The menu's paste entry pastes as Ctrl+V does here.
        if (QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { Paste(QApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TIpEdit::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!isReadOnly() && mime && mime->hasText()) {
        if (const std::optional<QString> address = PastedAddress(mime->text())) {
            selectAll();
            insert(*address);
            event->acceptProposedAction();
            return;
        }
        if (!AllDigits(mime->text().trimmed())) {
            event->ignore();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void TIpEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one (X11).
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        Paste(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
