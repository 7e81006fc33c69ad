#pragma once
// Internal: the top-level Qt window behind a form.
#include <QWidget>

class TForm;

class FormWindow : public QWidget {
public:
  explicit FormWindow(TForm* AForm);
  TForm* Form() const { return form_; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;

private:
  TForm* form_;
  bool spaceDown_ = false;  // Space presses on the way up, as on a button
};
