#pragma once

#include <QStringList>
#include <optional>

#include "dialogs/ModalDialogs.h"

// Scripted dialogs: file choices come from a queue, boxes are recorded with their title.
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

    std::vector<Box> boxes;
    std::vector<FileRequest> requests;
    QStringList answers;  // file names in turn; an empty one, or none left, cancels

  private:
    std::optional<QString> Next(const FileRequest& request) {
        requests.push_back(request);
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.isEmpty()) return std::nullopt;
        return answer;
    }
};
