// The main window's start-up load, the loading step, the status line and the caption.
#include "Form2.h"

#include "CryptoLoad.h"
#include "FormError.h"
#include "FormSetKeyFile.h"
#include "PageCommon.h"
#include "Pages.h"

#include "ConfigReader.h"
#include "Cp1251.h"
#include "TextBox.h"

#include "QtText.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>

#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

const QString kCaptionPrefix = QStringLiteral("Конфигуратор VOZUD \"Соланик K2MX\" v.4.0.4.6   =>   ");

namespace {

QString FileDateText(const QString& fileName) {
    const QDate date = QFileInfo(fileName).lastModified().date();
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// lock.txt in the folder of fileName; the name is compared without regard to letter case, because the
// device drive's file system does not keep it.
bool LockFileBeside(const QString& fileName) {
    const QDir folder = QFileInfo(fileName).absoluteDir();
    const QStringList found = folder.entryList({QStringLiteral("lock.txt")}, QDir::Files | QDir::Hidden);
    return !found.isEmpty();
}

} // namespace

void TForm2::SetMemoLines(const std::vector<std::string>& lines) {
    QStringList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines) shown.append(FromCp1251(line));
    Memo1->setPlainText(shown.join(QLatin1Char('\n')));
}

void TForm2::ClearMemo() { Memo1->clear(); }

std::string TForm2::MemoText() const {
    if (Memo1->document()->isEmpty()) return std::string();
    std::vector<std::string> lines;
    const QStringList shown = Memo1->toPlainText().split(QLatin1Char('\n'));
    lines.reserve(size_t(shown.size()));
    for (const QString& line : shown) lines.push_back(ToCp1251(line));
    return JoinTextBoxLines(lines);
}

void TForm2::LoadFormFromFile(T_Command_DEVICE& target, const std::string& key) {
    ReadConfigText(target, MemoText(), key, *lexer_, scratchCommand_);
    Redraw_All();
}

void TForm2::FormatStaticTextStatus(const QString& fileName, TStatusKind kind, const QString& dateText,
                                    const QString& versionText) {
    QString sentence;
    switch (kind) {
    case TStatusKind::Default:
        sentence = QStringLiteral("Конфигурация \"по-умолчанию\"");
        break;
    case TStatusKind::Saved:
        sentence = QStringLiteral("Конфигурация сохраненная (") + versionText + QStringLiteral(") от ") + dateText +
                   QStringLiteral(" года ");
        break;
    case TStatusKind::Device:
        sentence = QStringLiteral("Конфигурация прибора (") + versionText + QStringLiteral(") от ") + dateText +
                   QStringLiteral(" года ");
        break;
    }
    QColor colour(0, 128, 0);
    if (!fileName.isEmpty() && LockFileBeside(fileName)) {
        FormErrorMessage->SetMessages(
            QStringLiteral("Прибор находится во взятом состоянии, редактирование параметров невозможно"),
            QStringLiteral("Для изменения параметров работы прибора необходимо снять его с охраны"), false, true);
        FormErrorMessage->exec();
        B_SaveToDevice->hide();
        B_SaveToDevice->setEnabled(false);
        colour = Qt::red;
        sentence += QStringLiteral("(только чтение)");
        readOnly_ = true;
    } else {
        B_SaveToDevice->setEnabled(true);
        B_SaveToDevice->setVisible(B_Open->isVisibleTo(this));
        readOnly_ = false;
    }
    if (auto* common = qobject_cast<TPageCommon*>(Page(QStringLiteral("Tab_Common")));
        common && common->StaticTextStatus) {
        QPalette pal = common->StaticTextStatus->palette();
        pal.setColor(QPalette::WindowText, colour);
        common->StaticTextStatus->setPalette(pal);
        QLabel* status = common->StaticTextStatus;
        status->setText(sentence);
        // One line: a long sentence (long version text, long date format) takes a smaller font.
        QFont font = status->font();
        if (!status->property("k2mxPointSize").isValid()) status->setProperty("k2mxPointSize", font.pointSizeF());
        font.setPointSizeF(status->property("k2mxPointSize").toReal());
        while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(sentence) > status->width() - 2)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        status->setFont(font);
    }
}

void TForm2::SetCaptionFile(const QString& fileName) { setWindowTitle(kCaptionPrefix + fileName); }

void TForm2::LoadDefaultsFromEmptyText() {
    ClearMemo();
    LoadFormFromFile(device_, std::string());
    FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());
}

void TForm2::FormShow() {
    // (1) defaults and the default status.
    device_.LoadDefaults();
    FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());

    // (2) the command line.
    QString fileName;
    if (!arguments_.isEmpty()) {
        if (arguments_.first().compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0) {
            PagesParam->setTabVisible(PagesParam->indexOf(TabDebug), true);
            if (arguments_.size() > 1) fileName = arguments_.at(1);
        } else {
            fileName = arguments_.first();
        }
    }
    // (3) the default start-up files of the current folder.
    if (fileName.isEmpty()) {
        const QString dot = QStringLiteral(".") + QDir::separator();
        fileName = QFileInfo::exists(dot + QStringLiteral("config.ini")) ? dot + QStringLiteral("config.ini")
                                                                         : dot + QStringLiteral("config.cry");
    }
    StartUpLoad(fileName);

    // (8)
    PagesParam->show();
    PaintButtons();
    emit FormShowDone();
}

void TForm2::StartUpLoad(QString fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        // (6) no such file: the defaults.
        fileName.clear();
        LoadDefaultsFromEmptyText();
    } else if (info.suffix().compare(QLatin1String("cry"), Qt::CaseInsensitive) != 0) {
        // (4) a plain file through the text box.
        QFile file(fileName);
        if (info.isFile() && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            SetMemoLines(SplitTextLines(std::string_view(bytes.constData(), size_t(bytes.size()))));
            LoadFormFromFile(device_, std::string());
            FormatStaticTextStatus(fileName, TStatusKind::Saved, FileDateText(fileName),
                                   FromCp1251(device_.GetVersion()));
        } else {
            // A file that is there but cannot be read: said so, then the defaults.
            FormErrorMessage->SetMessages(QStringLiteral("Ошибка открытия файла"),
                                          QStringLiteral("Проверьте наличие файла"), true, false);
            FormErrorMessage->exec();
            fileName.clear();
            LoadDefaultsFromEmptyText();
        }
    } else {
        // (5) an encrypted file through the key dialog.
        QString key;
        const TCryptoLoadResult loaded = CryptoLoadFromFile(fileName, key, *FormDialogSetKeyConfig, *FormErrorMessage);
        if (loaded.ok) {
            SetMemoLines(SplitTextLines(loaded.text));
            LoadFormFromFile(device_, loaded.key);
            FormatStaticTextStatus(fileName, TStatusKind::Saved, FileDateText(fileName),
                                   FromCp1251(device_.GetVersion()));
        } else {
            fileName.clear();
            LoadDefaultsFromEmptyText();
        }
    }
    fileName_ = fileName;
    // (7)
    SetCaptionFile(fileName);
}
