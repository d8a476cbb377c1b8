#include "ui/controls/PropertyBag.h"

namespace quorvin::controls {

void PropertyBag::write(const std::string& name, const QVariant& value) {
    if (!values_.count(name)) order_.push_back(name);
    values_[name] = value;
}

void PropertyBag::write(const std::string& name, const QVariant& value,
                        const QVariant& defaultValue) {
    if (value != defaultValue) write(name, value);
}

QVariant PropertyBag::read(const std::string& name, const QVariant& defaultValue) const {
    const auto it = values_.find(name);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace quorvin::controls
