#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// XDG_CONFIG_HOME names `folder` while this lives, then what it named before: the settings a
// test writes never reach the tests after it, nor the user's own.
class ConfigHomeAt {
  public:
    explicit ConfigHomeAt(const std::string& folder) {
        if (const char* now = std::getenv("XDG_CONFIG_HOME")) previous_ = now;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHomeAt() {
        if (previous_)
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    ConfigHomeAt(const ConfigHomeAt&) = delete;
    ConfigHomeAt& operator=(const ConfigHomeAt&) = delete;

  private:
    std::optional<std::string> previous_;
};
