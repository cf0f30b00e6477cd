#pragma once

#include <QSpinBox>

// A spin box that takes any typed integer and reads a text that is not one as 0; a value
// outside its limits is replaced by the nearest limit when it loses the focus.
class EnemyCountBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit EnemyCountBox(QWidget* parent = nullptr);

    // The typed text as an integer (0 when it is not one), within the limits. Unlike value(),
    // it also reads a text that is still being typed.
    int TypedCount() const;
    // Shows `count` clamped to the limits.
    void ShowCount(int count);

  protected:
    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
};
