#include "WholeText.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

// Kept by an edit while it holds a text longer than its maximum length: the maximum length it was given.
// The edit's own maximum length follows the text down as it gets shorter, so it can never grow back.
class TSuspendedLimit : public QObject {
public:
    explicit TSuspendedLimit(QLineEdit* edit) : QObject(edit), edit_(edit) {
        connect(edit, &QLineEdit::textChanged, this, &TSuspendedLimit::Shrink);
    }

    static TSuspendedLimit* Of(const QLineEdit* edit) {
        for (QObject* child : edit->children())
            if (auto* found = dynamic_cast<TSuspendedLimit*>(child)) return found;
        return nullptr;
    }

    int limit = -1; // the maximum length while an over-long text is shown, else -1

private:
    void Shrink() {
        if (limit < 0 || edit_->text().size() >= edit_->maxLength()) return;
        const int length = std::max(limit, int(edit_->text().size()));
        if (length == limit) limit = -1;
        const int caret = edit_->cursorPosition();
        edit_->setMaxLength(length);
        edit_->setCursorPosition(caret);
    }

    QLineEdit* edit_;
};

} // namespace

void SetWholeText(QLineEdit* edit, const QString& text) {
    if (!edit) return;
    RestoreMaxLength(edit);
    if (text.size() > edit->maxLength()) {
        TSuspendedLimit* suspended = TSuspendedLimit::Of(edit);
        if (!suspended) suspended = new TSuspendedLimit(edit);
        suspended->limit = edit->maxLength();
        edit->setMaxLength(int(text.size()));
    }
    edit->setText(text);
}

void RestoreMaxLength(QLineEdit* edit) {
    TSuspendedLimit* suspended = edit ? TSuspendedLimit::Of(edit) : nullptr;
    if (!suspended || suspended->limit < 0) return;
    edit->setMaxLength(std::exchange(suspended->limit, -1));
}

int TypingLimit(const QLineEdit* edit) {
    if (!edit) return 0;
    const TSuspendedLimit* suspended = TSuspendedLimit::Of(edit);
    return suspended && suspended->limit >= 0 ? suspended->limit : edit->maxLength();
}
