#pragma once

#include <QLabel>

namespace quorvin {

/// A status bar panel that takes the width it is given: a text too long for it is shown cut
/// with an ellipsis, and the whole text is its tool tip; otherwise the tip is the panel's own.
class ElidedLabel : public QLabel {
  public:
    ElidedLabel(QString panelTip, QWidget* parent);

    /// The whole text; text() keeps it too.
    void setFullText(const QString& text);
    /// Whether the text is shown cut.
    bool elided() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString shownText() const;
    void updateTip();

    QString panelTip_;
};

}  // namespace quorvin
