/*
 * A spin box for a whole number that lets unfinished or out-of-range text stand while the user
 * types and brings it into range afterwards, with one parser behind reading, validation and
 * correction.
 */
#include "editor/window/EnemyCountBox.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// Empty text, a lone sign or a number too large for int gives 0 with `ok` false.
int Parse(const QString& text, bool* ok) {
    const int value = text.trimmed().toInt(ok);
    return *ok ? value : 0;
}

}  // namespace

EnemyCountBox::EnemyCountBox(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
}

// Reads the text itself, so an entry still being typed counts, clamped into the range.
int EnemyCountBox::TypedCount() const {
    bool ok = false;
    const int value = Parse(lineEdit()->text(), &ok);
    return std::clamp(value, minimum(), maximum());
}

void EnemyCountBox::ShowCount(int count) {
    setValue(std::clamp(count, minimum(), maximum()));
    lineEdit()->setText(QString::number(this->value()));
}

QValidator::State EnemyCountBox::validate(QString& text, int&) const {
    const QString trimmed = text.trimmed();
    // A sign may only come first: "-5" passes this loop, "5-" is refused.
    for (int i = 0; i < trimmed.size(); ++i)
        if (!trimmed[i].isDigit() && !(i == 0 && (trimmed[i] == u'-' || trimmed[i] == u'+')))
            return QValidator::Invalid;
    bool ok = false;
    const int value = Parse(trimmed, &ok);
    // Intermediate keeps the text editable; fixup clamps it later.
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
}

int EnemyCountBox::valueFromText(const QString& text) const {
    bool ok = false;
    return Parse(text, &ok);
}

void EnemyCountBox::fixup(QString& text) const {
    bool ok = false;
    text = QString::number(std::clamp(Parse(text, &ok), minimum(), maximum()));
}
