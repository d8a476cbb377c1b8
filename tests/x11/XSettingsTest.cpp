#include <gtest/gtest.h>

#include <vector>

#include "platform/x11/XSettings.h"

namespace quorvin::x11 {
namespace {

// Builds an XSETTINGS property value in little-endian order.
class Builder {
  public:
    Builder() { bytes_ = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}; }
    void integer(const std::string& name, int value) {
        header(0, name);
        card(static_cast<std::uint32_t>(value));
        ++count_;
    }
    void string(const std::string& name, const std::string& value) {
        header(1, name);
        card(static_cast<std::uint32_t>(value.size()));
        text(value);
        ++count_;
    }
    std::vector<unsigned char> done() {
        auto out = bytes_;
        for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<unsigned char>(count_ >> (8 * i));
        return out;
    }

  private:
    void header(unsigned char type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        bytes_.push_back(static_cast<unsigned char>(name.size()));
        bytes_.push_back(static_cast<unsigned char>(name.size() >> 8));
        text(name);
        card(7);  // last-change serial
    }
    void text(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    void card(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    std::vector<unsigned char> bytes_;
    std::uint32_t count_ = 0;
};

TEST(XSettingsTest, FindsAnIntegerAmongOtherSettings) {
    Builder b;
    b.string("Net/ThemeName", "Adwaita");
    b.integer("Net/CursorBlinkTime", 1200);
    b.integer("Net/DoubleClickTime", 400);
    const auto data = b.done();
    EXPECT_EQ(parseXSettingsInt(data.data(), data.size(), "Net/DoubleClickTime"), 400);
    EXPECT_EQ(parseXSettingsInt(data.data(), data.size(), "Net/DoubleClickDistance"), std::nullopt);
}

TEST(XSettingsTest, TruncatedDataIsNotReadPastItsEnd) {
    Builder b;
    b.integer("Net/DoubleClickTime", 400);
    auto data = b.done();
    for (std::size_t cut = 0; cut < data.size(); ++cut) {
        EXPECT_EQ(parseXSettingsInt(data.data(), cut, "Net/DoubleClickTime"), std::nullopt) << cut;
    }
}

}  // namespace
}  // namespace quorvin::x11
