#include "game/window/GamePreferences.h"

#include <QSettings>
#include <QTextStream>
#include <iterator>

#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"

namespace {

// Reads one value; nothing when it is absent or cannot be used (a complaint is written then).
class ValueReader {
  public:
    ValueReader(const QSettings& settings, QTextStream& complaints)
        : settings_(settings), complaints_(complaints) {}

    std::optional<bool> YesNo(const QString& key) {
        const auto text = Text(key);
        if (!text) return std::nullopt;
        const auto value = ParseYesNo(*text);
        if (!value) Complain(key, *text, QStringLiteral("true or false"));
        return value;
    }

    std::optional<int> Number(const QString& key, int lowest, int highest) {
        const auto text = Text(key);
        if (!text) return std::nullopt;
        bool ok = false;
        const int value = text->trimmed().toInt(&ok);
        if (ok && value >= lowest && value <= highest) return value;
        Complain(key, *text, QStringLiteral("a number from %1 to %2").arg(lowest).arg(highest));
        return std::nullopt;
    }

  private:
    std::optional<QString> Text(const QString& key) {
        if (!settings_.contains(key)) return std::nullopt;
        return settings_.value(key).toString();
    }
    void Complain(const QString& key, const QString& value, const QString& wanted) {
        complaints_ << settings_.fileName() << QStringLiteral(": ") << key << QStringLiteral("=")
                    << value << QStringLiteral(" ignored: not ") << wanted << Qt::endl;
    }

    const QSettings& settings_;
    QTextStream& complaints_;
};

}  // namespace

std::optional<bool> ParseYesNo(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") return false;
    return std::nullopt;
}

GamePreferences GamePreferences::Read(const QSettings& settings, QTextStream& complaints) {
    GamePreferences preferences;
    if (settings.status() != QSettings::NoError) {
        complaints << settings.fileName() << QStringLiteral(": cannot be read; ignored")
                   << Qt::endl;
        return preferences;
    }
    namespace Key = GameSettingKeys;
    ValueReader read(settings, complaints);
    preferences.arrowKeys = read.YesNo(Key::ArrowKeys).value_or(false);
    preferences.keepChoices = read.YesNo(Key::KeepChoices).value_or(false);
    // The menus' items by their places: the speeds, then the fixed sizes and the full window.
    preferences.enemySpeed = read.Number(Key::EnemySpeed, 0, std::size(EnemyPeriods) - 1);
    preferences.viewSize = read.Number(Key::ViewSize, 0, std::size(FixedViewSizes));
    preferences.mapShown = read.YesNo(Key::MapShown);
    preferences.holdWhenMinimized = read.YesNo(Key::HoldWhenMinimized).value_or(false);
    preferences.holdWhenInactive = read.YesNo(Key::HoldWhenInactive).value_or(false);
    return preferences;
}
