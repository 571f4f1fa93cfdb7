/*
 * Draws the button pictograms into pixmaps with QPainter and groups them into the picture lists of
 * the main window and of the dialogs. DrawPictogram fills the pixmap with kPictureBackground and
 * centres a square as large as the shorter side. It scales the 24 x 24 design square onto that
 * square, lays a light plate, then calls one Draw function for the requested TPictogram. Those
 * functions assume that transform and share the colour constants and the Pen helper.
 * MainButtonPictures, DialogButtonPictures and CancelApplyPictures build TButtonPictures from it
 * at fixed sizes, and two small helpers for pictured buttons and bold fonts follow.
 */
#include "ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Shared palette of the pictograms; the Draw functions reuse one colour per role, such as kInk for
// outlines and kPaper for sheets and light fills.
const QColor kInk{30, 30, 30};
const QColor kPaper{250, 250, 245};
const QColor kFolder{240, 190, 60};
const QColor kFolderDark{190, 135, 25};
const QColor kGreen{20, 150, 40};
const QColor kRed{210, 30, 30};
const QColor kMetal{150, 160, 170};

// Round caps and joins keep the ends and corners of thin strokes soft once the 24-unit design is
// scaled.
QPen Pen(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Every pictogram is drawn in a 24 x 24 design square; the caller scales it.
void DrawFolder(QPainter& p, bool open) {
    // The darker back shape includes the tab (from 2,5 to 9,5, then a step down to 11,7);
    // everything drawn after it paints over it, leaving only the tab and a strip of the back
    // visible.
    p.setPen(Pen(kFolderDark, 1.2));
    p.setBrush(kFolderDark);
    QPainterPath back;
    back.moveTo(2, 5);
    back.lineTo(9, 5);
    back.lineTo(11, 7);
    back.lineTo(21, 7);
    back.lineTo(21, 20);
    back.lineTo(2, 20);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kFolder);
    // Open: a sheet of paper stands in the folder, then a slanted front covers its lower part; the
    // order matters, as each shape paints over the one before it.
    if (open) {
        p.setPen(Pen(kPaper, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 4, 13, 10));
        p.setPen(Pen(kFolderDark, 1.2));
        p.setBrush(kFolder);
        QPainterPath front;
        front.moveTo(1, 11);
        front.lineTo(19, 11);
        front.lineTo(23, 11);
        front.lineTo(20, 20);
        front.lineTo(2, 20);
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRect(QRectF(2, 9, 19, 11));
    }
}

// Back sheet first, then the body over its lower edge, then the output sheet over the body; the
// green dot is filled without an outline.
void DrawPrinter(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 2, 10, 7));
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(2, 8, 20, 9), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 14, 12, 8));
    p.setPen(Pen(kInk, 1));
    p.drawLine(QPointF(8, 17), QPointF(16, 17));
    p.drawLine(QPointF(8, 19.5), QPointF(14, 19.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(19, 11), 1.2, 1.2);
}

void DrawDevice(QPainter& p) {
    // A USB drive: body with a connector and the trident sign.
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kMetal);
    p.drawRect(QRectF(15, 8, 7, 8));
    p.setBrush(QColor(40, 80, 150));
    p.drawRoundedRect(QRectF(2, 5, 14, 14), 2, 2);
    p.setPen(Pen(kPaper, 1.3));
    p.drawLine(QPointF(5, 12), QPointF(13, 12));
    p.drawLine(QPointF(8, 12), QPointF(10, 9));
    p.drawLine(QPointF(10, 9), QPointF(12, 9));
    p.drawLine(QPointF(9, 12), QPointF(11, 15));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(5, 12), 1, 1);
    p.setPen(Pen(kInk, 1));
    p.setBrush(kInk);
    p.drawRect(QRectF(17, 10, 1.5, 1.5));
    p.drawRect(QRectF(17, 12.5, 1.5, 1.5));
}

// A body with its top-right corner cut, a metal shutter with a dark slot, and a label; the two
// label lines still use the 1.2 ink pen set at the start.
void DrawDisk(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(40, 70, 140));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kMetal);
    p.drawRect(QRectF(7, 3, 9, 6));
    p.setBrush(kInk);
    p.drawRect(QRectF(12, 4, 2, 4));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 12, 12, 9));
    p.drawLine(QPointF(8, 15), QPointF(16, 15));
    p.drawLine(QPointF(8, 18), QPointF(16, 18));
}

// drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock: 30 * 16
// with a span of 120 * 16 runs from 30 to 150 degrees, so both arcs open upward; both rectangles
// are centred on (12, 10), where the dot is drawn.
void DrawLink(QPainter& p) {
    p.setPen(Pen(kInk, 1.5));
    p.drawLine(QPointF(12, 10), QPointF(12, 22));
    p.drawLine(QPointF(8, 22), QPointF(16, 22));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kGreen, 1.5));
    p.drawArc(QRectF(7, 5, 10, 10), 30 * 16, 120 * 16);
    p.drawArc(QRectF(3, 1, 18, 18), 35 * 16, 110 * 16);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12, 10), 1.5, 1.5);
}

