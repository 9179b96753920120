/*
 * A line edit for signed 64-bit integers. A pattern limits what can be typed, the value is read
 * back by keeping only the digits, and it is written in groups of three with parentheses for
 * negatives.
 */
#include "numeric_edit.h"

#include <QRegularExpressionValidator>

Numeric_Edit::Numeric_Edit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\(?-?[0-9,]{0,25}\)?)"), this));
    setText(Format(0));
    // Typed digits are shown grouped again once the operator leaves the field.
    connect(this, &QLineEdit::editingFinished, this, [this] { SetIntValue(IntValue()); });
}

qint64 Numeric_Edit::IntValue() const {
    QString digits = text();
    // An opening parenthesis or a leading minus marks a negative, so "(1,234)" reads as -1234.
    const bool negative = digits.contains('(') || digits.startsWith('-');
    digits.remove(QRegularExpression("[^0-9]"));
    const qint64 magnitude = digits.toLongLong();
    return negative ? -magnitude : magnitude;
}

void Numeric_Edit::SetIntValue(qint64 value) {
    setText(Format(value));
}

QString Numeric_Edit::Format(qint64 value) {
    // The negation is done in unsigned arithmetic, so the lowest qint64 value still gets its
    // digits.
    const QString digits = QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value));
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "(" + grouped + ")" : grouped;
}
