/*
 * Reads a number leniently: typing is refused only for characters that cannot belong to an
 * integer, and text that does not parse counts as 0 before the limits are applied.
 */
#include "SpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace {

int Parse(const QString& text, bool* ok) {
    const int value = text.trimmed().toInt(ok);
    return *ok ? value : 0;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
}

// Reads the text rather than value(), which lags behind while typing: with limits 0 to 30, "45" is
// only Intermediate and is not stored, yet this returns 30.
int SpinEdit::Value() const {
    bool ok = false;
    const int value = Parse(lineEdit()->text(), &ok);
    return std::clamp(value, minimum(), maximum());
}

void SpinEdit::SetValue(int value) {
    setValue(std::clamp(value, minimum(), maximum()));
    lineEdit()->setText(QString::number(this->value()));
}

QValidator::State SpinEdit::validate(QString& text, int&) const {
    const QString trimmed = text.trimmed();
    for (int i = 0; i < trimmed.size(); ++i)
        if (!trimmed[i].isDigit() && !(i == 0 && (trimmed[i] == u'-' || trimmed[i] == u'+')))
            return QValidator::Invalid;
    bool ok = false;
    const int value = Parse(trimmed, &ok);
    // Intermediate lets the user go on typing through "-" or an empty text; fixup settles what is
    // left.
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
}

int SpinEdit::valueFromText(const QString& text) const {
    bool ok = false;
    return Parse(text, &ok);
}

void SpinEdit::fixup(QString& text) const {
    bool ok = false;
    text = QString::number(std::clamp(Parse(text, &ok), minimum(), maximum()));
}
