#include "StartUp.h"

#include "Form2.h"
#include "ProgramSettings.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Tooltips appear after the mouse has rested 1000 ms.
class TToolTipStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 1000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void SetUpApplication() {
    if (!dynamic_cast<TToolTipStyle*>(QApplication::style())) QApplication::setStyle(new TToolTipStyle);
}

std::unique_ptr<TForm2> CreateMainWindow(const QStringList& arguments) {
    TProgramSettings settings;
    settings.ProgramPath = ProgramFolder();
    return std::make_unique<TForm2>(arguments, settings);
}
