#pragma once

#include <QSpinBox>

// A spin box that takes any typed integer and reads a text that is not one as 0; a value
// outside its limits is replaced by the nearest limit when it loses the focus.
class SpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The text as an integer (0 when it is not one), within the limits.
    int Value() const;
    // Shows `value` clamped to the limits.
    void SetValue(int value);

  protected:
    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
};
