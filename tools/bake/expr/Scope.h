#pragma once

#include "bake/Text.h"
#include "bake/expr/Value.h"

#include <memory>

namespace vb::bake {

/// The names that an expression can see. Copies are cheap, and setting a name in one never changes another.
class Scope {
public:
    void set(std::string name, Value value);
    /// These names, and behind them those of `fallback`.
    Scope over(const Scope& fallback) const;

    const Value* find(std::string_view name) const;
    Words names() const;

private:
    struct Binding;
    std::shared_ptr<const Binding> m_newest;
};

} // namespace vb::bake
