#include "dialogs/ModalDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "dialogs/NameFilters.h"

namespace {

// The filters' descriptions, for the translation catalogues; the dialogs translate them when
// they list them.
[[maybe_unused]] const char* const FilterDescriptions[] = {
    QT_TRANSLATE_NOOP("MapFileFilters", "Vornak用  マップ ファイル"),
    QT_TRANSLATE_NOOP("MapFileFilters", "すべての ファイル"),
    QT_TRANSLATE_NOOP("MapFileFilters", "Maze Map(*.wad)"),
    QT_TRANSLATE_NOOP("MapFileFilters", "All(*.*)"),
};

// A line cut short in the box is whole in the details.
void SetBoxText(QMessageBox& box, const QString& text) {
    box.setText(BoxText(text));
    if (box.text() != text) box.setDetailedText(text);
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    SetBoxText(box, text);
    box.exec();
}

std::optional<QString> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                     const QString& filter, const QString& fileName) {
    // No caption of ours: the platform words it ("Save As", "Open") in the user's language.
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);  // Open accepts a name that does not exist
    const QStringList filters = NameFiltersFrom(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    // The dialog simplifies the blanks of each description it lists ("用  マップ" has two);
    // the list is put back as written. Filtering goes by position, not by this text.
    QStringList descriptions = NameFilterDescriptions(filter);
    for (QString& description : descriptions)
        description =
            QCoreApplication::translate("MapFileFilters", description.toUtf8().constData());
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count() && i < descriptions.size(); ++i)
            types->setItemText(i, descriptions[i]);
    }
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

// The most characters of `line` between two places where the box may wrap it (blanks, after a
// slash, between Japanese characters), as Qt's own line breaking finds them.
qsizetype LongestUnbrokenRun(const QString& line) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    qsizetype longest = 0, from = 0;
    while (breaks.toNextBoundary() >= 0) {
        longest = std::max(longest, breaks.position() - from);
        from = breaks.position();
    }
    return std::max(longest, line.size() - from);
}

}  // namespace

QString BoxText(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (LongestUnbrokenRun(line) > MaxBoxLineLength) {
            const qsizetype kept = (MaxBoxLineLength - 1) / 2;
            line = line.left(kept) + QChar(0x2026) + line.right(kept);
        }
    return lines.join(u'\n');
}

void QtModalDialogs::Message(const QString& title, const QString& text) {
    ShowBox(parent_, QMessageBox::NoIcon, title, text);
}

void QtModalDialogs::Error(const QString& title, const QString& text) {
    ShowBox(parent_, QMessageBox::Critical, title, text);
}

std::optional<QString> QtModalDialogs::OpenFile(const QString& filter, const QString& fileName) {
    return RunFileDialog(parent_, QFileDialog::AcceptOpen, filter, fileName);
}

std::optional<QString> QtModalDialogs::SaveFile(const QString& filter, const QString& fileName) {
    return RunFileDialog(parent_, QFileDialog::AcceptSave, filter, fileName);
}

bool QtModalDialogs::AskYesNo(const QString& title, const QString& text,
                              DefaultAnswer defaultAnswer, QuestionTone tone) {
    QMessageBox box(tone == QuestionTone::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    title, QString(), QMessageBox::Yes | QMessageBox::No, parent_);
    SetBoxText(box, text);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

ModalDialogs::UnsavedAnswer QtModalDialogs::AskAboutUnsavedWork(const QString& title,
                                                                const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedAnswer::Discard;
        default:
            return UnsavedAnswer::Cancel;
    }
}
