// Hints: attaching table texts to controls, tabs and table columns, the application-wide tooltip hook and the
// tooltip timing. The table itself is in HelpTexts.cpp.
#include "Help.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBasicTimer>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimerEvent>
#include <QToolTip>
#include <QTreeView>

#include <limits>

namespace {

// Dynamic properties: the help-context number of a control, and the tab hint number of a page widget.
constexpr char kHelpContextProperty[] = "helpContext";
constexpr char kTabHintProperty[] = "tabHelpContext";

// A tooltip shown by this unit stays until the mouse leaves (or a click, a key, a focus change).
constexpr int kNoAutoHideMs = std::numeric_limits<int>::max();

bool g_hintsEnabled = true;

// Per-widget hint numbers kept as a child object of the widget, so they go with it.
class THintMap : public QObject {
public:
    explicit THintMap(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("k2mxHintMap")); }

    QHash<int, int> numbers;               // tab index or column -> hint number
    QHash<int, QPointer<QWidget>> editors; // column -> the in-cell editor whose hint the column shows

    static THintMap* Of(const QObject* owner) {
        for (QObject* child : owner->children())
            if (auto* map = dynamic_cast<THintMap*>(child)) return map;
        return nullptr;
    }
    static THintMap& Ensure(QObject* owner) {
        THintMap* map = Of(owner);
        return map ? *map : *new THintMap(owner);
    }
};

bool ShowsColumnHints(QWidget* control, const QPoint& pos);

// The application-wide hook: every tooltip request goes through My_onShowHint. While a tooltip is on screen,
// a mouse move over a tab bar or over a table with column hints has the tooltip evaluated again after the
// re-show delay, so the hint follows the mouse from tab to tab and column to column (Qt itself would hide it
// and wait the whole wake-up delay again once the tooltip has been up for a while).
class THintHook : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::ToolTip)
            return My_onShowHint(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event));
        if (event->type() == QEvent::MouseMove)
            ScheduleReshow(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return false;
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != reshow_.timerId()) return QObject::timerEvent(event);
        reshow_.stop();
        if (!target_ || !target_->isVisible() || !QToolTip::isVisible()) return;
        QHelpEvent help(QEvent::ToolTip, target_->mapFromGlobal(globalPos_), globalPos_);
        QApplication::sendEvent(target_, &help);
    }

private:
    void ScheduleReshow(QWidget* control, const QMouseEvent* move) {
        if (!g_hintsEnabled || move->buttons() != Qt::NoButton || !QToolTip::isVisible()) return;
        const QPoint pos = move->position().toPoint();
        if (!qobject_cast<QTabBar*>(control) && !ShowsColumnHints(control, pos)) return;
        target_ = control;
        globalPos_ = move->globalPosition().toPoint();
        if (!reshow_.isActive()) reshow_.start(kTooltipReshowDelayMs, this);
    }

    QBasicTimer reshow_;
    QPointer<QWidget> target_;
    QPoint globalPos_;
};

void EnsureHook() {
    static QPointer<THintHook> hook; // the hook is a child of the application and dies with it
    QCoreApplication* app = QCoreApplication::instance();
    if (hook || !app) return;
    hook = new THintHook(app);
    app->installEventFilter(hook);
}

class THintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return kTooltipWakeUpDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void ShowTip(QHelpEvent* event, const QString& text, QWidget* widget, const QRect& rect, int msecShowTime = -1) {
    QToolTip::showText(event->globalPos(), text, widget, rect, msecShowTime > 0 ? msecShowTime : kNoAutoHideMs);
}

// --- tabs ---

// The tab widget whose tab bar `bar` is, if any.
QTabWidget* OwnerTabWidget(const QTabBar* bar) {
    auto* pages = qobject_cast<QTabWidget*>(bar->parentWidget());
    return pages && pages->tabBar() == bar ? pages : nullptr;
}

int TabHintNumber(const QTabBar* bar, int index) {
    if (QTabWidget* pages = OwnerTabWidget(bar)) {
        const QWidget* page = pages->widget(index);
        return page ? page->property(kTabHintProperty).toInt() : 0;
    }
    const THintMap* map = THintMap::Of(bar);
    return map ? map->numbers.value(index) : 0;
}

// The visible tab under `pos`, or -1; hidden tabs are skipped.
int VisibleTabAt(const QTabBar* bar, const QPoint& pos) {
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && bar->tabRect(i).contains(pos)) return i;
    return -1;
}

bool ShowTabHint(QTabBar* bar, QHelpEvent* event) {
    const int tab = VisibleTabAt(bar, event->pos());
    if (tab < 0) return false;
    const QString text = HintText(TabHintNumber(bar, tab));
    if (text.isEmpty()) return false;
    ShowTip(event, text, bar, bar->tabRect(tab));
    return true;
}

// --- table columns ---

QHeaderView* ColumnHeader(const QAbstractItemView* view) {
    if (auto* table = qobject_cast<const QTableView*>(view)) return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view)) return tree->header();
    return nullptr;
}

// Where the mouse points in a table that has column hints: the table, the header whose coordinates `strip`
// uses (the table's viewport or its column header), the column (-1 past the last one) and the strip of the
// widget under the mouse that belongs to that column.
struct TColumnPlace {
    QAbstractItemView* view = nullptr;
    int column = -1;
    QRect strip;
};

