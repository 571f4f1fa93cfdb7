// The print command: the pages unloaded without checks, the identifier shown grouped, the system print
// dialog, then the report as one print job.
#include "Form2.h"
#include "FormError.h"
#include "PlatformDialogs.h"
#include "ReportPrinting.h"
#include "Unit_Print.h"

#include "ConfigHeader.h"

#include <QPrinter>

void TForm2::B_PrintClick() {
    UnLoad_All();
    // The configuration holds the grouped identifier until the IP/UDP page's next unload stores it bare.
    T_Command_DEVICE& device = Device();
    device.SetIdentifier(IdentifierDisplay(device.GetIdentifier()));

    const std::unique_ptr<QPrinter> printer = PlatformDialogs().SetUpPrinter(this);
    if (!printer) return;
    printer->setDocName(PrintJobTitle(device));
    if (PrintReportOnPrinter(*printer, device, PrintDateText())) return;
    FormErrorMessage->SetMessages(QStringLiteral("Ошибка печати - принтер недоступен"),
                                  QStringLiteral("Проверьте подключение принтера и выбранные параметры печати"),
                                  TErrorButtons::Fix);
    FormErrorMessage->exec();
}
