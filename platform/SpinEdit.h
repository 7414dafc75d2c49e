// The integer spin edit of the editors and the inference window: a 32-bit value, no limits of its
// own unless a window sets them, step 1, a text that cannot be typed into (the buttons, the arrow
// keys and the mouse wheel step by one, Page Up and Page Down by ten as one change), and
// valueChanged whenever the shown value changes, also when the program sets it; setting the value
// it already shows raises nothing.
#pragma once

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    static constexpr int PaginaStappen = 10;
    static constexpr int InkepingGraden = 120;  // a wheel's notch, in eighths of a degree

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    int wiel_ = 0;  // wheel movement short of a whole notch
};