// Fills a triangle with its tip at `tip`, pointing along angleDeg (0 is right, and since y grows
// downward a positive angle turns clockwise on screen); its base lies len behind the tip and is
// 1.2 * len wide. Example: tip (22, 12), angle 0, len 8 gives the other corners (14, 7.2) and (14,
// 16.8). It clears the pen, so later strokes need their own pen.
void DrawArrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal len, const QColor& c) {
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angleDeg);
    QPolygonF head;
    head << QPointF(0, 0) << QPointF(-len, -len * 0.6) << QPointF(-len, len * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(t.map(head));
}

// An arc of 290 degrees starting at 110 degrees, which ends at 40 degrees and leaves a gap at the
// upper right, plus an arrow head; the head is a separate filled triangle, so its colour is passed
// to match the pen.
void DrawReset(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(200, 90, 0), 2.5));
    p.drawArc(QRectF(4, 4, 16, 16), 110 * 16, 290 * 16);
    DrawArrowHead(p, QPointF(7.5, 6.5), 200, 6, QColor(200, 90, 0));
}

// Eight teeth, each a 4.4-wide rectangle reaching from radius 6 to 11, are rotated in 45-degree
// steps around a hub of radius 7.5. WindingFill fills their overlaps and simplified() merges every
// subpath into one outline, so the pen traces only the outer edge, not the seams between the teeth
// and the hub. The paper circle of radius 3 is drawn on top as the hole.
void DrawGear(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kMetal);
    QPainterPath gear;
    const QPointF c(12, 12);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45.0);
        gear.addPolygon(t.map(QPolygonF(QRectF(-2.2, -11, 4.4, 5))));
    }
    gear.addEllipse(c, 7.5, 7.5);
    gear.setFillRule(Qt::WindingFill);
    p.drawPath(gear.simplified());
    p.setBrush(kPaper);
    p.drawEllipse(c, 3, 3);
}

void DrawCancel(QPainter& p) {
    p.setPen(Pen(kRed, 3.5));
    p.drawLine(QPointF(5, 5), QPointF(19, 19));
    p.drawLine(QPointF(19, 5), QPointF(5, 19));
}

// A sheet with its top-right corner cut; the two separate lines draw the folded corner, and the
// loop draws lines at y = 10, 13, 16 and 19.
void DrawDocument(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    QPainterPath doc;
    doc.moveTo(4, 2);
    doc.lineTo(14, 2);
    doc.lineTo(19, 7);
    doc.lineTo(19, 22);
    doc.lineTo(4, 22);
    doc.closeSubpath();
    p.drawPath(doc);
    p.drawLine(QPointF(14, 2), QPointF(14, 7));
    p.drawLine(QPointF(14, 7), QPointF(19, 7));
    p.setPen(Pen(kMetal, 1));
    for (qreal y = 10; y < 20; y += 3)
        p.drawLine(QPointF(7, y), QPointF(16, y));
}

// The document with a green arrow across it; the head's tip at 23.5 lies past the sheet's edge at
// 19, and its base at 18.5 overlaps the shaft that ends at 20.
void DrawOpenFile(QPainter& p) {
    DrawDocument(p);
    p.setPen(Pen(kGreen, 2.5));
    p.drawLine(QPointF(9, 15), QPointF(20, 15));
    DrawArrowHead(p, QPointF(23.5, 15), 0, 5, kGreen);
}

// The closed folder with a pointer polygon drawn last, so the pointer's outline lies over the
// folder.
void DrawManualChoice(QPainter& p) {
    DrawFolder(p, false);
    // A mouse pointer over the folder.
    QPolygonF arrow;
    arrow << QPointF(11, 6) << QPointF(11, 21) << QPointF(14.5, 17.5) << QPointF(17, 23) << QPointF(19.5, 22)
          << QPointF(17, 16.5) << QPointF(22, 16.5);
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPolygon(arrow);
}

// The shaft runs from 3 to 15 and the head's base sits at 22 - 8 = 14, so shaft and head overlap
// without a gap.
void DrawContinue(QPainter& p) {
    p.setPen(Pen(kGreen, 3));
    p.drawLine(QPointF(3, 12), QPointF(15, 12));
    DrawArrowHead(p, QPointF(22, 12), 0, 8, kGreen);
}

void DrawApply(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kGreen, 3.5));
    QPolygonF tick;
    tick << QPointF(4, 13) << QPointF(10, 19) << QPointF(20, 5);
    p.drawPolyline(tick);
}

