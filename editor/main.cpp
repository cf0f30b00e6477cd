#include <QApplication>
#include <QFont>

#include "TMapEditForm.h"

int main(int argc, char** argv) {
    // The form's font is a Japanese proportional gothic; IPAPGothic has its metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(EditorTitle);
    TMapEditForm form;
    form.show();
    return app.exec();
}
