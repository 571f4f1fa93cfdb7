#pragma once
// A paint device that records what is drawn on it (texts with their fonts and positions, lines, rectangles)
// page by page, so that tests can assert a drawing without looking at pixels.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

struct TRecordedText {
    int page = 1;
    QString text;
    double x = 0;        // left end of the baseline, device pixels
    double baseline = 0; // device pixels
    double bottom = 0;   // baseline + descent, device pixels
    double top = 0;    // baseline - ascent
    double width = 0;  // advance of the whole text
    bool bold = false;
    bool underline = false;
    QString family; // the family actually used
    QFont font;     // the font it was drawn with, to measure its ink
};

struct TRecordedLine {
    int page = 1;
    QLineF line;
    double penWidth = 0;
};

struct TRecordedRect {
    int page = 1;
    QRectF rect;
    bool outlined = false;
    double penWidth = 0;
    bool filled = false;
    QColor fill;
};

class TRecordingEngine;

class TRecordingDevice : public QPaintDevice {
public:
    // A page of `pixels` at `dpi` dots per inch.
    TRecordingDevice(QSize pixels, int dpi);
    ~TRecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    void NewPage() { ++pages_; }
    int Pages() const { return pages_; }

    std::vector<TRecordedText> texts;
    std::vector<TRecordedLine> lines;
    std::vector<TRecordedRect> rects;

    // The recorded texts equal to `text` / starting with `prefix`.
    std::vector<TRecordedText> TextsEqual(const QString& text) const;
    std::vector<TRecordedText> TextsStarting(const QString& prefix) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class TRecordingEngine;
    QSize pixels_;
    int dpi_;
    int pages_ = 1;
    std::unique_ptr<TRecordingEngine> engine_;
};
