#include "GridEditors.h"

#include "StringGrid.h"
#include "WholeText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTimer>

#include <utility>

namespace {

bool IsCellFocusChange(Qt::FocusReason reason) {
    // The editor's own pop-ups (its list, a context menu) and a change of the active window are not leaving it.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool IsCloseKey(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Enter and Esc belong to an open editor, before any shortcut of its window.
bool ClaimCloseKeys(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !IsCloseKey(static_cast<QKeyEvent*>(event))) return false;
    event->accept();
    return true;
}

void Paint(QWidget* w, const QColor& background) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Button, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The grid's font size and style (list editors keep their own family).
QFont GridSizeAndStyle(const QWidget* editor, const TStringGrid* grid) {
    QFont f = editor->font();
    const QFont g = grid->font();
    if (g.pixelSize() > 0)
        f.setPixelSize(g.pixelSize());
    else
        f.setPointSizeF(g.pointSizeF());
    f.setBold(g.bold());
    f.setItalic(g.italic());
    return f;
}

// While an edit or a check list is open, a mouse press anywhere outside it sends it Esc (close and commit).
class TClickOutside : public QObject {
public:
    explicit TClickOutside(QWidget* editor) : QObject(editor), editor_(editor) {}
    void Arm(bool on) {
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || !editor_->isVisible()) return false;
        const Qt::WindowType kind = target->window()->windowType();
        if (kind == Qt::Popup || kind == Qt::ToolTip) return false; // e.g. the editor's context menu
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (QRect(editor_->mapToGlobal(QPoint(0, 0)), editor_->size()).contains(at)) return false;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1B)));
        QCoreApplication::sendEvent(editor_, &esc);
        return false;
    }

private:
    QWidget* editor_;
};

// The list drops down below the box on every style.
class TDropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// List items: the name only, at (+2, +2); the highlighted item in the highlight colour with white text, the
// others yellow; every item as high as a grid row.
class TSGListDelegate : public QStyledItemDelegate {
public:
    TSGListDelegate(QObject* parent, const TStringGrid* grid) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool highlighted = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->fillRect(option.rect, highlighted ? option.palette.color(QPalette::Highlight) : kEditorColour);
        painter->setPen(highlighted ? QColor(Qt::white) : option.palette.color(QPalette::WindowText));
        painter->setFont(option.font);
        const QFontMetrics fm(option.font);
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.topLeft() + QPoint(2, 2 + fm.ascent()), CellName(index.data().toString()));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(option.font);
        return QSize(fm.horizontalAdvance(CellName(index.data().toString())) + 4, grid_->RowHeight());
    }

private:
    const TStringGrid* grid_;
};

// Check-list items as high as ItemHeight().
class TSGCheckDelegate : public QStyledItemDelegate {
public:
    explicit TSGCheckDelegate(TSGCheckListBox* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->ItemHeight());
    }

private:
    TSGCheckListBox* list_;
};

} // namespace

TSGEditorBase::TSGEditorBase(QWidget* self, TStringGrid* grid, int column, TSGEditKind kind)
    : self_(self), grid_(grid), column_(column), kind_(kind) {}

void TSGEditorBase::WatchClicksOutside() {
    if (!clickOutside_) clickOutside_ = new TClickOutside(self_);
}

void TSGEditorBase::ArmClickOutside(bool on) {
    if (clickOutside_) static_cast<TClickOutside*>(clickOutside_)->Arm(on);
}

TSGEditorBase* SG_Editor(QWidget* editor) { return dynamic_cast<TSGEditorBase*>(editor); }
const TSGEditorBase* SG_Editor(const QWidget* editor) { return dynamic_cast<const TSGEditorBase*>(editor); }

TSGEditKind SG_EditKind(const QWidget* editor) {
    const TSGEditorBase* e = SG_Editor(editor);
    return e ? e->Kind() : TSGEditKind::None;
}

TStringGrid* SG_EditGrid(const QWidget* editor) {
    const TSGEditorBase* e = SG_Editor(editor);
    return e ? e->Grid() : nullptr;
}

int SG_EditColumn(const QWidget* editor) {
    const TSGEditorBase* e = SG_Editor(editor);
    return e ? e->Column() : 0;
}

int SG_EditRow(const QWidget* editor) {
    const TSGEditorBase* e = SG_Editor(editor);
    return e ? e->EditRow() : 0;
}

void SG_OnExit(QWidget* editor, QObject* context, std::function<void()> commit) {
    if (auto* e = qobject_cast<TSGEdit*>(editor))
        QObject::connect(e, &TSGEdit::Exit, context, std::move(commit));
    else if (auto* e = qobject_cast<TSGComboBox*>(editor))
        QObject::connect(e, &TSGComboBox::Exit, context, std::move(commit));
    else if (auto* e = qobject_cast<TSGCheckListBox*>(editor))
        QObject::connect(e, &TSGCheckListBox::Exit, context, std::move(commit));
}

