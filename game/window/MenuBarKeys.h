#pragma once

#include <QObject>

class QMenuBar;

// The menu bar from the keyboard where the platform's style leaves it to the mouse: an item
// without a menu (About), reached with the arrows from a neighbouring menu, keeps the keys
// while it is highlighted: Left and Right move to the neighbouring item and open its menu,
// Return, Enter, Space and Down trigger it, Esc leaves the bar, and no other key reaches the
// window meanwhile. An item highlighted by the mouse pointer takes no key.
class MenuBarKeys : public QObject {
    Q_OBJECT
  public:
    // Watches the keys of the bar's window; a child of the bar.
    explicit MenuBarKeys(QMenuBar& bar);
    ~MenuBarKeys() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenuBar& bar_;
    bool reachedByKeys_ = false;  // the highlighted item was reached with the arrows
};
