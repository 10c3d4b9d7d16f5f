#pragma once

#include "play/action/Action.h"

#include <string>

namespace vb {

/// An action that lasts as long as a clip. When an interrupt has replaced the clip, it is played again.
template <class M>
class ClipAction : public ActionOf<M> {
public:
    using ActionOf<M>::ActionOf;

protected:
    void playToEnd(std::string clip)
    {
        m_clip = std::move(clip);
        this->m_machine.playAnim(*this, m_clip, {.onComplete = [this] { this->complete(); }});
    }

    void onResume() override
    {
        if (!this->m_machine.isPlaying(m_clip))
            playToEnd(m_clip);
    }

private:
    std::string m_clip;
};

} // namespace vb
