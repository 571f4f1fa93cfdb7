#pragma once
// Hints: every control explains itself in a tooltip whose text comes from one fixed table keyed by a
// help-context number. Windows attach numbers to their controls; the main window also gives every tab of its
// page control and every column of its tables a hint of its own, through an application-wide tooltip hook.
#include <QString>

#include <span>

class QAbstractItemView;
class QApplication;
class QHelpEvent;
class QTabBar;
class QTabWidget;
class QWidget;

// One row of the hint table. A text of several lines separates them by a single CR ("\r").
struct THintRow {
    int number;
    const char16_t* text;
};

// The hint table: 154 rows in their fixed order (not sorted by number).
std::span<const THintRow> HintTable();

// The row with `number`, searched through the whole table; nullptr when there is none.
const THintRow* FindHint(int number);

// The text of row `number` as a tooltip shows it (lines separated by "\n"); empty when there is no such row.
QString HintText(int number);

// Gives `control` the hint of row `number`: its help-context number becomes `number` and its tooltip the
// row's text. A number not in the table changes nothing. The last call wins.
void AttachHint(QWidget* control, int number);

// The help-context number `control` was given by AttachHint; 0 when none.
int HintNumber(const QWidget* control);

// Gives tab `tabIndex` of `pages` the hint of row `number` (the number is kept with the page widget, so it
// follows the page). While the tab is hidden it shows no hint; the other tabs keep theirs.
void AttachTabHint(QTabWidget* pages, int tabIndex, int number);
// The same for a tab bar used on its own; the number is kept by tab index.
void AttachTabHint(QTabBar* bar, int tabIndex, int number);

// Gives column `column` of `table` the hint of row `number`: pointing anywhere in the column (its header
// section or any of its cells) shows that hint. Columns without one show the table's own hint.
void AttachColumnHint(QAbstractItemView* table, int column, int number);
// The same, taking the hint of the column's in-cell editor (whatever AttachHint gave `editor`) each time the
// tooltip is shown.
void AttachColumnHint(QAbstractItemView* table, int column, QWidget* editor);

// Tooltips on or off for the whole application (the HideHint setting is the inverse). Switching them off
// also hides the tooltip on screen. On by default.
void SetHintsEnabled(bool enabled);
bool HintsEnabled();

// The application-wide tooltip hook: decides the tooltip for the widget under the mouse. Tabs and table
// columns with hints get theirs, re-evaluated as the mouse moves from one to the next; other widgets show their
// own tooltip; nothing is shown while hints are off. Returns true when it has dealt with the event. The hook
// is installed on the application by the first call of any function of this unit that needs it, and by
// ConfigureTooltips.
bool My_onShowHint(QWidget* control, QHelpEvent* event);

// Tooltip timing for the whole application: a tooltip appears after the mouse has rested 1000 ms and stays
// until the mouse leaves (no timeout). Wraps the application's current style, so call it after any
// QApplication::setStyle. Also installs the hook.
void ConfigureTooltips(QApplication& app);

// The rest time before a tooltip appears, in milliseconds.
inline constexpr int kTooltipWakeUpDelayMs = 1000;
// While a tooltip is shown, the time after a mouse move over a tab bar or a table with column hints before the
// tooltip is evaluated again for the tab or column now under the mouse.
inline constexpr int kTooltipReshowDelayMs = 50;
