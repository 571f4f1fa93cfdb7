#pragma once
// The open list: every configuration file of the save folder with its alias and identifier, so that the
// file of a given panel is found without opening files one by one. The first nine files of each kind are
// read at once; the rest are read by the test timer, two per tick, in the current display order.
#include <QObject>
#include <QString>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTimer;
class T_Command_DEVICE;
class TListEntry;

// The view of the open list: rows are brought into view up and down only. Its columns are wider than the
// list, and a click on a long file name would otherwise scroll the alias and identifier out of sight.
class TListFileView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
};

class TOpenList : public QObject {
    Q_OBJECT
public:
    // `showText` receives the text of the last plain file read in a fill or a tick (the text page shows it).
    TOpenList(QTreeWidget* list, QLabel* position, QTimer* timer, QPushButton* openButton, T_Command_DEVICE& scratch,
              std::function<void(const std::string&)> showText, QObject* parent = nullptr);

    // OpenFileList: the entries of `folder`, plain files first, each kind in name order.
    void OpenFileList(const QString& folder);
    // TimerTestListConfigTimer: reads up to two untested entries; stops the timer when fewer were left.
    void TimerTestListConfigTimer();
    // ListFileConfigColumnClick: the shared direction is negated, then every entry is sorted by `column`.
    void ListFileConfigColumnClick(int column);
    // ListFileConfigSelectItem: the position label and "Открыть файл" follow the selection.
    void ListFileConfigSelectItem();

    struct TEntry {
        QString path;
        bool encrypted = false;
    };
    std::optional<TEntry> SelectedEntry() const;
    bool Untested() const; // entries remain to be read
    int SortDirection() const { return sortDirection_; }

private:
    void FindFileList(const QString& folder, bool encrypted);
    void TestEntry(TListEntry* entry); // reads the entry's file; marks it tested or unreadable
    TListEntry* Entry(int row) const;
    void ShowPosition();
    void SetHeaderMarks(int sortedColumn);

    QTreeWidget* list_;
    QLabel* position_;
    QTimer* timer_;
    QPushButton* openButton_;
    T_Command_DEVICE& scratch_;
    std::function<void(const std::string&)> showText_;
    QString folder_;
    int sortDirection_ = 1;
    int untested_ = 0;
    int scanFrom_ = 0; // every entry above this row (in the current order) is tested
    std::string lastText_;
};

// The key by which the list sorts a column's text: the text upper-cased in Windows-1251, so that comparing
// keys byte by byte (unsigned, a prefix first) orders the texts by character code.
std::string ListSortKey(const QString& text);

// What the alias column of an entry shows when its file cannot be read (a FIFO, a dangling link, a file too
// large or deleted after the listing); the row is grey and its tooltip gives the reason.
extern const QString kAliasUnreadable;