// setTransform with combine set to true adds the rotation about (12, 12) to the scale of
// DrawPictogram instead of replacing it. The pencil is then drawn along its local x axis: the
// body, an end piece toward +x, and the wooden tip with the lead toward -x. The painter keeps this
// transform; DrawPictogram draws nothing after a pictogram, so it is never restored.
void DrawFix(QPainter& p) {
    // A pencil.
    QTransform t;
    t.translate(12, 12);
    t.rotate(-45);
    p.setTransform(t, true);
    p.setPen(Pen(kInk, 1));
    p.setBrush(kFolder);
    p.drawRect(QRectF(-7, -3, 13, 6));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(6, -3, 4, 6));
    p.setBrush(QColor(235, 210, 170));
    QPolygonF tip;
    tip << QPointF(-7, -3) << QPointF(-12, 0) << QPointF(-7, 3);
    p.drawPolygon(tip);
    p.setBrush(kInk);
    QPolygonF lead;
    lead << QPointF(-10.3, -1) << QPointF(-12, 0) << QPointF(-10.3, 1);
    p.drawPolygon(lead);
}

} // namespace

QPixmap DrawPictogram(TPictogram kind, QSize size) {
    QPixmap pix(size);
    pix.fill(kPictureBackground);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // A light plate (drawn without smoothing, so that no pixel of its edge comes near the background
    // colour) keeps the pictogram readable on the coloured frame.
    const qreal side = qMin(size.width(), size.height());
    const qreal scale = side / 24.0;
    p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 232, 240));
    p.drawRect(QRectF(0, 0, 24, 24));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Every TPictogram value has a case; a value without one would leave only the plate on the
    // background.
    switch (kind) {
    case TPictogram::OpenFolder:
        DrawFolder(p, true);
        break;
    case TPictogram::Printer:
        DrawPrinter(p);
        break;
    case TPictogram::Device:
        DrawDevice(p);
        break;
    case TPictogram::Disk:
        DrawDisk(p);
        break;
    case TPictogram::Link:
        DrawLink(p);
        break;
    case TPictogram::Reset:
        DrawReset(p);
        break;
    case TPictogram::Gear:
        DrawGear(p);
        break;
    case TPictogram::Cancel:
        DrawCancel(p);
        break;
    case TPictogram::OpenFile:
        DrawOpenFile(p);
        break;
    case TPictogram::ManualChoice:
        DrawManualChoice(p);
        break;
    case TPictogram::Continue:
        DrawContinue(p);
        break;
    case TPictogram::Apply:
        DrawApply(p);
        break;
    case TPictogram::Fix:
        DrawFix(p);
        break;
    case TPictogram::Folder:
        DrawFolder(p, false);
        break;
    }
    // end() finishes painting and releases the pixmap before it is returned.
    p.end();
    return pix;
}

// The order of this list gives picture n to the button with tag n, with OpenFolder as picture 1;
// reordering it changes which button shows which picture.
TButtonPictures MainButtonPictures() {
    TButtonPictures list;
    list.layout = TPictureLayout::Above;
    for (TPictogram k :
         {TPictogram::OpenFolder, TPictogram::Printer, TPictogram::Device, TPictogram::Disk, TPictogram::Link,
          TPictogram::Reset, TPictogram::Gear, TPictogram::Cancel, TPictogram::OpenFile, TPictogram::ManualChoice})
        list.pictures.append(DrawPictogram(k, QSize(90, 32)));
    return list;
}

// Picture n is the nth value of byTag, drawn at 24 x 22 for a picture beside the caption.
TButtonPictures DialogButtonPictures(std::initializer_list<TPictogram> byTag) {
    TButtonPictures list;
    list.layout = TPictureLayout::Beside;
    for (TPictogram k : byTag)
        list.pictures.append(DrawPictogram(k, QSize(24, 22)));
    return list;
}

const TButtonPictures& CancelApplyPictures() {
    // Built once on the first call and then shared; that first call must come after the
    // application object exists, as any QPixmap requires.
    static const TButtonPictures pictures = DialogButtonPictures({TPictogram::Cancel, TPictogram::Apply});
    return pictures;
}

const QStringList& CancelApplyCaptions() {
    // Same order as CancelApplyPictures: tag 1 first, then tag 2.
    static const QStringList captions{QStringLiteral("Отказаться"), QStringLiteral("Применить")};
    return captions;
}

#include <QPushButton>

// Sets only the name, geometry and tag; the face is painted elsewhere. When parent is non-null, it
// owns the button and deletes it.
QPushButton* CreatePicturedButton(QWidget* parent, const QString& name, int tag, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    SetButtonTag(b, tag);
    return b;
}

// font() returns a copy, so each control's font is changed and set back, keeping its other
// attributes; an empty list changes nothing.
void SetBoldFont(std::initializer_list<QWidget*> controls, int points) {
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setBold(true);
        font.setPointSize(points);
        control->setFont(font);
    }
}
