// A 64-bit integer edit shown with thousands separators, negatives in parentheses
// ("1,234" and "(1,234)").
#pragma once

#include <QLineEdit>

class Numeric_Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Numeric_Edit(QWidget* parent = nullptr);

    qint64 IntValue() const;
    void SetIntValue(qint64 value);

    static QString Format(qint64 value);
};
