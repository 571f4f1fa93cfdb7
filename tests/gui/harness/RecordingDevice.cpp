/*
 * Records what a QPainter draws into the public lists of a TRecordingDevice. The engine keeps the
 * pen and brush from updateState, because the draw calls do not carry them, and stamps each item
 * with the device's current page, read through the friend declaration. Text runs drawn with no
 * font change in between are joined into one record. The device reports its size and resolution
 * from the pixels and dpi it was given, so font metrics and page layout follow those numbers.
 */
#include "RecordingDevice.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <QTextItem>

class TRecordingEngine : public QPaintEngine {
public:
    // Claiming every feature lets QPainter pass its calls straight here instead of emulating them
    // through other calls.
    explicit TRecordingEngine(TRecordingDevice& device) : QPaintEngine(AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // A pen or brush change stays in effect for later draws; a font change means the next text
    // item starts a new record.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        // The painter sets the font anew for every text it is given.
        if (state.state() & DirtyFont) continuesText_ = false;
    }
    // Pixmaps are not recorded.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawTextItem(const QPointF& point, const QTextItem& item) override {
        // Metrics are taken against the device, so its dpi decides the ascent, descent and
        // advance.
        const QFontMetricsF metrics(item.font(), &device_);
        TRecordedText text;
        text.page = device_.pages_;
        text.text = item.text();
        text.x = point.x();
        text.baseline = point.y();
        text.bottom = point.y() + metrics.descent();
        // For a baseline at 100 with ascent 12 and descent 3, the text spans 88 to 103.
        text.top = point.y() - metrics.ascent();
        text.width = metrics.horizontalAdvance(item.text());
        text.bold = item.font().bold();
        text.underline = item.font().underline() || (item.renderFlags() & QTextItem::Underline);
        text.family = QFontInfo(item.font()).family();
        text.font = item.font();
        // One drawn text reaches the engine as one item per script run ("управление " and "SMS"): the runs
        // that follow without a new font belong to the same text.
        if (continuesText_ && !device_.texts.empty()) {
            // Only the text and width grow; position, extent and font stay those of the first run.
            TRecordedText& last = device_.texts.back();
            last.text += text.text;
            last.width += text.width;
            return;
        }
        continuesText_ = true;
        device_.texts.push_back(text);
    }
    void drawLines(const QLineF* lines, int count) override {
        // Each line takes the current page and pen width.
        for (int i = 0; i < count; ++i) device_.lines.push_back({device_.pages_, lines[i], pen_.widthF()});
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) device_.lines.push_back({device_.pages_, QLineF(lines[i]), pen_.widthF()});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            TRecordedRect rect;
            rect.page = device_.pages_;
            rect.rect = rects[i];
            // The pen width counts only when the outline is drawn; the fill colour is kept even
            // when the brush is empty.
            rect.outlined = pen_.style() != Qt::NoPen;
            rect.penWidth = rect.outlined ? pen_.widthF() : 0;
            rect.filled = brush_.style() != Qt::NoBrush;
            rect.fill = brush_.color();
            device_.rects.push_back(rect);
        }
    }
    void drawRects(const QRect* rects, int count) override {
        // Integer rectangles go through the floating-point overload, so both are recorded the same
        // way.
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }

private:
    TRecordingDevice& device_;
    QPen pen_;
    QBrush brush_;
    bool continuesText_ = false;
};

TRecordingDevice::TRecordingDevice(QSize pixels, int dpi)
    : pixels_(pixels), dpi_(dpi), engine_(std::make_unique<TRecordingEngine>(*this)) {}

TRecordingDevice::~TRecordingDevice() = default;

// The same engine is returned on every call, so the pen, brush and run state carry over between
// painters.
QPaintEngine* TRecordingDevice::paintEngine() const { return engine_.get(); }

int TRecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return pixels_.width();
    case PdmHeight:
        return pixels_.height();
    case PdmWidthMM:
        // Millimetres come from pixels and dpi: 2480 px at 300 dpi gives 2480 × 25.4 / 300 ≈
        // 209.97, rounded to 210.
        return qRound(pixels_.width() * 25.4 / dpi_);
    case PdmHeightMM:
        return qRound(pixels_.height() * 25.4 / dpi_);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The scaled ratio is the base scale times a ratio of 1.
        return int(devicePixelRatioFScale());
    default:
        // Any other metric is left to QPaintDevice.
        return QPaintDevice::metric(metric);
    }
}

// Returns copies in drawing order; only exact matches count.
std::vector<TRecordedText> TRecordingDevice::TextsEqual(const QString& text) const {
    std::vector<TRecordedText> found;
    for (const auto& item : texts)
        if (item.text == text) found.push_back(item);
    return found;
}

// An empty prefix matches every recorded text.
std::vector<TRecordedText> TRecordingDevice::TextsStarting(const QString& prefix) const {
    std::vector<TRecordedText> found;
    for (const auto& item : texts)
        if (item.text.startsWith(prefix)) found.push_back(item);
    return found;
}
