#include "Form2.h"

#include "ButtonPictures.h"
#include "DialogActivation.h"
#include "FormConfig.h"
#include "FormError.h"
#include "FormOk.h"
#include "MainButtons.h"
#include "Pages.h"
#include "SystemDialogs.h"
#include "TextBoxFeed.h"
#include "Unit_SetColor.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <chrono>

namespace {

const int kButtonTop = 486;
const int kButtonHeight = 67;

} // namespace

TForm2::TForm2(QStringList arguments, TProgramSettings settings, TPageFactory pages, QWidget* parent)
    : QWidget(parent), arguments_(std::move(arguments)), settings_(std::move(settings)),
      pageFactory_(pages ? std::move(pages) : TPageFactory(&CreatePages)) {
    FormCreate();
    CreateRunObjects();
}

TForm2::~TForm2() {
    // FormDestroy: the open list's header may be dragged again (nothing else outlives the window).
    if (ListFileConfig) ListFileConfig->header()->setSectionResizeMode(QHeaderView::Interactive);
}

void TForm2::FormCreate() {
    setObjectName(QStringLiteral("Form2"));
    SetCaptionFile(QString()); // the caption without a file until the start-up load names one, never empty
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(792, 556);

    PagesParam = new QTabWidget(this);
    PagesParam->setObjectName(QStringLiteral("PagesParam"));
    PagesParam->setGeometry(5, 0, 785, 473);
    PagesParam->hide();
    // All eleven visible tabs fit the width without scroll buttons.
    PagesParam->tabBar()->setExpanding(false);
    // Set on the tab bar alone: a style sheet on the page control would restyle every control of every page.
    PagesParam->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 5px 7px; margin-right: 1px; border: 1px solid #a8a8a8;"
                       " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                       " background: #e4e4e4; }"
                       "QTabBar::tab:selected { background: #fafafa; font-weight: bold; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }"));

    // The program's settings before anything that depends on them.
    settings_.ListPathSave = DefaultSaveFolder(settings_.ProgramPath);
    LoadProgramSettings(settings_);

    CreateListMode();
    CreateButtons();

    // The pages in tab order; each builds its controls when it is first shown or needed (TPage::BuildPage).
    pages_ = pageFactory_(*this, PagesParam);
    for (TPage* page : pages_) {
        ShowPageTab(PagesParam->addTab(page, page->Caption()), page->PageVisible());
    }
    // The status line is the window's; the common page only hosts it.
    if (TPage* host = Page(QStringLiteral("Tab_Common")); host || !pages_.isEmpty())
        StaticTextStatus = new TStatusLine(host ? host : pages_.first());
    CreateDebugPage();
    CreateWindowKeys();
    // Every modal dialog gives the activation back to the window it stood over when it closes.
    ReturnActivationAfterDialogs(this);
    connect(PagesParam, &QTabWidget::currentChanged, this, &TForm2::Tab_Show);

    // Tooltips on or off, and the hints of the buttons, the open list and the tabs.
    AttachWindowHints();
    // Painted once, before a dialog of the start-up load can show the window; the watcher of
    // WatchButtonFaces repaints a face whose focus or enabled state changes after that.
    PaintButtons();
}

void TForm2::CreateButtons() {
    B_Open = CreatePicturedButton(this, QStringLiteral("B_Open"), 1, QRect(10, kButtonTop, 100, kButtonHeight));
    B_Print = CreatePicturedButton(this, QStringLiteral("B_Print"), 2, QRect(115, kButtonTop, 100, kButtonHeight));
    connect(B_Print, &QPushButton::clicked, this, &TForm2::B_PrintClick);
    B_SaveToDevice =
        CreatePicturedButton(this, QStringLiteral("B_SaveToDevice"), 3, QRect(220, kButtonTop, 130, kButtonHeight));
    B_Save = CreatePicturedButton(this, QStringLiteral("B_Save"), 4, QRect(355, kButtonTop, 100, kButtonHeight));
    B_Default = CreatePicturedButton(this, QStringLiteral("B_Default"), 6, QRect(565, kButtonTop, 120, kButtonHeight));
    B_Config = CreatePicturedButton(this, QStringLiteral("B_Config"), 7, QRect(690, kButtonTop, 100, kButtonHeight));

    B_CancelOpenList =
        CreatePicturedButton(this, QStringLiteral("B_CancelOpenList"), 8, QRect(16, kButtonTop, 137, kButtonHeight));
    B_OpenLIst =
        CreatePicturedButton(this, QStringLiteral("B_OpenLIst"), 9, QRect(167, kButtonTop, 170, kButtonHeight));
    B_OpenDirectly =
        CreatePicturedButton(this, QStringLiteral("B_OpenDirectly"), 10, QRect(512, kButtonTop, 275, kButtonHeight));
    LabelPozList = new QLabel(this);
    LabelPozList->setObjectName(QStringLiteral("LabelPozList"));
    LabelPozList->setGeometry(328, kButtonTop, 505 - 328, kButtonHeight);
    LabelPozList->setAlignment(Qt::AlignCenter);
    QFont big = LabelPozList->font();
    big.setBold(true);
    big.setPointSize(16);
    LabelPozList->setFont(big);

    for (QPushButton* b :
         {B_Open, B_Print, B_SaveToDevice, B_Save, B_Default, B_Config, B_CancelOpenList, B_OpenLIst, B_OpenDirectly}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    for (QWidget* w : {static_cast<QWidget*>(B_CancelOpenList), static_cast<QWidget*>(B_OpenLIst),
                       static_cast<QWidget*>(B_OpenDirectly), static_cast<QWidget*>(LabelPozList)})
        w->hide();
    // "Отменить" also answers the Escape key while the list is shown.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (B_CancelOpenList->isVisible()) B_CancelOpenList->click();
    });
    WatchButtonFaces(this, MainPictures(), MainButtonCaptions());
}

