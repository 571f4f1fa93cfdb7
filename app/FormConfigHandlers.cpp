// The settings dialog: what its controls do, the example and "Применить".
#include "FormConfig.h"

#include "FormError.h"
#include "Help.h"
#include "PlatformDialogs.h"
#include "WholeText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A group caption in `colour`, whether the group is enabled or not. The group's own controls keep their text
// colours while enabled (the window text colour unless they were given one of their own) and take the
// group's colour while disabled.
void SetCaptionColour(QGroupBox* group, const QColor& colour) {
    QPalette palette = group->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(g, QPalette::WindowText, colour);
    group->setPalette(palette);
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QPalette current = child->palette();
        const QColor own = current.isBrushSet(QPalette::Active, QPalette::WindowText)
                               ? current.color(QPalette::Active, QPalette::WindowText)
                               : QApplication::palette().color(QPalette::Active, QPalette::WindowText);
        QPalette kept;
        kept.setColor(QPalette::Active, QPalette::WindowText, own);
        kept.setColor(QPalette::Inactive, QPalette::WindowText, own);
        child->setPalette(kept);
    }
}

} // namespace

void TDialogConfig::RB_OpenNormalClick() {
    for (QWidget* w :
         {static_cast<QWidget*>(L_SavePath), static_cast<QWidget*>(E_SavePath), static_cast<QWidget*>(B_SavePath)})
        w->setEnabled(false);
}

void TDialogConfig::RB_OpenListClick() {
    for (QWidget* w :
         {static_cast<QWidget*>(L_SavePath), static_cast<QWidget*>(E_SavePath), static_cast<QWidget*>(B_SavePath)})
        w->setEnabled(true);
}

void TDialogConfig::CB_HideHintClick() {
    // Acts at once; the stored setting changes only with "Применить".
    SetHintsEnabled(!CB_HideHint->isChecked());
}

void TDialogConfig::CB_SaveMaskClick() { EnableMaskItems(CB_SaveMask->isChecked()); }

void TDialogConfig::EnableMaskItems(bool on) {
    GB_SaveMask->setEnabled(on);
    const QColor caption = on ? QColor(128, 0, 0) : QColor(128, 128, 128);
    SetCaptionColour(GB_SaveMask, caption);
    for (QGroupBox* group : GB_Mask) {
        group->setEnabled(on);
        SetCaptionColour(group, caption);
    }
}

int TDialogConfig::CheckedElement(int slot) const { return MaskRadios[size_t(slot)]->checkedId(); }

void TDialogConfig::FormExampleText() {
    TMaskRule rule;
    for (int slot = 0; slot < 4; ++slot) rule.elements[size_t(slot)] = std::max(int(meEmpty), CheckedElement(slot));
    rule.prefix = E_MaskPref->text().toStdString();
    rule.suffix = E_MaskSuff->text().toStdString();
    for (size_t i = 0; i < 3; ++i) rule.delimiters[i] = E_MaskDelimiter[i]->text().toStdString();
    ST_Example->setText(QString::fromStdString(BuildMaskFileName(rule, "ПСЕВДОНИМN", "AAAABBBBCCCC")));
}

void TDialogConfig::B_SavePathClick() {
    if (const std::optional<QString> chosen = PlatformDialogs().ChooseFolder(this, E_SavePath->text()))
        SetWholeText(E_SavePath, *chosen);
    E_SavePath->setFocus(Qt::OtherFocusReason);
}

void TDialogConfig::B_OKClick() {
    // PortTM keeps its stored value: its field is never shown.
    settings_.ListModeOpenSave = RB_OpenList->isChecked();
    QString folder = E_SavePath->text();
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/'))) folder += QDir::separator();
    settings_.ListPathSave = folder;
    settings_.HideHint = CB_HideHint->isChecked();
    SetHintsEnabled(!settings_.HideHint);
    settings_.MaskMode = CB_SaveMask->isChecked();
    settings_.MaskPref = E_MaskPref->text();
    settings_.MaskDelim1 = E_MaskDelimiter[0]->text();
    settings_.MaskDelim2 = E_MaskDelimiter[1]->text();
    settings_.MaskDelim3 = E_MaskDelimiter[2]->text();
    settings_.MaskSuff = E_MaskSuff->text();
    for (int slot = 0; slot < 4; ++slot)
        if (const int code = CheckedElement(slot); code >= 0) settings_.MaskIdent[size_t(slot)] = code;
    if (!SaveProgramSettings(settings_)) {
        // The settings hold for this run; the user learns that they will not outlive it.
        errorDialog_.SetMessages(QStringLiteral("Ошибка записи параметров работы - параметры не могут быть сохранены"),
                                 QStringLiteral("Проверьте отсутствие запрета записи в хранилище параметров программы"),
                                 TErrorButtons::Continue);
        errorDialog_.exec();
    }
    done(mrOk);
}