void SG_CloseEdit(QWidget* editor) {
    if (!editor) return;
    if (TStringGrid* grid = SG_EditGrid(editor); grid && grid->isVisible())
        grid->setFocus(Qt::OtherFocusReason);
    else if (editor->hasFocus())
        editor->clearFocus();
    editor->hide();
}

// --- single-line edit ---

TSGEdit::TSGEdit(TStringGrid* grid, int column)
    : QLineEdit(grid->parentWidget()), TSGEditorBase(this, grid, column, TSGEditKind::Edit) {
    WatchClicksOutside();
    hide();
    QFont f = font();
    f.setFamily(grid->font().family());
    if (grid->font().pixelSize() > 0)
        f.setPixelSize(grid->font().pixelSize());
    else
        f.setPointSizeF(grid->font().pointSizeF());
    f.setBold(true);
    setFont(f);
    setFrame(false);
    Paint(this, kEditorColour);
}

bool TSGEdit::event(QEvent* event) {
    return ClaimCloseKeys(event) || QLineEdit::event(event);
}

void TSGEdit::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(event)) {
        SG_CloseEdit(this);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSGEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!IsCellFocusChange(event->reason())) return;
    emit Exit();
    RestoreMaxLength(this); // the value is stored: an over-long opening text no longer needs its length
}

void TSGEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    ArmClickOutside(true);
}

void TSGEdit::hideEvent(QHideEvent* event) {
    ArmClickOutside(false);
    QLineEdit::hideEvent(event);
}

// --- drop-down list ---

TSGComboBox::TSGComboBox(TStringGrid* grid, int column)
    : QComboBox(grid->parentWidget()), TSGEditorBase(this, grid, column, TSGEditKind::ComboBox) {
    hide();
    auto* style = new TDropDownStyle;
    style->setParent(this);
    setStyle(style);
    setEditable(false);
    setMaxVisibleItems(20);
    setFont(GridSizeAndStyle(this, grid));
    view()->setFont(font());
    setItemDelegate(new TSGListDelegate(this, grid));
    Paint(this, kEditorColour);
    connect(this, &QComboBox::highlighted, this, &TSGComboBox::ShowDescription);
    // The list, its frame and its items: where the presses, keys and releases of the dropped-down list go.
    for (QObject* part : {static_cast<QObject*>(view()->window()), static_cast<QObject*>(view()),
                          static_cast<QObject*>(view()->viewport())})
        part->installEventFilter(this);
}

void TSGComboBox::CloseList() {
    ++opening_;
    reopen_ = 0;
    hidePopup();
}

bool TSGComboBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The user acts in the list: its next close-up is theirs.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress)
        reopen_ = 0;
    if (type == QEvent::MouseButtonRelease && !mouseReleasing_) {
        // Holds while the release is being handled: a release that closes nothing leaves nothing behind.
        mouseReleasing_ = true;
        QTimer::singleShot(0, this, [this] { mouseReleasing_ = false; });
    }
    return QComboBox::eventFilter(watched, event);
}

void TSGComboBox::DropDownSoon() {
    const int opening = opening_;
    QTimer::singleShot(0, this, [this, opening] {
        if (opening == opening_ && isVisible() && hasFocus() && !view()->isVisible()) showPopup();
    });
}

void TSGComboBox::showPopup() {
    QComboBox::showPopup();
    ShowDescription(currentIndex());
}

void TSGComboBox::hidePopup() {
    const bool byRelease = std::exchange(mouseReleasing_, false);
    if (reopen_ > 0 && byRelease && isVisible() && view()->isVisible()) {
        // The release of the double click that opened the editor: the list stays down.
        --reopen_;
        return;
    }
    reopen_ = 0;
    QComboBox::hidePopup();
    HideDescription();
    if (!isVisible()) return; // the editor itself is being hidden
    // The list is dropped down only after the opening event has been handled (DropDownSoon), so past the
    // release of an opening double click nothing but the user closes it: this close-up ends the editing. What
    // follows waits until the list has reported the chosen item; a later opening of the editor makes it void.
    const int opening = opening_;
    QTimer::singleShot(0, this, [this, opening] {
        if (opening == opening_ && isVisible() && !view()->isVisible()) SG_CloseEdit(this);
    });
}

bool TSGComboBox::event(QEvent* event) {
    return ClaimCloseKeys(event) || QComboBox::event(event);
}

void TSGComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(event)) {
        SG_CloseEdit(this);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TSGComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (IsCellFocusChange(event->reason()) && isVisible() && !view()->isVisible()) DropDownSoon();
}

void TSGComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Dropping the list down moves the focus into it: that is not leaving the editor.
    if (IsCellFocusChange(event->reason()) && !view()->isVisible()) emit Exit();
}

void TSGComboBox::paintEvent(QPaintEvent*) {
    // The closed box: light yellow, the name of the selected item at (+2, +2), the drop-down arrow.
    QPainter painter(this);
    painter.fillRect(rect(), kListBoxColour);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    painter.setClipRect(rect().adjusted(0, 0, -arrow.rect.width(), 0));
    painter.drawText(QPoint(2, 2 + fm.ascent()), CellName(currentText()));
}

void TSGComboBox::ShowDescription(int item) {
    QLabel* tip = Grid()->ToolTipWindow();
    const QString text = item >= 0 ? CellDescription(itemText(item)).replace(u'\r', u'\n') : QString();
    if (text.isEmpty() || !view()->isVisible()) {
        HideDescription();
        return;
    }
    tip->setWordWrap(true);
    tip->setMargin(0);
    tip->setIndent(0);
    tip->setContentsMargins(3, 1, 3, 1);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip->setText(text);
    // Word-wrapped within four times the editor's width, and within the screen, which it must not leave;
    // the measured rectangle 6 wider and 2 higher.
    const QRect itemRect = view()->visualRect(model()->index(item, modelColumn()));
    const int left = std::max(mapToGlobal(QPoint(width(), 0)).x(), view()->window()->geometry().right() + 1);
    const int top = view()->viewport()->mapToGlobal(itemRect.topLeft()).y();
    int wrapWidth = 4 * width();
    if (const QScreen* screen = this->screen()) {
        const int room = screen->availableGeometry().right() + 1 - left - 6;
        if (room > 0) wrapWidth = std::min(wrapWidth, room);
    }
    const QFontMetrics fm(tip->font());
    const QRect measured =
        fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    tip->setGeometry(QRect(QPoint(left, top), QSize(measured.width() + 6, measured.height() + 2)));
    tip->show();
    tip->raise();
}

void TSGComboBox::HideDescription() {
    if (QLabel* tip = Grid()->ToolTipWindow()) tip->hide();
}

// --- check list ---

TSGCheckListBox::TSGCheckListBox(TStringGrid* grid, int column)
    : QListWidget(grid->parentWidget()), TSGEditorBase(this, grid, column, TSGEditKind::CheckListBox) {
    WatchClicksOutside();
    hide();
    setFont(GridSizeAndStyle(this, grid));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TSGCheckDelegate(this));
    Paint(this, kEditorColour);
}

void TSGCheckListBox::AddItem(const QString& text) {
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

int TSGCheckListBox::ItemHeight() const {
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return std::max(QFontMetrics(font()).height(), indicator) + 2;
}

void TSGCheckListBox::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    ShowColumns(columns_);
}

void TSGCheckListBox::ShowColumns(int columns) {
    shownColumns_ = std::max(columns, 1);
    setFlow(QListView::TopToBottom);
    if (shownColumns_ == 1) {
        setWrapping(false);
        setGridSize(QSize());
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setGridSize(QSize(std::max(viewport()->width() / shownColumns_, 1), ItemHeight()));
    }
}

bool TSGCheckListBox::Checked(int i) const {
    const QListWidgetItem* it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void TSGCheckListBox::SetChecked(int i, bool checked) {
    if (QListWidgetItem* it = item(i)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TSGCheckListBox::CheckedItems() const {
    std::vector<int> items;
    for (int i = 0; i < count(); ++i)
        if (Checked(i)) items.push_back(i + 1);
    return items;
}

bool TSGCheckListBox::event(QEvent* event) {
    return ClaimCloseKeys(event) || QListWidget::event(event);
}

void TSGCheckListBox::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(event)) {
        SG_CloseEdit(this);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TSGCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click toggles the check mark of the highlighted item.
    if (QListWidgetItem* it = itemAt(event->position().toPoint())) setCurrentItem(it);
    if (QListWidgetItem* it = currentItem())
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TSGCheckListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (IsCellFocusChange(event->reason())) emit Exit();
}

void TSGCheckListBox::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    ArmClickOutside(true);
}

void TSGCheckListBox::hideEvent(QHideEvent* event) {
    ArmClickOutside(false);
    QListWidget::hideEvent(event);
}

void TSGCheckListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (shownColumns_ > 1) setGridSize(QSize(std::max(viewport()->width() / shownColumns_, 1), ItemHeight()));
}
