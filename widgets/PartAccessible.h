#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// A part of a widget that assistive technology sees as an object of its own though it is no
// widget (a cell of a grid, a notice): its parent is the widget, it has no children and its
// texts cannot be set. Valid while the widget lives.
class PartAccessible : public QAccessibleInterface {
  public:
    explicit PartAccessible(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return owner_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QWidget* Owner() const { return owner_; }

  private:
    QPointer<QWidget> owner_;
};
