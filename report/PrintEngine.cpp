/*
 * Implements the page engine: layout units of 1/250 inch are turned into device pixels from the
 * device's logical DPI and an origin, the report font is measured once, and text, lines and
 * rectangles are drawn only when `draw` is set, so the same layout code can measure a block first
 * and draw it second. PageBreak calls the caller's new-page hook and counts the pages.
 */
#include "PrintEngine.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const char* const kReportFamily = "Courier New";
// Metrically identical to the report family; shipped by fonts-liberation.
const char* const kReportFamilyTwin = "Liberation Mono";
constexpr int kReportPointSize = 11;

// Halves to even, as the layout's conversions round.
double RoundUnits(double value) { return std::nearbyint(value); }

} // namespace

QFont TPrintEngine::ReportFont() {
    // The static initializer runs once per process, and installs the substitution only where the
    // report family is missing.
    static const bool substituted = [] {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(kReportFamily)))
            QFont::insertSubstitution(QString::fromLatin1(kReportFamily), QString::fromLatin1(kReportFamilyTwin));
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(kReportFamily), kReportPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

TPrintEngine::TPrintEngine(QPainter& painter, QPointF physicalOffset, std::function<void()> newPage, double left,
                           double top)
    : painter_(painter), newPage_(std::move(newPage)), font_(ReportFont()) {
    QPaintDevice* device = painter_.device();
    originX_ = physicalOffset.x() + left;
    originY_ = physicalOffset.y() + top;
    // One unit is 1/250 inch: ten units are the resolution x 0.04 pixels.
    pixelsPer10X_ = device->logicalDpiX() * 0.04;
    pixelsPer10Y_ = device->logicalDpiY() * 0.04;
    // The offset is taken off both sides; the factors 10 and 20 match the per-10-units scale. At
    // 300 dpi, a 2480-pixel width and an origin of 59: (24800 − 1180) / 12 ≈ 1968.3, rounded to
    // 1968 units.
    usableWidth_ = RoundUnits((10.0 * device->width() - 20.0 * originX_) / pixelsPer10X_);
    usableHeight_ = RoundUnits((10.0 * device->height() - 20.0 * originY_) / pixelsPer10Y_);

    painter_.setFont(font_);
    painter_.setBackgroundMode(Qt::TransparentMode);
    // Measuring against the device makes widths match what the device will render at its
    // resolution.
    metrics_.emplace(font_, device);
    const QFontMetricsF& metrics = *metrics_;
    lineHeight_ = RoundUnits(metrics.height() * 10.0 / pixelsPer10Y_);
    charWidth_ = RoundUnits(metrics.horizontalAdvance(QStringLiteral("0")) * 10.0 / pixelsPer10X_);
}

double TPrintEngine::PixelLength(double units, double pixelsPer10) const {
    // Lengths are rounded to whole pixels, halves to even under the default rounding mode.
    return std::nearbyint(units * pixelsPer10 / 10.0);
}

double TPrintEngine::PixelX(double units) const { return PixelLength(units, pixelsPer10X_) + originX_; }

double TPrintEngine::PixelY(double units) const { return PixelLength(units, pixelsPer10Y_) + originY_; }

double TPrintEngine::TextWidth(const QString& text) const {
    return metrics_->horizontalAdvance(text) * 10.0 / pixelsPer10X_;
}

void TPrintEngine::Text(bool draw, double x, double y, TPrintStyle style, const QString& text) {
    if (!draw) return;
    QFont font = font_;
    // Both Bold and BoldUnderline draw bold; only BoldUnderline adds the underline.
    font.setBold(style != TPrintStyle::Regular);
    font.setUnderline(style == TPrintStyle::BoldUnderline);
    painter_.setFont(font);
    painter_.setPen(QPen(Qt::black));
    painter_.setBackgroundMode(Qt::TransparentMode);
    // The text stands on (x, y) by its bottom-left corner: its baseline lies one descent higher.
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QPointF(PixelX(x), PixelY(y) - metrics.descent()), text);
}

void TPrintEngine::Line(bool draw, double x1, double y1, double x2, double y2, double penWidth) {
    if (!draw) return;
    // A flat cap ends the line exactly at its end points, without extending it by half the pen.
    painter_.setPen(QPen(QBrush(Qt::black), PixelLength(penWidth, pixelsPer10X_), Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(PixelX(x1), PixelY(y1)), QPointF(PixelX(x2), PixelY(y2)));
}

void TPrintEngine::Rectangle(bool draw, double x1, double y1, double x2, double y2, std::optional<QColor> fill,
                             double penWidth) {
    if (!draw) return;
    // A pen width of 0 or below draws no outline; square caps and mitre joins keep the corners
    // closed.
    if (penWidth > 0)
        painter_.setPen(
            QPen(QBrush(Qt::black), PixelLength(penWidth, pixelsPer10X_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    const QPointF topLeft(PixelX(x1), PixelY(y1));
    const QPointF bottomRight(PixelX(x2), PixelY(y2));
    painter_.drawRect(QRectF(topLeft, bottomRight));
    // The brush is reset so that later drawing is not filled.
    painter_.setBrush(Qt::NoBrush);
}

double TPrintEngine::PageBreak(double y, double height) {
    // The test is strict: with a usable height of 2600, a block of 100 at y = 2500 ends at 2600
    // and goes to a new page, starting at 0.
    if (y + height < usableHeight_) return y;
    newPage_();
    ++pages_;
    return 0;
}
