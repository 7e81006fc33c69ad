#pragma once
// Internal: the Qt widget behind a self-painted control. It hands painting and input to the
// control, so that each kind is written as plain methods.
#include <QWidget>

class TControl;

class PaintedWidget : public QWidget {
public:
  PaintedWidget(TControl* AControl, QWidget* AParent);
  TControl* Control() const { return control_; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;

private:
  TControl* control_;
  bool pressed_ = false;
};
