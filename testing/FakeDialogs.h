#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "dialogs/ModalDialogs.h"

// Scripted dialogs: file choices and answers come from queues, boxes and questions are
// recorded with their title.
class FakeDialogs : public ModalDialogs {
  public:
    struct Box {
        bool error;
        QString title, text;
    };
    struct FileRequest {
        bool save;
        QString filter, fileName;
    };

    void Message(const QString& title, const QString& text) override {
        boxes.push_back({false, title, text});
    }
    void Error(const QString& title, const QString& text) override {
        boxes.push_back({true, title, text});
    }
    std::optional<QString> OpenFile(const QString& filter, const QString& fileName) override {
        return Next({false, filter, fileName});
    }
    std::optional<QString> SaveFile(const QString& filter, const QString& fileName) override {
        return Next({true, filter, fileName});
    }

    bool AskYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                  QuestionTone tone) override {
        questions.push_back({false, title, text});
        yesNoDefaults.push_back(defaultAnswer);
        yesNoTones.push_back(tone);
        return yesNoAnswers.empty() ? false : TakeFirst(yesNoAnswers);
    }
    UnsavedAnswer AskAboutUnsavedWork(const QString& title, const QString& text) override {
        questions.push_back({false, title, text});
        return unsavedAnswers.empty() ? UnsavedAnswer::Cancel : TakeFirst(unsavedAnswers);
    }

    std::vector<Box> boxes;
    std::vector<Box> questions;
    std::vector<FileRequest> requests;
    QStringList answers;             // file names in turn; an empty one, or none left, cancels
    std::vector<bool> yesNoAnswers;  // in turn; none left answers No
    std::vector<DefaultAnswer> yesNoDefaults;   // what Return would have answered
    std::vector<QuestionTone> yesNoTones;       // the warning icon, or the question icon
    std::vector<UnsavedAnswer> unsavedAnswers;  // in turn; none left answers Cancel

  private:
    template <typename T>
    static T TakeFirst(std::vector<T>& queue) {
        const T first = queue.front();
        queue.erase(queue.begin());
        return first;
    }

    std::optional<QString> Next(const FileRequest& request) {
        requests.push_back(request);
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isEmpty()) return std::nullopt;
        return answer;
    }
};
