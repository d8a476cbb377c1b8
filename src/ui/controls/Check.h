#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/controls/CheckPictures.h"
#include "ui/controls/PropertyBag.h"
#include "ui/controls/Shade.h"

namespace quorvin::controls {

/// The program's check box with three values: 0 unchecked, 1 checked, 2 greyed.
class Check : public QWidget {
    Q_OBJECT
  public:
    explicit Check(QWidget* parent = nullptr);

    int value() const { return value_; }
    /// Stores the value (a negative one as 0), shows its picture and raises clicked();
    /// returns the value stored.
    int setValue(int value);
    bool isCheckEnabled() const { return enabled_; }
    void setCheckEnabled(bool on);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    ColorRef foreColor() const { return fore_; }
    void setForeColor(ColorRef c);
    ColorRef backColor() const { return back_; }
    void setBackColor(ColorRef c);

    void setPointerInside(std::function<bool()> inside) { pointerInside_ = std::move(inside); }
    /// The host's name for the control: the caption of a new control and its stored default.
    void setHostName(const QString& name) { hostName_ = name; }

    void writeProperties(PropertyBag& bag) const;
    void readProperties(const PropertyBag& bag);

    /// The picture shown now.
    CheckLook look() const { return look_; }
    int pictureValue() const { return pictureValue_; }
    /// Where the 13 x 13 picture sits.
    QRect pictureRect() const;
    const QTimer& hoverTimer() const { return hoverTimer_; }

  Q_SIGNALS:
    void clicked();
    void mousePressed(int button, int shift, float x, float y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showPicture(CheckLook look, int value);
    void tick();

    int value_ = 0;
    bool enabled_ = true;
    QString caption_, hostName_ = QStringLiteral("Check1");
    ColorRef fore_ = kButtonText, back_ = kButtonFace;
    CheckLook look_ = CheckLook::Idle;
    int pictureValue_ = 0;
    QTimer hoverTimer_;
    std::function<bool()> pointerInside_;
};

}  // namespace quorvin::controls
