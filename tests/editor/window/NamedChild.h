#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The widget, action or timer of `window` that has the object name `name` and is a T. A window
// keeps these to itself; the tests reach them by the names it gives them. When there is none,
// the test fails, naming what was looked for, rather than going on with a null pointer
// (GoogleTest reports the exception as the failure of the test that looked).
template <class T>
T* Named(const QObject& window, const char* name) {
    if (T* found = window.findChild<T*>(QString::fromLatin1(name))) return found;
    throw std::runtime_error("the window has no " + std::string(T::staticMetaObject.className()) +
                             " named \"" + name + "\"");
}
