/*
 * Runs the list of configuration files in a folder. OpenFileList adds one TListEntry for each
 * *.ini file, then one for each *.cry file, and reads the headers of the first nine of each kind
 * at once. TimerTestListConfigTimer reads the rest, two on each timeout. Each entry carries its
 * encrypted flag, its test state and its sort key. untested_ counts the entries still Untested,
 * and scanFrom_ marks the leading run of rows already done. Header clicks sort the rows, and the
 * position label shows "n из m", in red while untested entries remain.
 */
#include "OpenList.h"

#include "QtText.h"

#include "ConfigFileKind.h"
#include "ConfigHeader.h"
#include "Cp1251.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The alias column shows this until the file's header has been read.
const QString kAliasUnknown = QStringLiteral("??????????");
const QColor kUnreadableColour(150, 150, 150);
const QString kIdentifierUnknown = QStringLiteral("????"
                                                  "-????"
                                                  "-????");
// Counted separately for each kind, because FindFileList runs once for plain files and once for
// encrypted ones.
const int kTestedAtOnce = 9;
// When a tick tests fewer entries than this, nothing untested is left and the timer stops.
const int kTestsPerTick = 2;

// Grid lines between the cells.
class TGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The default painting comes first, then the right and bottom edges of each cell; save and
    // restore keep the pen from leaking into later painting.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(192, 192, 192));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

QIcon FileIcon(bool encrypted) {
    QPixmap pixmap = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    if (encrypted) {
        // A padlock over the page.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(Qt::NoBrush);
        // The shackle is the upper half of an ellipse, and the body is drawn after it so that it
        // covers the arc's lower ends.
        p.drawArc(QRectF(6.5, 4.5, 6, 7), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 150, 20));
        p.drawRect(QRectF(5, 8, 9, 7));
    }
    return QIcon(pixmap);
}

// A positive direction gives an up arrow and a negative one a down arrow; zero gives a small grey
// dot for columns not sorted.
QIcon HeaderMark(int direction) {
    if (direction > 0) return QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
    if (direction < 0) return QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(QRectF(4, 4, 4, 4));
    return QIcon(pixmap);
}

// Why a listed file cannot be read, as the row's tooltip says it.
QString UnreadableReason(TReadError error) {
    switch (error) {
    case TReadError::NotFound:
        return QStringLiteral("Файла больше нет: он удален после составления списка, или это ссылка на "
                              "несуществующий файл");
    case TReadError::NotRegularFile:
        return QStringLiteral("Это не обычный файл (канал, устройство или папка)");
    case TReadError::TooLarge:
        // The limit in bytes is shown in whole megabytes, by integer division.
        return QStringLiteral("Файл больше %1 МБ: это не конфигурация прибора")
            .arg(kPlainConfigSizeLimit / (1024 * 1024));
    case TReadError::CannotOpen:
        return QStringLiteral("Нет доступа к файлу: чтение запрещено или файл занят");
    case TReadError::CannotRead:
    // Both fall through to the general message below the switch.
    case TReadError::None:
        break;
    }
    return QStringLiteral("Ошибка чтения файла");
}

} // namespace

const QString kAliasUnreadable = QStringLiteral("не читается");

// One entry of the open list. Its kind and test state are plain members, read on every tick; the key of the
// column being sorted is made once per sort rather than once per comparison.
class TListEntry : public QTreeWidgetItem {
public:
    enum class TState { Untested, Tested, Unreadable };

    // Column 0 holds only the icon, 1 the alias, 2 the identifier and 3 the file name; 3 is what
    // TestEntry and SelectedEntry read.
    TListEntry(const QString& name, bool isEncrypted)
        : QTreeWidgetItem(QStringList{QString(), kAliasUnknown, kIdentifierUnknown, name}), encrypted(isEncrypted) {}

    // Assumes every row is a TListEntry, and compares keys that ListFileConfigColumnClick must
    // refresh before each sort.
    bool operator<(const QTreeWidgetItem& other) const override {
        return sortKey < static_cast<const TListEntry&>(other).sortKey;
    }

    const bool encrypted;
    TState state = TState::Untested;
    std::string sortKey;
};

