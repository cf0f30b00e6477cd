#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The menu, action, widget or timer of `window` that has the object name `name` and is a T. A
// window keeps these to itself; tests, benchmarks and fuzzers reach them by the names it gives
// them. When there is none, the caller stops, told what was looked for, rather than going on
// with a null pointer (GoogleTest reports the exception as the failure of the test that looked).
template <class T>
T* Named(const QObject& window, const QString& name) {
    if (T* found = window.findChild<T*>(name)) return found;
    throw std::runtime_error("the window has no " + std::string(T::staticMetaObject.className()) +
                             " named \"" + name.toStdString() + "\"");
}
