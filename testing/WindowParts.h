#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

// A window's menu, action, widget or timer as tests and benchmarks reach it: by its object
// name. A part that is not there throws, so a renamed part fails the test that wanted it.
template <class T>
T* Part(const QObject& window, const QString& name) {
    T* part = window.findChild<T*>(name);
    if (!part) throw std::logic_error("the window has no part named " + name.toStdString());
    return part;
}