// Scrolling to a row keeps the horizontal position, so selecting a row never shifts the columns
// sideways.
void TListFileView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int left = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(left);
}

// Text converted to CP1251 and uppercased, so a plain byte comparison orders names without regard
// to case.
std::string ListSortKey(const QString& text) { return Cp1251UpperCase(ToCp1251(text)); }

TOpenList::TOpenList(QTreeWidget* list, QLabel* position, QTimer* timer, QPushButton* openButton,
                     T_Command_DEVICE& scratch, std::function<void(const std::string&)> showText, QObject* parent)
    : QObject(parent), list_(list), position_(position), timer_(timer), openButton_(openButton), scratch_(scratch),
      showText_(std::move(showText)) {
    // Qt's own header sorting stays off; otherwise a header click would sort on the text and
    // bypass the entries' keys.
    list_->setSortingEnabled(false); // the list sorts itself (ListFileConfigColumnClick)
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformRowHeights(true);
    list_->setItemDelegate(new TGridDelegate(list_));
    list_->setHeaderLabels(
        {QString(), QStringLiteral("Псевдоним"), QStringLiteral("Идентификатор"), QStringLiteral("Файл")});
    list_->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    list_->header()->setSectionsClickable(true);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPointSize(12);
    list_->setFont(font);
    list_->header()->setFont(QApplication::font());
    // Text in the highlight colour; the selection stays visible when the list loses the focus.
    QPalette palette = list_->palette();
    // Text is drawn in the highlight colour. The inactive highlight colours copy the active ones,
    // so the selection stays visible without focus.
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::Highlight));
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list_->setPalette(palette);
    QFont big = position_->font();
    big.setBold(true);
    big.setPointSize(16);
    position_->setFont(big);

    connect(timer_, &QTimer::timeout, this, &TOpenList::TimerTestListConfigTimer);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &TOpenList::ListFileConfigColumnClick);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &TOpenList::ListFileConfigSelectItem);
}

// Clears the list, both counters and the sort marks. Plain files come first, then encrypted ones,
// and only the text of the last plain file read is passed to showText_.
void TOpenList::OpenFileList(const QString& folder) {
    folder_ = folder;
    list_->clear();
    untested_ = 0;
    scanFrom_ = 0;
    lastText_.clear();
    SetHeaderMarks(-1);
    FindFileList(folder, false);
    FindFileList(folder, true);
    if (!lastText_.empty() && showText_) showText_(lastText_);
    ShowPosition();
}

