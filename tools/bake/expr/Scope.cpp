/*
 * Keeps names in a linked list with the newest binding in front. Bindings do not change once made,
 * so copies of a scope share them, and set() only puts a new one before them.
 */
#include "bake/expr/Scope.h"

namespace vb::bake {

struct Scope::Binding {
    std::string name;
    Value value;
    std::shared_ptr<const Binding> older;
};

void Scope::set(std::string name, Value value)
{
    m_newest = std::make_shared<Binding>(Binding{std::move(name), std::move(value), m_newest});
}

Scope Scope::over(const Scope& fallback) const
{
    Scope both = fallback;
    for (const Binding* binding = m_newest.get(); binding; binding = binding->older.get()) {
        // find() returns the newest binding of a name, so another address means that this one is
        // hidden.
        const bool isShadowed = find(binding->name) != &binding->value;
        // Bindings that both scopes share and `both` still sees need no second entry.
        if (!isShadowed && both.find(binding->name) != &binding->value)
            both.set(binding->name, binding->value);
    }
    return both;
}

const Value* Scope::find(std::string_view name) const
{
    // Names are short and many alike in length, so the first letter settles most comparisons.
    for (const Binding* binding = m_newest.get(); binding; binding = binding->older.get())
        if (binding->name.size() == name.size() && (name.empty() || binding->name.front() == name.front()) &&
            binding->name == name)
            return &binding->value;
    return nullptr;
}

// Newest first; a name that was set twice appears twice.
Words Scope::names() const
{
    Words names;
    for (const Binding* binding = m_newest.get(); binding; binding = binding->older.get())
        names.push_back(binding->name);
    return names;
}

} // namespace vb::bake
