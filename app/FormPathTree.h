#pragma once
// The folder picker: a tree of the computer's drives and their folders, read one level at a time as nodes
// are expanded. exec() returns mrOk ("Применить", Enter) or mrCancel ("Отказаться", Escape, close box).
// "Применить" stays disabled until a folder has been selected, so "<none>" is never chosen.
#include "ModalResult.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFormSelectPathTree : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelectPathTree(QWidget* parent = nullptr);

    // Set by the caller before showing (not used to preselect a node); after OK, the selected folder's full
    // path, ending in the platform's separator.
    QString ChosenPath;

    QTreeWidget* TV_Path;
    QLabel* StaticText_TempPath;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void FormCreate();
    void TV_PathExpanding(QTreeWidgetItem* node);
    void TV_PathChange();
    void BtnOKClick();
};

// The full path of a tree node: its root folder, then the folder names down to it, ending in a separator.
QString NodePath(const QTreeWidgetItem* node);
