/*
 * Builds a modal folder picker for choosing where files go. The constructor lays out the tree, the
 * path label and two buttons, then FormCreate adds one root node for each drive whose root folder
 * exists. Every node keeps its full path in its data under kPathRole, and NodePath reads that
 * value back instead of joining captions. Expanding a node throws away its children and lists its
 * subfolders again, so the tree is read one level at a time. Selecting a node copies its path into
 * the label and enables OK, and BtnOKClick takes ChosenPath from that label.
 */
#include "FormPathTree.h"

#include "PlatformDrives.h"

#include "ButtonPictures.h"
#include "FocusHooks.h"
#include "Unit_SetColor.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

const int kPathRole = Qt::UserRole;
// The label shows this until a node is selected; OK stays disabled until then, so this text never
// becomes ChosenPath.
const QString kNoPath = QStringLiteral("<none>");

QIcon DriveIcon(TDriveType type) {
    QStyle* style = QApplication::style();
    switch (type) {
    case TDriveType::Removable:
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    case TDriveType::Fixed:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case TDriveType::Network:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case TDriveType::Optical:
        return style->standardIcon(QStyle::SP_DriveCDIcon);
    default:
        return style->standardIcon(QStyle::SP_DriveDVDIcon);
    }
}

// A closed folder, and an open one while the node is selected.
QIcon FolderIcon() {
    QStyle* style = QApplication::style();
    QIcon icon;
    icon.addPixmap(style->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16, 16), QIcon::Normal);
    icon.addPixmap(style->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16, 16), QIcon::Selected);
    return icon;
}

// Hidden and system folders are listed too; "." and ".." are left out, so a folder that holds only
// those counts as empty.
const QDir::Filters kFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Only asks whether a first entry exists, so the child folder is not listed in full.
bool HasSubfolder(const QString& path) { return QDirIterator(path, kFolders).hasNext(); }

} // namespace

// A null node gives an empty string. The path comes from the stored data, never from the caption.
QString NodePath(const QTreeWidgetItem* node) { return node ? node->data(0, kPathRole).toString() : QString(); }

TFormSelectPathTree::TFormSelectPathTree(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelectPathTree"));
    setWindowTitle(QStringLiteral("Выбор папки для размещения файлов конфигурации"));
    setFixedSize(785, 552);

    TV_Path = new QTreeWidget(this);
    TV_Path->setObjectName(QStringLiteral("TV_Path"));
    TV_Path->setGeometry(8, 8, 769, 440);
    TV_Path->setHeaderHidden(true);
    TV_Path->setIndentation(19);
    TV_Path->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV_Path->setSelectionMode(QAbstractItemView::SingleSelection);
    TV_Path->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont font = TV_Path->font();
    font.setPointSize(11);
    TV_Path->setFont(font);
    WatchControlFocus(TV_Path);

    StaticText_TempPath = new QLabel(kNoPath, this);
    StaticText_TempPath->setObjectName(QStringLiteral("StaticText_TempPath"));
    StaticText_TempPath->setGeometry(8, 454, 769, 28);
    StaticText_TempPath->setFrameShape(QFrame::StyledPanel);
    SetBoldFont({StaticText_TempPath}, 11);

    BtnOK = CreatePicturedButton(this, QStringLiteral("BtnOK"), 2, QRect(200, 492, 170, 48));
    BtnCancel = CreatePicturedButton(this, QStringLiteral("BtnCancel"), 1, QRect(415, 492, 170, 48));
    BtnOK->setDefault(true);
    // Enabled only by TV_PathChange once a node has been selected.
    BtnOK->setEnabled(false);
    SetBoldFont({BtnOK, BtnCancel}, 11);
    connect(BtnOK, &QPushButton::clicked, this, &TFormSelectPathTree::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(TV_Path, &QTreeWidget::itemExpanded, this, &TFormSelectPathTree::TV_PathExpanding);
    connect(TV_Path, &QTreeWidget::itemSelectionChanged, this, &TFormSelectPathTree::TV_PathChange);
    WatchButtonFaces(this, CancelApplyPictures(), CancelApplyCaptions());
    // Runs last, because it fills TV_Path, which must already exist.
    FormCreate();
}

void TFormSelectPathTree::FormCreate() {
    // The root nodes, once per run: drives that appear later are offered at the next start.
    for (const TDrive& drive : Drives().List()) {
        // A drive whose root folder does not exist, such as one with no medium, gets no node.
        if (!QDir(drive.root).exists()) continue;
        auto* node = new QTreeWidgetItem(TV_Path);
#ifdef Q_OS_WIN
        // On Windows the caption is "C:" style; elsewhere it is the drive name as given.
        node->setText(0, drive.name + QLatin1Char(':'));
#else
        node->setText(0, drive.name);
#endif
        node->setData(0, kPathRole, drive.root);
        node->setIcon(0, DriveIcon(drive.type));
        // The expand arrow shows before any children are read; the first expansion decides whether
        // it stays.
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

void TFormSelectPathTree::TV_PathExpanding(QTreeWidgetItem* node) {
    // FillFolderNode: the children are read again at every expansion.
    qDeleteAll(node->takeChildren());
    const QString path = NodePath(node);
    // Sorted by name; a folder that cannot be read lists nothing and behaves like an empty one.
    const QStringList names = QDir(path).entryList(kFolders, QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty()) {
        // No subfolders: the arrow is hidden, and the node stays empty.
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
        return;
    }
    // Made once, at the first expansion, and shared by every folder node.
    static const QIcon folderIcon = FolderIcon();
    QList<QTreeWidgetItem*> children;
    children.reserve(names.size());
    for (const QString& name : names) {
        auto* child = new QTreeWidgetItem(QStringList{name});
        const QString childPath = RootWithSeparator(QDir(path).filePath(name));
        child->setData(0, kPathRole, childPath);
        child->setIcon(0, folderIcon);
        // The expand button only where a subfolder exists.
        child->setChildIndicatorPolicy(HasSubfolder(childPath) ? QTreeWidgetItem::ShowIndicator
                                                               : QTreeWidgetItem::DontShowIndicator);
        children.append(child);
    }
    // Added in one batch rather than one insertion per child.
    node->addChildren(children);
}

void TFormSelectPathTree::TV_PathChange() {
    const QList<QTreeWidgetItem*> selected = TV_Path->selectedItems();
    // An empty selection leaves the label and OK as they were, so the last chosen path still
    // applies.
    if (selected.isEmpty()) return;
    StaticText_TempPath->setText(NodePath(selected.first()));
    BtnOK->setEnabled(true);
}

void TFormSelectPathTree::BtnOKClick() {
    // Enter on the default button reaches here only once a folder has been selected.
    if (!BtnOK->isEnabled()) return;
    ChosenPath = StaticText_TempPath->text();
    done(mrOk);
}

void TFormSelectPathTree::showEvent(QShowEvent* event) {
    // Focus starts on Cancel, and the button faces are painted before the dialog appears.
    BtnCancel->setFocus(Qt::OtherFocusReason);
    PaintAllButtonFaces(this, CancelApplyPictures(), CancelApplyCaptions());
    QDialog::showEvent(event);
}
