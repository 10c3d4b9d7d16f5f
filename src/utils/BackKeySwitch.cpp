/*
 * Lets the key through only while m_active is on and no living holder remains; holding leaves
 * m_active untouched, so the screens' latest wish applies once the last hold ends.
 */
#include "utils/BackKeySwitch.h"

#include <algorithm>

namespace vb {
namespace {

bool isSame(const Lifeline& a, const Lifeline& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

BackKeySwitch::operator bool() const
{
    return m_active && std::ranges::all_of(m_holders, [](const Lifeline& held) { return held.expired(); });
}

void BackKeySwitch::hold(const Owner& holder)
{
    std::erase_if(m_holders, [](const Lifeline& held) { return held.expired(); });
    m_holders.push_back(holder.lifeline());
}

void BackKeySwitch::release(const Owner& holder)
{
    // Drops every hold of this owner at once, however often it called hold.
    std::erase_if(m_holders, [life = holder.lifeline()](const Lifeline& held) { return isSame(held, life); });
}

} // namespace vb
