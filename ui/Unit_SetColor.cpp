/*
 * Colours controls' backgrounds by kind and focus state, and paints pictured, captioned faces onto
 * tagged buttons. HighlightControl sorts a control with KindOf and picks the colour for the mode.
 * ApplyBackground then writes that colour into the control's palette and records it in a dynamic
 * property, which ControlBackground reads back. Button tags, painted captions and recorded
 * backgrounds all live as dynamic properties on the widgets themselves. PaintButtonFace renders
 * frame, fill, picture and caption into a pixmap that becomes the button's icon.
 * PaintAllButtonFaces repaints a window's tagged buttons once, while TButtonFaceWatcher repaints
 * each of them on focus, enabled and resize events.
 */
#include "Unit_SetColor.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTreeView>

namespace {

const char* const kTagProperty = "k2mxTag";
const char* const kCaptionProperty = "k2mxPaintedCaption";
const char* const kBackgroundProperty = "k2mxBackground";

// ButtonFace and WindowColour read the application palette at each call, so a palette change is
// used by the next highlight or repaint.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor WindowColour() {
    return QApplication::palette().color(QPalette::Base);
}

// Normal mode gives FaceColoured controls the button face, Edit controls the window colour (button
// face when read-only) and Box controls the window colour; HighlightControl leaves Other controls
// untouched.
enum class TKind { Other, FaceColoured, Edit, Box };

TKind KindOf(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QRadioButton*>(control) ||
        qobject_cast<const QCheckBox*>(control) || qobject_cast<const QSlider*>(control))
        return TKind::FaceColoured;
    // Single-line edits only: multi-line text boxes keep their own colours.
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control))
        return TKind::Edit;
    // List boxes, list and tree views and combo boxes; tables and headers are of another kind.
    if (qobject_cast<const QListView*>(control) || qobject_cast<const QTreeView*>(control) ||
        qobject_cast<const QComboBox*>(control))
        return TKind::Box;
    return TKind::Other;
}

// Only line edits and spin boxes can report read-only; any other widget counts as writable.
bool IsReadOnly(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->isReadOnly();
    return false;
}

// Face-coloured controls paint their own window area, so background filling is switched on and
// both Window and the control's background role are set. Edits and boxes draw their content from
// Base, and a combo box draws its closed face from Button.
void ApplyBackground(QWidget* control, TKind kind, const QColor& colour) {
    QPalette pal = control->palette();
    if (kind == TKind::FaceColoured) {
        control->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, colour);
        // Buttons (check boxes, radio buttons) fill their background from the button role.
        pal.setColor(control->backgroundRole(), colour);
        if (qobject_cast<QSlider*>(control)) // the channel of a track bar
            pal.setColor(QPalette::Base, colour);
    } else {
        pal.setColor(QPalette::Base, colour);
        if (qobject_cast<QComboBox*>(control)) pal.setColor(QPalette::Button, colour);
    }
    control->setPalette(pal);
    // The colour is recorded apart from the palette because it lands in different roles for
    // different kinds; ControlBackground reads it from here.
    control->setProperty(kBackgroundProperty, colour);
}

} // namespace

// A null control or one of kind Other returns before anything is set, so ControlBackground stays
// invalid for it.
void HighlightControl(QWidget* control, THighlightMode mode, const QColor& colour) {
    if (!control) return;
    const TKind kind = KindOf(control);
    if (kind == TKind::Other) return;
    QColor c;
    switch (mode) {
    case THighlightMode::Focused:
        c = kFocusColour;
        break;
    case THighlightMode::Explicit:
        c = colour;
        break;
    case THighlightMode::Normal:
        // For example, a read-only line edit losing the focus gets the button face, while a
        // writable one gets the window colour.
        if (kind == TKind::FaceColoured)
            c = ButtonFace();
        else if (kind == TKind::Edit)
            c = IsReadOnly(control) ? ButtonFace() : WindowColour();
        else
            c = WindowColour();
        break;
    }
    ApplyBackground(control, kind, c);
}

QColor ControlBackground(const QWidget* control) {
    // An absent property converts to an invalid QColor, which is what null controls and
    // never-highlighted controls return.
    return control ? control->property(kBackgroundProperty).value<QColor>() : QColor();
}

void Event_Enter(QWidget* control) {
    HighlightControl(control, THighlightMode::Focused);
}

void Event_Exit(QWidget* control) {
    HighlightControl(control, THighlightMode::Normal);
}

void SetButtonTag(QAbstractButton* button, int tag) {
    if (button) button->setProperty(kTagProperty, tag);
}

int ButtonTag(const QAbstractButton* button) {
    // A null button or one never tagged gives 0, which the painting functions and the watcher
    // treat as "leave alone".
    return button ? button->property(kTagProperty).toInt() : 0;
}

QString PaintedCaption(const QAbstractButton* button) {
    return button ? button->property(kCaptionProperty).toString() : QString();
}

