#pragma once

#include <QString>
#include <optional>

class QWidget;

// Modal message boxes and file dialogs. Each returns when the user has closed it; the timers
// behind it go on ticking.
class ModalDialogs {
  public:
    virtual ~ModalDialogs() = default;
    virtual void Message(const QString& title, const QString& text) = 0;
    virtual void Error(const QString& title, const QString& text) = 0;
    // `filter` in the "description|pattern|" form; nothing when the user cancels.
    virtual std::optional<QString> OpenFile(const QString& filter, const QString& fileName) = 0;
    // Asks before replacing an existing file.
    virtual std::optional<QString> SaveFile(const QString& filter, const QString& fileName) = 0;
    // A question answered Yes (true) or No; Return gives the default answer. A warning is
    // shown with the warning icon: an answer may cost the user work or a file. A plain
    // question (go on to the next stage?) with the question icon.
    enum class DefaultAnswer { No, Yes };
    enum class QuestionTone { Warning, Plain };
    virtual bool AskYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                          QuestionTone tone) = 0;
    // What to do with unsaved work before it would be lost.
    enum class UnsavedAnswer { Save, Discard, Cancel };
    virtual UnsavedAnswer AskAboutUnsavedWork(const QString& title, const QString& text) = 0;
};

// A box wraps its lines where they may break (blanks, slashes, between Japanese characters),
// and nothing of them is cut. Only a line with a run of more than this many characters where it
// cannot break, which no box could show whole, is cut in the middle, where the parts that tell
// files apart seldom are; the box's details then hold the whole text.
inline constexpr qsizetype MaxBoxLineLength = 100;
QString BoxText(const QString& text);

// The real ones: QMessageBox and Qt's own file dialog, the same on every platform.
class QtModalDialogs : public ModalDialogs {
  public:
    explicit QtModalDialogs(QWidget* parent) : parent_(parent) {}
    void Message(const QString& title, const QString& text) override;
    void Error(const QString& title, const QString& text) override;
    std::optional<QString> OpenFile(const QString& filter, const QString& fileName) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& fileName) override;
    bool AskYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                  QuestionTone tone) override;
    UnsavedAnswer AskAboutUnsavedWork(const QString& title, const QString& text) override;

  private:
    QWidget* parent_;
};
