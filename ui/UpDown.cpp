/*
 * Builds a spin control from two auto-repeating arrow buttons that step an integer within [min,
 * max] and write it into an associated line edit. Step starts from the number in the edit, so an
 * arrow press continues from a typed value; the position is the fallback when the edit holds no
 * number. The arrows never take the focus; pressing one hands it to the edit. An event filter on
 * the edit turns the Up and Down keys into steps.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRaise(false);
        // The pressed signal fires before clicked, so the edit already has the focus when the step
        // arrives; a disabled edit is not focused.
        connect(b, &QToolButton::pressed, this, [this] {
            if (associate_ && associate_->isEnabled()) associate_->setFocus(Qt::MouseFocusReason);
        });
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy(Qt::NoFocus);
}

QLineEdit* TUpDown::Associate() const { return qobject_cast<QLineEdit*>(associate_.data()); }

void TUpDown::SetAssociate(QLineEdit* edit) {
    // The filter comes off the old edit so its keys stop stepping this control.
    if (associate_) associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_) associate_->installEventFilter(this);
}

void TUpDown::SetRange(int minimum, int maximum) {
    min_ = minimum;
    // A maximum below the minimum collapses the range, so SetRange(10, 5) gives 10..10.
    max_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void TUpDown::Step(int direction) {
    QLineEdit* edit = Associate();
    int from = position_;
    if (edit) {
        bool ok = false;
        const int shown = edit->text().toInt(&ok);
        // For example, with range 0..100 and "250" in the edit, the step starts from 100, so Up
        // gives 100 and Down gives 99.
        if (ok) from = std::clamp(shown, min_, max_);
    }
    position_ = std::clamp(from + direction, min_, max_);
    if (edit) edit->setText(QString::number(position_));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_.data() && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Consuming the key keeps the edit from also acting on the arrow.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With an odd height the down arrow takes the extra pixel; for example, height 21 splits into
    // 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
