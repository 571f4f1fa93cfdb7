// The main window in list mode: the open list in place of the pages, and opening its entries.
#include "Form2.h"

#include "FormError.h"
#include "FormSetKeyFile.h"
#include "Help.h"
#include "KeyDialogSource.h"
#include "OpenList.h"
#include "QtText.h"
#include "TextBoxFeed.h"
#include "Unit_SetColor.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Enter in the list opens the selected entry (ListFileConfigKeyPress).
class TEnterHook : public QObject {
public:
    // Parented to the list, so the hook is deleted along with it. The filter is installed on the
    // list itself.
    TEnterHook(QWidget* list, std::function<void()> action) : QObject(list), action_(std::move(action)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only Return and Enter are consumed, so the list never acts on them. Every other event
        // passes through unchanged.
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

// QPalette::Base is the background of the item area, so this recolours the list without touching
// its text.
void SetListBackground(QTreeWidget* list, const QColor& colour) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

} // namespace

TOpenList& TForm2::OpenList() {
    // Built on the first call, parented to the window and reused afterwards. Passing FileList()
    // makes sure the list widget exists first.
    if (!openList_)
        openList_ = new TOpenList(
            FileList(), LabelPozList, TimerTestListConfig, B_OpenLIst, session_.ScratchDevice(),
            [this](const std::string& text) { textBoxFeed_->ShowWhenSeen(text); }, this);
    return *openList_;
}

void TForm2::ConnectListButtons() {
    B_CancelOpenList->setToolTip(QStringLiteral("отменить выбор файла"));
    B_OpenLIst->setToolTip(QStringLiteral("Открыть выбранный файл"));
    B_OpenDirectly->setToolTip(
        QStringLiteral("Открыть файл конфигурации с использованием стандартного диалога выбора"));
    connect(B_OpenLIst, &QPushButton::clicked, this, &TForm2::ListFileConfigDblClick);
    connect(B_CancelOpenList, &QPushButton::clicked, this, &TForm2::B_CancelOpenListClick);
    connect(B_OpenDirectly, &QPushButton::clicked, this, &TForm2::B_OpenDirectlyClick);
}

QTreeWidget* TForm2::FileList() {
    // The list is built once, hidden, on first use. Every later call returns the same widget.
    if (ListFileConfig) return ListFileConfig;
    ListFileConfig = new TListFileView(this);
    ListFileConfig->setObjectName(QStringLiteral("ListFileConfig"));
    ListFileConfig->setGeometry(5, 0, 785, 481);
    ListFileConfig->setRootIsDecorated(false);
    ListFileConfig->setColumnCount(4);
    // Fixed column widths that cannot be dragged.
    ListFileConfig->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListFileConfig->header()->setStretchLastSection(false);
    // Columns of 25, 140, 185 and 780 pixels, 1130 in all, in a view 785 pixels wide.
    const int widths[] = {25, 140, 185, 780};
    for (int i = 0; i < 4; ++i) ListFileConfig->setColumnWidth(i, widths[i]);
    ListFileConfig->hide();
    AttachHint(ListFileConfig, 16);
    connect(ListFileConfig, &QTreeWidget::itemDoubleClicked, this, &TForm2::ListFileConfigDblClick);
    // Enter, a double click and B_OpenLIst all lead to the same handler.
    new TEnterHook(ListFileConfig, [this] { ListFileConfigDblClick(); });
    return ListFileConfig;
}

TFormDialogSetKeyConfig& TForm2::KeyDialog() {
    // Created on first need, so a session that never asks for a key never builds the dialog.
    if (!FormDialogSetKeyConfig) FormDialogSetKeyConfig = new TFormDialogSetKeyConfig(this);
    return *FormDialogSetKeyConfig;
}

TKeyDialogSource TForm2::KeySource() {
    return TKeyDialogSource([this]() -> TFormDialogSetKeyConfig& { return KeyDialog(); });
}

void TForm2::OpenListMode() {
    // The list is refilled from ListPathSave each time. When it has entries, the first one is made
    // current and selected before the selection handler runs.
    OpenList().OpenFileList(settings_.ListPathSave);
    ButtonVisible(false);
    ListFileConfig->show();
    ListFileConfig->setFocus(Qt::OtherFocusReason);
    if (ListFileConfig->topLevelItemCount() > 0) {
        ListFileConfig->setCurrentItem(ListFileConfig->topLevelItem(0));
        ListFileConfig->topLevelItem(0)->setSelected(true);
    }
    // Runs even when the list came out empty.
    OpenList().ListFileConfigSelectItem();
}

void TForm2::ListFileConfigDblClick() {
    const std::optional<TOpenList::TEntry> entry = OpenList().SelectedEntry();
    // With no selected entry nothing is opened and the list stays shown.
    if (!entry) return;
    TLoadResult result;
    if (entry->encrypted) {
        TKeyDialogSource keys = KeySource();
        // The list takes the normal background while the session may ask for a key, then gets
        // kFocusColour back afterwards.
        SetListBackground(ListFileConfig, palette().color(QPalette::Base));
        // An encrypted entry starts from the session's last accepted key, not from the key field's
        // text as a direct open does.
        result = session_.OpenEncryptedFile(entry->path, session_.LastKey(), keys);
        SetListBackground(ListFileConfig, kFocusColour);
    } else {
        result = session_.OpenPlainFile(entry->path);
    }
    // A listed file that vanished or cannot be read is said so; the list stays as it was.
    if (!result.Loaded()) return ShowOpenFailure(result);
    // Only a successful load hides the list and brings the buttons back.
    ListFileConfig->hide();
    ButtonVisible(true);
    ShowOpenedFile(entry->path, entry->encrypted ? TStatusKind::Device : TStatusKind::Saved);
}

void TForm2::B_CancelOpenListClick() {
    // ListFileConfig is null until FileList has built it, so cancelling before the list was ever
    // shown only restores the buttons.
    if (ListFileConfig) ListFileConfig->hide();
    ButtonVisible(true);
}

void TForm2::B_OpenDirectlyClick() {
    // The list closes first. If the dialog is then cancelled, the pages come back showing the
    // current configuration.
    B_CancelOpenListClick();
    OpenFileDirectly();
}