void PaintButtonFace(QAbstractButton* button, const TButtonPictures& pictures, const QColor& colour,
                     const QStringList& captions) {
    if (!button) return;
    const int tag = ButtonTag(button);
    // Captions use |tag| while pictures use only positive tags. For example, tag -3 takes caption
    // 3 and no picture, and tag 3 takes caption 3 and picture 3. A row past the end of captions
    // gives an empty caption.
    const int row = tag < 0 ? -tag : tag;
    const QString caption = row >= 1 && row <= captions.size() ? captions.at(row - 1) : QString();
    // The button's own text is cleared so it does not draw beside the painted caption; the caption
    // is kept in a property for PaintedCaption.
    button->setText(QString());
    button->setProperty(kCaptionProperty, caption);

    // Leaves 3 pixels on each side, so an 80x30 button gets a 74x24 face; qMax keeps the pixmap at
    // least 1x1 for buttons 6 pixels or smaller.
    const QSize size(qMax(1, button->width() - 6), qMax(1, button->height() - 6));
    const qreal dpr = button->devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio, so painting below uses
    // logical coordinates and stays sharp on high-DPI screens.
    QPixmap face(size * dpr);
    face.setDevicePixelRatio(dpr);

    const bool hasPicture = tag >= 1 && tag <= pictures.pictures.size();
    const QPixmap picture = hasPicture ? pictures.pictures.at(tag - 1) : QPixmap();
    // The frame takes the colour of the picture's top-left pixel; a button without a picture gets
    // a red frame.
    const QColor frame = hasPicture ? picture.toImage().pixelColor(0, 0) : QColor(Qt::red);

    QPainter p(&face);
    p.fillRect(QRect(QPoint(0, 0), size), frame);
    // The fill is inset by 2 pixels, leaving a 2-pixel border of the frame colour.
    p.fillRect(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2), colour);

    QRect textRect = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
    if (hasPicture) {
        // The picture's top-left pixel colour is its transparent background.
        QPixmap shown = picture;
        // Every pixel of the frame colour is masked out, so the fill colour shows through the
        // picture's background.
        shown.setMask(picture.createMaskFromColor(frame, Qt::MaskInColor));
        if (pictures.layout == TPictureLayout::Above) {
            // For example, a 32-pixel-wide picture on a 74-pixel face is drawn at x = 21, y = 6,
            // and the caption starts at y = 39. Beside mode draws the picture at x = 4, centred
            // vertically, and starts the caption 2 pixels past it.
            const int x = (size.width() - picture.width()) / 2;
            p.drawPixmap(x, 6, shown);
            textRect.setTop(6 + picture.height() + 1);
        } else {
            const int y = (size.height() - picture.height()) / 2;
            p.drawPixmap(4, y, shown);
            textRect.setLeft(4 + picture.width() + 2);
        }
    }
    p.setFont(button->font());
    p.setPen(button->isEnabled() ? button->palette().color(QPalette::ButtonText)
                                 : button->palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, caption);
    p.end();

    // The icon size equals the face size, so the face is shown unscaled over the button.
    button->setIcon(QIcon(face));
    button->setIconSize(size);
}

// Repaints once and installs nothing, so later focus changes need WatchButtonFaces.
void PaintAllButtonFaces(QWidget* window, const TButtonPictures& pictures, const QStringList& captions) {
    if (!window) return;
    const auto buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (ButtonTag(b) != 0) PaintButtonFace(b, pictures, b->hasFocus() ? kFocusColour : ButtonFace(), captions);
    }
}

namespace {

// Keeps copies of the pictures and captions; as a child of the window it is deleted along with it.
class TButtonFaceWatcher : public QObject {
public:
    TButtonFaceWatcher(QWidget* window, TButtonPictures pictures, QStringList captions)
        : QObject(window), pictures_(std::move(pictures)), captions_(std::move(captions)) {
        // Only buttons already tagged non-zero at construction are filtered; buttons tagged or
        // created later are not watched.
        const auto buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons)
            if (ButtonTag(b) != 0) b->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* b = qobject_cast<QAbstractButton*>(watched);
        if (!b) return false;
        switch (event->type()) {
        case QEvent::FocusIn: // Event_ButtonEnter
            PaintButtonFace(b, pictures_, kFocusColour, captions_);
            break;
        case QEvent::FocusOut: // Event_ButtonExit
            PaintButtonFace(b, pictures_, ButtonFace(), captions_);
            break;
        case QEvent::EnabledChange:
        case QEvent::Resize:
            // A resize repaints only visible buttons, to fit the new size; an enabled change
            // always repaints, so the caption takes the enabled or disabled text colour.
            if (b->isVisible() || event->type() == QEvent::EnabledChange)
                PaintButtonFace(b, pictures_, b->hasFocus() ? kFocusColour : ButtonFace(), captions_);
            break;
        default:
            break;
        }
        // Events are never consumed, so the button still handles focus, resize and enabled changes
        // normally.
        return false;
    }

private:
    TButtonPictures pictures_;
    QStringList captions_;
};

} // namespace

void WatchButtonFaces(QWidget* window, const TButtonPictures& pictures, const QStringList& captions) {
    if (window) new TButtonFaceWatcher(window, pictures, captions);
}
