#pragma once
// The page engine the report is drawn on: layout units of 1/250 inch, the metrics of the report font, text,
// lines, rectangles and the page break. It draws on any QPainter device; the caller owns the device, begins
// it and says how a new page is started.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

enum class TPrintStyle { Regular, Bold, BoldUnderline };

class TPrintEngine {
public:
    // `painter` is active on the page device. `physicalOffset`: the offset of the device's printable area on
    // the paper, in device pixels; `left`, `top`: further offsets in device pixels. `newPage` starts the next
    // page of the device.
    TPrintEngine(QPainter& painter, QPointF physicalOffset, std::function<void()> newPage, double left = 0,
                 double top = 0);

    // In layout units, rounded to whole units as measured.
    double LineHeight() const { return lineHeight_; }
    double CharWidth() const { return charWidth_; }
    double UsableWidth() const { return usableWidth_; }
    double UsableHeight() const { return usableHeight_; }

    // Width of `text` in the report font, in units (not rounded).
    double TextWidth(const QString& text) const;

    // Draws `text` with its bottom-left corner at (x, y) units when `draw` is set.
    void Text(bool draw, double x, double y, TPrintStyle style, const QString& text);
    // A solid line `penWidth` units wide.
    void Line(bool draw, double x1, double y1, double x2, double y2, double penWidth);
    // A rectangle filled with `fill` when given, outlined `penWidth` units wide when that is above 0.
    void Rectangle(bool draw, double x1, double y1, double x2, double y2, std::optional<QColor> fill, double penWidth);
    // `y` when a block of `height` starting there ends above the usable height; otherwise a new page and 0.
    double PageBreak(double y, double height);

    // Pages begun so far (the first counts).
    int Pages() const { return pages_; }

    // Device pixels of a position in units.
    double PixelX(double units) const;
    double PixelY(double units) const;

    // The report font: "Courier New" 11 pt, or its metric twin where the family is not installed.
    static QFont ReportFont();

private:
    double PixelLength(double units, double pixelsPer10) const;

    QPainter& painter_;
    std::function<void()> newPage_;
    double originX_ = 0;
    double originY_ = 0;
    double pixelsPer10X_ = 1;
    double pixelsPer10Y_ = 1;
    double usableWidth_ = 0;
    double usableHeight_ = 0;
    double lineHeight_ = 0;
    double charWidth_ = 0;
    QFont font_;
    // The report font's metrics on the device, measured once: the layout measures every cell's text.
    std::optional<QFontMetricsF> metrics_;
    int pages_ = 1;
};

// Silver, the fill of the report's bands.
inline QColor SilverColor() { return QColor(0xC0, 0xC0, 0xC0); }
