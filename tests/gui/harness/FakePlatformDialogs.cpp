/*
 * Stands in for the platform dialogs in GUI tests. It registers itself on construction and
 * unregisters on destruction. Each dialog call records what was asked, then returns the next
 * queued answer. An empty queue gives a no-answer result (nullopt, or for printing, the default
 * answer). Printing can yield no printer, a printer whose engines report an error only when the
 * document ends, or a high-resolution QPrinter that writes a PDF when a path is queued.
 */
#include "FakePlatformDialogs.h"

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

#include <climits>

namespace {

// Answers are consumed first in, first out, and an empty queue yields `none`.
template <class T> T TakeFirst(QList<T>& queue, T none) { return queue.isEmpty() ? none : queue.takeFirst(); }

// A page of A4 at 300 dots per inch that draws nothing. At the end of the document its print engine turns
// to the error state; ending the painter itself succeeds.
class TFailingPrintEngine : public QPrintEngine {
public:
    void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
    // Page properties all come from one fixed layout: A4 portrait with 5 mm margins at 300 dpi.
    QVariant property(PrintEnginePropertyKey key) const override {
        switch (key) {
        case PPK_QPageLayout:
            return QVariant::fromValue(layout_);
        case PPK_Resolution:
            return kDpi;
        case PPK_PageRect:
            return layout_.paintRectPixels(kDpi);
        case PPK_PaperRect:
            return layout_.fullRectPixels(kDpi);
        default:
            return {};
        }
    }
    bool newPage() override { return true; }
    bool abort() override { return false; }
    // The metrics describe the printable rectangle inside the margins, so the report's layout sees
    // a real page size although nothing is drawn.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        const QRect page = layout_.paintRectPixels(kDpi);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return page.width();
        case QPaintDevice::PdmHeight:
            return page.height();
        case QPaintDevice::PdmWidthMM:
            return int(layout_.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return int(layout_.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return kDpi;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    QPrinter::PrinterState printerState() const override { return state_; }
    void SetState(QPrinter::PrinterState state) { state_ = state; }

private:
    static constexpr int kDpi = 300;
    QPageLayout layout_{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                        QPageLayout::Millimeter};
    QPrinter::PrinterState state_ = QPrinter::Idle;
};

class TNullPaintEngine : public QPaintEngine {
public:
    explicit TNullPaintEngine(TFailingPrintEngine& print) : QPaintEngine(AllFeatures), print_(print) {}
    bool begin(QPaintDevice*) override {
        print_.SetState(QPrinter::Active);
        return true;
    }
    // The painter's end succeeds, but the print engine's state becomes Error, so the failure shows
    // only through printerState.
    bool end() override {
        print_.SetState(QPrinter::Error);
        return true;
    }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

private:
    TFailingPrintEngine& print_;
};

// The engines live in a base made before the printer and gone after it, which still asks them at its end.
struct TFailingEngines {
    TFailingPrintEngine print;
    TNullPaintEngine paint{print};
};

// TFailingEngines is listed as the first base, so it is built before QPrinter and destroyed after
// it.
class TPrinterFailingAtEnd : private TFailingEngines, public QPrinter {
public:
    // Hands both engines to the printer, so painting goes to the null engine and page queries go
    // to the failing one.
    TPrinterFailingAtEnd() { setEngines(&print, &paint); }
};

} // namespace

TFakePlatformDialogs::TFakePlatformDialogs() { SetPlatformDialogs(this); }

TFakePlatformDialogs::~TFakePlatformDialogs() { SetPlatformDialogs(nullptr); }

// Every call records its kind and request in order before it takes the next answer.
std::optional<QString> TFakePlatformDialogs::OpenFileName(QWidget*, const TFileDialogRequest& request) {
    asked_.append({TAsked::OpenFile, request, QString()});
    return TakeFirst<std::optional<QString>>(fileNames_, std::nullopt);
}

std::optional<QString> TFakePlatformDialogs::SaveFileName(QWidget*, const TFileDialogRequest& request) {
    asked_.append({TAsked::SaveFile, request, QString()});
    return TakeFirst<std::optional<QString>>(fileNames_, std::nullopt);
}

std::unique_ptr<QPrinter> TFakePlatformDialogs::SetUpPrinter(QWidget*) {
    asked_.append({TAsked::Print, {}, QString()});
    const TPrintAnswer answer = TakeFirst(printAnswers_, TPrintAnswer{});
    // An answer with printing off yields no printer at all.
    if (!answer.print) return nullptr;
    if (answer.failAtEnd) return std::make_unique<TPrinterFailingAtEnd>();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With a PDF path the printer writes that file. Otherwise it keeps QPrinter's default output.
    if (!answer.pdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(answer.pdf);
    }
    return printer;
}

std::optional<QString> TFakePlatformDialogs::ChooseRemovableDrive(QWidget*) {
    asked_.append({TAsked::Drive, {}, QString()});
    return TakeFirst<std::optional<QString>>(drives_, std::nullopt);
}

std::optional<QString> TFakePlatformDialogs::ChooseFolder(QWidget*, const QString& start) {
    // The starting folder is stored in the record, unlike the other dialogs, which store an empty
    // string.
    asked_.append({TAsked::Folder, {}, start});
    return TakeFirst<std::optional<QString>>(folders_, std::nullopt);
}
