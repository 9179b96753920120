// A picture that reacts to a click, like the window's picture buttons and refresh picture.
#pragma once

#include <QLabel>

class Picture_Label : public QLabel {
    Q_OBJECT

public:
    explicit Picture_Label(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