void TForm2::CreateListMode() {
    TimerTestListConfig = new QTimer(this);
    TimerTestListConfig->setObjectName(QStringLiteral("TimerTestListConfig"));
    TimerTestListConfig->setInterval(50);
}

void TForm2::CreateDebugPage() {
    TabDebug = new QWidget;
    TabDebug->setObjectName(QStringLiteral("TabDebug"));
    auto* header = new QLabel(QStringLiteral("Текстовый файл конфигурации:"), TabDebug);
    header->setObjectName(QStringLiteral("L_Debug"));
    header->setGeometry(8, 4, 500, 20);
    Memo1 = new QPlainTextEdit(TabDebug);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 26, 763, 415);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBoxFeed_ = new TTextBoxFeed(Memo1);
    ShowPageTab(PagesParam->addTab(TabDebug, QStringLiteral("Текст")), false);
}

void TForm2::CreateRunObjects() {
    // The shared tooltip window, then the dialogs.
    toolTipWindow_ = new QLabel(this, Qt::ToolTip);
    toolTipWindow_->setObjectName(QStringLiteral("ToolTipWindow"));
    toolTipWindow_->setAutoFillBackground(true);
    toolTipWindow_->setPalette(QToolTip::palette());
    toolTipWindow_->hide();
    // The key and settings dialogs, the pickers and the open list are built when first needed: start-up
    // stays light.
    FormErrorMessage = new TFormErrorMessage(this);
    FormOkMessage = new TFormOkMessage(this);
    SetPickerOwner(this);
    connect(B_Config, &QPushButton::clicked, this, &TForm2::B_ConfigClick);
    ConnectFileButtons();
    ConnectListButtons();

    // The session holds the lexer and both configurations; its text is shown on the text page.
    connect(&session_, &TDocumentSession::TextChanged, this, &TForm2::ShowSessionText);

    // The single pseudo-random generator, seeded once from the high-resolution clock.
    random_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

TPage* TForm2::Page(const QString& name) const {
    for (TPage* page : pages_)
        if (page->objectName() == name) return page;
    return nullptr;
}

TPage* TForm2::Page(TPageId id) const { return Page(QLatin1String(PageInfo(id).objectName)); }

void TForm2::Redraw_All() {
    // Common first, then the rest in the check sequence's order.
    if (TPage* common = Page(TPageId::Common)) common->RedrawPage();
    for (const TPageInfo& info : CheckedPages())
        if (TPage* page = info.id == TPageId::Common ? nullptr : Page(info.id)) page->RedrawPage();
}

void TForm2::BuildAllPages() {
    for (TPage* page : pages_) page->BuildPage();
}

void TForm2::UnLoad_All() {
    toolTipWindow_->setPalette(QToolTip::palette());
    for (const TPageInfo& info : CheckedPages())
        if (TPage* page = Page(info.id)) page->UnLoadPage();
}

bool TForm2::Check_All(bool flag) {
    bool result = true;
    for (const TPageInfo& info : CheckedPages()) {
        TPage* page = Page(info.id);
        if (!page) continue;
        result = page->CheckPage(flag);
        if (!result) break;
    }
    return result;
}

void TForm2::RememberFocus(int slot, QWidget* control) {
    if (slot >= 0 && slot < int(focusMemory_.size())) focusMemory_[size_t(slot)] = control;
}

QWidget* TForm2::RememberedFocus(int slot) const {
    return slot >= 0 && slot < int(focusMemory_.size()) ? focusMemory_[size_t(slot)].data() : nullptr;
}

void TForm2::Tab_Show(int index) {
    if (auto* page = qobject_cast<TPage*>(PagesParam->widget(index))) {
        page->BuildPage();
        page->TabShow();
    }
}

void TForm2::ButtonVisible(bool pageMode) {
    for (QWidget* w :
         {static_cast<QWidget*>(B_Open), static_cast<QWidget*>(B_Print), static_cast<QWidget*>(B_Save),
          static_cast<QWidget*>(B_Default), static_cast<QWidget*>(B_Config), static_cast<QWidget*>(PagesParam)})
        w->setVisible(pageMode);
    B_SaveToDevice->setVisible(pageMode && B_SaveToDevice->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(B_CancelOpenList), static_cast<QWidget*>(B_OpenLIst),
                       static_cast<QWidget*>(B_OpenDirectly), static_cast<QWidget*>(LabelPozList)})
        w->setVisible(!pageMode);
    if (pageMode)
        TimerTestListConfig->stop();
    else
        TimerTestListConfig->start();
}

void TForm2::B_ConfigClick() {
    if (!DialogConfig) DialogConfig = new TDialogConfig(settings_, *FormErrorMessage, this);
    DialogConfig->exec();
}

void TForm2::PaintButtons() { PaintAllButtonFaces(this, MainPictures(), MainButtonCaptions()); }

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Centred on the desktop.
        if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
        // FormShow runs once the window is on screen, so that its dialogs stand over it.
        QTimer::singleShot(0, this, &TForm2::FormShow);
    }
}
