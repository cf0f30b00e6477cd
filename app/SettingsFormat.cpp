#include "app/SettingsFormat.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <optional>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A group's or a key's name: letters, digits, '_', '-' and '.' as they are, '/' as '\', any
// other character as %XX or, beyond Latin-1, %UXXXX.
void AppendName(const QString& name, QByteArray& out) {
    for (const QChar character : name) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c >> 4];
            out += HexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigits[(c >> shift) & 0xF];
        }
    }
}

// UTF-8 one UTF-16 unit at a time, as a stateful encoder turns it: a high surrogate waits for
// the next unit encoded, and one without its partner becomes U+FFFD.
class Utf8Units {
  public:
    void Append(char16_t c, QByteArray& out) {
        if (pendingHigh_ && QChar::isLowSurrogate(c)) {
            const QChar pair[] = {QChar(*pendingHigh_), QChar(c)};
            out += QString(pair, 2).toUtf8();
            pendingHigh_.reset();
            return;
        }
        if (pendingHigh_) out += Replacement;
        pendingHigh_.reset();
        if (QChar::isHighSurrogate(c))
            pendingHigh_ = c;
        else if (QChar::isLowSurrogate(c))
            out += Replacement;
        else
            out += QString(QChar(c)).toUtf8();
    }

  private:
    static constexpr char Replacement[] = "\xEF\xBF\xBD";
    std::optional<char16_t> pendingHigh_;
};

// One text value: control characters, '"' and '\' escaped; quoted when it holds ';', ',' or
// '=' or starts or ends with a blank. The data forms keep to Latin-1, escaping from 0x7F on.
void AppendText(const QString& text, QByteArray& out) {
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant(")) ||
                        text.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = out.size();
    bool quoted = false;
    // After a \x escape a hex digit would be read as part of it.
    bool escapeHexDigit = false;
    Utf8Units units;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (c == u';' || c == u',' || c == u'=') quoted = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case u'\0':
                out += "\\0";
                escapeHexDigit = true;
                break;
            case u'\a':
                out += "\\a";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\v':
                out += "\\v";
                break;
            case u'"':
            case u'\\':
                out += '\\';
                out += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                    out += "\\x" + QByteArray::number(c, 16);
                    escapeHexDigit = true;
                } else if (utf8) {
                    units.Append(c, out);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    if (quoted || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The text QSettings gives a value before escaping: plain for strings and numbers, marked with
// @ for every other type so that it reads back as that type.
QString ValueText(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::UnknownType:
            return QStringLiteral("@Invalid()");
        case QMetaType::QByteArray:
            return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')';
        case QMetaType::QString:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Bool:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::QKeySequence: {
            QString text = value.toString();
            if (text.contains(QChar::Null)) return QStringLiteral("@String(") + text + u')';
            if (text.startsWith(u'@')) text.prepend(u'@');  // read back as the text it is
            return text;
        }
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            return QStringLiteral("@Rect(%1 %2 %3 %4)")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        }
        case QMetaType::QSize: {
            const QSize s = value.toSize();
            return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
        }
        case QMetaType::QPoint: {
            const QPoint p = value.toPoint();
            return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
        }
        default:
            break;
    }
    // Any other type as Qt's data stream writes it, in the stream's version QSettings reads.
    const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        stream << value;
    }
    return (dateTime ? QStringLiteral("@DateTime(") : QStringLiteral("@Variant(")) +
           QString::fromLatin1(bytes) + u')';
}

}  // namespace

QByteArray FormatSettingValue(const QVariant& value) {
    QByteArray out;
    const int type = value.metaType().id();
    // A list of one element is no list to QSettings: it goes as its data stream.
    if (type == QMetaType::QStringList ||
        (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        // An empty list reads back as nothing, as the empty list it was.
        if (items.isEmpty()) out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0) out += ", ";
            AppendText(ValueText(items[i]), out);
        }
        return out;
    }
    AppendText(ValueText(value), out);
    return out;
}

QByteArray FormatSettings(const QVariantMap& values) {
    QMap<QString, QVariantMap> groups;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            groups[QString()][it.key()] = it.value();
        else
            groups[it.key().left(slash)][it.key().mid(slash + 1)] = it.value();
    }
    QByteArray out;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        QByteArray name;
        AppendName(group.key(), name);
        if (group != groups.begin()) out += '\n';
        // The keys without a group are [General]; a group of that name is told apart by a %.
        if (name.isEmpty())
            out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + name + ']';
        out += '\n';
        for (auto key = group->begin(); key != group->end(); ++key) {
            AppendName(key.key(), out);
            out += '=';
            out += FormatSettingValue(key.value());
            out += '\n';
        }
    }
    return out;
}
