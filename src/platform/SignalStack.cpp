#include "platform/SignalStack.h"

#include <sys/mman.h>
#include <unistd.h>

namespace vb {
namespace {

/// Room for what the system pushes at a signal, whatever the registers of this processor, and for the unwinder: an
/// overflowed stack has none left. It costs only the pages that a report touches.
constexpr std::size_t kSignalStackBytes = 256 << 10;

std::size_t pageBytes()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

SignalStack::SignalStack()
    : m_mapping(mmap(nullptr, pageBytes() + kSignalStackBytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0))
{
    if (m_mapping == MAP_FAILED)
        return;
    // The lowest page stays out of reach: a handler that overflows faults rather than writes below.
    mprotect(m_mapping, pageBytes(), PROT_NONE);
    const stack_t ours{
        .ss_sp = static_cast<char*>(m_mapping) + pageBytes(), .ss_flags = 0, .ss_size = kSignalStackBytes};
    sigaltstack(&ours, &m_previous);
}

SignalStack::~SignalStack()
{
    if (m_mapping == MAP_FAILED)
        return;
    sigaltstack(&m_previous, nullptr);
    munmap(m_mapping, pageBytes() + kSignalStackBytes);
}

} // namespace vb
