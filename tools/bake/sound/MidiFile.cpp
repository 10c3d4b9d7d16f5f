/*
 * Walks the bytes of a MIDI file once, front to back, and turns its key events into notes. Bytes
 * holds the read position, so each read or skip must consume just what the format lays out, or the
 * events after it are misread. A key going down opens a note, and the next release of that key
 * fills in its end.
 */
#include "bake/sound/MidiFile.h"

#include <map>

namespace vb::bake::sound {
namespace {

constexpr std::size_t kDivisionOffset = 12;
constexpr std::size_t kTrackHeaderSize = 8;

enum Status { NoteOff = 0x80, NoteOn = 0x90, Program = 0xC0, Pressure = 0xD0, Meta = 0xF0 };

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_next >= m_bytes.size(); }
    void skip(std::size_t count) { m_next += count; }
    int byte() { return static_cast<unsigned char>(m_bytes.at(m_next++)); }

    int twoBytes()
    {
        // Read in a statement of its own, because the operands of | may be evaluated in either
        // order.
        const int high = byte();
        return high << 8 | byte();
    }

    /// Seven bits a byte, for as long as the eighth is set.
    int quantity()
    {
        // The bytes 0x81 0x48 give 1, then 1 << 7 | 72 = 200.
        int value = 0;
        for (int next = 0x80; next & 0x80;) {
            next = byte();
            value = value << 7 | (next & 0x7F);
        }
        return value;
    }

private:
    std::string_view m_bytes;
    std::size_t m_next = 0;
};

void skipEvent(Bytes& bytes, int status)
{
    bytes.skip(1);
    if (status == Meta)
        bytes.skip(bytes.quantity());
    else if (status != Program && status != Pressure)
        bytes.skip(1);
}

} // namespace

Notes readMidiNotes(std::string_view file)
{
    Bytes bytes(file);
    bytes.skip(kDivisionOffset);
    const double ticksInCrotchet = bytes.twoBytes();
    bytes.skip(kTrackHeaderSize);
    Notes notes;
    // Holds indexes, not pointers, since push_back may move the notes. A release with no press
    // before it makes at() throw.
    std::map<int, std::size_t> lastOnKey;
    for (int tick = 0; !bytes.atEnd();) {
        tick += bytes.quantity();
        // Each event must bring its own status byte. The channel, in the low four bits, is
        // dropped.
        const int status = bytes.byte() & 0xF0;
        if (status != NoteOn && status != NoteOff) {
            skipEvent(bytes, status);
            continue;
        }
        const int key = bytes.byte();
        const int velocity = bytes.byte();
        if (status == NoteOn) {
            lastOnKey[key] = notes.size();
            notes.push_back({.start = tick / ticksInCrotchet, .key = key, .velocity = velocity});
        } else {
            notes[lastOnKey.at(key)].end = tick / ticksInCrotchet;
        }
    }
    return notes;
}

} // namespace vb::bake::sound
