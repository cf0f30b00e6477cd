#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "MazeEditor.h"
#include "ModalDialogs.h"

class ImageControl;
class QLabel;
class QPushButton;
class SpinEdit;

inline const QString EditorTitle = QStringLiteral("zer  idiva  zorivez");

// The map editor's window: the grid picture, Clear, Save and Load, and the enemy number.
class TMapEditForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMapEditForm(std::unique_ptr<ModalDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr);
    ~TMapEditForm() override;

    EditorState& State() { return state_; }

    ImageControl* Image1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* Label1;
    SpinEdit* SpinEdit1;
    QTimer Timer1;

    void FormCreate();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void MkMap(Qt::MouseButton button, int x, int y);

  private:
    void ShowFileError(const QString& what, const QString& fileName, int number);

    EditorState state_;
    std::unique_ptr<ModalDialogs> dialogs_;
    QString openDialogFileName_;  // what the user last confirmed in the Open dialog
};