void TOpenList::FindFileList(const QString& folder, bool encrypted) {
    // An empty folder lists nothing, rather than letting QDir fall back to the current folder.
    if (folder.isEmpty()) return;
    // The folder itself, hidden and system files included; names in a fixed order.
    const QStringList names =
        QDir(folder).entryList({encrypted ? QStringLiteral("*.cry") : QStringLiteral("*.ini")},
                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    QList<QTreeWidgetItem*> entries;
    entries.reserve(names.size());
    static const QIcon plainIcon = FileIcon(false), encryptedIcon = FileIcon(true);
    int n = 0;
    for (const QString& name : names) {
        auto* entry = new TListEntry(name, encrypted);
        entry->setIcon(0, encrypted ? encryptedIcon : plainIcon);
        entry->setTextAlignment(2, Qt::AlignCenter);
        // The first nine of each kind are read at once; the others keep their placeholders for the timer.
        if (++n <= kTestedAtOnce)
            TestEntry(entry);
        else
            ++untested_;
        entries.append(entry);
    }
    list_->addTopLevelItems(entries);
}

TListEntry* TOpenList::Entry(int row) const { return static_cast<TListEntry*>(list_->topLevelItem(row)); }

void TOpenList::TestEntry(TListEntry* entry) {
    // The UTF-16 form carries names with non-ASCII characters intact into std::filesystem.
    const std::filesystem::path path(QDir(folder_).filePath(entry->text(3)).toStdU16String());
    // scratch_ is used only for plain files.
    const ConfigFileHeader header = entry->encrypted ? TestCryptoFile(path) : TestNormalFile(path, scratch_);
    if (!header.readable) {
        // Gone, not a regular file, too large, locked: marked for good, so that it does not read as "not read
        // yet"; the tooltip says why.
        entry->state = TListEntry::TState::Unreadable;
        entry->setText(1, kAliasUnreadable);
        entry->setText(2, QString());
        const QString reason = QStringLiteral("Файл не читается. ") + UnreadableReason(header.error);
        for (int column = 0; column < 4; ++column) {
            entry->setForeground(column, kUnreadableColour);
            entry->setToolTip(column, reason);
        }
        return;
    }
    entry->state = TListEntry::TState::Tested;
    entry->setText(1, FromCp1251(header.alias));
    entry->setText(2, FromCp1251(header.identifier));
    // Only plain files supply text, and the last one read in a pass replaces any earlier text.
    if (!entry->encrypted) lastText_ = header.text;
}

void TOpenList::TimerTestListConfigTimer() {
    int tested = 0;
    lastText_.clear();
    // The loop stops at the end of the list, after two tests, or when nothing untested remains.
    // scanFrom_ moves only over a leading run of done rows. Example: rows 0 to 8 done and
    // scanFrom_ at 0; one tick moves scanFrom_ to 9 and tests rows 9 and 10.
    for (int i = scanFrom_; i < list_->topLevelItemCount() && tested < kTestsPerTick && untested_ > 0; ++i) {
        TListEntry* entry = Entry(i);
        if (entry->state != TListEntry::TState::Untested) {
            if (i == scanFrom_) ++scanFrom_;
            continue;
        }
        TestEntry(entry);
        --untested_;
        ++tested;
    }
    if (!lastText_.empty() && showText_) showText_(lastText_);
    // When the last two entries are tested in the same tick, untested_ reaches 0 but the timer
    // runs one more tick, tests nothing and stops there.
    if (tested < kTestsPerTick) {
        timer_->stop();
        ShowPosition();
    }
}

void TOpenList::ListFileConfigColumnClick(int column) {
    // The direction flips on every click, whichever column is clicked, so choosing a new column
    // can start it descending.
    sortDirection_ = -sortDirection_;
    // The model reorders its rows in one pass and keeps the selection and the current entry; each entry's key
    // is made once here, so the comparisons only compare bytes.
    const int count = list_->topLevelItemCount();
    for (int row = 0; row < count; ++row) {
        TListEntry* entry = Entry(row);
        // Column 0 sorts by kind: "0" for a plain file, "1" for an encrypted one.
        entry->sortKey = column == 0 ? std::string(1, entry->encrypted ? '1' : '0') : ListSortKey(entry->text(column));
    }
    list_->model()->sort(column, sortDirection_ > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Sorting breaks the leading run of done rows, so the scan starts again from the top.
    scanFrom_ = 0;
    if (QTreeWidgetItem* current = list_->currentItem()) list_->scrollToItem(current);
    SetHeaderMarks(column);
    ShowPosition();
}

void TOpenList::SetHeaderMarks(int sortedColumn) {
    for (int column = 0; column < 4; ++column)
        list_->headerItem()->setIcon(column, HeaderMark(column == sortedColumn ? sortDirection_ : 0));
}

void TOpenList::ListFileConfigSelectItem() {
    ShowPosition();
    openButton_->setEnabled(!list_->selectedItems().isEmpty());
}

void TOpenList::ShowPosition() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // A 1-based row number, or 0 when nothing is selected.
    const int number = selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.first()) + 1;
    position_->setText(QStringLiteral("%1 из %2").arg(number).arg(list_->topLevelItemCount()));
    QPalette palette = position_->palette();
    // Red while untested_ is above zero, otherwise the palette's link colour.
    palette.setColor(QPalette::WindowText, untested_ > 0 ? QColor(Qt::red) : palette.color(QPalette::Link));
    position_->setPalette(palette);
}

bool TOpenList::Untested() const { return untested_ > 0; }

std::optional<TOpenList::TEntry> TOpenList::SelectedEntry() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // The full path of the selected file and whether it is encrypted; nothing when no row is
    // selected.
    return TEntry{QDir(folder_).filePath(selected.first()->text(3)),
                  static_cast<const TListEntry*>(selected.first())->encrypted};
}
