#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/controls/ButtonPainter.h"
#include "ui/controls/PropertyBag.h"

class QShortcut;

namespace quorvin::controls {

/// The program's push button: drawn in its own gradient style, with a hover edge, a default
/// edge, a sunken pressed look and a flat disabled look.
class Button : public QWidget {
    Q_OBJECT
  public:
    explicit Button(QWidget* parent = nullptr);

    ColorRef backColor() const { return back_; }
    void setBackColor(ColorRef c);
    ColorRef foreColor() const { return fore_; }
    void setForeColor(ColorRef c);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool isButtonEnabled() const { return enabled_; }
    void setButtonEnabled(bool on);
    void setButtonFont(const QFont& font);
    // The font's parts, changed in place: each lays the caption out again and repaints.
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool on) {
        changeFont([on](QFont& f) { f.setBold(on); });
    }
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool on) {
        changeFont([on](QFont& f) { f.setItalic(on); });
    }
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool on) {
        changeFont([on](QFont& f) { f.setUnderline(on); });
    }
    int fontSize() const { return qRound(font().pointSizeF()); }
    void setFontSize(int points) {
        changeFont([points](QFont& f) { f.setPointSize(points); });
    }
    QString fontName() const { return font().family(); }
    void setFontName(const QString& name) {
        changeFont([&name](QFont& f) { f.setFamily(name); });
    }
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int shape) { mousePointer_ = shape; }
    /// The host shows this button as its default one (the blue edge).
    void setDisplayAsDefault(bool on);
    /// The access key the caption marks, if any.
    std::optional<char> accessKeyChar() const { return accessKey_; }

    /// Tells whether the pointer is over the control; the hover timer asks it. Tests replace it.
    void setPointerInside(std::function<bool()> inside) { pointerInside_ = std::move(inside); }

    void writeProperties(PropertyBag& bag) const;
    void readProperties(const PropertyBag& bag);

    /// The look drawn last and how many times the surface was painted.
    ButtonLook look() const { return look_; }
    int paints() const { return paints_; }
    const QImage& surface() const { return surface_; }

  Q_SIGNALS:
    void clicked();
    void mousePressed(int button, int shift, float x, float y);
    void mouseMoved(int button, int shift, float x, float y);
    void mouseReleased(int button, int shift, float x, float y);
    void characterTyped(int keyAscii);
    void keyPressed(int keyCode, int shift);
    void keyReleased(int keyCode, int shift);
    void pointerEntered();
    void pointerLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void drawButton(int state, bool force);
    /// Paints the look last drawn again, as every property change does.
    void redraw();
    void changeFont(const std::function<void(QFont&)>& change);
    void press(int button, int shift, float x, float y);
    void release(int button, int shift, float x, float y);
    void clickForHost();
    void overTick();
    void updateAccessKey();

    ColorRef back_ = kButtonFace, fore_ = kButtonText;
    QString caption_;
    bool enabled_ = true, focusRect_ = true, over_ = false, displayAsDefault_ = false;
    int lastButton_ = 1, lastKey_ = 0, lastState_ = -1, mousePointer_ = 0;
    QString lastCaption_;
    ButtonLook look_ = ButtonLook::Up;
    int paints_ = 0;
    QImage surface_;
    CaptionRects rects_;
    QTimer overTimer_;
    std::optional<char> accessKey_;
    QShortcut* shortcut_ = nullptr;
    std::function<bool()> pointerInside_;
};

/// A button of the program's kind for a window's row of buttons: named, captioned, at least
/// minWidth pixels wide and as tall as its font needs, its click doing action.
Button* makeButton(QWidget* parent, const char* name, const QString& caption,
                   std::function<void()> action, int minWidth = 90);

}  // namespace quorvin::controls
