#pragma once

#include <QVariant>
#include <map>
#include <string>
#include <vector>

namespace quorvin::controls {

/// The stored properties of a control in its host's design: named values, written in order.
class PropertyBag {
  public:
    /// Stores a value; a later write of the same name replaces it. With a default given, a
    /// value equal to it is not written.
    void write(const std::string& name, const QVariant& value);
    void write(const std::string& name, const QVariant& value, const QVariant& defaultValue);
    QVariant read(const std::string& name, const QVariant& defaultValue) const;
    bool has(const std::string& name) const { return values_.count(name) > 0; }
    /// The names in the order they were first written.
    const std::vector<std::string>& names() const { return order_; }

  private:
    std::map<std::string, QVariant> values_;
    std::vector<std::string> order_;
};

}  // namespace quorvin::controls
