// The Qt side of a control: the filter that routes its widget's events into
// the control, and the widget of controls that draw themselves.
#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

class TControl;

class TControlEvents : public QObject {
    Q_OBJECT
public:
    TControlEvents(TControl* control, QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // None once the control is being freed.
    TControl* Control;
};

// The widget of controls without a Qt widget of their own. It takes the
// mouse events it gets, so that they do not travel on to the parent's control.
class TPlainWidget : public QWidget {
    Q_OBJECT
public:
    explicit TPlainWidget(QWidget* parent, Qt::WindowFlags flags = {}) : QWidget(parent, flags) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TPaintWidget : public TPlainWidget {
    Q_OBJECT
public:
    TPaintWidget(QWidget* parent, std::function<void(QPainter&)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&)> FPaint;
};
