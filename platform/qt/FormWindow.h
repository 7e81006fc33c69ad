#pragma once
// Internal: the top-level Qt window behind a form.
#include <QWidget>

class TForm;

class FormWindow : public QWidget {
public:
  explicit FormWindow(TForm* AForm);

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  TForm* form_;
};