TColumnPlace ColumnPlace(QWidget* control, const QPoint& pos) {
    QWidget* parent = control->parentWidget();
    QAbstractItemView* view = nullptr;
    QHeaderView* header = nullptr;
    QPoint headerPos; // position in the header's viewport, which the header's section positions refer to
    if (auto* owner = qobject_cast<QAbstractItemView*>(parent); owner && owner->viewport() == control) {
        if (auto* h = qobject_cast<QHeaderView*>(owner)) {
            header = h;
            view = qobject_cast<QAbstractItemView*>(h->parentWidget());
        } else {
            view = owner;
            header = ColumnHeader(view);
        }
        headerPos = pos;
    } else if (auto* h = qobject_cast<QHeaderView*>(control)) {
        header = h;
        view = qobject_cast<QAbstractItemView*>(h->parentWidget());
        headerPos = h->viewport()->mapFrom(h, pos);
    }
    if (!view || !THintMap::Of(view)) return {};
    if (header && (header->orientation() != Qt::Horizontal || ColumnHeader(view) != header)) return {};

    TColumnPlace place;
    place.view = view;
    const int height = control->height();
    if (header) {
        const int shift = pos.x() - headerPos.x(); // control coordinates minus header viewport coordinates
        place.column = header->logicalIndexAt(headerPos.x());
        if (place.column >= 0) {
            place.strip = QRect(header->sectionViewportPosition(place.column) + shift, 0,
                                header->sectionSize(place.column), height);
        } else {
            const int end = header->length() - header->offset() + shift;
            place.strip = end < control->width() ? QRect(end, 0, control->width() - end, height) : QRect();
        }
    } else {
        const QModelIndex index = view->indexAt(pos);
        place.column = index.isValid() ? index.column() : -1;
        place.strip = index.isValid() ? view->visualRect(index) : QRect();
    }
    return place;
}

bool ShowsColumnHints(QWidget* control, const QPoint& pos) { return ColumnPlace(control, pos).view != nullptr; }

QString ColumnHintText(const QAbstractItemView* view, int column) {
    const THintMap* map = THintMap::Of(view);
    if (!map || column < 0) return {};
    if (const QWidget* editor = map->editors.value(column)) return editor->toolTip();
    return HintText(map->numbers.value(column));
}

bool ShowColumnHint(QWidget* control, QHelpEvent* event) {
    const TColumnPlace place = ColumnPlace(control, event->pos());
    if (!place.view) return false;
    QString text = ColumnHintText(place.view, place.column);
    if (text.isEmpty()) text = place.view->toolTip(); // a column without its own hint shows the table's
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    ShowTip(event, text, control, place.strip, place.view->toolTipDuration());
    return true;
}

// --- any other widget ---

bool ShowOwnHint(QWidget* control, QHelpEvent* event) {
    const QString text = control->toolTip();
    if (text.isEmpty() || qobject_cast<QMenu*>(control)) return false;
    if (auto* bar = qobject_cast<QTabBar*>(control)) {
        const int tab = bar->tabAt(event->pos());
        if (tab >= 0 && !bar->tabToolTip(tab).isEmpty()) return false; // the tab bar shows its tab's own
    }
    ShowTip(event, text, control, QRect(), control->toolTipDuration());
    return true;
}

} // namespace

const THintRow* FindHint(int number) {
    for (const THintRow& row : HintTable())
        if (row.number == number) return &row;
    return nullptr;
}

QString HintText(int number) {
    const THintRow* row = FindHint(number);
    if (!row) return {};
    QString text = QString::fromUtf16(row->text);
    text.replace(u'\r', u'\n');
    return text;
}

void AttachHint(QWidget* control, int number) {
    if (!control || !FindHint(number)) return;
    EnsureHook();
    control->setProperty(kHelpContextProperty, number);
    control->setToolTip(HintText(number));
}

int HintNumber(const QWidget* control) {
    return control ? control->property(kHelpContextProperty).toInt() : 0;
}

void AttachTabHint(QTabWidget* pages, int tabIndex, int number) {
    QWidget* page = pages ? pages->widget(tabIndex) : nullptr;
    if (!page) return;
    EnsureHook();
    page->setProperty(kTabHintProperty, number);
}

void AttachTabHint(QTabBar* bar, int tabIndex, int number) {
    if (!bar || tabIndex < 0) return;
    if (QTabWidget* pages = OwnerTabWidget(bar)) return AttachTabHint(pages, tabIndex, number);
    EnsureHook();
    THintMap::Ensure(bar).numbers.insert(tabIndex, number);
}

void AttachColumnHint(QAbstractItemView* table, int column, int number) {
    if (!table || column < 0) return;
    EnsureHook();
    THintMap& map = THintMap::Ensure(table);
    map.editors.remove(column);
    map.numbers.insert(column, number);
}

void AttachColumnHint(QAbstractItemView* table, int column, QWidget* editor) {
    if (!table || column < 0 || !editor) return;
    EnsureHook();
    THintMap& map = THintMap::Ensure(table);
    map.numbers.remove(column);
    map.editors.insert(column, editor);
}

void SetHintsEnabled(bool enabled) {
    EnsureHook();
    g_hintsEnabled = enabled;
    if (!enabled) QToolTip::hideText();
}

bool HintsEnabled() {
    return g_hintsEnabled;
}

bool My_onShowHint(QWidget* control, QHelpEvent* event) {
    if (!control || !event) return false;
    if (!g_hintsEnabled) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    if (auto* bar = qobject_cast<QTabBar*>(control); bar && ShowTabHint(bar, event)) return true;
    if (ShowColumnHint(control, event)) return true;
    return ShowOwnHint(control, event);
}

void ConfigureTooltips(QApplication& app) {
    EnsureHook();
    QStyle* current = app.style();
    if (dynamic_cast<THintStyle*>(current)) return;
    // The proxy takes over the current style as its base; detached first so that setStyle does not delete it.
    current->setParent(nullptr);
    app.setStyle(new THintStyle(current));
}
